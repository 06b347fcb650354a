// Start-up goes on behind the logos and the menu's first frames: whatever the player does, and
// however soon, finds the game as fully set up as when they waited.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/base/GameState.h"
#include "app/base/StartUpSteps.h"
#include "harness/GameHarness.h"
#include "headless/HeadlessBackend.h"
#include "headless/TestInput.h"
#include "platform/Input.h"
#include "progress/PlayerConstsType.h"

namespace {

using harness::GameSession;

constexpr const char* kProfile = "data/Kessa Drevlin 2/Profile.KD2";

// One player, Ann, at the first level, as the game writes a profile.
std::string AnnsProfile() {
  std::string empty;
  for (int i = 0; i < PlayerConstsType::MAX_TABLET_ITEMS; ++i)
    empty += std::string(i ? "|" : "") + "-1|-1|0";
  return "0\r\nAnn|0|0|0|0|0|0|-1|0|-1|0|0\r\n" + empty + "\r\n\r\n";
}

// Presses a key through the logos until the menu's first frame has ended.
void SkipToFirstMenuFrame(GameSession& s) {
  s.Start();
  while (!s.Exited() && GameState != GameStateId::MAIN_MENU) {
    if (GameState == GameStateId::STARTUP) headless::PushChar(' ');
    s.RunFrames(1);
  }
}

// The pause panel a few frames after a pause `framesIn` frames after the menu's first frame: the
// panel's rectangle, which the menu's sliding title and buttons do not reach.
formats::RgbaImage PausePanel(int framesIn) {
  GameSession s;
  s.Game().WriteFile(kProfile, AnnsProfile());
  SkipToFirstMenuFrame(s);
  EXPECT_FALSE(s.Exited()) << s.ExitMessage();
  if (framesIn > 0) s.RunFrames(framesIn);
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(3);
  const formats::RgbaImage frame = s.Capture();
  constexpr int kX = 270, kY = 235, kW = 480, kH = 185;
  formats::RgbaImage panel(kW, kH);
  for (int y = 0; y < kH && frame.Whole(); ++y)
    std::copy_n(frame.At(kX, kY + y), size_t(kW) * 4, panel.At(0, y));
  return panel;
}

TEST(StartUpBehindLogos, PausingAtTheMenusFirstFrameShowsThePausePanelOfASettledMenu) {
  const formats::RgbaImage early = PausePanel(0);
  const formats::RgbaImage settled = PausePanel(200);
  // The panel's title waves with the time since the start, which differs; a panel missing, or
  // without its veil, differs nearly everywhere.
  std::string why;
  EXPECT_TRUE(harness::SimilarImages(early, settled, 8, 0.15, &why)) << why;
}

// Closing the window at once, while start-up still runs behind the first logo, or at the menu's
// first frame: the quit saves what the player had, as a quit at a settled menu does.
TEST(StartUpBehindLogos, AQuitBeforeStartUpEndedKeepsTheProfile) {
  std::string settledSave;
  {
    GameSession s;
    s.Game().WriteFile(kProfile, AnnsProfile());
    s.StartToMenu();
    s.RunFrames(30);
    headless::PushWindowClose();
    s.RunFrames(5);
    ASSERT_TRUE(s.Exited());
    settledSave = s.Game().ReadFile(kProfile);
  }
  ASSERT_NE(settledSave.find("Ann|"), std::string::npos) << settledSave;
  for (const bool atFirstLogo : {true, false}) {
    SCOPED_TRACE(atFirstLogo ? "at the first logo" : "at the menu's first frame");
    GameSession s;
    s.Game().WriteFile(kProfile, AnnsProfile());
    if (atFirstLogo) {
      s.Start();
      EXPECT_FALSE(BeforeMenu.Done()) << "start-up was meant to go on behind the logo";
    } else {
      SkipToFirstMenuFrame(s);
    }
    headless::PushWindowClose();
    s.RunFrames(5);
    ASSERT_TRUE(s.Exited());
    EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
    EXPECT_EQ(s.Game().ReadFile(kProfile), settledSave);
  }
}

TEST(StartUpBehindLogos, WatchedLogosLeaveNoStartUpForTheMenuAndASkippedOneStillSounds) {
  {
    GameSession s;
    s.Start();
    s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 1200);
    ASSERT_EQ(GameState, GameStateId::MAIN_MENU);
    EXPECT_TRUE(BeforeMenu.Done() && BehindMenu.Done());
  }
  {
    // The logo's sound starts with the logo, skipped or not.
    GameSession s;
    const size_t before = headless::PlayedSounds().size();
    SkipToFirstMenuFrame(s);
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    EXPECT_TRUE(headless::PlayedSince(before, "Wyndlemar.ogg"));
  }
}

}  // namespace
