// Polled input: key and mouse hits counted between reads, held states, the pointer and typed
// characters.
#include "platform/Input.h"

#include <array>
#include <deque>

#include "platform/Backend.h"
#include "platform/PlatformState.h"

namespace plat {

namespace {

// Hits add up until they are read or flushed, while the down flags follow the latest press or
// release. The mouse arrays have four slots so that buttons 1 to 3 index them directly; slot 0
// stays unused.
struct InputState {
  std::array<int, KEY_COUNT> keyHits{};
  std::array<bool, KEY_COUNT> keyDown{};
  std::array<int, 4> mouseHits{};
  std::array<bool, 4> mouseDown{};
  int mouseX = 0, mouseY = 0;
  std::deque<int> chars;
};

InputState& In() {
  // Never deleted, so the state stays usable even while other static objects are destroyed at
  // exit.
  static InputState* s = new InputState;
  return *s;
}

// Window coordinates to drawable pixels (they differ on HiDPI screens).
void ToDrawable(int wx, int wy, int& dx, int& dy) {
  auto& st = detail::State();
  dx = wx;
  dy = wy;
  // Without a window and renderer there is no ratio to apply, so the window coordinates pass
  // through unchanged.
  if (!st.window || !st.renderer) return;
  int ww, wh, ow, oh;
  SDL_GetWindowSize(st.window, &ww, &wh);
  if (SDL_GetRendererOutputSize(st.renderer, &ow, &oh) != 0 || ww <= 0 || wh <= 0) return;
  if (ow == ww && oh == wh) return;
  // Widened so the product cannot overflow an int. With a window 800 wide and an output of 1600,
  // 300 becomes 600.
  dx = static_cast<int>(static_cast<long long>(wx) * ow / ww);
  dy = static_cast<int>(static_cast<long long>(wy) * oh / wh);
}

// Appends the Latin-1 characters of a UTF-8 text; anything beyond U+00FF is dropped.
void PushUtf8(const char* s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  while (*p) {
    unsigned cp;
    int extra;
    if (*p < 0x80) {
      cp = *p;
      extra = 0;
    } else if ((*p & 0xE0) == 0xC0) {
      // The lead byte gives the top bits and each following byte adds six: C3 A9 starts as 3 and
      // becomes 3 * 64 + 41 = 233.
      cp = *p & 0x1Fu;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      cp = *p & 0x0Fu;
      extra = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      cp = *p & 0x07u;
      extra = 3;
    } else {
      // A stray continuation byte or an invalid lead byte is skipped alone, and decoding resumes
      // at the next byte.
      ++p;
      continue;
    }
    ++p;
    bool ok = true;
    for (int i = 0; i < extra; ++i) {
      // The offending byte is not consumed, so it is tried next as a lead byte. The terminating
      // zero fails this test too, which keeps a cut-off sequence from reading past the end.
      if ((*p & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (*p & 0x3Fu);
      ++p;
    }
    if (ok && cp >= 32 && cp <= 255 && cp != 127) In().chars.push_back(static_cast<int>(cp));
  }
}

}  // namespace

namespace detail {

void InputReset() {
  In() = InputState{};
}

void InputApplyEvent(const Event& e) {
  InputState& in = In();
  switch (e.type) {
    case Event::Type::KeyDown: {
      const int sc = e.key;
      if (sc > 0 && sc < KEY_COUNT) {
        // Auto-repeat does not count as a new hit, so holding a key gives one hit however long it
        // lasts.
        if (!e.repeat) ++in.keyHits[static_cast<size_t>(sc)];
        in.keyDown[static_cast<size_t>(sc)] = true;
      }
      // Editing keys reach text entry as characters, repeats included.
      if (sc == KEY_ENTER || sc == KEY_KP_ENTER)
        in.chars.push_back(13);
      else if (sc == KEY_ESCAPE)
        in.chars.push_back(27);
      else if (sc == KEY_BACKSPACE)
        in.chars.push_back(8);
      break;
    }
    case Event::Type::KeyUp: {
      const int sc = e.key;
      // The hit count is left alone, so a key pressed and released between two polls is still
      // reported by KeyHit.
      if (sc > 0 && sc < KEY_COUNT) in.keyDown[static_cast<size_t>(sc)] = false;
      break;
    }
    case Event::Type::Text:
      PushUtf8(e.text.c_str());
      break;
    case Event::Type::MouseMove:
      ToDrawable(e.x, e.y, in.mouseX, in.mouseY);
      break;
    case Event::Type::MouseDown:
    case Event::Type::MouseUp: {
      // Button 0 (the synthetic wake-up click after a mode switch) is no button at all.
      const int b = e.button;
      if (b < 1 || b > 3) break;
      // The click brings its own position, so the pointer is right even when no move event came
      // before it.
      ToDrawable(e.x, e.y, in.mouseX, in.mouseY);
      if (e.type == Event::Type::MouseDown) {
        ++in.mouseHits[static_cast<size_t>(b)];
        in.mouseDown[static_cast<size_t>(b)] = true;
      } else {
        in.mouseDown[static_cast<size_t>(b)] = false;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace detail

int KeyHit(int key) {
  if (key <= 0 || key >= KEY_COUNT) return 0;
  // Reading takes the whole count: after three presses the first call returns 3 and the next 0.
  int n = In().keyHits[static_cast<size_t>(key)];
  In().keyHits[static_cast<size_t>(key)] = 0;
  return n;
}

bool KeyDown(int key) {
  if (key <= 0 || key >= KEY_COUNT) return false;
  return In().keyDown[static_cast<size_t>(key)];
}

int MouseHit(int button) {
  if (button < 1 || button > 3) return 0;
  int n = In().mouseHits[static_cast<size_t>(button)];
  In().mouseHits[static_cast<size_t>(button)] = 0;
  return n;
}

bool MouseDown(int button) {
  if (button < 1 || button > 3) return false;
  return In().mouseDown[static_cast<size_t>(button)];
}

int MouseX() {
  return In().mouseX;
}
int MouseY() {
  return In().mouseY;
}

int GetChar() {
  auto& q = In().chars;
  // Zero can mean an empty queue because only 8, 13, 27 and codes from 32 up are ever queued.
  if (q.empty()) return 0;
  int c = q.front();
  q.pop_front();
  return c;
}

void FlushKeys() {
  // Only pending hits and characters go; a key still held keeps reading as down.
  In().keyHits.fill(0);
  In().chars.clear();
}

void FlushMouse() {
  In().mouseHits.fill(0);
}

void MoveMouse(int x, int y) {
  auto& st = detail::State();
  // Stored at once, so MouseX and MouseY give the new position before any move event arrives.
  In().mouseX = x;
  In().mouseY = y;
  // The backend takes window coordinates, which differ from drawable pixels on HiDPI screens.
  int wx = x, wy = y;
  if (st.window && st.renderer) {
    int ww, wh, ow, oh;
    SDL_GetWindowSize(st.window, &ww, &wh);
    if (SDL_GetRendererOutputSize(st.renderer, &ow, &oh) == 0 && ow > 0 && oh > 0) {
      // The inverse of ToDrawable's scaling: with an output of 1600 and a window of 800, 600
      // becomes 300.
      wx = static_cast<int>(static_cast<long long>(x) * ww / ow);
      wy = static_cast<int>(static_cast<long long>(y) * wh / oh);
    }
  }
  detail::Current().WarpPointer(wx, wy);
}

void ShowPointer(bool show) {
  if (detail::State().initialised) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace plat
