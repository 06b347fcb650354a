// The tablet: entries, the hint's reserved place, gem lines counting down, and when a level is
// done.
#include <gtest/gtest.h>

#include "play/ItemType.h"
#include "progress/PlayerType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"

namespace {

// Drives the tablet through the shared PlayersList, with the current scene in ScenesList deciding
// how many finds end a level. Each test starts from one cleared player, adds numbered items with a
// kind and a found flag, and then reads back counts, places and the finished state. Gems are added
// like other items and folded into a single line by ResolveGems, after which RemoveGemItem takes
// them off one at a time. Both lists are globals, so the fixture has to reset them before each
// test.
class TabletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> lines;
    // Ten scenes are enough for the two scene numbers used here, 1 and 6.
    for (int i = 0; i < 10; ++i) lines.push_back("S|N|1|P");
    ScenesList.ParseLines(lines, "SceneList.TXT");
    ScenesList.CurrScene = 1;  // hidden objects
    PlayersList.ClearPlayers();
    PlayersList.CurrPlayer = 0;
    PlayersList.Players[0].Name = "Ann";
  }
  // Returns a reference, so tests see the live entries and not a snapshot.
  PlayerType& P() { return PlayersList.Players[0]; }
};

TEST_F(TabletTest, HintGoesToTheLastPlaceAndDoesNotCount) {
  PlayersList.AddTabletItem(4, ItemType::DEDICATED_ITEM, 0);
  PlayersList.AddTabletItem(6, ItemType::TOOL_ITEM, 0);
  PlayersList.AddTabletItem(9, ItemType::HINT_ITEM, 0);
  // The hint sits in place 15 and is left out of the count, so place 2, right after the two
  // ordinary items, still reads -1.
  EXPECT_EQ(PlayersList.GetTabletEntriesCount(), 2);
  EXPECT_EQ(PlayersList.GetTabletEntryNo(15), 9);
  EXPECT_EQ(PlayersList.GetTabletEntryNo(2), -1);
}

// Places fill downwards, three to a column: x = 80 + 180 * (n / 3) and y = 638 + 21 * (n % 3).
// Place 5 is column 1, row 2, which gives 260 and 680.
TEST_F(TabletTest, EntriesSitInThreeRowsOfFiveColumns) {
  EXPECT_EQ(PlayersList.GetTabletEntryX(0), 80);
  EXPECT_EQ(PlayersList.GetTabletEntryY(0), 638);
  EXPECT_EQ(PlayersList.GetTabletEntryX(5), 260);
  EXPECT_EQ(PlayersList.GetTabletEntryY(5), 680);
  EXPECT_EQ(PlayersList.GetTabletEntryX(14), 800);
  EXPECT_EQ(PlayersList.GetTabletEntryY(14), 680);
}

TEST_F(TabletTest, TooManyEntriesNeverOverrunTheTablet) {
  for (int i = 0; i < 40; ++i) PlayersList.AddTabletItem(i, ItemType::DEDICATED_ITEM, 0);
  EXPECT_EQ(PlayersList.GetTabletEntriesCount(), 16);
  // Place 15 is already taken by an ordinary item here; the hint claims it all the same.
  PlayersList.AddTabletItem(50, ItemType::HINT_ITEM, 0);
  EXPECT_EQ(PlayersList.GetTabletEntryNo(15), 50);
}

TEST_F(TabletTest, NextItemIsTheFirstUnfoundAndLevelEndsWhenAllAreFound) {
  for (int i = 0; i < 15; ++i) PlayersList.AddTabletItem(20 + i, ItemType::DEDICATED_ITEM, 0);
  for (int i = 0; i < 15; ++i) {
    // Only item 29 stays unfound, in the middle of the list, so the search has to pass found
    // entries before it.
    if (i != 9) PlayersList.SetTabletEntryFound(20 + i);
  }
  EXPECT_EQ(PlayersList.GetNextTabletItemNo(), 29);
  EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 0);
  PlayersList.SetTabletEntryFound(29);
  EXPECT_EQ(PlayersList.GetNextTabletItemNo(), -1);
  EXPECT_EQ(PlayersList.GetTabletItemsFoundCount(), 15);
  EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 1);
}

TEST_F(TabletTest, EmptyPlacesKeepAHiddenObjectLevelOpen) {
  // The last argument marks the items found on entry. Fourteen of fifteen leaves one missing,
  // although no unfound item is listed.
  for (int i = 0; i < 14; ++i) PlayersList.AddTabletItem(i, ItemType::DEDICATED_ITEM, 1);
  EXPECT_EQ(PlayersList.GetTabletItemsNotFoundCount(), 1);
  EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 0);
}

TEST_F(TabletTest, OddOneOutFinishesAtTheTwelfthAndTheHintDoesNotCount) {
  ScenesList.CurrScene = 6;
  // The hint is added as already found, so if it counted, the eleven items after it would make
  // twelve and end the level too early.
  PlayersList.AddTabletItem(30, ItemType::HINT_ITEM, 1);
  for (int i = 0; i < 11; ++i) PlayersList.AddTabletItem(i, ItemType::DEDICATED_ITEM, 1);
  EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 0);
  PlayersList.AddTabletItem(11, ItemType::DEDICATED_ITEM, 1);
  EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 1);
}

TEST_F(TabletTest, GemsGatherUnderOneLineThatCountsDownAndLeaves) {
  PlayersList.AddTabletItem(1, ItemType::DEDICATED_ITEM, 0);
  PlayersList.AddTabletItem(3, ItemType::GEM_ITEM, 0);
  PlayersList.AddTabletItem(4, ItemType::TOOL_ITEM, 0);
  PlayersList.AddTabletItem(5, ItemType::GEM_ITEM, 0);
  PlayersList.AddTabletItem(8, ItemType::GEM_ITEM, 0);
  PlayersList.AddTabletItem(9, ItemType::CLUE_ITEM, 0);
  PlayersList.ResolveGems();
  EXPECT_EQ(PlayersList.GetTabletEntriesCount(), 4);
  // This refers to place 1, not to the gem line itself. Once the last gem goes and later entries
  // move up, it shows the tool, so the checks after that read the places afresh.
  const TabletEntryType& line = P().TabletEntries[1];
  EXPECT_EQ(line.ItemNo, 3);
  EXPECT_EQ(line.GemCount, 3);
  EXPECT_EQ(P().TabletEntries[2].ItemNo, 4);
  EXPECT_EQ(P().TabletEntries[3].ItemNo, 9);
  EXPECT_EQ(P().TabletEntries[3].TypeOfItem, ItemType::CLUE_ITEM);

  PlayersList.RemoveGemItem(77);  // no such gem: nothing changes
  EXPECT_EQ(line.GemCount, 3);
  PlayersList.RemoveGemItem(5);
  EXPECT_EQ(line.GemCount, 2);
  EXPECT_EQ(line.GemItems[0], 3);
  // Gem 8 closes the gap left by 5, keeping the remaining gems packed from index 0.
  EXPECT_EQ(line.GemItems[1], 8);
  EXPECT_TRUE(PlayersList.IsGemListed(8));
  EXPECT_FALSE(PlayersList.IsGemListed(5));
  PlayersList.RemoveGemItem(3);
  PlayersList.RemoveGemItem(8);
  // The line has left: the tool moved up with its kind and found flag.
  EXPECT_EQ(P().TabletEntries[1].ItemNo, 4);
  EXPECT_EQ(P().TabletEntries[1].TypeOfItem, ItemType::TOOL_ITEM);
  EXPECT_EQ(P().TabletEntries[2].ItemNo, 9);
  EXPECT_EQ(P().TabletEntries[14].ItemNo, -1);
  EXPECT_EQ(PlayersList.GetTabletEntriesCount(), 3);
}

TEST_F(TabletTest, AHiddenObjectLevelWithGemsCanBeFinished) {
  // Fifteen listed things: twelve story objects and three gems.
  for (int i = 0; i < 12; ++i) PlayersList.AddTabletItem(i, ItemType::DEDICATED_ITEM, 0);
  for (int i = 12; i < 15; ++i) PlayersList.AddTabletItem(i, ItemType::GEM_ITEM, 0);
  // Three gems become one line, so the tablet holds 13 entries. The level must still end once the
  // twelve objects are found and the gem line is gone, unlike a level whose places were never
  // filled.
  PlayersList.ResolveGems();
  for (int i = 0; i < 12; ++i) PlayersList.SetTabletEntryFound(i);
  PlayersList.RemoveGemItem(12);
  PlayersList.RemoveGemItem(13);
  EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 0);
  // The gem line still carries the first gem's number, but only gem 14 is left to find.
  EXPECT_EQ(PlayersList.GetNextTabletItemNo(), 14);
  PlayersList.RemoveGemItem(14);
  EXPECT_EQ(PlayersList.GetNextTabletItemNo(), -1);
  EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 1);
}

TEST_F(TabletTest, ClearingPutsEveryEntryBackToEmpty) {
  PlayersList.AddTabletItem(3, ItemType::GEM_ITEM, 0);
  // Added as found, and kept in the reserved last place, so the loop below also proves that this
  // place and its flag are reset.
  PlayersList.AddTabletItem(5, ItemType::HINT_ITEM, 1);
  PlayersList.ClearTabletEntries();
  for (const TabletEntryType& e : P().TabletEntries) {
    EXPECT_EQ(e.ItemNo, -1);
    EXPECT_EQ(e.TypeOfItem, -1);
    EXPECT_EQ(e.Found, 0);
    EXPECT_EQ(e.GemCount, 0);
  }
  EXPECT_EQ(PlayersList.GetTabletEntriesCount(), 0);
}

}  // namespace
