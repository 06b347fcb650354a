// Where each button of this screen stands and which caption it carries.
#include "ui/THelpButton.h"

#include <array>

#include "ui/ButtonType.h"

namespace {

const std::array<ImageButton::Layout, 3> LAYOUT = {{
    {MenuButtonImages::CLOSE, MenuButtonImages::CLOSE_GLOW, 837, false, 137, -1},  // CORNER_BUTTON
    {MenuButtonImages::ARROW_LEFT, MenuButtonImages::ARROW_LEFT_GLOW, 175, false, 542,
     CAPTION_HELP_BACK},  // BACK_ARROW_BUTTON
    {MenuButtonImages::ARROW_RIGHT, MenuButtonImages::ARROW_RIGHT_GLOW, 720, false, 542,
     CAPTION_HELP_NEXT},  // NEXT_ARROW_BUTTON
}};

}  // namespace

void THelpButton::Create(int id) {
  const int slot = (id >= 0 && id < static_cast<int>(LAYOUT.size())) ? id : 0;
  CreateFrom(id, LAYOUT[slot]);
}
