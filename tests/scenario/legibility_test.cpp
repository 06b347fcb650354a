// The smallest letters on every screen: the capital height of the smallest text drawn, on a
// handheld's 1280 x 800 screen, in a window and in full screen, against the 9 pixels a player can
// read there. The play screen's alert line under the scene's name and its score and time keep the
// small sizes the game gives them; they are measured and reported apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "app/base/Display.h"
#include "app/base/GameState.h"
#include "app/base/Pause.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "harness/ScriptedPlayer.h"
#include "headless/TestInput.h"
#include "platform/Input.h"
#include "ui/AlertMessageType.h"
#include "ui/ButtonType.h"
#include "ui/PlayerMessages.h"
#include "ui/TStoryBoard.h"
#include "ui/TextSizeSurvey.h"

using harness::GameSession;

namespace {

constexpr float kReadable = 9;

// Pixels of the screen per pixel of the virtual one: the letterboxed picture's scale.
float ScreenScale() {
  return std::min(float(ScreenWidth) / float(App::VIRTUAL_WIDTH),
                  float(ScreenHeight) / float(App::VIRTUAL_HEIGHT));
}

// The texts drawn at the small sizes the game fixes: the alert line, the score and the time.
bool FixedSmall(const std::string& text) {
  for (int n = AlertMessageType::FLASHING_LOCKET; n <= AlertMessageType::PUZZLE_HINT_USED; ++n)
    if (text == PlayerMessages[n]) return true;
  return text.rfind(PlayerMessages[52] + " ", 0) == 0 ||
         text.rfind(PlayerMessages[53] + " ", 0) == 0;
}

struct Reading {
  float capPixels = 0;
  std::string text;
};

// The smallest capital drawn over `frames` frames, in pixels of the screen, with the texts of
// fixed small size left out, or (fixed) alone.
Reading Survey(GameSession& s, int frames, bool fixed = false) {
  s.OnGameThread([] { TextSizeSurvey::Run(true); });
  s.RunFrames(frames);
  Reading r;
  s.OnGameThread([&] {
    const TextSizeSurvey::Smallest smallest = TextSizeSurvey::TakeSmallest(
        [fixed](const std::string& text) { return FixedSmall(text) != fixed; });
    TextSizeSurvey::Run(false);
    r = {smallest.CapHeight * ScreenScale(), smallest.Text};
  });
  return r;
}

TEST(Legibility, EveryScreenAt1280x800DrawsItsSmallestCapitalAtLeastNinePixelsTall) {
  for (int fullscreen = 0; fullscreen < 2; ++fullscreen) {
    harness::SessionOptions o;
    o.desktopWidth = 1280;
    o.desktopHeight = 800;
    o.optionsLine = std::string("0.800000012|0.800000012|") + (fullscreen ? "1" : "0");
    GameSession s(o);
    harness::ScriptedPlayer player(s);
    std::map<std::string, Reading> screens;
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    // The name dialog with its on-screen keyboard: a controller in hand.
    s.UseInput(harness::InputMode::Pad);
    headless::PushPadButton(harness::kTestPad, plat::PAD_DPAD_RIGHT, true);
    headless::PushPadButton(harness::kTestPad, plat::PAD_DPAD_RIGHT, false);
    s.RunFrames(3);
    screens["the name dialog"] = Survey(s, 5);
    s.Type("Ann\r");
    s.UseInput(harness::InputMode::Mouse);
    ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 300));
    screens["the main menu"] = Survey(s, 5);
    harness::ClickTextButton(s, BUTTON_OPTIONS);
    s.RunFrames(20);
    screens["the options"] = Survey(s, 5);
    harness::ClickAt(s, 512, 555);
    s.RunFrames(5);
    screens["the controls"] = Survey(s, 5);
    s.PressKey(plat::KEY_ESCAPE);
    s.RunFrames(5);
    s.PressKey(plat::KEY_ESCAPE);
    ASSERT_TRUE(
        s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 60));
    ASSERT_TRUE(player.PressPlay());
    ASSERT_TRUE(s.RunUntil([] { return StoryBoard.CurrStoryBoard == 1; }, 60));
    s.RunFrames(5);
    screens["the story board"] = Survey(s, 5);
    harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::RIGHT_ARROW_BUTTON]);
    harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON]);
    ASSERT_TRUE(player.WaitForLevel());
    screens["the play screen with a help balloon"] = Survey(s, 5);
    s.PressKey(plat::KEY_ESCAPE);
    ASSERT_TRUE(s.RunUntil([] { return Paused == 1; }, 10));
    screens["the pause"] = Survey(s, 5);
    const char* how = fullscreen ? "full screen" : "a window";
    for (const auto& [name, r] : screens) {
      std::printf("%s, %s: %.1f px (\"%s\")\n", how, name.c_str(), r.capPixels, r.text.c_str());
      EXPECT_GE(r.capPixels, kReadable) << how << ", " << name << ": \"" << r.text << "\"";
    }
    // The alert line that a level opens with, and the score and time, measured apart.
    s.PressKey(plat::KEY_ESCAPE);
    s.RunFrames(2);
    const Reading fixed = Survey(s, 60, true);
    std::printf("%s, the play screen's fixed texts: %.1f px (\"%s\")\n", how, fixed.capPixels,
                fixed.text.c_str());
  }
}

}  // namespace
