// The done button and the page arrows of the clue book and of the story boards.
#include "ui/TBoardButton.h"

#include <array>

#include "ui/ButtonType.h"

namespace {
const std::array<ImageButton::Layout, 3> LAYOUT = {{
    {MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 513, true, 700,
     CAPTION_BOOK_DONE},  // DONE_BUTTON
    {MenuButtonImages::ARROW_LEFT, MenuButtonImages::ARROW_LEFT_GLOW, 15, false, 702,
     CAPTION_BOOK_LEFT},
    {MenuButtonImages::ARROW_RIGHT, MenuButtonImages::ARROW_RIGHT_GLOW, 886, false, 702,
     CAPTION_BOOK_RIGHT},
}};
}  // namespace

void TBoardButton::Create(int id) {
  const int slot = (id >= 0 && id < static_cast<int>(LAYOUT.size())) ? id : 0;
  CreateFrom(id, LAYOUT[slot]);
}
