// Where each button of this screen stands and which caption it carries.
#include "ui/TProfileButton.h"

#include <array>

#include "ui/ButtonType.h"

namespace {

const std::array<ImageButton::Layout, 4> LAYOUT = {{
    {MenuButtonImages::CLOSE, MenuButtonImages::CLOSE_GLOW, 882, false, 137, -1},  // CORNER_BUTTON
    {MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 295, true, 520,
     CAPTION_PROFILE_ADD},  // ADD_BUTTON
    {MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 513, true, 592,
     CAPTION_PROFILE_SELECT},  // SELECT_BUTTON
    {MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 727, true, 520,
     CAPTION_PROFILE_REMOVE},  // REMOVE_BUTTON
}};

}  // namespace

void TProfileButton::Create(int id) {
  const int slot = (id >= 0 && id < static_cast<int>(LAYOUT.size())) ? id : 0;
  CreateFrom(id, LAYOUT[slot]);
}
