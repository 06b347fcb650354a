// The help pages: one full panel image per page, turned with two arrows.
#include "ui/HelpScreens.h"

#include <array>
#include <string>

#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "ui/MenuPanel.h"
#include "ui/THelpButton.h"

namespace {

plat::ImagePtr LoadPage(int page) {
  return plat::LoadImage("media\\Help Screens\\HelpScreen" + std::to_string(page) + ".png");
}

}  // namespace

void HelpScreens() {
  PlayEffect(SubMenuWhooshSound);
  int page = 1;
  plat::ImagePtr pageImage = LoadPage(page);
  std::array<THelpButton, 3> buttons;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) buttons[i].Create(i);
  THelpButton& close = buttons[THelpButton::CORNER_BUTTON];
  THelpButton& back = buttons[THelpButton::BACK_ARROW_BUTTON];
  THelpButton& next = buttons[THelpButton::NEXT_ARROW_BUTTON];

  bool open = true;
  while (open) {
    MenuPanel pageOnly;
    pageOnly.Panel = pageImage;
    pageOnly.DrawBackdrop();
    close.Draw(1);
    if (page > 1) back.Draw(1);
    if (page < HELP_PAGE_COUNT) next.Draw(1);

    if (plat::MouseHit(1)) {
      if (page > 1 && back.Selected()) {
        --page;
        pageImage = LoadPage(page);
      }
      if (page < HELP_PAGE_COUNT && next.Selected()) {
        ++page;
        pageImage = LoadPage(page);
      }
      if (close.Selected()) open = false;
    }
    if (open && plat::KeyHit(plat::KEY_ESCAPE)) {
      PlayEffect(EscapeKeyHitSound);
      GameState = GameStateId::MAIN_MENU;
      open = false;
    }
    if (open) EndMenuFrame("Help");
  }
  plat::FlushKeys();
  plat::FlushMouse();
}
