// Where each button of this screen stands and which caption it carries.
#include "ui/TCreditsButton.h"

#include <array>

#include "ui/ButtonType.h"

namespace {

const std::array<ImageButton::Layout, 1> LAYOUT = {{
    {MenuButtonImages::CLOSE, MenuButtonImages::CLOSE_GLOW, 837, false, 137, -1},  // CORNER_BUTTON
}};

}  // namespace

void TCreditsButton::Create(int id) {
  KeepsAlpha = true;
  const int slot = (id >= 0 && id < static_cast<int>(LAYOUT.size())) ? id : 0;
  CreateFrom(id, LAYOUT[slot]);
}
