// A controller made in software with SDL's virtual joysticks: the tests and the benchmarks plug
// one in to drive the real controller path (SDL's events, the opening and closing) without a
// device in the machine.
#include "platform/VirtualPad.h"

#include <SDL.h>

#include <algorithm>

namespace plat {

namespace {

// A make's vendor and product numbers, from which SDL tells its type.
struct Make {
  Uint16 vendor, product;
};

Make MakeOf(PadStyle style) {
  switch (style) {
    case PadStyle::PlayStation:
      return {0x054c, 0x09cc};  // a DualShock 4
    case PadStyle::Nintendo:
      return {0x057e, 0x2009};  // a Switch Pro controller
    default:
      return {0x045e, 0x02ea};  // an Xbox One controller
  }
}

}  // namespace

VirtualPad::~VirtualPad() {
  Unplug();
}

bool VirtualPad::Plug(PadStyle style) {
  Unplug();
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Virtual controller";
  const Make make = MakeOf(style);
  desc.vendor_id = make.vendor;
  desc.product_id = make.product;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_Joystick* j = SDL_JoystickOpen(index);
  if (!j) {
    error_ = SDL_GetError();
    SDL_JoystickDetachVirtual(index);
    return false;
  }
  index_ = index;
  joystick_ = j;
  return true;
}

void VirtualPad::Unplug() {
  if (index_ < 0) return;
  // After SDL shut down the device is gone already.
  if (SDL_WasInit(SDL_INIT_JOYSTICK)) {
    SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
    SDL_JoystickDetachVirtual(index_);
  }
  index_ = -1;
  joystick_ = nullptr;
}

void VirtualPad::SetButton(int button, bool down) {
  if (!joystick_) return;
  SDL_Joystick* j = static_cast<SDL_Joystick*>(joystick_);
  if (button == PAD_LEFT_TRIGGER || button == PAD_RIGHT_TRIGGER) {
    SetAxis(button == PAD_LEFT_TRIGGER ? SDL_CONTROLLER_AXIS_TRIGGERLEFT
                                       : SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
            down ? 1.0f : 0.0f);
    return;
  }
  SDL_JoystickSetVirtualButton(j, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::SetAxis(int axis, float value) {
  if (!joystick_) return;
  const float v = std::clamp(value, -1.0f, 1.0f);
  // A trigger's travel, 0 to 1, spans the whole range of the joystick's axis beneath it.
  const bool trigger =
      axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  const float raw =
      trigger ? -32768.0f + std::max(v, 0.0f) * 65535.0f : (v < 0 ? v * 32768.0f : v * 32767.0f);
  SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(joystick_), axis, static_cast<Sint16>(raw));
}

}  // namespace plat
