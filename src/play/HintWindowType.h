// The recharging hint window in the middle of the player area.
#pragma once

#include <cstdint>

#include "platform/Image.h"

class HintWindowType {
 public:
  static constexpr int HINT_WINDOW_X = 424;
  static constexpr int HINT_WINDOW_Y = 721;
  static constexpr int64_t RESTORE_TIMER_MAX = 60000;
  static constexpr int SLIDER_FULL_Y = 724;
  static constexpr int SLIDER_EMPTY_Y = 760;
  static constexpr int GLOW_Y = 708;

  plat::ImagePtr MaskImage;
  plat::ImagePtr SliderImage;
  int SliderY = SLIDER_FULL_Y;
  int SliderHeight = 0;
  int64_t RestoreTimer = 0;
  int PlayRechargedSound = 0;
  plat::ImagePtr RestoreFXImage;
  int RestoreFXOn = 0;
  int RestoreFXDir = 1;
  float RestoreFXAlpha = 0;

  virtual ~HintWindowType() = default;
  virtual void Create();
  virtual void DrawHintVersion();
  virtual void DrawPuzzleVersion();
  virtual int CheckSelection();
  virtual void ResetCharge();
  virtual int Charging() const;
  virtual void ActivateHintFX();
  virtual void SetRestoreFXOn(int on);
  virtual void SetPlayRechargedSound(int on);

  // The face of the torn-picture puzzle, given whether the puzzle is solved.
  void DrawPuzzleVersion(int solved);
  // The tutorial introduces the window with help message 5; before that it is dead.
  static int Unlocked();

 private:
  void DrawAmbientGlow(int r, int g, int b);
  void DrawFlash(int r, int g, int b);
};

// The hint window of the play screen.
extern HintWindowType HintWindow;
