// Play with a controller alone and with the keyboard alone: the pointer steered by the stick, the
// D-pad and the arrow keys, Tab through the buttons, the on-screen keyboard, controllers plugged
// in and out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/base/Controls.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "app/base/Pause.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "harness/ScriptedPlayer.h"
#include "headless/TestInput.h"
#include "platform/Input.h"
#include "progress/PlayersListType.h"
#include "ui/ButtonType.h"
#include "ui/ControlsScreen.h"
#include "ui/HelpMessageType.h"
#include "ui/OnScreenKeyboard.h"
#include "ui/THelpButton.h"
#include "ui/TOptionsButton.h"

using harness::GameSession;
using harness::InputMode;
using harness::kTestPad;

namespace {

struct Where {
  float x, y;
};

Where PointerNow() {
  Where w{};
  MouseType::SurfaceToVirtual(plat::MouseX(), plat::MouseY(), w.x, w.y);
  return w;
}

// A session at the main menu with one player, driven by `mode` from the first frame.
void Shot(GameSession& s, const std::string& name);

void ToMenuWithAPlayer(GameSession& s, InputMode mode, const std::string& name = "Ann") {
  s.UseInput(mode);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  s.Type(name);
  if (mode == InputMode::Pad) Shot(s, "name-dialog-on-screen-keyboard");
  s.Type("\r");
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 300));
}

// What the hand does to move the pointer one way: hold a direction, or let go.
struct Hand {
  InputMode mode;
  void Hold(int dx, int dy) const {
    if (mode == InputMode::Pad) {
      headless::PushPadAxis(kTestPad, plat::PAD_LEFT_X, float(dx));
      headless::PushPadAxis(kTestPad, plat::PAD_LEFT_Y, float(dy));
      return;
    }
    headless::PushKey(plat::KEY_LEFT, dx < 0);
    headless::PushKey(plat::KEY_RIGHT, dx > 0);
    headless::PushKey(plat::KEY_UP, dy < 0);
    headless::PushKey(plat::KEY_DOWN, dy > 0);
  }
  void Precise(bool on) const {
    if (mode == InputMode::Pad)
      headless::PushPadButton(kTestPad, plat::PAD_LEFT_SHOULDER, on);
    else
      headless::PushKey(plat::KEY_LSHIFT, on);
  }
  // A tap of the D-pad or of an arrow key to the right.
  void TapRight() const {
    if (mode == InputMode::Pad) {
      headless::PushPadButton(kTestPad, plat::PAD_DPAD_RIGHT, true);
      headless::PushPadButton(kTestPad, plat::PAD_DPAD_RIGHT, false);
    } else {
      headless::PushKey(plat::KEY_RIGHT, true);
      headless::PushKey(plat::KEY_RIGHT, false);
    }
  }
};

// How far the pointer goes right in `frames` frames.
float Travel(GameSession& s, int frames) {
  const Where from = PointerNow();
  s.RunFrames(frames);
  return PointerNow().x - from.x;
}

// Screen shots for looking at, only when KESSA2_HANDS_SHOTS names a folder.
void Shot(GameSession& s, const std::string& name) {
  const char* dir = std::getenv("KESSA2_HANDS_SHOTS");
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  formats::SavePng(s.Capture(), std::string(dir) + "/" + name + ".png", 6);
}

class Hands : public ::testing::TestWithParam<InputMode> {};

std::string ModeName(const ::testing::TestParamInfo<InputMode>& info) {
  return info.param == InputMode::Pad ? "Controller" : "Keyboard";
}

TEST_P(Hands, ANewPlayerIsNamedWithoutTheMouse) {
  GameSession s;
  ASSERT_NO_FATAL_FAILURE(ToMenuWithAPlayer(s, GetParam(), "Mira Vo"));
  EXPECT_EQ(PlayersList.Players[0].Name, "Mira Vo");
}

TEST_P(Hands, ThePointerSpeedsUpWhileHeldGoesSlowlyWhenPreciseAndStaysOnTheScreen) {
  GameSession s;
  ASSERT_NO_FATAL_FAILURE(ToMenuWithAPlayer(s, GetParam()));
  const Hand hand{GetParam()};
  // Held: slow at first, faster after a second, and never off the virtual screen.
  s.MoveTo(0, 300);
  hand.Hold(1, 0);
  const float early = Travel(s, 10);
  s.RunFrames(30);
  const float later = Travel(s, 10);
  EXPECT_GT(early, 0);
  EXPECT_GT(later, 1.5f * early) << "the pointer does not speed up while the stick is held";
  s.RunFrames(200);
  EXPECT_EQ(PointerNow().x, 1014) << "the pointer left the screen on the right";
  EXPECT_EQ(PointerNow().y, 300) << "a move to the right moved it up or down";
  hand.Hold(-1, -1);
  s.RunFrames(300);
  EXPECT_EQ(PointerNow().x, 0);
  EXPECT_EQ(PointerNow().y, 0);
  hand.Hold(0, 0);
  s.RunFrames(2);
  // Precise: at most a pixel and a half a frame, held as long as the stick.
  hand.Precise(true);
  hand.Hold(1, 0);
  s.RunFrames(60);
  const float precise = Travel(s, 10);
  hand.Hold(0, 0);
  EXPECT_GT(precise, 0);
  EXPECT_LE(precise, 15);
  s.RunFrames(2);
  // A tap is one small step, and one pixel while precise.
  float before = PointerNow().x;
  hand.TapRight();
  s.RunFrames(2);
  EXPECT_EQ(PointerNow().x - before, 1);
  hand.Precise(false);
  s.RunFrames(2);
  before = PointerNow().x;
  hand.TapRight();
  s.RunFrames(2);
  EXPECT_EQ(PointerNow().x - before, 4);
}

TEST_P(Hands, TheOptionsScreenOpensAndClosesAndItsSliderIsDragged) {
  GameSession s;
  ASSERT_NO_FATAL_FAILURE(ToMenuWithAPlayer(s, GetParam()));
  harness::ClickTextButton(s, BUTTON_OPTIONS);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::OPTIONS_SCREEN; }, 30));
  s.RunFrames(30);
  // The music slider's knob is held with the click and pushed to the left end.
  float knobX = 0, knobY = 0;
  s.OnGameThread([&] {
    const TOptionsButton& knob = OptionsButtons[TOptionsButton::MUSIC_SLIDER];
    knobX = float(knob.X + knob.Width / 2);
    knobY = float(knob.Y + knob.Height / 2);
  });
  s.MoveTo(knobX, knobY);
  s.RunFrames(2);
  const bool pad = GetParam() == InputMode::Pad;
  if (pad)
    headless::PushPadButton(kTestPad, plat::PAD_A, true);
  else
    headless::PushKey(plat::KEY_ENTER, true);
  s.RunFrames(2);
  Hand{GetParam()}.Hold(-1, 0);
  s.RunFrames(90);
  Hand{GetParam()}.Hold(0, 0);
  if (pad)
    headless::PushPadButton(kTestPad, plat::PAD_A, false);
  else
    headless::PushKey(plat::KEY_ENTER, false);
  s.RunFrames(2);
  EXPECT_FLOAT_EQ(MusicVolume, 0.0f) << "the dragged slider did not turn the music down";
  // Back closes the screen, as Escape does.
  s.PressKey(plat::KEY_ESCAPE);
  EXPECT_TRUE(
      s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 60));
}

INSTANTIATE_TEST_SUITE_P(Alone, Hands, ::testing::Values(InputMode::Pad, InputMode::Keys),
                         ModeName);

// Where each of the menu's four buttons is.
bool OnButton(int index) {
  const Where p = PointerNow();
  const ButtonType& b = ButtonList[index];
  return p.x >= b.X + 8 && p.x <= b.X + b.Width && p.y >= b.Y && p.y <= b.Y + b.Height;
}

TEST(KeyboardAlone, TabAndShiftTabWalkTheMenuButtonsAndEnterPressesTheOneThatGlows) {
  GameSession s;
  ASSERT_NO_FATAL_FAILURE(ToMenuWithAPlayer(s, InputMode::Keys));
  s.MoveTo(900, 700);  // on no button: Tab starts from the first
  const auto tab = [&](bool back) {
    // Shift goes down a moment before Tab, as fingers press them.
    if (back) s.HoldKey(plat::KEY_LSHIFT, true);
    s.RunFrames(1);
    s.PressKey(plat::KEY_TAB);
    s.RunFrames(1);
    if (back) s.HoldKey(plat::KEY_LSHIFT, false);
    s.RunFrames(1);
  };
  const struct {
    bool back;
    int on;
  } walk[] = {{false, BUTTON_PLAY},    {false, BUTTON_OPTIONS}, {false, BUTTON_PROFILES},
              {false, BUTTON_QUIT},    {false, BUTTON_PLAY},    {true, BUTTON_QUIT},
              {true, BUTTON_PROFILES}, {true, BUTTON_OPTIONS}};
  for (const auto& step : walk) {
    tab(step.back);
    EXPECT_TRUE(OnButton(step.on)) << "Tab did not come to button " << step.on;
  }
  s.PressKey(plat::KEY_ENTER);
  EXPECT_TRUE(s.RunUntil([] { return GameState == GameStateId::OPTIONS_SCREEN; }, 10))
      << "Enter did not press the button under the pointer";
}

// The name the on-screen keyboard makes of a text is the one a keyboard makes of it: as long as
// the field allows, the last letter replaced when it is full.
TEST(ControllerAlone, TheOnScreenKeyboardKeepsTheRulesOfATypedName) {
  const std::string text = "Bartholomew Quill";
  std::string typed;
  {
    GameSession s;
    ASSERT_NO_FATAL_FAILURE(ToMenuWithAPlayer(s, InputMode::Keys, text));
    typed = PlayersList.Players[0].Name;
  }
  GameSession s;
  ASSERT_NO_FATAL_FAILURE(ToMenuWithAPlayer(s, InputMode::Pad, text));
  EXPECT_EQ(PlayersList.Players[0].Name, typed);
  EXPECT_LT(typed.size(), text.size());
}

TEST(ControllerAlone, AControllerPulledOutLeavesNothingHeldAndAnotherTakesOver) {
  GameSession s;
  ASSERT_NO_FATAL_FAILURE(ToMenuWithAPlayer(s, InputMode::Pad));
  s.MoveTo(300, 300);
  headless::PushPadAxis(kTestPad, plat::PAD_LEFT_X, 1);
  s.RunFrames(20);
  ASSERT_GT(PointerNow().x, 300);
  // Pulled out with the stick held: the pointer stops where it is.
  headless::PushPadRemoved(kTestPad);
  s.RunFrames(1);
  const Where left = PointerNow();
  s.RunFrames(30);
  EXPECT_EQ(PointerNow().x, left.x) << "the pointer goes on moving for a controller gone";
  EXPECT_FALSE(s.Exited());
  // Late events of the controller that is gone change nothing.
  headless::PushPadAxis(kTestPad, plat::PAD_LEFT_X, 1);
  s.RunFrames(10);
  EXPECT_EQ(PointerNow().x, left.x);
  // Another controller, plugged in during play, steers and clicks.
  constexpr int kOther = 7;
  headless::PushPadAdded(kOther, static_cast<int>(plat::PadStyle::PlayStation));
  s.RunFrames(1);
  EXPECT_EQ(plat::PadCount(), 1);
  float x = 0, y = 0;
  s.OnGameThread([&] {
    x = ButtonList[BUTTON_PROFILES].X + ButtonList[BUTTON_PROFILES].Width / 2;
    y = ButtonList[BUTTON_PROFILES].Y + ButtonList[BUTTON_PROFILES].Height / 2;
  });
  // The first controller's number is the session's; this one is driven by hand.
  headless::PushPadButton(kOther, plat::PAD_DPAD_RIGHT, true);
  headless::PushPadButton(kOther, plat::PAD_DPAD_RIGHT, false);
  s.RunFrames(2);
  EXPECT_EQ(PointerNow().x, left.x + 4);
  EXPECT_EQ(plat::LastPadStyle(), plat::PadStyle::PlayStation);
  // The first one comes back, under its old number, and is the session's hand again.
  headless::PushPadAdded(kTestPad);
  s.RunFrames(1);
  EXPECT_EQ(plat::PadCount(), 2);
  harness::ClickAt(s, x, y);
  EXPECT_TRUE(s.RunUntil([] { return GameState == GameStateId::PROFILE_SCREEN; }, 10));
}

}  // namespace

namespace {

constexpr const char* kControlsFile = "data/Kessa Drevlin 2/Controls";

void ClickCell(GameSession& s, ControlAction a, int column) {
  const ControlsCell c = ControlsScreenCell(static_cast<int>(a), column);
  harness::ClickAt(s, float(c.X + c.Width / 2), float(c.Y + c.Height / 2));
}

}  // namespace

TEST(Controls, AKeyOrButtonChosenOnTheControlsScreenIsKeptInItsOwnFileAndTheDefaultsComeBack) {
  std::string options, controls, profile;
  {
    GameSession s;
    ASSERT_NO_FATAL_FAILURE(ToMenuWithAPlayer(s, InputMode::Mouse));
    ASSERT_NO_FATAL_FAILURE(harness::OpenControlsScreen(s));
    ClickCell(s, ControlAction::Back, 0);
    s.PressKey(plat::KEY_Q);
    s.RunFrames(3);
    EXPECT_EQ(Controls.Of(ControlAction::Back).Key, plat::KEY_Q);
    // The button of another action: the two swap, so no button does two things.
    ClickCell(s, ControlAction::Tools, 1);
    headless::PushPadAdded(kTestPad);
    headless::PushPadButton(kTestPad, plat::PAD_X, true);
    headless::PushPadButton(kTestPad, plat::PAD_X, false);
    s.RunFrames(3);
    EXPECT_EQ(Controls.Of(ControlAction::Tools).PadButton, plat::PAD_X);
    EXPECT_EQ(Controls.Of(ControlAction::Hint).PadButton, plat::PAD_Y);
    Shot(s, "controls-screen");
    // Escape while a cell waits lets it be.
    ClickCell(s, ControlAction::Menu, 0);
    s.PressKey(plat::KEY_ESCAPE);
    s.RunFrames(3);
    EXPECT_EQ(Controls.Of(ControlAction::Menu).Key, plat::KEY_F10);
    ASSERT_NO_FATAL_FAILURE(harness::LeaveControlsScreenAndQuit(s));
    options = s.Game().ReadFile("data/Kessa Drevlin 2/Options");
    controls = s.Game().ReadFile(kControlsFile);
    profile = s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2");
  }
  EXPECT_EQ(std::count(options.begin(), options.end(), '\n'), 1) << "Options holds only its line";
  EXPECT_NE(controls.find("Back|20|1"), std::string::npos) << controls;
  // The next start reads them: the new key goes back, as Escape does.
  GameSession s;
  s.Game().WriteFile(kControlsFile, controls);
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", profile);
  s.StartToMenu();
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 300));
  EXPECT_EQ(Controls.Of(ControlAction::Tools).PadButton, plat::PAD_X);
  s.PressKey(plat::KEY_Q);
  EXPECT_TRUE(s.RunUntil([] { return Paused == 1; }, 5)) << "the key bound to Back did not pause";
  s.PressKey(plat::KEY_Q);
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 30));
  ASSERT_NO_FATAL_FAILURE(harness::OpenControlsScreen(s));
  harness::ClickAt(s, 400, 592);  // Defaults
  s.RunFrames(3);
  EXPECT_EQ(Controls.Of(ControlAction::Back).Key, plat::KEY_ESCAPE);
  EXPECT_EQ(Controls.Of(ControlAction::Tools).PadButton, plat::PAD_Y);
  harness::ClickAt(s, 624, 592);  // Done
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::OPTIONS_SCREEN; }, 30));
  EXPECT_NE(s.Game().ReadFile(kControlsFile).find("Back|41|1"), std::string::npos);
}

namespace {

// The pixels of a part of the last frame, as drawn.
std::vector<uint8_t> Area(const formats::RgbaImage& im, int x, int y, int w, int h) {
  std::vector<uint8_t> out;
  for (int row = std::max(0, y); row < std::min(im.height, y + h); ++row)
    for (int col = std::max(0, x); col < std::min(im.width, x + w); ++col)
      for (int c = 0; c < 3; ++c) out.push_back(im.rgba[(size_t(row) * im.width + col) * 4 + c]);
  return out;
}

}  // namespace

// The first balloon says to click, and the pause says which key carries on: with a controller in
// hand they show its buttons, with the mouse they are as they always were.
TEST(ControllerAlone, TheHelpBalloonAndThePauseShowTheControllersButtons) {
  std::vector<uint8_t> balloon[2], carryOn[2];
  for (int pad = 0; pad < 2; ++pad) {
    GameSession s;
    s.UseInput(pad ? InputMode::Pad : InputMode::Mouse);
    harness::ScriptedPlayer player(s);
    ASSERT_TRUE(player.StartNewPlayer("Ann")) << s.ExitMessage();
    ASSERT_TRUE(player.WaitForLevel());
    s.MoveTo(520, 200);  // the pointer away from the balloon
    s.RunFrames(30);
    int bx = 0, by = 0, bw = 0, bh = 0;
    s.OnGameThread([&] {
      bw = HelpMessage.BalloonWidth;
      bh = HelpMessage.BalloonHeight;
      bx = HelpMessage.LeftSide ? HelpMessage.BalloonX : HelpMessage.BalloonX - bw;
      by = HelpMessage.BalloonY - bh;
    });
    ASSERT_GT(bw, 0) << "no balloon at the level's start";
    const formats::RgbaImage frame = s.Capture();
    balloon[pad] = Area(frame, bx, by, bw, bh);
    Shot(s, pad ? "help-balloon-controller" : "help-balloon-mouse");
    s.PressKey(plat::KEY_ESCAPE);  // B with the controller
    ASSERT_TRUE(s.RunUntil([] { return Paused == 1; }, 10));
    s.RunFrames(3);
    carryOn[pad] = Area(s.Capture(), 200, 370, 624, 50);
    Shot(s, pad ? "paused-controller" : "paused-mouse");
  }
  EXPECT_NE(balloon[0], balloon[1]) << "the balloon shows no controller button";
  EXPECT_NE(carryOn[0], carryOn[1]) << "the pause names Escape to a controller";
}

// The help's last page names keys; with a controller in hand it lists the controller's buttons as
// they are bound, and turns back when the mouse is taken up again.
TEST(ControllerAlone, TheLastHelpPageListsTheButtons) {
  GameSession s;
  ASSERT_NO_FATAL_FAILURE(ToMenuWithAPlayer(s, InputMode::Mouse));
  harness::ClickTextButton(s, BUTTON_OPTIONS);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::OPTIONS_SCREEN; }, 30));
  s.RunFrames(20);
  THelpButton next;
  s.OnGameThread([&] { next.Create(THelpButton::NEXT_ARROW_BUTTON); });
  harness::ClickImageButton(s, OptionsButtons[TOptionsButton::HELP_BUTTON]);
  s.RunFrames(5);
  for (int page = 1; page < 10; ++page) harness::ClickImageButton(s, next);
  s.MoveTo(900, 700);
  s.RunFrames(3);
  const auto board = [&] { return Area(s.Capture(), 150, 374, 350, 150); };
  const std::vector<uint8_t> keys = board();
  headless::PushPadAdded(kTestPad);
  headless::PushPadButton(kTestPad, plat::PAD_Y, true);
  headless::PushPadButton(kTestPad, plat::PAD_Y, false);
  s.RunFrames(3);
  const std::vector<uint8_t> buttons = board();
  Shot(s, "help-page-controller");
  EXPECT_NE(keys, buttons) << "the last page shows keys to a controller";
  s.MoveTo(880, 690);
  s.RunFrames(3);
  EXPECT_EQ(board(), keys) << "the keys did not come back with the mouse";
}
