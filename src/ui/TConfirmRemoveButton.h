// The image buttons of the confirm-remove dialog.
#pragma once

#include "ui/ImageButton.h"

class TConfirmRemoveButton : public ImageButton {
 public:
  static constexpr int CORNER_BUTTON = 0;
  static constexpr int YES_BUTTON = 1;
  static constexpr int NO_BUTTON = 2;

  // Loads the button's images and puts it at its place; an unknown id makes a close button.
  void Create(int id);
};
