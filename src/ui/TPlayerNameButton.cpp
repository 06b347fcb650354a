// Where each button of this screen stands and which caption it carries.
#include "ui/TPlayerNameButton.h"

#include <array>

#include "ui/ButtonType.h"

namespace {

const std::array<ImageButton::Layout, 2> LAYOUT = {{
    {MenuButtonImages::CLOSE, MenuButtonImages::CLOSE_GLOW, 735, false, 223, -1},  // CORNER_BUTTON
    {MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 512, true, 420,
     CAPTION_NAME_DONE},  // DONE_BUTTON
}};

}  // namespace

void TPlayerNameButton::Create(int id) {
  const int slot = (id >= 0 && id < static_cast<int>(LAYOUT.size())) ? id : 0;
  CreateFrom(id, LAYOUT[slot]);
}
