// The alert line that slides in at the top of the play screen.
#pragma once

#include <cstdint>

class AlertMessageType {
 public:
  static constexpr float ALERT_MESSAGE_FONT_SIZE = 0.25f;
  static constexpr int START_Y = -40;
  static constexpr int END_Y = 10;
  static constexpr int STATUS_OFF = 0;
  static constexpr int STATUS_MOVING_DOWN = 1;
  static constexpr int STATUS_STATIONARY = 2;
  static constexpr int STATUS_MOVING_UP = 3;

  static constexpr int FLASHING_LOCKET = 33;
  static constexpr int FLASHING_ITEMS = 34;
  static constexpr int HINT_RESTORED = 35;
  static constexpr int HINT_RECHARGING = 36;
  static constexpr int CAN_NOT_RECHARGE = 37;
  static constexpr int ALREADY_RECHARGED = 38;
  static constexpr int TOOL_HINT = 39;
  static constexpr int TOOL_NOTUSED = 40;
  static constexpr int HIDDEN_OBJECT_LEVEL = 41;
  static constexpr int SPOT_DIFF_LEVEL = 42;
  static constexpr int SPOT_MIRR_LEVEL = 43;
  static constexpr int SPOT_ODD_LEVEL = 44;
  static constexpr int PUZZLE_LEVEL = 45;
  static constexpr int PUZZLE_HINT_USED = 46;

  int X = 0;
  float Y = START_Y;
  int Status = STATUS_OFF;
  // Set by the last Draw while the line comes down inside the screen: its glow should rise.
  int GlowDue = 0;
  int CurrMessageNo = 0;
  int SaveMessageNo = 0;
  int64_t Timer = 0;
  int64_t MaxTimer = 0;

  void Create();
  void Draw();
  void Start(int number);
  void Reset();
  int IsOn() const { return Status != STATUS_OFF; }

  // The tool notice and the scene banners stand until something replaces them.
  static bool IsStanding(int number) { return number >= TOOL_NOTUSED && number <= PUZZLE_LEVEL; }
};

// The alert line at the top of the play screen.
extern AlertMessageType AlertMessage;
