// The sprite effects: lengths, sounds at their first frame, fixed places and the best-time volume.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/base/GameSound.h"
#include "harness/PlayFixture.h"
#include "headless/HeadlessBackend.h"
#include "play/AlertMessageFXType.h"
#include "play/BestTimeBurstFXType.h"
#include "play/ClueAtListFXType.h"
#include "play/HintAtBearCounterFXType.h"
#include "play/HintSceneFXType.h"
#include "play/ItemFoundFXType.h"
#include "play/ToolAtListFXType.h"
#include "play/ToolMouseOverFXType.h"
#include "progress/ScenesListType.h"
#include "ui/ClueBookType.h"

namespace {

using headless::PlayedSince;

// The fixture's tests drive sprite effects held in globals, by hand: start one, call its draw
// until On drops to 0, then check how many calls that took and what reached the headless sound
// log. Some effects advance per draw call; others follow the headless clock, which stands still
// until a test moves it. The log is never cleared here, so tests note its size first and look only
// at later entries.
class EffectsTest : public playtest::PlayFixture {};

// Calls draw until the effect switches itself off; returns the number of calls.
template <typename Fx, typename Draw>
int RunToEnd(Fx& fx, Draw draw, int limit = 1000) {
  // The limit keeps an effect that never clears On from hanging the run: the count comes back as
  // 1000 and the caller's comparison with 64 fails.
  int calls = 0;
  while (fx.On && calls < limit) {
    draw();
    ++calls;
  }
  return calls;
}

TEST_F(EffectsTest, ArrivalSparklesLastSixtyFourFramesAndSoundOnce) {
  ToolAtListFX = ToolAtListFX.Create();
  ASSERT_TRUE(ToolAtListFX.Image);
  size_t before = headless::PlayedSounds().size();
  ToolAtListFX.Start(12345);
  EXPECT_EQ(RunToEnd(ToolAtListFX, [] { ToolAtListFX.Draw(3); }), 64);
  EXPECT_TRUE(PlayedSince(before, "ItemAtLocket.ogg"));
  // Its place is fixed, whatever it is given.
  EXPECT_EQ(ToolAtListFX.X, 290);
  EXPECT_EQ(ToolAtListFX.Y, 740);

  HintAtBearCounterFX = HintAtBearCounterFX.Create();
  before = headless::PlayedSounds().size();
  HintAtBearCounterFX.Start(7);
  EXPECT_EQ(HintAtBearCounterFX.X, float(ScenesList.BearsFoundCenterX));
  EXPECT_EQ(HintAtBearCounterFX.Y, float(ScenesList.BearsFoundY + 50));
  EXPECT_EQ(RunToEnd(HintAtBearCounterFX, [] { HintAtBearCounterFX.Draw(3); }), 64);
  // Counts entries of any name, so a second sound of another kind fails the test as well.
  size_t sounds = 0;
  for (size_t i = before; i < headless::PlayedSounds().size(); ++i) sounds++;
  EXPECT_EQ(sounds, 1u);
}

TEST_F(EffectsTest, AClueArrivingInTheFirstSceneLeavesTheBookShut) {
  ClueAtListFX = ClueAtListFX.Create();
  ScenesList.CurrScene = 0;
  ClueAtListFX.Start(1);
  // The book is checked only after the whole run, so opening it on the last frame would be noticed
  // too.
  EXPECT_EQ(RunToEnd(ClueAtListFX, [] { ClueAtListFX.Draw(3); }), 64);
  EXPECT_EQ(ClueBook.IsOn(), 0);
}

TEST_F(EffectsTest, TheFoundBurstStepsOnTheClockAndRestartsWithItsSound) {
  ItemFoundFX = ItemFoundFX.Create();
  ItemFoundFX.Start(100, 120);
  // Taken after Start, so the sound has to come from the first Draw.
  size_t before = headless::PlayedSounds().size();
  ItemFoundFX.Draw(4);
  EXPECT_TRUE(PlayedSince(before, "ItemFound.ogg"));
  // Without time passing it stays on its frame.
  ItemFoundFX.Draw(4);
  EXPECT_EQ(ItemFoundFX.Frame, 0);
  headless::AdvanceClock(16);
  ItemFoundFX.Draw(4);
  EXPECT_EQ(ItemFoundFX.Frame, 1);
  // A new find restarts it at the new place, with the sound again.
  ItemFoundFX.Start(300, 320);
  EXPECT_EQ(ItemFoundFX.Frame, 0);
  EXPECT_EQ(ItemFoundFX.X, 300);
  // Marked again, or the first find's sound would satisfy the next check.
  before = headless::PlayedSounds().size();
  ItemFoundFX.Draw(4);
  EXPECT_TRUE(PlayedSince(before, "ItemFound.ogg"));
  int steps = 0;
  while (ItemFoundFX.On && steps < 100) {
    headless::AdvanceClock(16);
    ItemFoundFX.Draw(4);
    ++steps;
  }
  // The draw that played the sound isn't counted: the effect ends on the 32nd 16 ms step after it.
  EXPECT_EQ(steps, 32);
}

TEST_F(EffectsTest, TheToolSparklePingPongsAndTheHaloLoops) {
  ToolMouseOverFX = ToolMouseOverFX.Create();
  ToolMouseOverFX.On = 1;
  int highest = 0;
  // These 138 calls are enough to pass the top frame, 63, but not to come back down and turn
  // again, so Dir is still -1.
  for (int i = 0; i < 2 * 64 + 10; ++i) {
    ToolMouseOverFX.Draw();
    highest = std::max(highest, ToolMouseOverFX.Frame);
  }
  EXPECT_EQ(highest, 63);
  EXPECT_EQ(ToolMouseOverFX.Dir, -1);
  EXPECT_EQ(ToolMouseOverFX.On, 1) << "only its owner switches it off";

  HintSceneFX = HintSceneFX.Create();
  HintSceneFX.On = 1;
  for (int i = 0; i < 4 * 64; ++i) HintSceneFX.Draw();
  EXPECT_EQ(HintSceneFX.Frame, 0) << "one loop every 256 calls";
  EXPECT_EQ(HintSceneFX.On, 1);
}

TEST_F(EffectsTest, TheBestTimeFireworkEndsWithTheEffectVolumeAtFull) {
  BestTimeBurstFX = BestTimeBurstFX.Create();
  // Starts away from 1.0, so the check after the loop proves that the effect changed the volume.
  SoundVolume = 0.3f;
  const size_t before = headless::PlayedSounds().size();
  BestTimeBurstFX.Start();
  int frames = 0;
  while (BestTimeBurstFX.On && frames < 2000) {
    BestTimeBurstFX.Draw();
    // At 17 ms a call, several draws can share one 30 ms step. The last burst's 146 steps take
    // 4380 ms, about 257 draws; the bound below allows five fewer.
    headless::AdvanceClock(17);
    ++frames;
  }
  EXPECT_EQ(SoundVolume, 1.0f);
  int bursts = 0;
  for (size_t i = before; i < headless::PlayedSounds().size(); ++i)
    if (headless::PlayedSounds()[i].name.find("BestTimeBurst.ogg") != std::string::npos) ++bursts;
  EXPECT_EQ(bursts, 5);
  // The last burst waits 50 steps of 30 ms before its 96 frames.
  EXPECT_GT(frames, (50 + 96) * 30 / 17 - 5);

  BestTimeBurstFX.StartOneShot();
  BestTimeBurstFX.On = 1;
  frames = 0;
  while (BestTimeBurstFX.On && frames < 2000) {
    BestTimeBurstFX.DrawOneShot();
    // Slightly more than 30 ms, so each call after the first moves on one frame.
    headless::AdvanceClock(31);
    ++frames;
  }
  EXPECT_EQ(frames, 97);  // frames 0 to 95, then the end
  SoundVolume = 0.8f;
}

TEST_F(EffectsTest, TheAlertGlowRisesAndFallsOnTheClock) {
  AlertMessageFX.Start();
  int steps = 0;
  float top = 0;
  while (AlertMessageFX.On && steps < 200) {
    headless::AdvanceClock(11);
    AlertMessageFX.Draw();
    top = std::max(top, AlertMessageFX.Alpha);
    ++steps;
  }
  EXPECT_GT(top, 1.0f);
  // With 11 ms a step, the glow must last between 440 and 484 ms.
  EXPECT_GE(steps, 40);
  EXPECT_LE(steps, 44);
}

}  // namespace
