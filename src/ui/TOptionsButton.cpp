// Where each button of this screen stands and which caption it carries.
#include "ui/TOptionsButton.h"

#include <array>

#include "ui/ButtonType.h"

// Holds the options screen's shared buttons and the table that gives each one its pictures, place
// and caption, which Create looks up by id.
std::array<TOptionsButton, 6> OptionsButtons;

namespace {

// Rows must stay in the order of the class's id constants, because Create uses the id as the
// index.
const std::array<ImageButton::Layout, 6> LAYOUT = {{
    {MenuButtonImages::CLOSE, MenuButtonImages::CLOSE_GLOW, 837, false, 137, -1},  // CORNER_BUTTON
    {MenuButtonImages::SLIDER, MenuButtonImages::SLIDER_GLOW, 370, false, 289, -1},  // MUSIC_SLIDER
    {MenuButtonImages::SLIDER, MenuButtonImages::SLIDER_GLOW, 370, false, 385, -1},  // SFX_SLIDER
    {MenuButtonImages::CHECK_BOX, MenuButtonImages::CHECK_BOX_GLOW, 570, false, 470,
     -1},  // FULLSCREEN_BUTTON
    {MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 315, true, 535,
     CAPTION_OPTIONS_HELP},  // HELP_BUTTON
    {MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 710, true, 535,
     CAPTION_OPTIONS_CREDITS},  // CREDITS_BUTTON
}};

}  // namespace

void TOptionsButton::Create(int id) {
  // An id outside 0 to 5 takes row 0, yet CreateFrom still receives the id as given: Create(9)
  // uses the close button's layout but passes on 9.
  const int slot = (id >= 0 && id < static_cast<int>(LAYOUT.size())) ? id : 0;
  CreateFrom(id, LAYOUT[slot]);
}
