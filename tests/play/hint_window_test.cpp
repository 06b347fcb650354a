// The hint window: charging on the clock, the unlock rule, the click and where the halo goes.
#include <gtest/gtest.h>

#include <vector>

#include "harness/PlayFixture.h"
#include "headless/HeadlessBackend.h"
#include "play/HintSceneFXType.h"
#include "play/HintWindowType.h"
#include "play/ItemListType.h"
#include "progress/PlayersListType.h"
#include "ui/AlertMessageType.h"
#include "ui/ButtonType.h"
#include "ui/HelpMessageType.h"

namespace {

using headless::PlayedSince;

// Points the mouse at the hint window's button and checks what the click changes: the charge, the
// score, the tutorial message and the halo in the scene. SetUp gives fifteen objects distinct
// centres, so a halo position names exactly one object, and empties the tablet so that a test can
// fill in its own found and unfound entries. The results are read from other globals after
// ClickWindow returns. Recharging is tested by moving the headless clock forward instead of
// waiting.
class HintWindowTest : public playtest::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    HintWindow.Create();
    HintSceneFX = HintSceneFX.Create();
    ItemList.ItemCount = 15;
    for (int i = 0; i < 15; ++i) {
      ItemList.Items[i].ItemNo = i;
      ItemList.Items[i].CenterX = 100.0f + 10.0f * float(i);
      ItemList.Items[i].CenterY = 200.0f + float(i);
    }
    PlayersList.ClearTabletEntries();
  }
  int ClickWindow() {
    PointAtButton(BUTTON_HINT_WINDOW);
    return HintWindow.CheckSelection();
  }
};

TEST_F(HintWindowTest, AHintIsUsableAgainAfterSixtySecondsNotFiftyNine) {
  // Entries 0 to 2 start as found, so object 3, centred at (130, 203), is the first one a hint can
  // point to.
  for (int i = 0; i < 15; ++i) PlayersList.AddTabletItem(i, ItemType::NORMAL_ITEM, i < 3 ? 1 : 0);
  EXPECT_EQ(HintWindow.Charging(), 0);
  ASSERT_EQ(ClickWindow(), 1);
  EXPECT_EQ(PlayersList.GetScore(), -5);
  EXPECT_EQ(HintWindow.Charging(), 1);
  // The halo stands on the first unfound tablet entry.
  EXPECT_EQ(HintSceneFX.On, 1);
  EXPECT_EQ(HintSceneFX.X, ItemList.Items[3].CenterX);
  EXPECT_EQ(HintSceneFX.Y, ItemList.Items[3].CenterY);
  // Cleared by hand, so that a halo seen after a later click must come from that click.
  HintSceneFX.On = 0;

  headless::AdvanceClock(59000);
  // The click still returns 1 while charging. The return value says that the window took the
  // click, not that a hint was given; the alert and the unchanged score show the refusal.
  EXPECT_EQ(ClickWindow(), 1);
  EXPECT_EQ(AlertMessage.CurrMessageNo, AlertMessageType::HINT_RECHARGING);
  EXPECT_EQ(PlayersList.GetScore(), -5) << "a click while charging costs nothing";
  EXPECT_EQ(HintSceneFX.On, 0);

  headless::AdvanceClock(1000);
  EXPECT_EQ(HintWindow.Charging(), 0);
  // Remembering the sound count first limits the sound check below to what this click plays.
  const size_t before = headless::PlayedSounds().size();
  EXPECT_EQ(ClickWindow(), 1);
  EXPECT_EQ(PlayersList.GetScore(), -10);
  EXPECT_EQ(HintSceneFX.On, 1);
  EXPECT_TRUE(PlayedSince(before, "HintInSceneHalo.ogg"));
}

TEST_F(HintWindowTest, TheHaloPassesOverFoundGemsToTheNextObjectStillToFind) {
  // Gems 3, 5 and 8 share one tablet line. The halo goes to the lowest gem still unfound, so
  // finding 3 moves it to 5, and only when all three are gone does it reach object 9.
  const struct {
    const char* what;
    std::vector<int> gemsFound;
    int halo;
  } cases[] = {
      {"no gem found yet", {}, 3},
      {"the gem the line is named after found", {3}, 5},
      {"two of three gems found", {3, 8}, 5},
      {"every gem found: the line has left", {3, 5, 8}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayersList.ClearTabletEntries();
    PlayersList.AddTabletItem(0, ItemType::DEDICATED_ITEM, 1);
    for (int gem : {3, 5, 8}) PlayersList.AddTabletItem(gem, ItemType::GEM_ITEM, 0);
    PlayersList.AddTabletItem(9, ItemType::DEDICATED_ITEM, 0);
    PlayersList.ResolveGems();
    for (int gem : c.gemsFound) PlayersList.RemoveGemItem(gem);
    // The click of the previous case spent the charge. Without this reset the next click would
    // only raise the recharging alert and show no halo.
    HintWindow.ResetCharge();
    HintSceneFX.On = 0;
    ASSERT_EQ(ClickWindow(), 1);
    EXPECT_EQ(HintSceneFX.On, 1);
    EXPECT_EQ(HintSceneFX.X, ItemList.Items[c.halo].CenterX);
    EXPECT_EQ(HintSceneFX.Y, ItemList.Items[c.halo].CenterY);
  }
}

TEST_F(HintWindowTest, AHintWithEverythingFoundSpendsTheChargeWithoutAHalo) {
  // With nothing left to point at, the click still costs five points and starts the recharge, so
  // the price does not depend on finding a target.
  for (int i = 0; i < 15; ++i) PlayersList.AddTabletItem(i, ItemType::NORMAL_ITEM, 1);
  ASSERT_EQ(ClickWindow(), 1);
  EXPECT_EQ(PlayersList.GetScore(), -5);
  EXPECT_EQ(HintWindow.Charging(), 1);
  EXPECT_EQ(HintSceneFX.On, 0);
}

TEST_F(HintWindowTest, TheWindowIsDeadUntilTheTutorialReachesMessageFive) {
  const struct {
    // Message 4 keeps the window dead even when done. Message 5 opens it while not yet done,
    // because using it is the task. Message 6 opens it only once done.
    int message, done, usable;
  } cases[] = {{4, 1, 0}, {4, 0, 0}, {5, 0, 1}, {6, 0, 0}, {6, 1, 1}, {12, 1, 1}};
  for (const auto& c : cases) {
    HintWindow.ResetCharge();
    PlayersList.SetCurrHelpMessage(c.message);
    PlayersList.SetCurrHelpMessageDone(c.done);
    EXPECT_EQ(ClickWindow(), c.usable) << "message " << c.message << " done " << c.done;
    // A usable click starts the charge and a dead one leaves it at 0, so the same column answers
    // both checks.
    EXPECT_EQ(HintWindow.Charging(), c.usable);
  }
  // Using the window is what ends help message 5.
  HintWindow.ResetCharge();
  PlayersList.SetCurrHelpMessage(HELP_USE_HINT);
  ClickWindow();
  EXPECT_EQ(PlayersList.GetCurrHelpMessage(), 6);
}

TEST_F(HintWindowTest, TheGaugeFillsOverAMinuteAndAnnouncesTheRechargeOnce) {
  HintWindow.ActivateHintFX();
  HintWindow.DrawHintVersion();
  EXPECT_EQ(HintWindow.SliderY, HintWindowType::SLIDER_EMPTY_Y);
  headless::AdvanceClock(30000);
  HintWindow.DrawHintVersion();
  // The divisor is the number of milliseconds per pixel of slider travel. The slider climbs from
  // its empty position, so elapsed time is subtracted from y.
  const int half = HintWindowType::SLIDER_EMPTY_Y -
                   int(30000 / (HintWindowType::RESTORE_TIMER_MAX / HintWindow.SliderHeight));
  EXPECT_EQ(HintWindow.SliderY, half);
  headless::AdvanceClock(30000);
  // Reaching full charge is noticed while drawing. The clock alone raises no alert, so this call
  // has to follow the advance.
  HintWindow.DrawHintVersion();
  EXPECT_EQ(AlertMessage.CurrMessageNo, AlertMessageType::HINT_RESTORED);
  EXPECT_EQ(HintWindow.RestoreFXOn, 1);
  EXPECT_EQ(HintWindow.PlayRechargedSound, 0);
  // The flash rises and falls in about forty frames.
  int frames = 0;
  // The cap of 100 frames turns a flash that does not end into a failed check instead of a hang.
  while (HintWindow.RestoreFXOn && frames < 100) {
    HintWindow.DrawHintVersion();
    ++frames;
  }
  EXPECT_GE(frames, 38);
  EXPECT_LE(frames, 44);
}

}  // namespace
