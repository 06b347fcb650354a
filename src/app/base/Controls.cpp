// What each button of a controller and each key does beyond the mouse: the bindings a player can
// change, and the actions pressed in the frame that just ended.
#include "app/base/Controls.h"

#include "app/base/PointerSteering.h"
#include "platform/Input.h"

ControlsType Controls;

ControlsType ControlsType::Defaults() {
  ControlsType c;
  auto set = [&](ControlAction a, int key, int pad) {
    c.Bindings[static_cast<size_t>(a)] = ControlBinding{key, pad};
  };
  set(ControlAction::Click, plat::KEY_ENTER, plat::PAD_A);
  set(ControlAction::Turn, plat::KEY_R, plat::PAD_RIGHT_SHOULDER);
  set(ControlAction::Back, plat::KEY_ESCAPE, plat::PAD_B);
  set(ControlAction::Menu, plat::KEY_F10, plat::PAD_START);
  set(ControlAction::Hint, plat::KEY_N, plat::PAD_X);
  set(ControlAction::ClueBook, plat::KEY_B, plat::PAD_BACK);
  set(ControlAction::Tools, plat::KEY_T, plat::PAD_Y);
  set(ControlAction::Precise, plat::KEY_LSHIFT, plat::PAD_LEFT_SHOULDER);
  // The stick that steers is pressed to look closer at where it points.
  set(ControlAction::Lens, plat::KEY_Z, plat::PAD_LEFT_STICK);
  return c;
}

const char* ControlsType::Name(ControlAction a) {
  static const char* const kNames[CONTROL_ACTION_COUNT] = {
      "Click", "Turn", "Back", "Menu", "Hint", "ClueBook", "Tools", "Precise", "Lens"};
  const int i = static_cast<int>(a);
  return i >= 0 && i < CONTROL_ACTION_COUNT ? kNames[i] : "";
}

bool ControlPressed(ControlAction a) {
  return PointerSteering::Pressed(a);
}

bool ControlHeld(ControlAction a) {
  const ControlBinding& b = Controls.Of(a);
  return (b.Key > 0 && plat::KeyDown(b.Key)) || (b.PadButton >= 0 && plat::PadDown(b.PadButton));
}
