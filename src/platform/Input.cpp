// Polled input: key and mouse hits counted between reads, held states, the pointer and typed
// characters.
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>

#include "platform/Backend.h"
#include "platform/PlatformState.h"

namespace plat {

namespace {

// One controller's held buttons and sticks; gone with the controller, so that a pad pulled out
// while a button is held leaves nothing held.
struct PadState {
  // Indexed by button number. The two triggers have slots here as well, set from their axis values
  // in InputApplyEvent, so PadDown treats them like ordinary buttons.
  std::array<bool, PAD_BUTTON_COUNT> down{};
  // Last value reported for each axis, held to -1..1. Axis 4 is the left trigger and any higher
  // one is handled as the right.
  std::array<float, PAD_AXIS_COUNT> axes{};
};

// A trigger counts as a button past a third of its travel, and lets go below a sixth, so that a
// finger resting on it does not flicker.
constexpr float kTriggerPress = 1.0f / 3, kTriggerRelease = 1.0f / 6;
// A stick nearer the middle than this is at rest: it neither moves the pointer nor counts as use.
constexpr float kStickRest = 0.25f;

// All input state in one place. Hits (keyHits, mouseHits) build up until they are read or flushed,
// while presses (keyPresses, padPresses) can be read any number of times and last until
// MarkInputFrame, so the two kinds of reader do not take counts from each other.
struct InputState {
  // Keyed by the pad number in the events. An entry lives from PadAdded to PadRemoved.
  std::map<int, PadState> pads;
  std::array<int, PAD_BUTTON_COUNT> padPresses{};
  std::array<int, KEY_COUNT> keyPresses{};
  // The values for "none" differ because button 0 is a real pad button, while key 0 is never
  // accepted.
  int firstKey = 0, firstPad = -1;  // since the mark
  PadStyle lastPadStyle = PadStyle::Xbox;
  InputDevice lastDevice = InputDevice::Mouse;
  // Where the game last put the system pointer: the motion event that a warp brings is the
  // game's own move, not the player's hand on the mouse.
  int warpX = -1, warpY = -1;
  std::array<int, KEY_COUNT> keyHits{};
  std::array<bool, KEY_COUNT> keyDown{};
  // Indexed by the button number itself, 1 to 3; slot 0 stays unused.
  std::array<int, 4> mouseHits{};
  std::array<bool, 4> mouseDown{};
  int mouseX = 0, mouseY = 0;
  std::deque<int> chars;
};

// Made at first use and never deleted, so it can still be used while static objects are being
// destroyed.
InputState& In() {
  static InputState* s = new InputState;
  return *s;
}

// Window coordinates to drawable pixels (they differ on HiDPI screens).
void ToDrawable(int wx, int wy, int& dx, int& dy) {
  auto& st = detail::State();
  dx = wx;
  dy = wy;
  if (!st.window || !st.renderer) return;
  int ww, wh, ow, oh;
  SDL_GetWindowSize(st.window, &ww, &wh);
  if (SDL_GetRendererOutputSize(st.renderer, &ow, &oh) != 0 || ww <= 0 || wh <= 0) return;
  if (ow == ww && oh == wh) return;
  // Multiplied in long long so that the product cannot overflow an int. With a window 1280 wide
  // and an output of 2560, 100 becomes 200.
  dx = static_cast<int>(static_cast<long long>(wx) * ow / ww);
  dy = static_cast<int>(static_cast<long long>(wy) * oh / wh);
}

// Appends the Latin-1 characters of a UTF-8 text; anything beyond U+00FF is dropped.
void PushUtf8(const char* s) {
  // Read as unsigned bytes, or those from 0x80 up could be negative and pass for ASCII. For
  // example C3 A9 gives 3 from the first byte, then (3 << 6) | 0x29 = 233.
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  while (*p) {
    unsigned cp;
    int extra;
    if (*p < 0x80) {
      cp = *p;
      extra = 0;
    } else if ((*p & 0xE0) == 0xC0) {
      cp = *p & 0x1Fu;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      cp = *p & 0x0Fu;
      extra = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      cp = *p & 0x07u;
      extra = 3;
    } else {
      // A continuation byte with no lead, or an invalid lead, is skipped alone and decoding
      // resumes at the next byte.
      ++p;
      continue;
    }
    ++p;
    bool ok = true;
    for (int i = 0; i < extra; ++i) {
      // The terminating zero fails this test too, so a sequence cut short never reads past the
      // end. The byte that failed is not consumed: it is decoded next as a start of its own.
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

// Enter, Escape and Backspace are characters of text entry too (13, 27 and 8).
void PushEditingChar(InputState& in, int key) {
  if (key == KEY_ENTER || key == KEY_KP_ENTER)
    in.chars.push_back(13);
  else if (key == KEY_ESCAPE)
    in.chars.push_back(27);
  else if (key == KEY_BACKSPACE)
    in.chars.push_back(8);
}

}  // namespace

namespace detail {

// Forgets the controllers too. Their button and axis events are then ignored until PadAdded
// arrives for them again.
void InputReset() {
  In() = InputState{};
}

// Counts only the change from up to down, so a repeated down event adds nothing. Both real buttons
// and triggers come through here.
void PadButtonChange(InputState& in, PadState& pad, int button, bool down) {
  if (button < 0 || button >= PAD_BUTTON_COUNT) return;
  const auto b = static_cast<size_t>(button);
  if (down && !pad.down[b]) {
    ++in.padPresses[b];
    if (in.firstPad < 0) in.firstPad = button;
  }
  pad.down[b] = down;
}

void InputApplyEvent(const Event& e) {
  InputState& in = In();
  switch (e.type) {
    case Event::Type::PadAdded:
      // The lookup itself creates the entry, with nothing held; a pad already known keeps its
      // state.
      in.pads[e.pad];
      in.lastPadStyle = static_cast<PadStyle>(std::clamp(e.padStyle, 0, 2));
      break;
    case Event::Type::PadRemoved:
      in.pads.erase(e.pad);
      if (in.pads.empty() && in.lastDevice == InputDevice::Pad) in.lastDevice = InputDevice::Mouse;
      break;
    case Event::Type::PadButtonDown:
    case Event::Type::PadButtonUp: {
      auto it = in.pads.find(e.pad);
      if (it == in.pads.end()) break;  // a late event of a controller already gone
      PadButtonChange(in, it->second, e.button, e.type == Event::Type::PadButtonDown);
      // Only a press makes the pad the last device used; letting go does not.
      if (e.type == Event::Type::PadButtonDown) in.lastDevice = InputDevice::Pad;
      break;
    }
    case Event::Type::PadAxisMotion: {
      auto it = in.pads.find(e.pad);
      if (it == in.pads.end() || e.axis < 0 || e.axis >= PAD_AXIS_COUNT) break;
      PadState& pad = it->second;
      const float v = std::clamp(e.value, -1.0f, 1.0f);
      pad.axes[static_cast<size_t>(e.axis)] = v;
      if (e.axis >= 4) {
        const int button = e.axis == 4 ? PAD_LEFT_TRIGGER : PAD_RIGHT_TRIGGER;
        // Between the two thresholds neither test passes and the state stays: 0.4 presses, a fall
        // to 0.25 still holds, 0.1 releases.
        const bool held = pad.down[static_cast<size_t>(button)];
        if (!held && v >= kTriggerPress) PadButtonChange(in, pad, button, true);
        if (held && v < kTriggerRelease) PadButtonChange(in, pad, button, false);
      }
      // Applies to triggers too: one pulled to 0.3 counts as use although it is not yet a press.
      if (std::fabs(v) > kStickRest) in.lastDevice = InputDevice::Pad;
      break;
    }
    case Event::Type::KeyDown: {
      in.lastDevice = InputDevice::Keyboard;
      const int sc = e.key;
      if (sc > 0 && sc < KEY_COUNT) {
        // Auto-repeat adds no hits or presses, but still marks the key as down below.
        if (!e.repeat) {
          ++in.keyHits[static_cast<size_t>(sc)];
          ++in.keyPresses[static_cast<size_t>(sc)];
          if (in.firstKey == 0) in.firstKey = sc;
        }
        in.keyDown[static_cast<size_t>(sc)] = true;
      }
      // Editing keys reach text entry as characters, repeats included.
      PushEditingChar(in, sc);
      break;
    }
    case Event::Type::KeyUp: {
      const int sc = e.key;
      if (sc > 0 && sc < KEY_COUNT) in.keyDown[static_cast<size_t>(sc)] = false;
      break;
    }
    case Event::Type::Text:
      PushUtf8(e.text.c_str());
      break;
    case Event::Type::MouseMove:
      // Compared in window coordinates, as MoveMouse stored them. The mark stays until the pointer
      // is reported elsewhere, so several events at the warped spot are all ignored as use; the
      // position is updated either way.
      if (e.x != in.warpX || e.y != in.warpY) {
        in.lastDevice = InputDevice::Mouse;
        in.warpX = in.warpY = -1;
      }
      ToDrawable(e.x, e.y, in.mouseX, in.mouseY);
      break;
    case Event::Type::MouseDown:
    case Event::Type::MouseUp: {
      // Button 0 (the synthetic wake-up click after a mode switch) is no button at all.
      const int b = e.button;
      if (b < 1 || b > 3) break;
      in.lastDevice = InputDevice::Mouse;
      // A click brings its own position, so the pointer is right even if no move came before it.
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

// Reading takes the hits: a second call returns 0 until the key is pressed again.
int KeyHit(int key) {
  if (key <= 0 || key >= KEY_COUNT) return 0;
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

// Takes the oldest character waiting; 0 means there is none, as no 0 is ever queued.
int GetChar() {
  auto& q = In().chars;
  if (q.empty()) return 0;
  int c = q.front();
  q.pop_front();
  return c;
}

// Keys still held stay down, and the presses since the mark are kept.
void FlushKeys() {
  In().keyHits.fill(0);
  In().chars.clear();
}

void FlushMouse() {
  In().mouseHits.fill(0);
}

void MoveMouse(int x, int y) {
  auto& st = detail::State();
  // Set at once, so MouseX and MouseY agree with the move before any motion event arrives.
  In().mouseX = x;
  In().mouseY = y;
  // The backend takes window coordinates, which differ from drawable pixels on HiDPI screens.
  int wx = x, wy = y;
  if (st.window && st.renderer) {
    int ww, wh, ow, oh;
    SDL_GetWindowSize(st.window, &ww, &wh);
    if (SDL_GetRendererOutputSize(st.renderer, &ow, &oh) == 0 && ow > 0 && oh > 0) {
      // The reverse of ToDrawable, rounded down: with an output of 2560 and a window of 1280, 201
      // becomes 100, which the motion event turns back into 200.
      wx = static_cast<int>(static_cast<long long>(x) * ww / ow);
      wy = static_cast<int>(static_cast<long long>(y) * wh / oh);
    }
  }
  // Noted before the warp, so that its motion event is recognised however soon it comes.
  In().warpX = wx;
  In().warpY = wy;
  detail::Current().WarpPointer(wx, wy);
}

int KeyPresses(int key) {
  if (key <= 0 || key >= KEY_COUNT) return 0;
  return In().keyPresses[static_cast<size_t>(key)];
}

// One count for all controllers together, and reading does not clear it.
int PadPresses(int button) {
  if (button < 0 || button >= PAD_BUTTON_COUNT) return 0;
  return In().padPresses[static_cast<size_t>(button)];
}

int FirstKeyPressed() {
  return In().firstKey;
}

int FirstPadButtonPressed() {
  return In().firstPad;
}

// Starts a new count of presses. Call it after the presses have been read; hits, held states and
// waiting characters are untouched.
void MarkInputFrame() {
  In().keyPresses.fill(0);
  In().padPresses.fill(0);
  In().firstKey = 0;
  In().firstPad = -1;
}

bool PadDown(int button) {
  if (button < 0 || button >= PAD_BUTTON_COUNT) return false;
  for (const auto& [id, pad] : In().pads)
    if (pad.down[static_cast<size_t>(button)]) return true;
  return false;
}

// The value furthest from the middle among all controllers, sign kept: -0.8 on one and 0.5 on
// another give -0.8. The rest zone is not applied here, so a stick at rest may give a small value.
float PadStick(int axis) {
  if (axis < 0 || axis >= PAD_AXIS_COUNT) return 0;
  float strongest = 0;
  for (const auto& [id, pad] : In().pads) {
    const float v = pad.axes[static_cast<size_t>(axis)];
    if (std::fabs(v) > std::fabs(strongest)) strongest = v;
  }
  return strongest;
}

int PadCount() {
  return static_cast<int>(In().pads.size());
}

PadStyle LastPadStyle() {
  return In().lastPadStyle;
}

InputDevice LastDevice() {
  return In().lastDevice;
}

// Acts as a mouse button without a mouse: the pointer stays where it is and LastDevice does not
// change.
void PressPointer(int button, bool down) {
  if (button < 1 || button > 3) return;
  InputState& in = In();
  if (down) ++in.mouseHits[static_cast<size_t>(button)];
  in.mouseDown[static_cast<size_t>(button)] = down;
}

// A hit without a hold: KeyDown, KeyPresses and FirstKeyPressed do not see it.
void PressKey(int key) {
  if (key <= 0 || key >= KEY_COUNT) return;
  InputState& in = In();
  ++in.keyHits[static_cast<size_t>(key)];
  PushEditingChar(in, key);
}

void TypeChar(int latin1) {
  // The same range PushUtf8 lets through.
  if (latin1 >= 32 && latin1 <= 255 && latin1 != 127) In().chars.push_back(latin1);
}

std::string PadButtonName(int button, PadStyle style) {
  // Indexed by button number, so the three tables must keep the same order, with the triggers at
  // 21 and 22.
  static const char* const kXbox[PAD_BUTTON_COUNT] = {
      "A",    "B",    "X",     "Y", "Back", "Guide", "Start", "LS", "RS", "LB", "RB", "Up",
      "Down", "Left", "Right", "",  "",     "",      "",      "",   "",   "LT", "RT"};
  static const char* const kPlayStation[PAD_BUTTON_COUNT] = {
      "Cross", "Circle", "Square", "Triangle", "Share", "PS",   "Options", "L3",
      "R3",    "L1",     "R1",     "Up",       "Down",  "Left", "Right",   "",
      "",      "",       "",       "",         "",      "L2",   "R2"};
  static const char* const kNintendo[PAD_BUTTON_COUNT] = {
      "A",    "B",    "X",     "Y", "-", "Home", "+", "LS", "RS", "L",  "R", "Up",
      "Down", "Left", "Right", "",  "",  "",     "",  "",   "",   "ZL", "ZR"};
  if (button < 0 || button >= PAD_BUTTON_COUNT) return "";
  const auto b = static_cast<size_t>(button);
  switch (style) {
    case PadStyle::PlayStation:
      return kPlayStation[b];
    case PadStyle::Nintendo:
      return kNintendo[b];
    default:
      return kXbox[b];
  }
}

std::string KeyName(int key) {
  switch (key) {
    case KEY_ENTER:
      return "Enter";
    case KEY_ESCAPE:
      return "Esc";
    case KEY_SPACE:
      return "Space";
    case KEY_BACKSPACE:
      return "Backspace";
    case KEY_LSHIFT:
    case KEY_RSHIFT:
      return "Shift";
    default:
      break;
  }
  if (key <= 0 || key >= KEY_COUNT) return "";
  // Key numbers are SDL scancodes, so SDL can name those without a shorter name above.
  return SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
}

void ShowPointer(bool show) {
  // Does nothing until the platform is initialised.
  if (detail::State().initialised) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace plat
