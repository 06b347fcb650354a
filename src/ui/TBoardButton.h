// The done button and the page arrows of the clue book and of the story boards: the two screens'
// buttons are one and the same.
#pragma once

#include "ui/ImageButton.h"

class TBoardButton : public ImageButton {
 public:
  static constexpr int DONE_BUTTON = 0;
  static constexpr int LEFT_ARROW_BUTTON = 1;
  static constexpr int RIGHT_ARROW_BUTTON = 2;
  static constexpr int MAX_BOARD_BUTTONS = 3;

  // Loads the button's images and puts it at its place; an unknown id makes a done button.
  void Create(int id);
};
