// Where each button of this screen stands and which caption it carries.
#include "ui/TPlayerNameButton.h"

#include <array>

#include "ui/ButtonType.h"

namespace {

const std::array<ImageButton::Layout, 2> LAYOUT = {{
    {MenuButtonImages::CLOSE, MenuButtonImages::CLOSE_GLOW, 735, false, 223, -1},  // CORNER_BUTTON
    // Left of the middle, so that the play mode's button stands beside it on the same row.
    {MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 430, true, 420,
     CAPTION_NAME_DONE},  // DONE_BUTTON
}};

}  // namespace

const ImageButton::Layout& TPlayerNameButton::ModeLayout() {
  static constexpr Layout MODE = {
      MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 622, true, 420, -1};
  return MODE;
}

void TPlayerNameButton::Create(int id) {
  const int slot = (id >= 0 && id < static_cast<int>(LAYOUT.size())) ? id : 0;
  CreateFrom(id, LAYOUT[slot]);
}
