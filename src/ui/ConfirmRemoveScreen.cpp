// The confirm-remove dialog: yes removes the highlighted profile, no or close keeps it.
#include <array>

#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "platform/Input.h"
#include "ui/MenuPanel.h"
#include "ui/PlayerMessages.h"
#include "ui/ProfileScreen.h"
#include "ui/TConfirmRemoveButton.h"

// The result starts at 0 and becomes 1 only on a click on yes, so no, the corner button and Escape
// all answer 0. Nothing is removed in here; the caller acts on the answer.
int ConfirmRemoveScreen() {
  int result = 0;
  MenuPanel panel;
  panel.Load("media\\Menus\\MenuConfirmRemove.png");
  std::array<TConfirmRemoveButton, 3> buttons;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) buttons[i].Create(i);
  TConfirmRemoveButton& close = buttons[TConfirmRemoveButton::CORNER_BUTTON];
  TConfirmRemoveButton& yes = buttons[TConfirmRemoveButton::YES_BUTTON];
  TConfirmRemoveButton& no = buttons[TConfirmRemoveButton::NO_BUTTON];

  bool open = true;
  while (open) {
    panel.DrawBackdrop();
    panel.DrawTitle(PlayerMessages[21], 0.5f, 290, 300);
    for (TConfirmRemoveButton& button : buttons) button.Draw(1);
    if (plat::MouseHit(1)) {
      if (yes.Selected(1)) {
        result = 1;
        open = false;
      } else if (no.Selected(1) || close.Selected(1)) {
        open = false;
      }
    }
    // A click that has already closed the dialog wins over an Escape pressed in the same frame, so
    // a yes is not followed by the Escape sound.
    if (open && plat::KeyHit(plat::KEY_ESCAPE)) {
      PlayEffect(EscapeKeyHitSound);
      open = false;
    }
    if (open) EndMenuFrame("Confirm Remove");
  }
  // Input still queued from the dialog is dropped here, so that it does not act on the next
  // screen.
  plat::FlushKeys();
  plat::FlushMouse();
  GameState = GameStateId::MAIN_MENU;
  return result;
}
