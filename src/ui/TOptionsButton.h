// The image buttons of the options screen: close, two volume sliders, full-screen box, help and
// credits.
#pragma once

#include <array>

#include "ui/ImageButton.h"

class TOptionsButton : public ImageButton {
 public:
  static constexpr int CORNER_BUTTON = 0;
  static constexpr int MUSIC_SLIDER = 1;
  static constexpr int SFX_SLIDER = 2;
  static constexpr int FULLSCREEN_BUTTON = 3;
  static constexpr int HELP_BUTTON = 4;
  static constexpr int CREDITS_BUTTON = 5;
  // A slider knob stands at SLIDER_START_X + volume * SLIDER_LENGTH.
  static constexpr int SLIDER_START_X = 370;
  static constexpr int SLIDER_LENGTH = 230;

  // Loads the button's images and puts it at its place; an unknown id makes a close button.
  void Create(int id);
};

// The options screen's six buttons.
extern std::array<TOptionsButton, 6> OptionsButtons;
