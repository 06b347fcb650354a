// Test input: real SDL events pushed into the queue, so injected input takes the same path as play.
#include "platform/TestInput.h"

#include "platform/Input.h"
#include "platform/PlatformState.h"

namespace plat::test {

namespace {

Uint32 WindowId() {
  auto* w = detail::State().window;
  return w ? SDL_GetWindowID(w) : 0;
}

// Drawable pixels to window coordinates, the inverse of what the input code applies.
void ToWindow(int x, int y, int& wx, int& wy) {
  auto& st = detail::State();
  wx = x;
  wy = y;
  if (!st.window || !st.renderer) return;
  int ww, wh, ow, oh;
  SDL_GetWindowSize(st.window, &ww, &wh);
  if (SDL_GetRendererOutputSize(st.renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
  if (ow == ww && oh == wh) return;
  wx = static_cast<int>(static_cast<long long>(x) * ww / ow);
  wy = static_cast<int>(static_cast<long long>(y) * wh / oh);
}

}  // namespace

void PushMouseMove(int x, int y) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = WindowId();
  ToWindow(x, y, e.motion.x, e.motion.y);
  detail::SetPointerTarget(x, y);
  SDL_PushEvent(&e);
}

void PushMouseButton(int button, bool down) {
  SDL_Event e;
  SDL_zero(e);
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = WindowId();
  e.button.button = static_cast<Uint8>(button == 1   ? SDL_BUTTON_LEFT
                                       : button == 2 ? SDL_BUTTON_RIGHT
                                       : button == 3 ? SDL_BUTTON_MIDDLE
                                                     : 0);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  // A click lands where the pointer will be once the events before it are applied.
  int x, y;
  detail::GetPointerTarget(x, y);
  ToWindow(x, y, e.button.x, e.button.y);
  SDL_PushEvent(&e);
}

void PushKey(int key, bool down) {
  SDL_Event e;
  SDL_zero(e);
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = WindowId();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(key);
  e.key.keysym.sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(key));
  SDL_PushEvent(&e);
}

void PushChar(int c) {
  if (c == 13 || c == 27 || c == 8) {
    // Editing characters come from keys, as they do on a real keyboard.
    int key = c == 13 ? KEY_ENTER : c == 27 ? KEY_ESCAPE : KEY_BACKSPACE;
    PushKey(key, true);
    PushKey(key, false);
    return;
  }
  if (c < 32 || c > 255) return;
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_TEXTINPUT;
  e.text.windowID = WindowId();
  if (c < 0x80) {
    e.text.text[0] = static_cast<char>(c);
  } else {
    e.text.text[0] = static_cast<char>(0xC0 | (c >> 6));
    e.text.text[1] = static_cast<char>(0x80 | (c & 0x3F));
  }
  SDL_PushEvent(&e);
}

void PushWindowClose() {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = WindowId();
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&e);
}

void PushFocus(bool gained) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = WindowId();
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
}

}  // namespace plat::test
