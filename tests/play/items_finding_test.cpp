// Finding objects: the pixel-accurate click, overlaps, tutorial gates, flights and their rewards.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/MouseType.h"
#include "harness/PlatformFixture.h"
#include "play/ItemListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/HelpMessageType.h"

namespace {

using kessa2test::TempDir;
namespace fs = std::filesystem;

// Object numbers of the fixture scene.
enum : int { BACKPACK, MOTEL_NOTE, CROW_BAR, BEAR, RUBY, EMERALD, TELEPHONE, PLANT, CLUE_BOOK };

// Runs finds against the real fixture list and its images, through the global ItemList,
// PlayersList, ScenesList and Mouse. ClickAt starts a find. An ordinary object is credited in that
// same call, while a tool, the hint charm or a clue page first has to fly, and
// CheckSendingToBasket moves it one frame per call. Reset rebuilds all the shared state, so a test
// may call it again between cases.
class FindingTest : public kessa2test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    Reset();
  }
  // A fresh start of the fixture scene (scene 1, hidden objects) for a new player.
  void Reset() {
    std::vector<std::string> lines;
    // All ten scenes name the same room. A test can therefore change CurrScene to get the rules of
    // scene 0, 4, 6 or 8 without loading another object list.
    for (int i = 0; i < 10; ++i) lines.push_back("Fixture Room|Room|1|P");
    ScenesList.ParseLines(lines, "SceneList.TXT");
    ScenesList.CurrScene = 1;
    PlayersList.SetToolNames({"$Crow Bar"});
    PlayersList.ClearPlayers();
    PlayersList.CurrPlayer = 0;
    PlayersList.Players[0].Name = "Ann";
    // Message 20, already done, leaves the clicks of ordinary tests unrestricted; the tutorial
    // tests set a message of their own.
    PlayersList.SetCurrHelpMessage(20);
    PlayersList.SetCurrHelpMessageDone(1);
    // A one-pixel solid cursor tip.
    formats::RgbaImage tip;
    // With a single opaque pixel as the tip, a click tests one scene pixel, so the coordinates in
    // the tests are exact.
    tip.width = tip.height = 1;
    tip.rgba = {255, 255, 255, 255};
    Mouse.TipImage = plat::CreateImageFromPixels(tip);
    old_ = fs::current_path();
    fs::current_path(KESSA2_FIXTURES_DIR "/progress");
    ItemList.Create();
    // The result is kept and asserted only after the working directory is restored. A failing
    // ASSERT returns at once and would leave later tests in the fixture folder.
    const bool loaded = ItemList.LoadObjectList("Fixture Room", false);
    fs::current_path(old_);
    ASSERT_TRUE(loaded);
    ItemList.ApplyStartMode();
  }
  // Returns the number of the object found, or -1 when the click finds nothing.
  int ClickAt(float x, float y) {
    Mouse.X = x;
    Mouse.Y = y;
    return ItemList.CheckCurrFoundItem();
  }
  // Runs flight frames until nothing flies; returns how many frames that took.
  int FlyAll(int limit = 1000) {
    int frames = 0;
    // A flight that does not end stops at the limit, so the caller sees a wrong frame count
    // instead of an endless loop.
    while (ItemList.IsAnItemInMotion() && frames < limit) {
      ItemList.CheckSendingToBasket();
      ++frames;
    }
    return frames;
  }
  fs::path old_;
};

TEST_F(FindingTest, OnlySolidPixelsFind) {
  EXPECT_EQ(ClickAt(103, 101), -1);  // alpha 0 inside the backpack's rectangle
  EXPECT_EQ(ClickAt(107, 101), -1);  // alpha 127
  EXPECT_EQ(ClickAt(125, 101), -1);  // outside it
  EXPECT_EQ(ClickAt(110.9f, 101.5f), BACKPACK);
  EXPECT_EQ(ItemList.Items[BACKPACK].Selected, 1);
  EXPECT_EQ(PlayersList.IsItemFound(BACKPACK), 1);
  // An ordinary object is worth one point, given at the click without any flight.
  EXPECT_EQ(PlayersList.GetScore(), 1);
}

TEST_F(FindingTest, TheHigherNumberWinsAndOnlyOneIsFound) {
  // Telephone (6) and backpack (0) both have a solid pixel here. The first click takes the higher
  // number and leaves the other untouched; the second passes over the found telephone and reaches
  // the backpack.
  EXPECT_EQ(ClickAt(115, 110), TELEPHONE);
  EXPECT_EQ(ItemList.Items[BACKPACK].Selected, 0);
  EXPECT_EQ(ClickAt(115, 110), BACKPACK);
}

TEST_F(FindingTest, FoundAndFlyingObjectsCannotBeFoundAgain) {
  EXPECT_EQ(ClickAt(305, 105), MOTEL_NOTE);
  // The flight begins with thirty frames on its counter. Selected becomes 1 only when the object
  // lands, so a second click must be refused by the flight itself.
  EXPECT_EQ(ItemList.Items[MOTEL_NOTE].SelectedTime, 30);
  EXPECT_EQ(ClickAt(305, 105), -1);  // in flight
  FlyAll();
  EXPECT_EQ(ItemList.Items[MOTEL_NOTE].Selected, 1);
  EXPECT_EQ(ClickAt(305, 105), -1);  // found
  EXPECT_EQ(ClickAt(305, 305), -1);  // an untyped object is never found
}

TEST_F(FindingTest, TheFirstTutorialSceneOnlyLetsTheAskedObjectBeFound) {
  ScenesList.CurrScene = 0;
  PlayersList.SetCurrHelpMessage(HELP_FIND_BACKPACK);
  EXPECT_EQ(ClickAt(305, 105), -1);  // the note is not asked for yet
  EXPECT_EQ(ClickAt(110, 101), BACKPACK);
  // Finding the requested object moves the tutorial on by itself, and the new message starts out
  // as not done.
  EXPECT_EQ(PlayersList.GetCurrHelpMessage(), 1);
  EXPECT_EQ(PlayersList.IsCurrHelpMessageDone(), 0);

  // Message 2 admits the note but not the bear, 4 the bear, 6 the telephone and 7 the crow bar.
  // Under messages 1, 3 and 5 the clicks tried here find nothing.
  const struct {
    int message;
    float x, y;
    int expected;
  } cases[] = {{2, 305, 105, MOTEL_NOTE}, {2, 705, 105, -1}, {3, 305, 105, -1},
               {4, 705, 105, BEAR},       {5, 125, 120, -1}, {6, 125, 120, TELEPHONE},
               {7, 505, 105, CROW_BAR},   {1, 125, 120, -1}};
  for (const auto& c : cases) {
    // A find changes the tablet, the score and the message, so each case needs a fresh scene.
    Reset();
    ScenesList.CurrScene = 0;
    PlayersList.SetCurrHelpMessage(c.message);
    EXPECT_EQ(ClickAt(c.x, c.y), c.expected) << "message " << c.message;
  }
  // Finding the telephone under message 6 completes that message.
  EXPECT_EQ(PlayersList.IsCurrHelpMessageDone(), 0);
  // The last table row left message 1 current with nothing found, so the completing find needs its
  // own start.
  Reset();
  ScenesList.CurrScene = 0;
  PlayersList.SetCurrHelpMessage(HELP_FIND_EVERYTHING);
  ClickAt(125, 120);
  EXPECT_EQ(PlayersList.IsCurrHelpMessageDone(), 1);
}

TEST_F(FindingTest, SceneFourHoldsBackFindingUntilTheToolIsUsed) {
  ScenesList.CurrScene = 4;
  PlayersList.SetCurrHelpMessage(HELP_USE_CROW_BAR);
  EXPECT_EQ(ClickAt(305, 105), -1);
  // Only the done flag changes between the two clicks, which shows that it alone held the note
  // back.
  PlayersList.SetCurrHelpMessageDone(1);
  EXPECT_EQ(ClickAt(305, 105), MOTEL_NOTE);
}

TEST_F(FindingTest, AToolFliesThirtySixtyThirtyFramesThenIsRewarded) {
  ASSERT_EQ(ClickAt(505, 105), CROW_BAR);
  ItemType& bar = ItemList.Items[CROW_BAR];
  EXPECT_EQ(PlayersList.GetScore(), 0);
  int frame = 0;
  // The stage is read after each call, so frame 29 means thirty calls made and frame 89 means
  // ninety. The loop ends after 119 calls, and the 120th, made below, lands the bar.
  for (; frame < 119; ++frame) {
    ItemList.CheckSendingToBasket();
    if (frame == 29) {
      EXPECT_EQ(bar.SpecialStage, 2);
    }
    if (frame == 89) {
      EXPECT_EQ(bar.SpecialStage, 1);
    }
  }
  // One frame short of its place: not rewarded yet.
  EXPECT_EQ(bar.Selected, 0);
  EXPECT_EQ(PlayersList.GetScore(), 0);
  EXPECT_EQ(PlayersList.IsItemFound(CROW_BAR), 0);
  ItemList.CheckSendingToBasket();
  EXPECT_EQ(bar.Selected, 1);
  EXPECT_EQ(ItemList.IsAnItemInMotion(), 0);
  // The two points come with the landing; the click itself gave none.
  EXPECT_EQ(PlayersList.GetScore(), 2);
  EXPECT_EQ(PlayersList.IsToolFound(0), 1);
  EXPECT_EQ(PlayersList.IsItemFound(CROW_BAR), 1);
  EXPECT_NEAR(bar.X, 290, 0.01);
  EXPECT_NEAR(bar.Y, 740, 0.01);
}

TEST_F(FindingTest, FlightsEndAtTheirPlaces) {
  ClickAt(705, 105);  // hint charm
  ClickAt(305, 105);  // clue page
  // Both objects fly side by side, so two flights take 120 frames together and not 240.
  EXPECT_EQ(FlyAll(), 120);
  EXPECT_NEAR(ItemList.Items[BEAR].X, ScenesList.BearsFoundCenterX, 0.01);
  EXPECT_NEAR(ItemList.Items[BEAR].Y, ScenesList.BearsFoundY, 0.01);
  EXPECT_NEAR(ItemList.Items[MOTEL_NOTE].X, 670, 0.01);
  EXPECT_EQ(PlayersList.GetHintsFound(), 1);
  // Ten points for the hint charm and five for the clue page.
  EXPECT_EQ(PlayersList.GetScore(), 15);
  EXPECT_EQ(PlayersList.GetClueBookPage(), 0);
}

TEST_F(FindingTest, LeavingForTheMenuCompletesEveryFlight) {
  ClickAt(505, 105);
  ClickAt(705, 105);
  ItemList.CheckSendingToBasket();
  // One call lands everything still in the air, after only a single ordinary frame has run.
  ItemList.CheckQuickSendToBasket();
  EXPECT_EQ(ItemList.IsAnItemInMotion(), 0);
  EXPECT_EQ(ItemList.Items[CROW_BAR].Selected, 1);
  EXPECT_EQ(ItemList.Items[BEAR].Selected, 1);
  EXPECT_EQ(PlayersList.IsToolFound(0), 1);
  EXPECT_EQ(PlayersList.GetHintsFound(), 1);
  // Two for the crow bar and ten for the charm, the same rewards as for a flight that runs its
  // full length.
  EXPECT_EQ(PlayersList.GetScore(), 12);
}

TEST_F(FindingTest, GemsCountDownTheirLine) {
  // The reference stays with place 3 of the tablet, not with the gems. Once the last gem is found
  // another entry moves into that place, so the count must not be read through it after that.
  const TabletEntryType& line = PlayersList.Players[0].TabletEntries[3];
  ASSERT_EQ(line.GemCount, 2);
  EXPECT_EQ(ClickAt(105, 305), RUBY);
  EXPECT_EQ(line.GemCount, 1);
  EXPECT_EQ(PlayersList.GetScore(), 1);
  EXPECT_EQ(ClickAt(155, 305), EMERALD);
  // The gem line has left; the telephone moved up into its place.
  EXPECT_EQ(PlayersList.GetTabletEntryNo(3), TELEPHONE);
}

TEST_F(FindingTest, EverythingListedIsFoundOnceTheFlightsEnd) {
  // One click for each of the eight typed objects. The plant has no type and cannot be found, so
  // it is left out.
  const float clicks[][2] = {{110, 101}, {305, 105}, {505, 105}, {705, 105},
                             {105, 305}, {155, 305}, {125, 120}, {605, 305}};
  for (const auto& c : clicks) {
    EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 0);
    EXPECT_GE(ClickAt(c[0], c[1]), 0) << c[0] << "," << c[1];
  }
  // Flights still running keep the level open.
  EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 0);
  FlyAll();
  // The fixture lists fewer than fifteen things, so empty places remain open;
  // what it lists is all found.
  for (int i = 0; i < 15; ++i) {
    const TabletEntryType& e = PlayersList.Players[0].TabletEntries[i];
    // A negative number marks a place on the tablet that holds nothing.
    if (e.ItemNo >= 0) {
      EXPECT_EQ(e.Found, 1) << i;
    }
  }
}

TEST_F(FindingTest, TheClueBookOfTheFirstSceneFliesToItsPlace) {
  ScenesList.CurrScene = 0;
  PlayersList.SetCurrHelpMessage(HELP_FIND_CLUE_BOOK);
  EXPECT_EQ(ClickAt(605, 305), CLUE_BOOK);
  const ItemType& book = ItemList.Items[CLUE_BOOK];
  EXPECT_EQ(book.Selected, 0);
  EXPECT_EQ(book.SpecialStage, 3);
  // The point is given at the click, but the book counts as found, and the message moves on to 2,
  // only after the 120 frames of flight.
  EXPECT_EQ(PlayersList.GetScore(), 1);
  EXPECT_EQ(PlayersList.IsClueBookFound(), 0);
  EXPECT_EQ(FlyAll(), 120);
  EXPECT_EQ(PlayersList.IsClueBookFound(), 1);
  EXPECT_EQ(PlayersList.GetCurrHelpMessage(), 2);
  EXPECT_NEAR(book.X, 670, 0.01);
  EXPECT_NEAR(book.Y, 740, 0.01);
}

TEST_F(FindingTest, ElsewhereAStoryObjectIsFoundAtOnce) {
  // Reset left scene 1 current, where the same book is found like any ordinary object.
  EXPECT_EQ(ClickAt(605, 305), CLUE_BOOK);
  EXPECT_EQ(ItemList.Items[CLUE_BOOK].Selected, 1);
  EXPECT_EQ(ItemList.IsAnItemInMotion(), 0);
}

TEST_F(FindingTest, InASpotTheDifferenceSceneOnlyTheHintCharmArrives) {
  ClickAt(705, 105);
  ClickAt(505, 105);
  // Both flights start under scene 1 and the number is changed while they are in the air.
  ScenesList.CurrScene = 8;
  // 200 frames are well over the 120 a flight needs, so a crow bar that has not arrived was held
  // back, not cut short.
  for (int i = 0; i < 200; ++i) ItemList.CheckSendingToBasket();
  EXPECT_EQ(ItemList.Items[BEAR].Selected, 1);
  EXPECT_EQ(PlayersList.GetHintsFound(), 1);
  EXPECT_EQ(ItemList.Items[CROW_BAR].Selected, 0);
  EXPECT_EQ(PlayersList.IsToolFound(0), 0);
}

TEST_F(FindingTest, AnOddOneOutFindEntersTheTablet) {
  ScenesList.CurrScene = 6;
  PlayersList.ClearTabletEntries();
  EXPECT_EQ(ClickAt(125, 120), TELEPHONE);
  // The tablet was emptied beforehand. The find itself adds the entry, already marked as found, in
  // the first free place.
  EXPECT_EQ(PlayersList.GetTabletEntryNo(0), TELEPHONE);
  EXPECT_EQ(PlayersList.GetTabletItemsFoundCount(), 1);
}

}  // namespace
