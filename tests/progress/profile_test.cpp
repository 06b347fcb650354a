// The profile file: every record form round trip, the documented edge cases, and damaged files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "harness/PlatformFixture.h"
#include "play/ItemType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/TornPictureType.h"

namespace {

using kessa2test::TempDir;

// Binary mode keeps each "\r\n" as it stands, so results compare byte for byte with FormatProfile
// output. A file that can't be opened gives an empty string, the same as an empty file.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Opening for output truncates what was there, and binary mode stops the "\r\n" in the bytes from
// being translated on any platform. A failed open goes unreported; the tests notice it only by
// what they read afterwards.
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The tests work on the global PlayersList, ScenesList, LevelOrder, TornPicture and LevelFinished,
// so SetUp puts them into a known state before each one. Most tests then fill slots with
// MakePlayer or MakeTypicalList, turn them into text with FormatProfile, damage that text if need
// be, and hand it to ParseProfile, which fills the same slots again.
class ProfileTest : public kessa2test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    std::vector<std::string> lines;
    for (int i = 0; i < LEVEL_COUNT; ++i) lines.push_back("S" + std::to_string(i) + "|Scene|1|P");
    ScenesList.ParseLines(lines, "SceneList.TXT");
    // The levels are played in plain order, place i holding level i, so a level number written in
    // a test means the same level in every run.
    std::iota(LevelOrder.begin(), LevelOrder.end(), 0);
    // The order given here is the order of the groups in a tools line and of the values in
    // ToolFound and ToolUsed: index 0 is "$Crow Bar", index 1 is "$Key".
    PlayersList.SetToolNames({"$Crow Bar", "$Key"});
    PlayersList.CreatePlayers();
    PlayersList.CurrPlayer = 0;
    TornPicture.Create();
    // With LevelFinished set, FormatProfile writes the level after the current one, which would
    // shift every level number the tests expect.
    LevelFinished = 0;
  }

  // Slot i gets a player with the given name, level and a few distinct numbers.
  PlayerType& MakePlayer(int slot, const std::string& name, int level) {
    PlayerType& p = PlayersList.Players[slot];
    p.Clear();
    p.Name = name;
    p.CurrLevel = level;
    // The slot is worked into the hints, the time and the score, so a record that lands in the
    // wrong slot shows up. Slot 1 gets 2, 61001 and 101, and several damage cases search for
    // exactly these numbers.
    p.HintsFound = slot + 1;
    p.RestoreTime = 61000 + slot;
    p.CurrHelpMessage = 6;
    p.CurrHelpMessageDone = 1;
    p.CurrStoryBoard = 2;
    p.CurrStoryBoardDone = 1;
    p.CurrClueBookPage = 3;
    p.Score = 100 + slot;
    p.ClueBookFound = 1;
    return p;
  }

  // Four players: hidden objects with a gem line and tools, spot-the-difference,
  // odd-one-out with no entries, finished game.
  void MakeTypicalList() {
    // Ann has one entry already found, one tool, three gems and a hint. ResolveGems gathers gems
    // 4, 5 and 7 into a single entry, and only then can gem 5 be taken out of it, which leaves the
    // list 4:7. The two entries that are no longer needed stay in the list as spent places.
    PlayerType& a = MakePlayer(0, "Ann", 1);
    a.AddTabletItem(0, ItemType::DEDICATED_ITEM, 1);
    a.AddTabletItem(2, ItemType::TOOL_ITEM, 0);
    a.AddTabletItem(4, ItemType::GEM_ITEM, 0);
    a.AddTabletItem(5, ItemType::GEM_ITEM, 0);
    a.AddTabletItem(7, ItemType::GEM_ITEM, 0);
    a.AddTabletItem(3, ItemType::HINT_ITEM, 0);
    a.ResolveGems();
    a.RemoveGemItem(5);
    a.SetToolFoundByName("$Crow Bar", 1);
    a.SetToolUsedByName("$Key", 1);
    // Bo's level 8 writes item and type pairs instead of triples. A plain find has type -1, and
    // the hint closes the line, giving "3|-1|7|-1|12|2".
    PlayerType& b = MakePlayer(1, "Bo", 8);
    b.AddTabletItem(3, -1, 1);
    b.AddTabletItem(7, -1, 1);
    b.AddTabletItem(12, ItemType::HINT_ITEM, 1);
    MakePlayer(2, "Cy", 6);
    MakePlayer(3, "Di", 47);
    PlayersList.CurrPlayer = 1;
  }
};

// The whole text is compared, so any change to the format fails here. A player line has twelve
// fields; the fourth is not set by MakePlayer but counts the tablet entries without the hint: 3
// for Ann after the gems are gathered, 2 for Bo. Ann's level line holds sixteen groups of item,
// type and found: AddTabletItem(2, TOOL_ITEM, 0) becomes "2|1|0", unused places are "-1|-1|0", and
// the hint comes last.
TEST_F(ProfileTest, LinesHaveTheExactFileFormat) {
  MakeTypicalList();
  const std::string text = PlayersList.FormatProfile();
  const std::string expected =
      "1\r\n"
      "Ann|1|1|3|61000|6|1|2|1|3|100|1\r\n"
      // Two gems gathered under the first gem's line: their places are spent (found).
      "0|3|1|2|1|0|4|4|0:4:7|-1|-1|0|-1|-1|0|-1|-1|0|-1|-1|0|-1|-1|0|-1|-1|0|-1|-1|0|-1|-1|0|"
      "-1|-1|0|-1|-1|0|-1|-1|1|-1|-1|1|3|2|0\r\n"
      "$Crow Bar|1|0|$Key|0|1\r\n"
      "Bo|8|2|2|61001|6|1|2|1|3|101|1\r\n"
      "3|-1|7|-1|12|2\r\n"
      "$Crow Bar|0|0|$Key|0|0\r\n"
      "Cy|6|3|0|61002|6|1|2|1|3|102|1\r\n"
      "<empty>\r\n"
      "$Crow Bar|0|0|$Key|0|0\r\n"
      "Di|47|4|0|61003|6|1|2|1|3|103|1\r\n"
      "$Crow Bar|0|0|$Key|0|0\r\n";
  EXPECT_EQ(text, expected);
}

// Writing, reading and writing again must give the same text. That alone would miss a value
// dropped on both sides, so single fields are checked as well. Both puzzle players write the one
// global TornPicture, so their level lines carry the same pieces.
TEST_F(ProfileTest, EveryRecordFormReadsBackTheSame) {
  MakeTypicalList();
  MakePlayer(4, "Ed", 5);    // puzzle level
  MakePlayer(5, "Fay", 10);  // puzzle level, same shared board
  TornPicture.SetPiecesCount(2);
  TornPicture.SetCurrX(0, 100);
  TornPicture.SetCurrY(0, 200);
  TornPicture.SetAngle(0, 90);
  TornPicture.SetCurrX(1, -5);
  // Piece positions may be negative, so the minus sign has to survive the round trip.
  TornPicture.SetCurrY(1, 7);
  TornPicture.SetAngle(1, 270);
  TornPicture.SetPlaced(1, 1);
  const std::string first = PlayersList.FormatProfile();
  ASSERT_TRUE(PlayersList.ParseProfile(first));
  EXPECT_EQ(PlayersList.FormatProfile(), first);

  EXPECT_EQ(PlayersList.CurrPlayer, 1);
  const PlayerType& a = PlayersList.Players[0];
  EXPECT_EQ(a.RestoreNeeded, 1);
  // Of the three gems gathered in entry 2, gem 5 was removed before saving, so 4 and 7 remain.
  EXPECT_EQ(a.TabletEntries[2].GemCount, 2);
  EXPECT_TRUE(a.TabletEntries[2].HoldsGem(7));
  EXPECT_FALSE(a.TabletEntries[2].HoldsGem(5));
  // The hint has the fixed place 15, after the fifteen ordinary entries, however few of those are
  // in use.
  EXPECT_EQ(a.TabletEntries[15].ItemNo, 3);
  EXPECT_EQ(a.ToolFound, (std::vector<int>{1, 0}));
  EXPECT_EQ(a.ToolUsed, (std::vector<int>{0, 1}));
  const PlayerType& b = PlayersList.Players[1];
  EXPECT_EQ(b.RestoreNeeded, 1);
  EXPECT_EQ(b.TabletEntries[1].ItemNo, 7);
  EXPECT_EQ(b.TabletEntries[1].Found, 1);
  // Cy's level line is "<empty>", which reads back as a player who has yet to start the level.
  EXPECT_EQ(PlayersList.Players[2].NewPlayer, 1);
  EXPECT_EQ(PlayersList.Players[4].RestoreNeeded, 1);
  ASSERT_EQ(TornPicture.GetPiecesCount(), 2);
  EXPECT_EQ(TornPicture.GetCurrX(1), -5);
  EXPECT_EQ(TornPicture.GetAngle(1), 270);
  EXPECT_EQ(TornPicture.GetPlaced(1), 1);
}

TEST_F(ProfileTest, APuzzleWithNoPiecesWritesCountAndBar) {
  MakePlayer(0, "Ed", 5);
  const std::string text = PlayersList.FormatProfile();
  // The leading "\r\n" in the search text ties the match to a whole line, so a longer line that
  // merely ends in "0|" does not count.
  EXPECT_NE(text.find("\r\n0|\r\n"), std::string::npos) << text;
  ASSERT_TRUE(PlayersList.ParseProfile(text));
  EXPECT_EQ(PlayersList.FormatProfile(), text);
}

TEST_F(ProfileTest, HeaderOnlyGivesSixEmptySlots) {
  ASSERT_TRUE(PlayersList.ParseProfile("0\r\n"));
  for (const PlayerType& p : PlayersList.Players) EXPECT_TRUE(p.Name.empty());
  EXPECT_EQ(PlayersList.CurrPlayer, 0);
}

// Lines starting with a slash are passed over until the header is found. The tool check shows that
// the lines after them are still taken in the right order.
TEST_F(ProfileTest, CommentLinesBeforeTheHeaderAreSkipped) {
  ASSERT_TRUE(
      PlayersList.ParseProfile("/ saved\r\n/ again\r\n0\r\nDi|47|0|0|0|0|0|-1|0|-1|9|0\r\n"
                               "$Crow Bar|1|1|$Key|0|0\r\n"));
  EXPECT_EQ(PlayersList.Players[0].Name, "Di");
  EXPECT_EQ(PlayersList.Players[0].ToolUsed[0], 1);
}

// At level 47 the tools line follows the player line directly. If the reader expected a level line
// here, it would use up Di's tools line and go wrong on Ed, which is why the second record is
// checked too.
TEST_F(ProfileTest, FinishedGameHasNoLevelLine) {
  const std::string text =
      "0\r\nDi|47|0|0|0|0|0|-1|0|-1|9|0\r\n$Crow Bar|1|0|$Key|0|0\r\n"
      "Ed|47|0|0|0|0|0|-1|0|-1|9|0\r\n$Crow Bar|0|0|$Key|1|1\r\n";
  ASSERT_TRUE(PlayersList.ParseProfile(text));
  EXPECT_EQ(PlayersList.Players[0].ToolFound[0], 1);
  EXPECT_EQ(PlayersList.Players[1].Name, "Ed");
  EXPECT_EQ(PlayersList.Players[1].ToolUsed[1], 1);
}

// An entry-less level 8 record is written with the same "<empty>" mark as an odd-one-out level,
// and leaves nothing to restore.
TEST_F(ProfileTest, SpotDifferenceWithoutEntriesStartsAfresh) {
  MakePlayer(0, "Bo", 8);
  const std::string text = PlayersList.FormatProfile();
  EXPECT_NE(text.find("\r\n<empty>\r\n"), std::string::npos);
  ASSERT_TRUE(PlayersList.ParseProfile(text));
  EXPECT_EQ(PlayersList.Players[0].NewPlayer, 1);
  EXPECT_EQ(PlayersList.Players[0].RestoreNeeded, 0);
}

// The entries themselves are read back, up to number 14, but with none of them found there is no
// progress that would call for a restore.
TEST_F(ProfileTest, HiddenObjectsAllUnfoundNeedNoRestore) {
  PlayerType& a = MakePlayer(0, "Ann", 1);
  for (int i = 0; i < 15; ++i) a.AddTabletItem(i, ItemType::DEDICATED_ITEM, 0);
  ASSERT_TRUE(PlayersList.ParseProfile(PlayersList.FormatProfile()));
  EXPECT_EQ(PlayersList.Players[0].RestoreNeeded, 0);
  EXPECT_EQ(PlayersList.Players[0].TabletEntries[14].ItemNo, 14);
}

TEST_F(ProfileTest, SavingDuringTheLevelEndStoresTheNextLevel) {
  MakePlayer(0, "Ann", 1);
  LevelFinished = 1;
  const std::string text = PlayersList.FormatProfile();
  // Nine characters cover the header, its line end and "Ann|2|": level 1 is stored as 2.
  EXPECT_EQ(text.substr(0, 9), "0\r\nAnn|2|");
  // Saving changes nothing in play: moving on is the mist's work.
  EXPECT_EQ(PlayersList.Players[0].CurrLevel, 1);
}

// Three cases are covered: a player in the middle, the last one, and the only one. In the first, D
// moves from slot 3 to slot 2 and brings its score of 103, while the row position belongs to the
// slot: 279 + 2 * 35 = 349. The current index stays at 2 and now means D.
TEST_F(ProfileTest, RemovingMovesLaterPlayersUp) {
  for (int i = 0; i < 4; ++i) MakePlayer(i, std::string(1, static_cast<char>('A' + i)), i);
  PlayersList.CurrPlayer = 2;
  PlayersList.Remove();
  EXPECT_EQ(PlayersList.Players[2].Name, "D");
  EXPECT_EQ(PlayersList.Players[2].Score, 103);
  EXPECT_EQ(PlayersList.Players[2].Y, 279 + 2 * 35);
  EXPECT_TRUE(PlayersList.Players[3].Name.empty());
  EXPECT_EQ(PlayersList.CurrPlayer, 2);

  PlayersList.ClearPlayers();
  for (int i = 0; i < 3; ++i) MakePlayer(i, std::string(1, static_cast<char>('A' + i)), i);
  // When the last player goes, nobody moves into slot 2, so the current index has to step back to
  // 1.
  PlayersList.CurrPlayer = 2;
  PlayersList.Remove();
  EXPECT_EQ(PlayersList.UsedSlots(), 2);
  EXPECT_EQ(PlayersList.CurrPlayer, 1);

  PlayersList.ClearPlayers();
  MakePlayer(0, "Solo", 0);
  // With no player left the index rests at 0 and must not become -1, since it is used to pick a
  // slot.
  PlayersList.CurrPlayer = 0;
  PlayersList.Remove();
  EXPECT_EQ(PlayersList.CurrPlayer, 0);
  EXPECT_EQ(PlayersList.UsedSlots(), 0);
}

// Add puts Bo into slot 1, makes him current and starts him at level 0. P2 to P5 then fill the six
// slots, and a seventh name is dropped without disturbing the others. CheckNameDup answers with
// the slot of an equal name or -1, so 0 is a match, and it tells upper from lower case.
TEST_F(ProfileTest, AddTakesTheFirstFreeSlotAndNeverPassesSix) {
  MakePlayer(0, "Ann", 3);
  PlayersList.CurrPlayer = 0;
  PlayersList.Add("Bo");
  EXPECT_EQ(PlayersList.CurrPlayer, 1);
  EXPECT_EQ(PlayersList.Players[1].NewPlayer, 1);
  EXPECT_EQ(PlayersList.Players[1].CurrLevel, 0);
  for (int i = 2; i < 6; ++i) PlayersList.Add("P" + std::to_string(i));
  EXPECT_EQ(PlayersList.UsedSlots(), 6);
  PlayersList.Add("Seventh");
  EXPECT_EQ(PlayersList.CheckNameDup("Seventh"), -1);
  EXPECT_EQ(PlayersList.CheckNameDup("Ann"), 0);
  EXPECT_EQ(PlayersList.CheckNameDup("ann"), -1);
}

// CopyTo carries over the player's data, gem list included, but not what belongs to the row on
// screen. Slot 3 keeps its own Y of 279 + 3 * 35 = 384 and its own sound flag, although the
// source's flag was set to 0.
TEST_F(ProfileTest, CopyKeepsRowPlacesWithTheSlot) {
  PlayerType& a = MakePlayer(0, "Ann", 1);
  a.AddTabletItem(9, ItemType::GEM_ITEM, 0);
  a.StartRollOverSound = 0;
  PlayerType& b = PlayersList.Players[3];
  a.CopyTo(b);
  EXPECT_EQ(b.Name, "Ann");
  EXPECT_EQ(b.Y, 279 + 3 * 35);
  EXPECT_EQ(b.StartRollOverSound, 1);
  EXPECT_EQ(b.TabletEntries[0].GemItems[0], 9);
}

// The mutation is a plain function pointer, so the lambdas in the table can't capture anything and
// must work from the text passed in.
struct Damage {
  const char* what;
  std::string (*mutate)(const std::string&);
  std::vector<std::string> names;  // who must be there afterwards, in slot order
};

// Text without a match comes back unchanged, so callers check that the damage really happened.
// Only the first match is replaced, which matters for short patterns: "1\r\n" hits the header
// because the header is the start of the text.
std::string ReplaceFirst(std::string s, const std::string& from, const std::string& to) {
  size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

TEST_F(ProfileTest, DamagedFilesKeepEveryReadableRecord) {
  MakeTypicalList();
  const std::string good = PlayersList.FormatProfile();
  // Damage within a field, a level line or a tools line costs that data but not the player. An
  // extra bar in the name is different: it gives the player line thirteen fields instead of
  // twelve, so nothing tells which one is the level, and the whole record is left out.
  const Damage cases[] = {
      {"garbage score of the second player",
       [](const std::string& s) { return ReplaceFirst(s, "|101|", "|1x1|"); },
       {"Ann", "Bo", "Cy", "Di"}},
      {"a name with a bar",
       [](const std::string& s) { return ReplaceFirst(s, "Bo|8|", "B|o|8|"); },
       {"Ann", "Cy", "Di"}},
      {"garbage in a level line",
       [](const std::string& s) { return ReplaceFirst(s, "0:4:7", "0:4:x"); },
       {"Ann", "Bo", "Cy", "Di"}},
      {"level line cut to a few fields",
       [](const std::string& s) { return ReplaceFirst(s, "3|-1|7|-1|12|2\r\n", "3|-1|7\r\n"); },
       {"Ann", "Bo", "Cy", "Di"}},
      {"garbage in a tools line",
       [](const std::string& s) { return ReplaceFirst(s, "$Crow Bar|1|0|", "$Crow Bar|yes|0|"); },
       {"Ann", "Bo", "Cy", "Di"}},
      {"garbage header",
       [](const std::string& s) { return ReplaceFirst(s, "1\r\n", "one\r\n"); },
       {"Ann", "Bo", "Cy", "Di"}},
      {"lost level line",
       [](const std::string& s) { return ReplaceFirst(s, "<empty>\r\n", ""); },
       {"Ann", "Bo", "Cy", "Di"}},
      {"a level line of the wrong form",
       [](const std::string& s) { return ReplaceFirst(s, "Cy|6|", "Cy|5|"); },
       {"Ann", "Bo", "Cy", "Di"}},
      {"seven records",
       [](const std::string& s) {
         // Three more records after the four good ones make seven. The six slots take the first
         // two extras and drop the third; equal names are no reason to refuse a record.
         std::string extra = "Di|47|0|0|0|0|0|-1|0|-1|0|0\r\n$Crow Bar|0|0|$Key|0|0\r\n";
         return s + extra + extra + extra;
       },
       {"Ann", "Bo", "Cy", "Di", "Di", "Di"}},
      {"zero bytes inside",
       [](const std::string& s) { return ReplaceFirst(s, "<empty>", std::string("<em\0ty>", 7)); },
       {"Ann", "Bo", "Cy", "Di"}},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    const std::string bad = d.mutate(good);
    ASSERT_NE(bad, good);
    // A false result means that something in the text was wrong, not that nothing was read: the
    // slots still hold every record that could be used.
    EXPECT_FALSE(PlayersList.ParseProfile(bad));
    std::vector<std::string> names;
    for (const PlayerType& p : PlayersList.Players) {
      if (!p.Name.empty()) names.push_back(p.Name);
    }
    EXPECT_EQ(names, d.names);
    EXPECT_GE(PlayersList.CurrPlayer, 0);
    // The upper bound is at least 1, because index 0 is valid even when no player was read.
    EXPECT_LT(PlayersList.CurrPlayer, std::max(1, static_cast<int>(names.size())));
    // Whatever was read writes out as a file that reads cleanly.
    LevelFinished = 0;
    const std::string again = PlayersList.FormatProfile();
    EXPECT_TRUE(PlayersList.ParseProfile(again)) << again;
  }
}

// Names of the players read, in slot order.
std::vector<std::string> ReadNames() {
  std::vector<std::string> names;
  for (const PlayerType& p : PlayersList.Players) {
    if (!p.Name.empty()) names.push_back(p.Name);
  }
  return names;
}

bool AProblemNames(const std::string& what) {
  for (const std::string& line : PlayersList.ProfileProblems) {
    if (line.find(what) != std::string::npos) return true;
  }
  return false;
}

TEST_F(ProfileTest, ANumberThatCannotBeTakenReadsAsZeroAndKeepsThePlayer) {
  MakeTypicalList();
  const std::string good = PlayersList.FormatProfile();
  // Bo's complete line serves as the anchor, so each replacement swaps this one line and nothing
  // else in the file.
  const std::string bo = "Bo|8|2|2|61001|6|1|2|1|3|101|1";
  ASSERT_NE(good.find(bo), std::string::npos);
  // Every bad value must read as 0 rather than be wrapped or cut to the nearest limit: 3000000000
  // is above the largest 32-bit int, 2147483647, and gives page 0. The getters widen to int64_t so
  // that one table can serve fields of different types.
  const struct {
    const char* what;
    const char* line;
    int64_t (*field)(const PlayerType&);
  } cases[] = {
      {"a score with a letter in it", "Bo|8|2|2|61001|6|1|2|1|3|1x1|1",
       [](const PlayerType& p) -> int64_t { return p.Score; }},
      {"an empty score", "Bo|8|2|2|61001|6|1|2|1|3||1",
       [](const PlayerType& p) -> int64_t { return p.Score; }},
      {"a level below the first", "Bo|-7|2|2|61001|6|1|2|1|3|101|1",
       [](const PlayerType& p) -> int64_t { return p.CurrLevel; }},
      {"a level written as a huge float", "Bo|1e308|2|2|61001|6|1|2|1|3|101|1",
       [](const PlayerType& p) -> int64_t { return p.CurrLevel; }},
      {"a restore time that is nan", "Bo|8|2|2|nan|6|1|2|1|3|101|1",
       [](const PlayerType& p) -> int64_t { return p.RestoreTime; }},
      {"a negative restore time", "Bo|8|2|2|-5|6|1|2|1|3|101|1",
       [](const PlayerType& p) -> int64_t { return p.RestoreTime; }},
      {"hints beyond any integer", "Bo|8|99999999999999999999|2|61001|6|1|2|1|3|101|1",
       [](const PlayerType& p) -> int64_t { return p.HintsFound; }},
      {"a clue-book page beyond an int", "Bo|8|2|2|61001|6|1|2|1|3000000000|101|1",
       [](const PlayerType& p) -> int64_t { return p.CurrClueBookPage; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(PlayersList.ParseProfile(ReplaceFirst(good, bo, c.line)));
    EXPECT_EQ(ReadNames(), (std::vector<std::string>{"Ann", "Bo", "Cy", "Di"}));
    const PlayerType& b = PlayersList.Players[1];
    EXPECT_EQ(c.field(b), 0);
    // The readable fields are kept.
    EXPECT_EQ(b.CurrHelpMessage, 6);
    EXPECT_EQ(b.ClueBookFound, 1);
    // No record was dropped, so the header's index needs no shift and still points at Bo.
    EXPECT_EQ(PlayersList.CurrPlayer, 1);
    // Bo's record starts on the fifth line of the file.
    EXPECT_TRUE(AProblemNames("Profile.KD2 line 5:"))
        << testing::PrintToString(PlayersList.ProfileProblems);
    // What was kept writes out as a file that reads cleanly.
    EXPECT_TRUE(PlayersList.ParseProfile(PlayersList.FormatProfile()));
  }
}

TEST_F(ProfileTest, AFinishedGameWhoseLevelCannotBeReadKeepsItsTools) {
  // Di's record is just a player line and a tools line. Once the level reads as 0, a level line is
  // due, yet the next line is the tools line; it has to be recognised as such, or the found "$Key"
  // would be lost.
  MakePlayer(0, "Di", 47).SetToolFoundByName("$Key", 1);
  MakePlayer(1, "Ed", 47);
  const std::string good = PlayersList.FormatProfile();
  // Read as level 0, the record seems to lack its level line.
  EXPECT_FALSE(PlayersList.ParseProfile(ReplaceFirst(good, "Di|47|", "Di|1e308|")));
  EXPECT_EQ(ReadNames(), (std::vector<std::string>{"Di", "Ed"}));
  EXPECT_EQ(PlayersList.Players[0].CurrLevel, 0);
  EXPECT_EQ(PlayersList.Players[0].ToolFound, (std::vector<int>{0, 1}));
}

TEST_F(ProfileTest, AfterASkippedRecordTheHeaderStillNamesTheSamePlayer) {
  MakeTypicalList();
  const std::string good = PlayersList.FormatProfile();
  // The header counts records as they stand in the file, lost ones included. With header 3 and Bo
  // lost, Di ends up in slot 2, so the index must drop by one; with header 0 the loss comes after
  // Ann and changes nothing.
  const struct {
    const char* header;
    const char* record;  // the start of the record that is lost
    const char* damaged;
    const char* current;
  } cases[] = {
      {"2", "Bo|8|", "|8|", "Cy"},
      {"3", "Bo|8|", "B|o|8|", "Di"},
      {"0", "Bo|8|", "|8|", "Ann"},
      {"3", "Ann|1|", "|1|", "Di"},
      {"1", "Cy|6|", "C|y|6|", "Bo"},
      {"3", "Cy|6|", "|6|", "Di"},
      // The current player's own record is lost: the first player is taken, as for any header
      // that names nobody.
      {"1", "Bo|8|", "|8|", "Ann"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.header) + " with " + c.damaged);
    std::string bad = ReplaceFirst(good, c.record, c.damaged);
    // The first "\r\n" ends the header line, so everything before it is replaced by the header
    // under test.
    bad = std::string(c.header) + bad.substr(bad.find("\r\n"));
    EXPECT_FALSE(PlayersList.ParseProfile(bad));
    EXPECT_EQ(ReadNames().size(), 3u);
    EXPECT_EQ(PlayersList.Current().Name, c.current);
  }
}

TEST_F(ProfileTest, ABadToolGroupLosesOnlyThatTool) {
  MakeTypicalList();
  const std::string good = PlayersList.FormatProfile();
  const std::string tools = "$Crow Bar|1|0|$Key|0|1\r\n";
  ASSERT_NE(good.find(tools), std::string::npos);
  // A tools line is made of groups of name, found and used, and a group counts only as a whole. In
  // "$Crow Bar|1|$Key|0|1" the first group is one number short, so its readable 1 is dropped too,
  // and reading picks up again at the name "$Key". An unknown tool such as "$Lamp" changes no
  // value but still makes the parse report damage.
  const struct {
    const char* line;
    std::vector<int> found, used;
  } cases[] = {
      {"$Crow Bar|yes|0|$Key|0|1", {0, 0}, {0, 1}},     {"$Crow Bar|1|0|$Key|0|x", {1, 0}, {0, 0}},
      {"$Crow Bar|1|0|$Key|0", {1, 0}, {0, 0}},         {"$Crow Bar|1|$Key|0|1", {0, 0}, {0, 1}},
      {"$Crow Bar|1|0|$Key|0|1|$Lamp", {1, 0}, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_FALSE(PlayersList.ParseProfile(ReplaceFirst(good, tools, std::string(c.line) + "\r\n")));
    EXPECT_EQ(ReadNames(), (std::vector<std::string>{"Ann", "Bo", "Cy", "Di"}));
    EXPECT_EQ(PlayersList.Players[0].ToolFound, c.found);
    EXPECT_EQ(PlayersList.Players[0].ToolUsed, c.used);
    EXPECT_TRUE(AProblemNames("Profile.KD2 line 4:"));
  }
}

TEST_F(ProfileTest, AfterADamagedLineNoLineOfAnotherRecordBecomesAPlayer) {
  // Names a player may type, also numbers, which level lines start with.
  const std::vector<std::vector<std::string>> nameSets = {{"Ann", "Cy", "Di"}, {"10", "7", "30"}};
  for (const auto& n : nameSets) {
    SCOPED_TRACE(n[1]);
    // Four tools of three fields each give a tools line twelve fields, as many as a player line
    // has. Together with the twelve-number level line below, the field count alone can no longer
    // tell the kinds of line apart.
    PlayersList.SetToolNames({"$Crow Bar", "$Key", "$Rope", "$Lamp"});
    PlayersList.ClearPlayers();
    MakePlayer(0, n[0], 47);
    // Odd-one-out with six found: its level line is twelve numbers, like a player line.
    PlayerType& second = MakePlayer(1, n[1], 6);
    for (int i = 0; i < 6; ++i) second.AddTabletItem(3 + i, ItemType::NORMAL_ITEM, 1);
    second.SetToolFoundByName("$Rope", 1);
    MakePlayer(2, n[2], 1);
    const std::string good = PlayersList.FormatProfile();
    // These checks confirm that the confusable lines really are in the file; without them the
    // damage cases could pass without testing anything.
    ASSERT_NE(good.find("\r\n3|0|4|0|5|0|6|0|7|0|8|0\r\n"), std::string::npos) << good;
    const std::string tools = "$Crow Bar|0|0|$Key|0|0|$Rope|0|0|$Lamp|0|0\r\n";
    ASSERT_NE(good.find("\r\n" + tools + n[1] + "|"), std::string::npos) << good;
    ASSERT_TRUE(PlayersList.ParseProfile(good));
    EXPECT_EQ(ReadNames(), n);

    // The line is spelled out from MakePlayer(1, ...): level 6, 2 hints, 6 entries, time 61001 and
    // score 101.
    const std::string line = "\r\n" + n[1] + "|6|2|6|61001|6|1|2|1|3|101|1\r\n";
    ASSERT_NE(good.find(line), std::string::npos) << good;
    // In the first three cases the second record's level and tools lines are left without an owner
    // and must be skipped up to the third player. In the last one a player line comes where tools
    // are due, and all three players stay. The third player's tools line has the same text as the
    // first one's, so the pattern includes the following name.
    const struct {
      const char* what;
      std::string from, to;
      std::vector<std::string> names;
    } cases[] = {
        {"the second without a name", line, "\r\n|6|2|6|61001|6|1|2|1|3|101|1\r\n", {n[0], n[2]}},
        {"a bar in the second's name",
         line,
         "\r\n" + n[1] + "||6|2|6|61001|6|1|2|1|3|101|1\r\n",
         {n[0], n[2]}},
        {"the second's line lost", line, "\r\n", {n[0], n[2]}},
        {"the first one's tools lost", "\r\n" + tools + n[1] + "|", "\r\n" + n[1] + "|", n},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      const std::string bad = ReplaceFirst(good, c.from, c.to);
      ASSERT_NE(bad, good);
      EXPECT_FALSE(PlayersList.ParseProfile(bad));
      EXPECT_EQ(ReadNames(), c.names);
    }
  }
}

// Reads the profile as a user who may not read it. Root reads every file, so under root the read
// runs in a child process that has become "nobody". Returns what the read printed.
std::string ReadListWithoutTheRightToRead(const std::string& folder) {
  if (geteuid() != 0) {
    testing::internal::CaptureStdout();
    PlayersList.ReadList();
    return testing::internal::GetCapturedStdout();
  }
  // The child gives up root, so the folder must be open to everyone for it to get as far as the
  // file. It could also rename the file there, which makes leaving it in place a choice of
  // ReadList.
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  // Text still buffered at the fork would be copied into the child and come out through the pipe
  // as if the read had printed it.
  std::cout.flush();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    // The group has to change first, because after setuid the process no longer has the right to
    // do it. Exit code 2 is how the parent learns that the switch failed.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    // Whatever this changes in PlayersList ends with the child; the parent gets only the printed
    // text.
    PlayersList.ReadList();
    std::cout.flush();
    // _exit skips the exit handlers and destructors inherited from the test program. It doesn't
    // flush streams either, hence the flush just before.
    _exit(0);
  }
  // While the parent holds its own copy of the write end, read would wait for more data instead of
  // reporting the end.
  close(fds[1]);
  std::string out;
  char buf[512];
  // The pipe is drained before waitpid, since a child with more output than the pipe can hold
  // would block and never exit.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += "\n(the read did not end normally)";
  return out;
}

TEST_F(ProfileTest, AProfileThatCannotBeOpenedIsSetAsideOrLeftAloneButNeverOverwritten) {
  MakeTypicalList();
  const std::string original = PlayersList.FormatProfile();
  namespace fs = std::filesystem;
  {
    SCOPED_TRACE("a file without the right to read it: another player's, left as it is");
    TempDir dir;
    PlayersList.ProfileFolder = dir.Path();
    WriteAll(dir / "Profile.KD2", original);
    fs::permissions(dir / "Profile.KD2", fs::perms::none);
    const std::string out = ReadListWithoutTheRightToRead(dir.Path());
    EXPECT_NE(out.find("left as it is"), std::string::npos) << out;
    EXPECT_NE(out.find("not saved"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir / "Profile.KD2.bad"));
    // The right to read is given back so that the test itself can compare the contents.
    fs::permissions(dir / "Profile.KD2", fs::perms::owner_read);
    EXPECT_EQ(ReadAll(dir / "Profile.KD2"), original);
  }
  // A damaged profile is a folder in the file's place or a file of unreadable records; it is kept
  // under the first free name, and when every name is taken it is left as it is and never saved
  // over.
  const std::string damaged = ReplaceFirst(original, "Bo|8|", "B|o|8|");
  // With one name taken the damaged profile goes to ".bad.2"; with 99 taken, ".bad" to ".bad.99"
  // are all in use. A null keptAs means that it must stay in place.
  const struct {
    const char* what;
    bool asFolder;
    int namesTaken;  // ".bad", then ".bad.2" ...
    const char* keptAs;
  } cases[] = {
      {"a folder where the file should be", true, 0, "Profile.KD2.bad"},
      {"a folder, an earlier one kept already", true, 1, "Profile.KD2.bad.2"},
      {"unreadable records, an earlier one kept already", false, 1, "Profile.KD2.bad.2"},
      {"a folder, every name taken", true, 99, nullptr},
      {"unreadable records, every name taken", false, 99, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    PlayersList.ProfileFolder = dir.Path();
    // A folder can't be compared directly, so a file inside it carries the known text and shows
    // where the folder went.
    const std::string file = c.asFolder ? dir / "Profile.KD2/inside" : dir / "Profile.KD2";
    if (c.asFolder) fs::create_directory(dir / "Profile.KD2");
    WriteAll(file, c.asFolder ? original : damaged);
    std::vector<std::string> taken;
    for (int n = 1; n <= c.namesTaken; ++n) {
      taken.push_back(dir / ("Profile.KD2.bad" + (n == 1 ? "" : "." + std::to_string(n))));
      // An earlier build could not rename onto a folder, nor write a file over it.
      if (n == 1) {
        fs::create_directory(taken.back());
        WriteAll(taken.back() + "/older", "older");
      } else {
        WriteAll(taken.back(), "older");
      }
    }
    testing::internal::CaptureStdout();
    PlayersList.ReadList();
    // The new player marks the save: "Eve|" in Profile.KD2 proves that the file was written after
    // the old one was moved away.
    PlayersList.Add("Eve");
    PlayersList.WriteList();
    const std::string out = testing::internal::GetCapturedStdout();
    for (const std::string& t : taken)
      EXPECT_EQ(ReadAll(fs::is_directory(t) ? t + "/older" : t), "older") << t;
    if (c.keptAs) {
      EXPECT_NE(out.find(c.keptAs), std::string::npos) << out;
      const std::string kept = dir / c.keptAs;
      EXPECT_EQ(ReadAll(c.asFolder ? kept + "/inside" : kept), c.asFolder ? original : damaged);
      EXPECT_NE(ReadAll(dir / "Profile.KD2").find("Eve|"), std::string::npos);
    } else {
      EXPECT_NE(out.find("left as it is"), std::string::npos) << out;
      EXPECT_EQ(ReadAll(file), c.asFolder ? original : damaged);
      // SaveList returns its complaint as text, so the caller can learn that the progress was not
      // stored.
      EXPECT_NE(PlayersList.SaveList().find("Profile.KD2 was not saved"), std::string::npos);
    }
  }
}

TEST_F(ProfileTest, AFileCutAnywhereLoadsEveryCompleteRecord) {
  MakeTypicalList();
  const std::string good = PlayersList.FormatProfile();
  const std::vector<std::string> names = {"Ann", "Bo", "Cy", "Di"};
  // Where each player's line P ends.
  std::vector<size_t> playerLineEnds;
  for (const std::string& n : names) {
    // Adding 2 steps over the "\r\n" in front of the name. The position stored is that of the line
    // end itself, so a cut exactly there still leaves the full player line, only without its
    // "\r\n".
    size_t start = good.find("\r\n" + n + "|") + 2;
    playerLineEnds.push_back(good.find("\r\n", start));
  }
  for (size_t cut = 0; cut <= good.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    // The result is ignored because it depends on where the cut falls; what counts is which
    // players were read.
    PlayersList.ParseProfile(good.substr(0, cut));
    for (size_t i = 0; i < names.size(); ++i) {
      if (cut >= playerLineEnds[i]) {
        EXPECT_EQ(PlayersList.Players[i].Name, names[i]);
      }
    }
    for (const PlayerType& p : PlayersList.Players) {
      if (p.Name.empty()) continue;
      // A cut must not produce a player who was not in the file, for example one with half a name.
      EXPECT_NE(std::find(names.begin(), names.end(), p.Name), names.end()) << p.Name;
    }
  }
}

// ReadList moves the damaged file to ".bad" byte for byte, and WriteList then saves the three
// players who could be read. The new file parses without complaint, so the next start makes no
// further copy.
TEST_F(ProfileTest, ReadingKeepsADamagedOriginalBesideTheNewFile) {
  TempDir dir;
  PlayersList.ProfileFolder = dir.Path();
  MakeTypicalList();
  const std::string bad = ReplaceFirst(PlayersList.FormatProfile(), "Bo|8|", "B|o|8|");
  WriteAll(dir / "Profile.KD2", bad);

  testing::internal::CaptureStdout();
  PlayersList.ReadList();
  EXPECT_EQ(PlayersList.UsedSlots(), 3);
  PlayersList.WriteList();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Profile.KD2.bad"), std::string::npos) << out;
  EXPECT_EQ(ReadAll(dir / "Profile.KD2.bad"), bad);
  ASSERT_TRUE(PlayersList.ParseProfile(ReadAll(dir / "Profile.KD2")));
  EXPECT_EQ(PlayersList.UsedSlots(), 3);
}

TEST_F(ProfileTest, ACleanFileIsRewrittenWithoutACopy) {
  TempDir dir;
  PlayersList.ProfileFolder = dir.Path();
  MakeTypicalList();
  const std::string good = PlayersList.FormatProfile();
  WriteAll(dir / "Profile.KD2", good);
  PlayersList.ReadList();
  // ReadList also sets up what depends on the current player: here that is Bo at level 8, which
  // decides the episode and the remembered name.
  EXPECT_EQ(ScenesList.CurrEpisode, EpisodeOfLevel(8));
  EXPECT_EQ(PlayersList.CurrPlayerNameSave, "Bo");
  PlayersList.WriteList();
  EXPECT_EQ(ReadAll(dir / "Profile.KD2"), good);
  EXPECT_FALSE(std::filesystem::exists(dir / "Profile.KD2.bad"));
}

// Reading is enough to create the folder and a profile with nothing but the header "0".
TEST_F(ProfileTest, AMissingFolderGetsAFreshFile) {
  TempDir dir;
  PlayersList.ProfileFolder = dir / "sub";
  PlayersList.ReadList();
  EXPECT_EQ(ReadAll(dir / "sub/Profile.KD2"), "0\r\n");
  EXPECT_EQ(PlayersList.CurrEpisodeSave, -1);
}

// The link itself has to give way to a regular file. Writing through it would put the profile into
// "elsewhere".
TEST_F(ProfileTest, TheWriteNeverFollowsALinkAtTheProfile) {
  TempDir dir;
  PlayersList.ProfileFolder = dir.Path();
  WriteAll(dir / "elsewhere", "keep");
  std::filesystem::create_symlink(dir / "elsewhere", dir / "Profile.KD2");
  MakePlayer(0, "Ann", 47);
  PlayersList.WriteList();
  EXPECT_EQ(ReadAll(dir / "elsewhere"), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "Profile.KD2"));
}

// Row 1 has Y = 279 + 35 = 314, and its glow starts 3 below that, so it covers y from 317 to 347
// and x from 122 to 222, edges included. The point (150, 360) lies within row 2 by the same sum,
// but that slot has no player and so can't be hit.
TEST_F(ProfileTest, ProfileRowsAreHitInsideTheGlowIncludingItsEdges) {
  MakePlayer(0, "Ann", 1);
  MakePlayer(1, "Bo", 2);
  PlayersList.PlayerGlowWidth = 100;
  PlayersList.PlayerGlowHeight = 30;
  const struct {
    float x, y;
    int slot, hit;
  } cases[] = {{122, 317, 1, 1},    {222, 347, 1, 1}, {223, 347, 1, 0}, {122, 348, 1, 0},
               {121.9f, 317, 1, 0}, {150, 290, 0, 1}, {150, 360, 2, 0}};
  for (const auto& c : cases) {
    Mouse.X = c.x;
    Mouse.Y = c.y;
    EXPECT_EQ(PlayersList.MouseOnPlayer(c.slot), c.hit) << c.x << "," << c.y << " slot " << c.slot;
  }
  // The roll-over sound is armed again only once the cursor has left the row.
  Mouse.X = 150;
  Mouse.Y = 320;
  PlayersList.DrawProfileList();
  // Drawing with the cursor on row 1 uses up that row's flag, so the sound isn't started again on
  // every frame; row 0 is untouched.
  EXPECT_EQ(PlayersList.Players[1].StartRollOverSound, 0);
  EXPECT_EQ(PlayersList.Players[0].StartRollOverSound, 1);
  Mouse.Y = 600;
  PlayersList.DrawProfileList();
  EXPECT_EQ(PlayersList.Players[1].StartRollOverSound, 1);
}

TEST_F(ProfileTest, WithoutToolsTheLastLineIsAnEmptyToolsLine) {
  PlayersList.SetToolNames({});
  MakePlayer(0, "Ann", 1);
  MakePlayer(1, "Di", 47);
  const std::string text = PlayersList.FormatProfile();
  // Di has no level line, so the text ends with the end of her player line followed by an empty
  // tools line. The reader therefore can't drop blank lines as meaningless: here one belongs to
  // each record. Further blank lines after the last record are accepted.
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
  EXPECT_TRUE(PlayersList.ParseProfile(text));
  EXPECT_EQ(PlayersList.UsedSlots(), 2);
  EXPECT_TRUE(PlayersList.ParseProfile(text + "\r\n\r\n"));
}

}  // namespace
