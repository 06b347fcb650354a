// Tests of the manual clock, the random generator, polled input through real events, and window
// events.
#include "platform/Input.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "headless/TestInput.h"
#include "platform/Clock.h"
#include "platform/System.h"
#include "platform/Window.h"

namespace {

using kessa2test::PlatformFixture;

// Applies pending events to the input state; returns the window-system events seen on the way.
std::vector<plat::AppEvent> Pump() {
  std::vector<plat::AppEvent> seen;
  for (plat::AppEvent e; (e = plat::PollEvent()) != plat::AppEvent::None;) seen.push_back(e);
  return seen;
}

TEST(ManualClock, AdvancesExactlyOneSixtiethOfASecondPerFrameAndCallsTheHook) {
  ASSERT_TRUE(plat::Init(headless::Backend()));
  EXPECT_EQ(plat::Millis(), 1000000);
  std::vector<int64_t> seen;
  headless::SetFrameHook([&] { seen.push_back(plat::Millis()); });
  for (int i = 0; i < 60; ++i) plat::WaitFrame();
  ASSERT_EQ(seen.size(), 60u);
  EXPECT_EQ(seen[0], 1000016);
  EXPECT_EQ(seen[1], 1000033);
  EXPECT_EQ(seen[2], 1000050);
  EXPECT_EQ(seen.back(), 1001000);  // sixty frames are one second, no drift
  headless::AdvanceClock(250);
  EXPECT_EQ(plat::Millis(), 1001250);
  // A scenario ends by throwing from the hook; exits become exceptions too.
  headless::SetFrameHook([] { plat::ExitProcess(3, "done"); });
  try {
    plat::WaitFrame();
    FAIL() << "the hook did not end the frame";
  } catch (const headless::ExitRequest& e) {
    EXPECT_EQ(e.status, 3);
    EXPECT_STREQ(e.what(), "done");
  }
  // Starting again starts from the same clock and without the hook.
  ASSERT_TRUE(plat::Init(headless::Backend()));
  EXPECT_EQ(plat::Millis(), 1000000);
  plat::WaitFrame();
  plat::Shutdown();
}

TEST(Random, IsSeededAndRespectsBoundsInEitherOrder) {
  plat::SeedRnd(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(plat::Rand(1, 6));
  plat::SeedRnd(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(plat::Rand(1, 6), first[static_cast<size_t>(i)]);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = plat::Rand(5, -2);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 5);
    sawLow |= v == -2;
    sawHigh |= v == 5;
    double d = plat::Rnd();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    double r = plat::Rnd(10, 20);
    ASSERT_GE(r, 10.0);
    ASSERT_LT(r, 20.0);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(plat::Rand(7, 7), 7);
}

using InputTest = PlatformFixture;

TEST_F(InputTest, KeyHitsCountPressesUntilRead) {
  headless::PushKey(plat::KEY_SPACE, true);
  headless::PushKey(plat::KEY_SPACE, false);
  headless::PushKey(plat::KEY_SPACE, true);
  EXPECT_EQ(plat::KeyHit(plat::KEY_SPACE), 0);  // nothing before the frame's poll
  Pump();
  EXPECT_TRUE(plat::KeyDown(plat::KEY_SPACE));
  EXPECT_EQ(plat::KeyHit(plat::KEY_SPACE), 2);
  EXPECT_EQ(plat::KeyHit(plat::KEY_SPACE), 0);
  headless::PushKey(plat::KEY_SPACE, false);
  headless::PushKey(plat::KEY_F12, true);
  Pump();
  EXPECT_FALSE(plat::KeyDown(plat::KEY_SPACE));
  plat::FlushKeys();
  EXPECT_EQ(plat::KeyHit(plat::KEY_F12), 0);
  EXPECT_TRUE(plat::KeyDown(plat::KEY_F12));  // flushing forgets presses, not held keys
  EXPECT_EQ(plat::KeyHit(-1), 0);
  EXPECT_EQ(plat::KeyHit(plat::KEY_COUNT), 0);
}

TEST_F(InputTest, MouseHitsAndPointerPosition) {
  headless::PushMouseMove(100, 50);
  headless::PushMouseButton(1, true);
  headless::PushMouseButton(1, false);
  headless::PushMouseButton(2, true);
  Pump();
  EXPECT_EQ(plat::MouseX(), 100);
  EXPECT_EQ(plat::MouseY(), 50);
  EXPECT_EQ(plat::MouseHit(1), 1);
  EXPECT_EQ(plat::MouseHit(1), 0);
  EXPECT_FALSE(plat::MouseDown(1));
  EXPECT_TRUE(plat::MouseDown(2));
  plat::FlushMouse();
  EXPECT_EQ(plat::MouseHit(2), 0);
  // The wake-up click after a mode switch is button 0: no hit, no movement, no crash.
  plat::PostMouseDownEvent();
  Pump();
  for (int b = 0; b <= 3; ++b) EXPECT_EQ(plat::MouseHit(b), 0) << b;
  EXPECT_EQ(plat::MouseX(), 100);
  plat::MoveMouse(30, 40);
  EXPECT_EQ(plat::MouseX(), 30);
  EXPECT_EQ(plat::MouseY(), 40);
  // A click pushed without a move lands where the game put the pointer.
  headless::PushMouseButton(1, true);
  Pump();
  EXPECT_EQ(plat::MouseHit(1), 1);
  EXPECT_EQ(plat::MouseX(), 30);
  EXPECT_EQ(plat::MouseY(), 40);
}

TEST_F(InputTest, ControllersCountPressesHoldButtonsAndForgetThemWhenPulledOut) {
  headless::PushPadAdded(1, static_cast<int>(plat::PadStyle::Nintendo));
  headless::PushPadAdded(2);
  headless::PushPadButton(1, plat::PAD_A, true);
  headless::PushPadButton(1, plat::PAD_A, false);
  headless::PushPadButton(2, plat::PAD_A, true);
  headless::PushPadAxis(1, plat::PAD_LEFT_X, 0.3f);
  headless::PushPadAxis(2, plat::PAD_LEFT_X, -0.8f);
  Pump();
  EXPECT_EQ(plat::PadCount(), 2);
  EXPECT_EQ(plat::LastPadStyle(), plat::PadStyle::Xbox);  // the one plugged in last
  EXPECT_EQ(plat::LastDevice(), plat::InputDevice::Pad);
  // Presses of every controller together; reading them does not take them away.
  EXPECT_EQ(plat::PadPresses(plat::PAD_A), 2);
  EXPECT_EQ(plat::PadPresses(plat::PAD_A), 2);
  EXPECT_TRUE(plat::PadDown(plat::PAD_A));
  EXPECT_FLOAT_EQ(plat::PadStick(plat::PAD_LEFT_X), -0.8f);  // the stick pushed furthest
  EXPECT_EQ(plat::FirstPadButtonPressed(), plat::PAD_A);
  plat::MarkInputFrame();
  EXPECT_EQ(plat::PadPresses(plat::PAD_A), 0);
  EXPECT_EQ(plat::FirstPadButtonPressed(), -1);
  // A trigger is a button past a third of its travel, and lets go below a sixth.
  const struct {
    float travel;
    bool held;
  } trigger[] = {{0.3f, false}, {0.34f, true}, {0.2f, true}, {0.15f, false}, {1.0f, true}};
  for (const auto& t : trigger) {
    headless::PushPadAxis(1, 4, t.travel);
    Pump();
    EXPECT_EQ(plat::PadDown(plat::PAD_LEFT_TRIGGER), t.held) << t.travel;
  }
  // Pulled out: what it held is let go, and its late events change nothing.
  headless::PushPadRemoved(2);
  headless::PushPadRemoved(1);
  headless::PushPadButton(2, plat::PAD_B, true);
  Pump();
  plat::MarkInputFrame();
  EXPECT_EQ(plat::PadCount(), 0);
  EXPECT_FALSE(plat::PadDown(plat::PAD_A));
  EXPECT_FALSE(plat::PadDown(plat::PAD_LEFT_TRIGGER));
  EXPECT_FALSE(plat::PadDown(plat::PAD_B));
  EXPECT_EQ(plat::PadStick(plat::PAD_LEFT_X), 0);
  EXPECT_NE(plat::LastDevice(), plat::InputDevice::Pad);
  for (int b : {-1, int(plat::PAD_BUTTON_COUNT)}) {
    EXPECT_FALSE(plat::PadDown(b));
    EXPECT_EQ(plat::PadPresses(b), 0);
  }
}

TEST_F(InputTest, TheDeviceUsedLastIsTheOneTheHandTouchedNotTheGamesOwnMoves) {
  headless::PushPadAdded(1);
  headless::PushPadButton(1, plat::PAD_X, true);
  Pump();
  ASSERT_EQ(plat::LastDevice(), plat::InputDevice::Pad);
  // The game moves the pointer: the motion that brings is not the mouse's.
  plat::MoveMouse(200, 100);
  headless::PushMouseMove(200, 100);
  headless::PushPadAxis(1, plat::PAD_LEFT_Y, 0.1f);  // a stick at rest is no use of it
  Pump();
  EXPECT_EQ(plat::LastDevice(), plat::InputDevice::Pad);
  headless::PushMouseMove(201, 100);
  Pump();
  EXPECT_EQ(plat::LastDevice(), plat::InputDevice::Mouse);
  plat::MarkInputFrame();
  headless::PushKey(plat::KEY_B, true);
  headless::PushKey(plat::KEY_Q, true);
  Pump();
  EXPECT_EQ(plat::LastDevice(), plat::InputDevice::Keyboard);
  EXPECT_EQ(plat::FirstKeyPressed(), plat::KEY_B);
  // Input made for the player: a press at the pointer, a key, a typed character.
  plat::PressPointer(1, true);
  EXPECT_TRUE(plat::MouseDown(1));
  plat::PressPointer(1, false);
  EXPECT_EQ(plat::MouseHit(1), 1);
  EXPECT_FALSE(plat::MouseDown(1));
  plat::PressKey(plat::KEY_ESCAPE);
  plat::TypeChar('Q');
  plat::TypeChar(7);  // not a character
  EXPECT_EQ(plat::KeyHit(plat::KEY_ESCAPE), 1);
  EXPECT_EQ(plat::GetChar(), 27);
  EXPECT_EQ(plat::GetChar(), 'Q');
  EXPECT_EQ(plat::GetChar(), 0);
  EXPECT_EQ(plat::LastDevice(), plat::InputDevice::Keyboard);
}

TEST_F(InputTest, TypedCharactersArriveAsLatin1WithEditingKeys) {
  for (int c : std::vector<int>{'K', 'e', 0xE9, 0xFF, 13, 8, 27}) headless::PushChar(c);
  Pump();
  std::vector<int> got;
  for (int c; (c = plat::GetChar()) != 0;) got.push_back(c);
  EXPECT_EQ(got, (std::vector<int>{'K', 'e', 0xE9, 0xFF, 13, 8, 27}));
  EXPECT_EQ(plat::KeyHit(plat::KEY_ESCAPE), 1);  // Escape is a key as well as a character

  headless::PushChar('x');
  Pump();
  plat::FlushKeys();
  EXPECT_EQ(plat::GetChar(), 0);
}

TEST_F(InputTest, WindowEventsComeOutOneByOneAndInputStillApplies) {
  headless::PushFocus(false);
  headless::PushKey(plat::KEY_A, true);
  headless::PushFocus(true);
  headless::PushWindowClose();
  std::vector<plat::AppEvent> seen = Pump();
  EXPECT_EQ(seen, (std::vector<plat::AppEvent>{plat::AppEvent::Suspend, plat::AppEvent::Resume,
                                               plat::AppEvent::Close}));
  EXPECT_EQ(plat::KeyHit(plat::KEY_A), 1);
  EXPECT_FALSE(plat::AppTerminateRequested());

  headless::PushFocus(false);
  plat::FlushEvents();
  EXPECT_TRUE(Pump().empty());
}

// Hidden and minimised come from the window system in any number and order; the game hears only
// when the window goes out of sight and when it is back, and input between still applies.
TEST_F(InputTest, TheWindowGoingOutOfSightIsToldOnceEachWay) {
  EXPECT_FALSE(plat::WindowOutOfSight());
  headless::PushWindowHidden(true);
  headless::PushWindowHidden(true);  // minimised after hidden: still the same news
  headless::PushKey(plat::KEY_A, true);
  EXPECT_EQ(Pump(), (std::vector<plat::AppEvent>{plat::AppEvent::Hide}));
  EXPECT_TRUE(plat::WindowOutOfSight());
  EXPECT_EQ(plat::KeyHit(plat::KEY_A), 1);
  headless::PushWindowHidden(false);
  headless::PushWindowHidden(false);
  EXPECT_EQ(Pump(), (std::vector<plat::AppEvent>{plat::AppEvent::Show}));
  EXPECT_FALSE(plat::WindowOutOfSight());
  // A restart of the platform starts with the window in sight.
  headless::PushWindowHidden(true);
  Pump();
  plat::Shutdown();
  ASSERT_TRUE(plat::Init(headless::Backend()));
  EXPECT_FALSE(plat::WindowOutOfSight());
}

// A wait for events with nothing pending passes its time on the manual clock and calls the frame
// hook; with an event pending it returns at once.
TEST_F(InputTest, HeadlessWaitForEventsPassesItsTimeOnlyWhenNothingIsPending) {
  int hooks = 0;
  headless::SetFrameHook([&] { ++hooks; });
  const int64_t t0 = plat::Millis();
  plat::WaitEvents(100);
  EXPECT_EQ(plat::Millis(), t0 + 100);
  EXPECT_EQ(hooks, 1);
  headless::PushFocus(false);
  plat::WaitEvents(100);
  EXPECT_EQ(plat::Millis(), t0 + 100);
  EXPECT_EQ(hooks, 1);
  headless::SetFrameHook(nullptr);
}

TEST_F(InputTest, HeadlessExitThrowsWithStatusAndMessage) {
  try {
    plat::ExitProcess(-1, "Error in Application.SetWindowed() : Could not create canvas!");
    FAIL();
  } catch (const headless::ExitRequest& e) {
    EXPECT_EQ(e.status, -1);
    EXPECT_STREQ(e.what(), "Error in Application.SetWindowed() : Could not create canvas!");
  }
}

}  // namespace

// A headless start names SDL's dummy drivers; once shut down, a start on the real backend in the
// same process (a benchmark after a headless survey of the game) must see the player's drivers.
TEST(PlatformStart, ShutdownGivesBackTheDriversTheEnvironmentNamed) {
  const char* names[] = {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"};
  std::vector<std::pair<bool, std::string>> saved;
  for (const char* n : names) {
    const char* v = std::getenv(n);
    saved.emplace_back(v != nullptr, v ? v : "");
  }
  for (const char* before : {static_cast<const char*>(nullptr), "x11"}) {  // nullptr: not set
    for (const char* n : names) {
      if (before)
        setenv(n, before, 1);
      else
        unsetenv(n);
    }
    ASSERT_TRUE(plat::Init(headless::Backend()));
    plat::Shutdown();
    for (const char* n : names) {
      const char* now = std::getenv(n);
      if (before)
        EXPECT_STREQ(now, before) << n;
      else
        EXPECT_EQ(now, nullptr) << n << " is left as " << now;
    }
  }
  for (size_t i = 0; i < saved.size(); ++i) {
    if (saved[i].first)
      setenv(names[i], saved[i].second.c_str(), 1);
    else
      unsetenv(names[i]);
  }
}
