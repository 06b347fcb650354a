// The image buttons of the player-name dialog.
#pragma once

#include "ui/ImageButton.h"

class TPlayerNameButton : public ImageButton {
 public:
  static constexpr int CORNER_BUTTON = 0;
  static constexpr int DONE_BUTTON = 1;

  // Loads the button's images and puts it at its place; an unknown id makes a close button.
  void Create(int id);
  // Where the button that steps through the play modes stands: right of the middle, on the row
  // of the done button. Its caption is the mode it is set to.
  static const Layout& ModeLayout();
};
