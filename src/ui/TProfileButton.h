// The image buttons of the profile screen.
#pragma once

#include "ui/ImageButton.h"

class TProfileButton : public ImageButton {
 public:
  static constexpr int CORNER_BUTTON = 0;
  static constexpr int ADD_BUTTON = 1;
  static constexpr int SELECT_BUTTON = 2;
  static constexpr int REMOVE_BUTTON = 3;

  // Loads the button's images and puts it at its place; an unknown id makes a close button.
  void Create(int id);
};
