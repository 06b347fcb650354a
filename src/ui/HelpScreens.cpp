// The help pages: one full panel image per page, turned with two arrows.
#include "ui/HelpScreens.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/base/Controls.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "ui/ControlGlyph.h"
#include "ui/GameText.h"
#include "ui/MenuPanel.h"
#include "ui/THelpButton.h"

namespace {

// The last page names keys; a player with a controller reads its own version of it, where the
// buttons are listed as they are bound.
bool ControllerPage(int page) {
  return page == HELP_PAGE_COUNT && ShowsPadGlyphs();
}

plat::ImagePtr LoadPage(int page) {
  return plat::LoadImage("media\\Help Screens\\HelpScreen" + std::to_string(page) +
                         (ControllerPage(page) ? "Controller" : "") + ".png");
}

// The actions and their buttons, on the board the controller's page leaves for them.
void DrawButtonList() {
  static const char* const kNames[CONTROL_ACTION_COUNT] = {"Click", "Turn a piece", "Back, pause",
                                                           "Menu",  "Hint",         "Clue book",
                                                           "Tools", "Slow pointer", "Zoom lens"};
  // Two columns of five, above the page's back arrow.
  constexpr int kPerColumn = 5;
  constexpr float kLeft = 166, kColumn = 166, kTop = 382, kRow = 26, kGlyph = 20, kText = 56;
  for (int i = 0; i < CONTROL_ACTION_COUNT; ++i) {
    const float x = kLeft + float(i / kPerColumn) * kColumn,
                y = kTop + float(i % kPerColumn) * kRow;
    const float w = DrawActionGlyph(static_cast<ControlAction>(i), x, y, kGlyph, false);
    DrawActionGlyph(static_cast<ControlAction>(i), x + (kText - 6 - w) / 2, y, kGlyph);
    DrawGameText(kNames[i], LIST_FONT, x + kText, y, 0.32f, 0);
  }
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
  bool shownForController = ControllerPage(page);
  while (open) {
    MenuPanel pageOnly;
    pageOnly.Panel = pageImage;
    // A controller taken up or put down on the last page turns it to the other version.
    const bool controllerPage = ControllerPage(page);
    if (controllerPage != shownForController) {
      pageImage = LoadPage(page);
      shownForController = controllerPage;
      pageOnly.Panel = pageImage;
    }
    pageOnly.DrawBackdrop();
    if (controllerPage) DrawButtonList();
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
