// The image buttons of the help pages: close and the two page arrows.
#pragma once

#include "ui/ImageButton.h"

class THelpButton : public ImageButton {
 public:
  static constexpr int CORNER_BUTTON = 0;
  static constexpr int BACK_ARROW_BUTTON = 1;
  static constexpr int NEXT_ARROW_BUTTON = 2;

  // Loads the button's images and puts it at its place; an unknown id makes a close button.
  void Create(int id);
};
