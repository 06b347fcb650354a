// With flashes turned off the game's flashes and flickers become calm glows; left on (the
// default) they flash as they always have. Measured on the frames of the real loop.
#include <gtest/gtest.h>

#include <string>

#include "app/Globals.h"
#include "app/base/Comfort.h"
#include "app/base/GameState.h"
#include "formats/ComfortText.h"
#include "harness/ColourVision.h"
#include "harness/GameHarness.h"
#include "headless/HeadlessBackend.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/ButtonType.h"

namespace {

using harness::GameSession;

// A step in mean brightness from one frame to the next larger than this share of the earlier
// frame's is a flash.
constexpr double FLASH_STEP = 0.1;

harness::SessionOptions SmallWindow() {
  harness::SessionOptions o;
  o.desktopWidth = 800;
  o.desktopHeight = 600;
  return o;
}

// One player, Ann, at the first hidden-object level with no level in progress.
void WriteProfile(GameSession& s) {
  std::string empty;
  for (int i = 0; i < 16; ++i) empty += std::string(i ? "|" : "") + "-1|-1|0";
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2",
                     "0\r\nAnn|1|0|0|0|20|1|-1|0|-1|0|0\r\n" + empty + "\r\n\r\n");
}

// The Comfort file as the game writes it, with flashes calmed or not.
void WriteComfort(GameSession& s, bool flashesOff) {
  formats::ComfortValues v;
  v.FlashesOff = flashesOff;
  s.Game().WriteFile("data/Kessa Drevlin 2/Comfort", formats::FormatComfort(v));
}

struct FlashCase {
  const char* name;
  bool flashesOff;
};
const FlashCase kCases[] = {{"flashes left on", false}, {"flashes off", true}};

void ExpectCalmOrFlashing(const FlashCase& c, const harness::BrightnessSteps& steps,
                          const char* what) {
  ASSERT_GT(steps.Frames(), 60) << what << ": too few frames measured";
  if (c.flashesOff)
    EXPECT_LE(steps.Largest(), FLASH_STEP) << what << " with " << c.name << ": frame "
                                           << steps.LargestAt() << " jumps by " << steps.Largest();
  else
    EXPECT_GT(steps.Largest(), FLASH_STEP)
        << what << " with " << c.name << ": the measure sees no flash (largest step "
        << steps.Largest() << ")";
}

TEST(CalmFlashes, TheMenuLightningGlowsSoftlyWhenFlashesAreOffAndFlickersOtherwise) {
  for (const FlashCase& c : kCases) {
    SCOPED_TRACE(c.name);
    GameSession s(SmallWindow());
    WriteProfile(s);
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    s.OnGameThread([&] { Comfort.FlashesOff = c.flashesOff; });
    // The first strike comes within half a minute of the menu.
    ASSERT_TRUE(s.RunUntil([] { return LightningOn == 1; }, 60 * 35));
    const size_t mark = headless::PlayedSounds().size() - 1;
    harness::BrightnessSteps steps;
    for (int i = 0; i < 60 * 11 && LightningOn == 1; ++i) {
      steps.Add(s.Capture());
      s.RunFrames(1);
    }
    EXPECT_EQ(LightningOn, 0) << "the strike's ten seconds were not all seen";
    EXPECT_TRUE(headless::PlayedSince(mark, "Wyndlemar.ogg")) << "the thunder is kept";
    ExpectCalmOrFlashing(c, steps, "the menu's lightning");
  }
}

TEST(CalmFlashes, TheStudioLogoBloomSwellsOnceWhenFlashesAreOffAndFlickersOtherwise) {
  for (const FlashCase& c : kCases) {
    SCOPED_TRACE(c.name);
    GameSession s(SmallWindow());
    WriteComfort(s, c.flashesOff);
    s.Start();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    ASSERT_TRUE(s.RunUntil([] { return headless::PlayedSince(0, "Wyndlemar.ogg"); }, 600));
    // The logo fades in and out from black in its first and last seconds, which is no flash;
    // the flicker falls in seconds 3 to 7.
    s.RunFrames(150);
    harness::BrightnessSteps steps;
    for (int i = 0; i < 300 && GameState == GameStateId::STARTUP; ++i) {
      steps.Add(s.Capture());
      s.RunFrames(1);
    }
    ExpectCalmOrFlashing(c, steps, "the studio logo");
  }
}

// Judged, not calmed: its bursts are small beside the screen and follow one another over the
// darkened scene, so the screen's brightness never jumps; the calm setting leaves it as it is.
TEST(CalmFlashes, TheBestTimeFireworkNeverJumpsTheScreensBrightness) {
  GameSession s(SmallWindow());
  WriteProfile(s);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  const ButtonType& play = ButtonList[BUTTON_PLAY];
  s.MoveTo(play.X + play.Width / 2, play.Y + play.Height / 2);
  s.RunFrames(2);
  s.Click(play.X + play.Width / 2, play.Y + play.Height / 2);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1; }, 900));
  ASSERT_TRUE(s.RunUntil([] { return !MistFX.IsOn(); }, 900));
  s.OnGameThread([] { PlayersList.StartBestTimeBurst(); });
  // The darkening falls once, in the celebration's first frame; the firework is measured over
  // the darkened scene from the next.
  s.RunFrames(2);
  harness::BrightnessSteps steps;
  for (int i = 0; i < 60 * 10 && PlayersList.BestTimeBurstOn; ++i) {
    steps.Add(s.Capture());
    s.RunFrames(1);
  }
  EXPECT_EQ(PlayersList.BestTimeBurstOn, 0) << "the celebration was not seen to its end";
  ASSERT_GT(steps.Frames(), 60);
  EXPECT_LE(steps.Largest(), FLASH_STEP) << "frame " << steps.LargestAt();
}

}  // namespace
