// The object list file: loading the fixture scene, damaged lists, writing positions back, list
// edits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/base/GameState.h"
#include "harness/PlatformFixture.h"
#include "play/ItemListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"

namespace {

using kessa2test::TempDir;
namespace fs = std::filesystem;

// Exercises the object list as a file: reading it, skipping damaged lines, writing positions back,
// reordering entries and rebuilding the list from the images in the folder. Some tests rewrite or
// delete the file, so each runs in its own temporary copy of the fixture game, which is also the
// working directory that loading resolves its paths against. LoadObjectList fills the global
// ItemList, and ApplyStartMode then carries it over to the player's tablet, either fresh or
// resumed. Most checks lean on one rule: an object's number equals its place in the list.
const char* const kRoom = "Fixture Room";

// A copy of the fixture game folder in a temp dir, made the working directory.
class FixtureGame {
 public:
  FixtureGame() : old_(fs::current_path()) {
    fs::copy(fs::path(KESSA2_FIXTURES_DIR) / "progress", dir_.Path(), fs::copy_options::recursive);
    fs::current_path(dir_.Path());
  }
  // The body runs before dir_ is destroyed, so the process has already left the temporary folder
  // when its owner goes away.
  ~FixtureGame() { fs::current_path(old_); }
  std::string Room() const { return dir_.Path() + "/media/" + kRoom; }

 private:
  TempDir dir_;
  fs::path old_;
};

class ObjectListTest : public kessa2test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) lines.push_back(std::string(kRoom) + "|Room|1|P");
    ScenesList.ParseLines(lines, "SceneList.TXT");
    ScenesList.CurrScene = 1;
    PlayersList.ClearPlayers();
    PlayersList.CurrPlayer = 0;
    PlayersList.Players[0].Name = "Ann";
    ItemList.Create();
    game_ = std::make_unique<FixtureGame>();
  }
  void TearDown() override {
    // Puts the working directory back before the base fixture takes its own state down.
    game_.reset();
    PlatformFixture::TearDown();
  }
  void WriteList(const std::string& text) {
    // Binary mode writes the line ends exactly as the test spells them, so CR LF and bare LF can
    // both be tried.
    std::ofstream out(game_->Room() + "/ObjectList.TXT", std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::unique_ptr<FixtureGame> game_;
};

TEST_F(ObjectListTest, FixtureSceneLoadsWithNumbersClosingUpOverAMissingImage) {
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  ASSERT_EQ(ItemList.ItemCount, 9);
  const char* names[] = {"^Backpack", "#Motel Note", "$Crow Bar", "%Bear",     "+Ruby",
                         "+Emerald",  "^Telephone",  "Plant",     "^Clue Book"};
  // The kind follows the first character of the file name: $ gives 1, % gives 2, ^ gives 3, +
  // gives 4 and # gives 5. A name without a mark, such as Plant, gives -1.
  const int kinds[] = {3, 5, 1, 2, 4, 4, 3, -1, 3};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(ItemList.Items[i].FileName, names[i]);
    EXPECT_EQ(ItemList.Items[i].ItemNo, i);
    EXPECT_EQ(ItemList.Items[i].TypeOfItem, kinds[i]) << names[i];
  }
  // The place after the last object carries -1, which marks it as unused.
  EXPECT_EQ(ItemList.Items[9].ItemNo, -1);
  // Only the backpack has a cropped image; the others use their full image.
  EXPECT_NE(ItemList.Items[0].Cropped, ItemList.Items[0].Image);
  EXPECT_EQ(ItemList.Items[1].Cropped, ItemList.Items[1].Image);
  const ItemType& ruby = ItemList.Items[4];
  EXPECT_EQ(ruby.Width, 10);
  EXPECT_FLOAT_EQ(ruby.CenterX, 105);
  EXPECT_FLOAT_EQ(ruby.CenterY, 305);
  EXPECT_EQ(ruby.NameHeight, 14);
  EXPECT_EQ(ItemList.GetItemNoFromFileName("$Crow Bar"), 2);
  // The lookup compares letter case, and a name it cannot match gives -1.
  EXPECT_EQ(ItemList.GetItemNoFromFileName("$crow bar"), -1);
}

TEST_F(ObjectListTest, FreshStartListsTheTypedObjectsWithTheGemsOnOneLine) {
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  ItemList.ApplyStartMode();
  // Place 15 lies beyond the fifteen ordinary places, 0 to 14, and is kept for the charm.
  EXPECT_EQ(PlayersList.GetTabletEntryNo(15), 3);  // the hint charm
  // Three numbers are missing: 3 is the charm, 5 is the emerald sharing the ruby's line, and 7 is
  // the untyped plant.
  const int listed[] = {0, 1, 2, 4, 6, 8};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(PlayersList.GetTabletEntryNo(i), listed[i]);
  EXPECT_EQ(PlayersList.Players[0].TabletEntries[3].GemCount, 2);
  EXPECT_EQ(ItemList.Items[7].Selectable, 0);  // untyped
  // Nine objects less the untyped plant leave eight; without the charm there are seven.
  EXPECT_EQ(ItemList.CheckItemsLeft(), 8);
  EXPECT_EQ(ItemList.CheckNonHintItemsLeft(), 7);
  EXPECT_EQ(PlayersList.GetRestoreNeeded(), 0);
}

TEST_F(ObjectListTest, ResumeMarksWhatTheTabletHoldsAsFound) {
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  ItemList.ApplyStartMode();
  PlayersList.SetTabletEntryFound(1);
  PlayersList.RemoveGemItem(5);
  // Loading again gives a list with no finds in it, so whatever is marked below must have come
  // from the tablet.
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  // This flag makes ApplyStartMode read the tablet instead of starting a new one. It is cleared on
  // use, as the last check shows.
  PlayersList.SetRestoreNeeded(1);
  ItemList.ApplyStartMode();
  EXPECT_EQ(ItemList.Items[1].Selected, 1);
  EXPECT_EQ(ItemList.Items[5].Selected, 1);
  EXPECT_EQ(ItemList.Items[4].Selected, 0);
  EXPECT_EQ(ItemList.Items[0].Selected, 0);
  EXPECT_EQ(PlayersList.GetRestoreNeeded(), 0);
}

TEST_F(ObjectListTest, BadLinesAreReportedAndSkipped) {
  std::string text = "Plant|Plant|1|1\r\n\r\nPlant|short\r\n";
  for (int i = 0; i < 75; ++i) text += "Plant|Plant " + std::to_string(i) + "|5|6\r\n";
  WriteList(text);
  testing::internal::CaptureStdout();
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ItemList.ItemCount, ItemListType::MAX_ITEMS);
  EXPECT_EQ(ItemList.Items[71].DisplayName, "Plant 70");
  EXPECT_NE(out.find("ObjectList.TXT line 2"), std::string::npos) << out;
  EXPECT_NE(out.find("ObjectList.TXT line 3"), std::string::npos) << out;
  EXPECT_NE(out.find("ObjectList.TXT line 75"), std::string::npos) << out;
  EXPECT_NE(out.find("ObjectList.TXT line 78"), std::string::npos) << out;
  EXPECT_EQ(ItemList.ReadProblems.size(), 6u);
}

TEST_F(ObjectListTest, NumbersReadByCRules) {
  // Reading stops at the first character that cannot belong to a number: 12.5px gives 12.5 and
  // junk gives 0. Leading blanks, signs and exponents are accepted, so -3e1 is -30.
  WriteList("Plant|Plant|12.5px|junk\nPlant|Plant| -3e1|+4\n");
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  ASSERT_EQ(ItemList.ItemCount, 2);
  EXPECT_FLOAT_EQ(ItemList.Items[0].X, 12.5f);
  EXPECT_FLOAT_EQ(ItemList.Items[0].Y, 0);
  EXPECT_FLOAT_EQ(ItemList.Items[1].X, -30);
  EXPECT_FLOAT_EQ(ItemList.Items[1].Y, 4);
}

TEST_F(ObjectListTest, MissingListIsNotLoaded) {
  fs::remove(game_->Room() + "/ObjectList.TXT");
  EXPECT_FALSE(ItemList.LoadObjectList(kRoom, false));
  EXPECT_EQ(ItemList.ItemCount, 0);
}

TEST_F(ObjectListTest, WrittenPositionsReadBackExactly) {
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  ItemList.Items[0].X = 612.123457f;
  ItemList.Items[0].Y = 0.000123456789f;
  ItemList.Items[1].X = 120;
  ItemList.Items[1].Y = -1000;
  // Writing drops one leading mark and up to two digits at the end of a display name. $Crow Bar
  // becomes Crow Bar, and ++Ruby 12 becomes +Ruby with its blank left in place.
  ItemList.Items[2].DisplayName = "$Crow Bar";
  ItemList.Items[4].DisplayName = "++Ruby 12";
  ItemList.Write(1);
  std::ifstream in(game_->Room() + "/ObjectList.TXT", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  // Positions are written with nine significant digits, zeros included, hence 120.000000 but
  // -1000.00000. Nine digits are enough to bring any float back unchanged, which the exact
  // comparisons below rely on.
  EXPECT_NE(text.find("#Motel Note|Motel Note|120.000000|-1000.00000\r\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("$Crow Bar|Crow Bar|"), std::string::npos) << text;
  EXPECT_NE(text.find("+Ruby|+Ruby |"), std::string::npos) << text;
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  EXPECT_EQ(ItemList.Items[0].X, 612.123457f);
  EXPECT_EQ(ItemList.Items[0].Y, 0.000123456789f);
  EXPECT_EQ(ItemList.Items[1].X, 120.0f);
}

TEST_F(ObjectListTest, SecondCopiesOfASpotPairFollowTheFirst) {
  WriteList("Plant|Cup|10|20\r\n");
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  ItemList.Items[1] = ItemList.Items[0];
  ItemList.Items[1].FileName = "Plant2";
  ItemList.Items[1].ItemNo = 1;
  ItemList.ItemCount = 2;
  const struct {
    int kind;
    // The first copy stands at (10, 20). Kind 1 puts the second 512 to the right, kind 2 puts it
    // 307 further down, and kind 3 mirrors x across a width of 1024, giving 994.
    float x, y;
  } cases[] = {{1, 522, 20}, {2, 10, 327}, {3, 1024 - 10 - 20, 20}};
  for (const auto& c : cases) {
    ItemList.FormatObjectList(c.kind);
    EXPECT_FLOAT_EQ(ItemList.Items[1].X, c.x) << c.kind;
    EXPECT_FLOAT_EQ(ItemList.Items[1].Y, c.y) << c.kind;
  }
}

TEST_F(ObjectListTest, SwapsWrapAroundAndKeepNumbersEqualToPlaces) {
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  // Both arguments lie just outside the list: one past the end wraps to the first object and -1 to
  // the last, so the two ends change places.
  ItemList.SwapItems(ItemList.ItemCount, -1);
  EXPECT_EQ(ItemList.Items[0].FileName, "^Clue Book");
  EXPECT_EQ(ItemList.Items[8].FileName, "^Backpack");
  for (int i = 0; i < ItemList.ItemCount; ++i) EXPECT_EQ(ItemList.Items[i].ItemNo, i);
}

TEST_F(ObjectListTest, TheFirstHintMovesToTheEnd) {
  ASSERT_TRUE(ItemList.LoadObjectList(kRoom, false));
  ItemList.MoveHintToEndOfList();
  EXPECT_EQ(ItemList.Items[8].FileName, "%Bear");
  // The objects behind the charm each move up one place and keep their order: the ruby goes from 4
  // to 3 and the plant from 7 to 6.
  EXPECT_EQ(ItemList.Items[3].FileName, "+Ruby");
  EXPECT_EQ(ItemList.Items[6].FileName, "Plant");
  for (int i = 0; i < ItemList.ItemCount; ++i) EXPECT_EQ(ItemList.Items[i].ItemNo, i);
}

TEST_F(ObjectListTest, GemCountDigitsComeOffTwoAtMost) {
  // Only the last two digits go, so 123 leaves the 1. A name that is nothing but a digit ends up
  // empty.
  ItemList.Items[0].DisplayName = "Ruby 123";
  ItemList.RemoveGemCount(0);
  EXPECT_EQ(ItemList.Items[0].DisplayName, "Ruby 1");
  ItemList.Items[0].DisplayName = "7";
  ItemList.RemoveGemCount(0);
  EXPECT_EQ(ItemList.Items[0].DisplayName, "");
}

TEST_F(ObjectListTest, FolderImagesMakeAListWhenTheFileIsMissing) {
  fs::remove(game_->Room() + "/ObjectList.TXT");
  ItemList.Create();
  ItemList.ReadItemDir(1);
  ASSERT_EQ(ItemList.ItemCount, 9);
  EXPECT_EQ(SceneLoaded, 1);
  int bear = ItemList.GetItemNoFromFileName("%Bear");
  ASSERT_GE(bear, 0);
  EXPECT_EQ(ItemList.Items[bear].DisplayName, "Bear");
  EXPECT_EQ(ItemList.Items[bear].Selectable, 1);
  // An image says nothing about where its object belongs, so the object waits left of the screen
  // at x -1000.
  EXPECT_FLOAT_EQ(ItemList.Items[bear].X, -1000);
  EXPECT_EQ(ItemList.GetItemNoFromFileName("^Lamp"), -1);
  int plant = ItemList.GetItemNoFromFileName("Plant");
  EXPECT_EQ(ItemList.Items[plant].Selectable, 0);
}

}  // namespace
