// The pointer moved and clicked by a controller or by the keyboard alone: a stick, the D-pad and
// the arrow keys steer it over the virtual screen, and the bound buttons click where it is drawn.
#include "app/base/PointerSteering.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/base/Display.h"
#include "app/base/FocusRing.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "platform/Input.h"

namespace {

// Speeds in virtual pixels per frame. A stick at full tilt starts at kStickStart and reaches
// kStickTop after kRampFrames held; a tap of the D-pad or an arrow is one small step, and holding
// one moves on after kRepeatDelay frames, as fast as the stick.
constexpr float kStickRest = 0.25f;
constexpr float kStickStart = 4, kStickTop = 16, kStickPrecise = 1.5f;
constexpr float kStep = 4, kStepPrecise = 1;
constexpr int kRampFrames = 48, kRepeatDelay = 15;
// A screen's own keys: a stick pushed past kStickStep steps once, and again every kStepRepeat
// frames once held for kRepeatDelay.
constexpr float kStickStep = 0.5f;
constexpr int kStepRepeat = 6;
// The drawn cursor stops here outside the editor, so the pointer does too.
constexpr float kPlayRight = 1014, kPlayBottom = 758;

struct Steering {
  float x = -1, y = -1;  // where the steering put the pointer, in virtual pixels
  int stickFrames = 0;   // frames a stick has been out of rest
  int heldFrames = 0;    // frames a D-pad direction or an arrow has been held
  bool clickHeld = false, turnHeld = false;
  bool typing = false, arrowsClaimed = false, padClaimed = false, everything = false;
  int keyPressed = 0, padPressed = -1;  // the first of the frame that just ended
  int stepX = 0, stepY = 0;             // the step asked of a screen that claimed the controller
  int stickDirX = 0, stickDirY = 0;     // where the stick pointed in the last frame, as a step
  int stickStepFrames = 0;
  std::array<bool, CONTROL_ACTION_COUNT> pressed{};
};

Steering& S() {
  static auto* s = new Steering;
  return *s;
}

bool KeyPressed(int key) {
  return key > 0 && plat::KeyPresses(key) > 0;
}

bool PadPressed(int button) {
  return button >= 0 && plat::PadPresses(button) > 0;
}

// A press of a mouse button made by a bound key or button: down when pressed, up once nothing
// that presses it is held any more.
void Press(bool pressedNow, bool heldNow, int mouseButton, bool& held) {
  if (pressedNow) {
    if (held) plat::PressPointer(mouseButton, false);
    plat::PressPointer(mouseButton, true);
    held = true;
  }
  if (held && !heldNow) {
    plat::PressPointer(mouseButton, false);
    held = false;
  }
}

// The move of one frame from the D-pad or the arrows: a step at each press, and once one is held
// past the repeat delay, a glide that speeds up as the stick's does.
float StepMove(bool pressedNow, bool anyHeld, bool precise, int& heldFrames) {
  if (pressedNow) {
    heldFrames = 1;
    return precise ? kStepPrecise : kStep;
  }
  if (!anyHeld) {
    heldFrames = 0;
    return 0;
  }
  const int frames = heldFrames++;
  if (frames < kRepeatDelay) return 0;
  if (precise) return kStepPrecise;
  const float ramp = std::min(1.0f, float(frames - kRepeatDelay) / kRampFrames);
  return kStickStart + (kStickTop - kStickStart) * ramp;
}

}  // namespace

void PointerSteering::Step() {
  Steering& s = S();
  s.keyPressed = plat::FirstKeyPressed();
  s.padPressed = plat::FirstPadButtonPressed();
  if (s.everything) {
    s.pressed.fill(false);
    plat::MarkInputFrame();
    FocusRing::EndFrame();
    s.typing = s.arrowsClaimed = s.padClaimed = s.everything = false;
    return;
  }
  const bool editor = GameState == GameStateId::PLACEMENT_EDITOR;
  const bool typing = s.typing;
  const bool arrows = !editor && !typing && !s.arrowsClaimed;
  const bool alt = plat::KeyDown(plat::KEY_LALT) || plat::KeyDown(plat::KEY_RALT);
  const bool keysClick = !editor && !typing && !alt;

  for (int i = 0; i < CONTROL_ACTION_COUNT; ++i) {
    const ControlBinding& b = Controls.Bindings[static_cast<size_t>(i)];
    s.pressed[static_cast<size_t>(i)] = KeyPressed(b.Key) || PadPressed(b.PadButton);
  }
  // Enter also comes from the keypad, and a click from Space, whatever Click is bound to.
  if (keysClick && (KeyPressed(plat::KEY_KP_ENTER) || KeyPressed(plat::KEY_SPACE)))
    s.pressed[static_cast<size_t>(ControlAction::Click)] = true;
  if (typing) {
    // Typed letters are the name's, not actions.
    for (ControlAction a : {ControlAction::Click, ControlAction::Turn, ControlAction::Menu,
                            ControlAction::Hint, ControlAction::ClueBook, ControlAction::Tools}) {
      const ControlBinding& b = Controls.Of(a);
      s.pressed[static_cast<size_t>(a)] = PadPressed(b.PadButton);
    }
  }

  // Where the pointer is: the mouse may have moved it since the steering last did.
  float mx, my;
  MouseType::SurfaceToVirtual(plat::MouseX(), plat::MouseY(), mx, my);
  if (s.x < 0 || std::fabs(mx - s.x) > 1.5f || std::fabs(my - s.y) > 1.5f) {
    s.x = mx;
    s.y = my;
  }

  const bool precise = ControlHeld(ControlAction::Precise) || plat::KeyDown(plat::KEY_RSHIFT) ||
                       plat::PadDown(plat::PAD_LEFT_TRIGGER) ||
                       plat::PadDown(plat::PAD_RIGHT_TRIGGER);
  float dx = 0, dy = 0;

  const float sx = plat::PadStick(plat::PAD_LEFT_X), sy = plat::PadStick(plat::PAD_LEFT_Y);
  const float tilt = std::hypot(sx, sy);
  const bool padClaimed = s.padClaimed;
  s.stepX = s.stepY = 0;
  if (padClaimed) {
    // The screen's own keys: the D-pad steps at each press, the stick as it is pushed and while
    // it is held.
    s.stepX = PadPressed(plat::PAD_DPAD_RIGHT) - PadPressed(plat::PAD_DPAD_LEFT);
    s.stepY = PadPressed(plat::PAD_DPAD_DOWN) - PadPressed(plat::PAD_DPAD_UP);
    int dirX = 0, dirY = 0;
    if (std::fabs(sx) >= std::fabs(sy) && std::fabs(sx) > kStickStep) dirX = sx > 0 ? 1 : -1;
    if (std::fabs(sy) > std::fabs(sx) && std::fabs(sy) > kStickStep) dirY = sy > 0 ? 1 : -1;
    if (dirX != s.stickDirX || dirY != s.stickDirY) {
      s.stickStepFrames = 0;
      s.stepX += dirX;
      s.stepY += dirY;
    } else if ((dirX != 0 || dirY != 0) && ++s.stickStepFrames >= kRepeatDelay &&
               (s.stickStepFrames - kRepeatDelay) % kStepRepeat == 0) {
      s.stepX += dirX;
      s.stepY += dirY;
    }
    s.stickDirX = dirX;
    s.stickDirY = dirY;
    s.stepX = std::clamp(s.stepX, -1, 1);
    s.stepY = std::clamp(s.stepY, -1, 1);
  } else {
    s.stickDirX = s.stickDirY = 0;
  }
  if (padClaimed) {
    s.stickFrames = 0;
  } else if (tilt > kStickRest) {
    const float d = std::min(1.0f, (tilt - kStickRest) / (1 - kStickRest));
    const float ramp = std::min(1.0f, float(s.stickFrames++) / kRampFrames);
    const float speed =
        precise ? kStickPrecise * d : d * d * (kStickStart + (kStickTop - kStickStart) * ramp);
    dx += sx / tilt * speed;
    dy += sy / tilt * speed;
  } else {
    s.stickFrames = 0;
  }

  // The D-pad and the arrow keys: a direction each, moved together.
  int hx = 0, hy = 0;
  bool pressedNow = false, held = false;
  auto direction = [&](int pad, int key, int ux, int uy) {
    const bool keyOn = arrows && (plat::KeyDown(key) || KeyPressed(key));
    const bool padOn = !padClaimed && (plat::PadDown(pad) || PadPressed(pad));
    if (!keyOn && !padOn) return;
    hx += ux;
    hy += uy;
    pressedNow = pressedNow || (padOn && PadPressed(pad)) || (keyOn && KeyPressed(key));
    held = held || (padOn && plat::PadDown(pad)) || (keyOn && plat::KeyDown(key));
  };
  direction(plat::PAD_DPAD_LEFT, plat::KEY_LEFT, -1, 0);
  direction(plat::PAD_DPAD_RIGHT, plat::KEY_RIGHT, 1, 0);
  direction(plat::PAD_DPAD_UP, plat::KEY_UP, 0, -1);
  direction(plat::PAD_DPAD_DOWN, plat::KEY_DOWN, 0, 1);
  const float step = StepMove(pressedNow, held && (hx != 0 || hy != 0), precise, s.heldFrames);
  dx += float(std::clamp(hx, -1, 1)) * step;
  dy += float(std::clamp(hy, -1, 1)) * step;

  // Tab walks the buttons of the open screen: the pointer goes to the middle of the next one, so
  // it glows as under the mouse and a click presses it.
  bool moved = dx != 0 || dy != 0;
  if (!editor && KeyPressed(plat::KEY_TAB)) {
    const bool back = plat::KeyDown(plat::KEY_LSHIFT) || plat::KeyDown(plat::KEY_RSHIFT);
    FocusRing::Target to;
    if (FocusRing::Walk(s.x, s.y, back ? -1 : 1, to)) {
      s.x = float(to.X) + float(to.Width) / 2;
      s.y = float(to.Y) + float(to.Height) / 2;
      dx = dy = 0;
      moved = true;
    }
  }

  if (moved) {
    const float right = editor ? float(App::VIRTUAL_WIDTH - 1) : kPlayRight;
    const float bottom = editor ? float(App::VIRTUAL_HEIGHT - 1) : kPlayBottom;
    s.x = std::clamp(s.x + dx, 0.0f, right);
    s.y = std::clamp(s.y + dy, 0.0f, bottom);
    Mouse.Move(std::round(s.x), std::round(s.y));
  }

  // Clicks where the pointer was drawn: the game tests them in the next frame, against the
  // position read when this frame's cursor was drawn.
  const ControlBinding& click = Controls.Of(ControlAction::Click);
  const bool clickKeysHeld =
      keysClick && ((click.Key > 0 && plat::KeyDown(click.Key)) || plat::KeyDown(plat::KEY_SPACE) ||
                    plat::KeyDown(plat::KEY_KP_ENTER));
  // On a screen with keys of its own, the controller's Click presses the chosen key, not the
  // pointer's place.
  const bool padClicks = !padClaimed && click.PadButton >= 0;
  const bool clickHeld = clickKeysHeld || (padClicks && plat::PadDown(click.PadButton));
  const bool clickPressed = (keysClick && (KeyPressed(click.Key) || KeyPressed(plat::KEY_SPACE) ||
                                           KeyPressed(plat::KEY_KP_ENTER))) ||
                            (padClicks && PadPressed(click.PadButton));
  Press(clickPressed, clickHeld, 1, s.clickHeld);
  const ControlBinding& turn = Controls.Of(ControlAction::Turn);
  const bool turnHeld = (keysClick && turn.Key > 0 && plat::KeyDown(turn.Key)) ||
                        (turn.PadButton >= 0 && plat::PadDown(turn.PadButton));
  Press(s.pressed[static_cast<size_t>(ControlAction::Turn)], turnHeld, 2, s.turnHeld);

  // Back is Escape. Escape itself needs no help; a button or another key bound to Back does. So
  // does the menu button outside play, where there is no menu to open but a screen to close.
  const ControlBinding& back = Controls.Of(ControlAction::Back);
  const bool backByOther =
      PadPressed(back.PadButton) || (back.Key != plat::KEY_ESCAPE && KeyPressed(back.Key));
  const bool menuAsBack = GameState != GameStateId::PLAY && Pressed(ControlAction::Menu);
  if (!editor && (backByOther || menuAsBack)) plat::PressKey(plat::KEY_ESCAPE);

  plat::MarkInputFrame();
  FocusRing::EndFrame();
  s.typing = false;
  s.arrowsClaimed = false;
  s.padClaimed = false;
}

bool PointerSteering::Pressed(ControlAction a) {
  const int i = static_cast<int>(a);
  return i >= 0 && i < CONTROL_ACTION_COUNT && S().pressed[static_cast<size_t>(i)];
}

void PointerSteering::ClaimTyping() {
  S().typing = true;
}

void PointerSteering::ClaimArrows() {
  S().arrowsClaimed = true;
}

void PointerSteering::ClaimPad() {
  S().padClaimed = true;
}

void PointerSteering::ClaimEverything() {
  S().everything = true;
}

int PointerSteering::KeyPressedLast() {
  return S().keyPressed;
}

int PointerSteering::PadButtonPressedLast() {
  return S().padPressed;
}

void PointerSteering::PadStep(int& dx, int& dy) {
  dx = S().stepX;
  dy = S().stepY;
}

void PointerSteering::Reset() {
  S() = Steering{};
  FocusRing::Reset();
}
