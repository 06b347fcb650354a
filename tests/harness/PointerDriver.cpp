// A player's hands on a controller or on the keyboard alone: steering the pointer to a point with
// the stick, the D-pad or the arrow keys, clicking with the bound button, typing on the on-screen
// keyboard.
#include "harness/PointerDriver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "app/base/Controls.h"
#include "app/base/FocusRing.h"
#include "app/base/MouseType.h"
#include "harness/GameHarness.h"
#include "headless/TestInput.h"
#include "platform/Input.h"
#include "ui/OnScreenKeyboard.h"

namespace harness {

namespace {

// Beyond this distance the stick (or a held arrow) carries the pointer; nearer, single steps.
constexpr float kFar = 48;
// The D-pad's and a tapped arrow's step, and a precise one.
constexpr float kStep = 4;
constexpr int kMaxFrames = 1200;

void Pointer(float& x, float& y) {
  MouseType::SurfaceToVirtual(plat::MouseX(), plat::MouseY(), x, y);
}

void Tap(GameSession& s, int padButton, int key) {
  if (s.Input() == InputMode::Pad) {
    headless::PushPadButton(kTestPad, padButton, true);
    headless::PushPadButton(kTestPad, padButton, false);
  } else {
    headless::PushKey(key, true);
    headless::PushKey(key, false);
  }
}

// The directions held for a long move: the stick's tilt, or the arrows down.
struct Held {
  float stickX = 0, stickY = 0;
  int arrowX = 0, arrowY = 0;
  bool precise = false;
};

void Hold(GameSession& s, Held& now, const Held& want) {
  const int pad = kTestPad;
  if (s.Input() == InputMode::Pad) {
    if (want.stickX != now.stickX) headless::PushPadAxis(pad, plat::PAD_LEFT_X, want.stickX);
    if (want.stickY != now.stickY) headless::PushPadAxis(pad, plat::PAD_LEFT_Y, want.stickY);
    if (want.precise != now.precise)
      headless::PushPadButton(pad, plat::PAD_LEFT_SHOULDER, want.precise);
  } else {
    auto arrow = [&](int have, int wantDir, int minus, int plus) {
      if (have == wantDir) return;
      if (have != 0) headless::PushKey(have < 0 ? minus : plus, false);
      if (wantDir != 0) headless::PushKey(wantDir < 0 ? minus : plus, true);
    };
    arrow(now.arrowX, want.arrowX, plat::KEY_LEFT, plat::KEY_RIGHT);
    arrow(now.arrowY, want.arrowY, plat::KEY_UP, plat::KEY_DOWN);
    if (want.precise != now.precise) headless::PushKey(plat::KEY_LSHIFT, want.precise);
  }
  now = want;
}

int Sign(float v, float atLeast) {
  return v >= atLeast ? 1 : v <= -atLeast ? -1 : 0;
}

}  // namespace

// With the keyboard alone a button is reached with Tab, as a player would; true once the pointer
// is on the button that holds the point, false when no button of the screen holds it.
bool TabTo(GameSession& s, float x, float y) {
  const auto& shown = FocusRing::Shown();
  const auto holder = std::find_if(shown.begin(), shown.end(),
                                   [&](const FocusRing::Target& t) { return t.Contains(x, y); });
  if (holder == shown.end()) return false;
  const FocusRing::Target button = *holder;
  for (size_t i = 0; i <= shown.size() + 1 && !s.Exited(); ++i) {
    float px, py;
    Pointer(px, py);
    if (button.Contains(px, py)) return true;
    headless::PushKey(plat::KEY_TAB, true);
    headless::PushKey(plat::KEY_TAB, false);
    s.RunFrames(1);
  }
  return false;
}

bool SteerPointer(GameSession& s, float x, float y) {
  if (s.Input() == InputMode::Keys && TabTo(s, x, y)) return true;
  const float tx = std::round(x), ty = std::round(y);
  Held now;
  for (int frame = 0; frame < kMaxFrames && !s.Exited(); ++frame) {
    float px, py;
    Pointer(px, py);
    const float dx = tx - px, dy = ty - py;
    const float distance = std::hypot(dx, dy);
    Held want;
    if (std::fabs(dx) < 0.5f && std::fabs(dy) < 0.5f) {
      Hold(s, now, want);
      s.RunFrames(1);
      return true;
    }
    if (distance > kFar) {
      if (s.Input() == InputMode::Pad) {
        want.stickX = dx / distance;
        want.stickY = dy / distance;
      } else {
        want.arrowX = Sign(dx, kFar / 2);
        want.arrowY = Sign(dy, kFar / 2);
      }
      Hold(s, now, want);
    } else {
      // Near: a step per frame toward the point, precise for the last few pixels.
      const bool coarse = std::fabs(dx) >= kStep || std::fabs(dy) >= kStep;
      want.precise = !coarse;
      Hold(s, now, want);
      const float atLeast = coarse ? kStep : 0.5f;
      const int sx = Sign(dx, atLeast), sy = Sign(dy, atLeast);
      if (sx != 0)
        Tap(s, sx < 0 ? plat::PAD_DPAD_LEFT : plat::PAD_DPAD_RIGHT,
            sx < 0 ? plat::KEY_LEFT : plat::KEY_RIGHT);
      if (sy != 0)
        Tap(s, sy < 0 ? plat::PAD_DPAD_UP : plat::PAD_DPAD_DOWN,
            sy < 0 ? plat::KEY_UP : plat::KEY_DOWN);
    }
    s.RunFrames(1);
  }
  Hold(s, now, Held{});
  return false;
}

void PressClickButton(GameSession& s, int button) {
  const ControlAction action = button == 2 ? ControlAction::Turn : ControlAction::Click;
  const ControlBinding& b = Controls.Of(action);
  // Held for a few frames, as a finger holds it: a screen that waits for the button held sees it.
  if (s.Input() == InputMode::Pad)
    headless::PushPadButton(kTestPad, b.PadButton, true);
  else
    headless::PushKey(b.Key, true);
  s.RunFrames(3);
  if (s.Input() == InputMode::Pad)
    headless::PushPadButton(kTestPad, b.PadButton, false);
  else
    headless::PushKey(b.Key, false);
}

bool TypeOnScreenKeyboard(GameSession& s, const std::string& text) {
  // The player looks at the keyboard: where its keys are, which one is chosen, which case its
  // letters are in; and steps to the next key as its layout leads.
  auto shown = [&](OnScreenKeyboard& now) {
    bool there = false;
    s.OnGameThread([&] {
      if (const OnScreenKeyboard* k = OnScreenKeyboard::Shown()) {
        now = *k;
        there = true;
      }
    });
    return there;
  };
  OnScreenKeyboard now;
  if (!shown(now)) return false;
  auto keyWith = [&](int ch) {
    for (size_t i = 0; i < now.Keys.size(); ++i)
      if (now.Keys[i].Char == ch) return static_cast<int>(i);
    return -1;
  };
  // The shortest way over the keys, as the D-pad leads from key to key.
  auto go = [&](int target) {
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::map<int, std::pair<int, int>> from;  // key -> (key before, step)
    std::deque<int> open{now.Chosen};
    from[now.Chosen] = {-1, -1};
    while (!open.empty() && !from.count(target)) {
      const int at = open.front();
      open.pop_front();
      for (int d = 0; d < 4; ++d) {
        OnScreenKeyboard probe = now;
        probe.Chosen = at;
        probe.Step(steps[d][0], steps[d][1]);
        if (!from.count(probe.Chosen)) {
          from[probe.Chosen] = {at, d};
          open.push_back(probe.Chosen);
        }
      }
    }
    if (target < 0 || !from.count(target)) return false;
    std::vector<int> path;
    for (int k = target; from[k].first >= 0; k = from[k].first) path.push_back(from[k].second);
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      const int dx = steps[*it][0], dy = steps[*it][1];
      const int button = dx > 0   ? plat::PAD_DPAD_RIGHT
                         : dx < 0 ? plat::PAD_DPAD_LEFT
                         : dy > 0 ? plat::PAD_DPAD_DOWN
                                  : plat::PAD_DPAD_UP;
      headless::PushPadButton(kTestPad, button, true);
      headless::PushPadButton(kTestPad, button, false);
      s.RunFrames(2);
    }
    return shown(now) && now.Chosen == target;
  };
  auto press = [&] {
    headless::PushPadButton(kTestPad, plat::PAD_A, true);
    headless::PushPadButton(kTestPad, plat::PAD_A, false);
    s.RunFrames(2);
    shown(now);
  };
  for (char ch : text) {
    const int c = static_cast<unsigned char>(ch);
    if (c == '\r') {
      if (!go(keyWith(OnScreenKeyboard::DONE))) return false;
      press();
      continue;
    }
    const int key = now.KeyOf(c);
    if (key < 0) return false;
    if (std::isalpha(c) && (std::islower(c) != 0) != now.Lower) {
      if (!go(keyWith(OnScreenKeyboard::SHIFT))) return false;
      press();
    }
    if (!go(key)) return false;
    press();
  }
  return true;
}

}  // namespace harness
