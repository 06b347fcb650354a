// Input for tests: events pushed into the test machine's queue, read by the game as in play.
#include "headless/TestInput.h"

#include "headless/HeadlessBackend.h"
#include "platform/Input.h"

namespace headless {

using plat::Event;

namespace {

Event Of(Event::Type type) {
  Event e;
  e.type = type;
  return e;
}

}  // namespace

// Test windows have no HiDPI scaling: window coordinates are surface pixels.
void PushMouseMove(int x, int y) {
  Event e = Of(Event::Type::MouseMove);
  e.x = x;
  e.y = y;
  Events().Push(e);
}

void PushMouseButton(int button, bool down) {
  Event e = Of(down ? Event::Type::MouseDown : Event::Type::MouseUp);
  e.button = button >= 1 && button <= 3 ? button : 0;
  Events().PointerTarget(e.x, e.y);
  Events().Push(e);
}

void PushKey(int key, bool down) {
  Event e = Of(down ? Event::Type::KeyDown : Event::Type::KeyUp);
  e.key = key;
  Events().Push(e);
}

void PushChar(int c) {
  if (c == 13 || c == 27 || c == 8) {
    // Editing characters come from keys, as they do on a real keyboard.
    const int key = c == 13 ? plat::KEY_ENTER : c == 27 ? plat::KEY_ESCAPE : plat::KEY_BACKSPACE;
    PushKey(key, true);
    PushKey(key, false);
    return;
  }
  if (c < 32 || c > 255) return;
  Event e = Of(Event::Type::Text);
  if (c < 0x80) {
    e.text = std::string(1, static_cast<char>(c));
  } else {
    e.text = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  Events().Push(e);
}

void PushPadAdded(int pad, int style) {
  Event e = Of(Event::Type::PadAdded);
  e.pad = pad;
  e.padStyle = style;
  Events().Push(e);
}

void PushPadRemoved(int pad) {
  Event e = Of(Event::Type::PadRemoved);
  e.pad = pad;
  Events().Push(e);
}

void PushPadButton(int pad, int button, bool down) {
  Event e = Of(down ? Event::Type::PadButtonDown : Event::Type::PadButtonUp);
  e.pad = pad;
  e.button = button;
  Events().Push(e);
}

void PushPadAxis(int pad, int axis, float value) {
  Event e = Of(Event::Type::PadAxisMotion);
  e.pad = pad;
  e.axis = axis;
  e.value = value;
  Events().Push(e);
}

void PushWindowClose() {
  Events().Push(Of(Event::Type::WindowClose));
}

void PushFocus(bool gained) {
  Events().Push(Of(gained ? Event::Type::FocusGained : Event::Type::FocusLost));
}

void PushWindowHidden(bool hidden) {
  Events().Push(Of(hidden ? Event::Type::WindowHidden : Event::Type::WindowShown));
}

}  // namespace headless
