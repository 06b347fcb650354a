// Where each button of this screen stands and which caption it carries.
#include "ui/TConfirmRemoveButton.h"

#include <array>

#include "ui/ButtonType.h"

namespace {

const std::array<ImageButton::Layout, 3> LAYOUT = {{
    {MenuButtonImages::CLOSE, MenuButtonImages::CLOSE_GLOW, 735, false, 223, -1},  // CORNER_BUTTON
    {MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 390, true, 370,
     CAPTION_CONFIRM_YES},  // YES_BUTTON
    {MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 640, true, 370,
     CAPTION_CONFIRM_NO},  // NO_BUTTON
}};

}  // namespace

void TConfirmRemoveButton::Create(int id) {
  const int slot = (id >= 0 && id < static_cast<int>(LAYOUT.size())) ? id : 0;
  CreateFrom(id, LAYOUT[slot]);
}
