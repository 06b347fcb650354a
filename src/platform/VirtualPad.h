// A controller made in software with SDL's virtual joysticks: the tests and the benchmarks plug
// one in to drive the real controller path (SDL's events, the opening and closing) without a
// device in the machine.
#pragma once

#include "platform/Input.h"

namespace plat {

class VirtualPad {
 public:
  VirtualPad() = default;
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  ~VirtualPad();

  // Plugs in a controller of this make's style; false when SDL cannot make one (its message in
  // Error()). The platform must be started.
  bool Plug(PadStyle style);
  void Unplug();
  // A button (PadButton) pressed or let go, a stick or trigger moved (PadAxis, -1 to 1).
  void SetButton(int button, bool down);
  void SetAxis(int axis, float value);
  const char* Error() const { return error_; }

 private:
  int index_ = -1;
  void* joystick_ = nullptr;
  const char* error_ = "";
};

}  // namespace plat
