// The close button of the credits roll.
#pragma once

#include "ui/ImageButton.h"

class TCreditsButton : public ImageButton {
 public:
  static constexpr int CORNER_BUTTON = 0;

  // Loads the button's images and puts it at its place; an unknown id makes a close button.
  void Create(int id);
};
