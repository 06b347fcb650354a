// The heroine's help balloons of the tutorial.
#pragma once

#include <array>
#include <string>

#include "platform/Image.h"

// The tutorial's help messages by number, the order of HelpMessages.TXT; a profile keeps the number
// of its player's current one.
enum HelpMessageNo : int {
  HELP_FIND_BACKPACK = 0,
  HELP_FIND_CLUE_BOOK = 1,
  HELP_FIND_MOTEL_NOTE = 2,
  HELP_OPEN_CLUE_BOOK = 3,
  HELP_FIND_BEAR = 4,
  HELP_USE_HINT = 5,
  HELP_FIND_EVERYTHING = 6,
  HELP_SPOT_THE_BALL = 7,
  HELP_USE_CROW_BAR = 8,
  HELP_TORN_PICTURE = 9,
  HELP_LAY_THE_PIECES = 10,
  HELP_ODD_ONE_OUT = 11,
  HELP_MIRRORED_PICTURE = 12,
};

class HelpMessageType {
 public:
  static constexpr float HELP_MESSAGE_FONT_SIZE = 0.458333343f;
  static constexpr int MAX_HELP_MESSAGE_LINES = 20;
  static constexpr int BALLOON_Y = 370;

  int TextCount = 0;
  std::array<std::string, MAX_HELP_MESSAGE_LINES> Text;
  std::array<int, MAX_HELP_MESSAGE_LINES> X{}, Y{};
  int LeftSide = 1;
  int BalloonX = 0, BalloonY = 0;
  int BalloonWidth = 0, BalloonHeight = 0;
  float FontHeight = 25;
  plat::ImagePtr KessaImage;
  int KessaLeftPosit = 20, KessaRghtPosit = 790;
  plat::ImagePtr ArrowImage;
  int Arrow1X = -1, Arrow1Y = -1, Arrow1Rot = 0;
  int Arrow2X = -1, Arrow2Y = -1, Arrow2Rot = 0;

  void Create();
  void Clear();
  void DrawKessa();
  void Draw();
  void Read();
  // Lays out message `wanted` of any help file (Read does so for the game's own).
  void ReadFrom(const std::string& gamePath, int wanted);

 private:
  void SetLayout(int number);
  static int LineWidth(const std::string& line);
};

// The heroine's help balloon.
extern HelpMessageType HelpMessage;
