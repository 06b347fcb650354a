// The image buttons of the player-name dialog.
#pragma once

#include "ui/ImageButton.h"

class TPlayerNameButton : public ImageButton {
 public:
  static constexpr int CORNER_BUTTON = 0;
  static constexpr int DONE_BUTTON = 1;

  // Loads the button's images and puts it at its place; an unknown id makes a close button.
  void Create(int id);
};
