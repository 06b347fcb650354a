// Scene catalogue: SceneList.TXT parsing and writing, scene kinds, the scene clock and best times.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/base/GameState.h"
#include "formats/GamePath.h"
#include "formats/ObjectList.h"
#include "formats/TextLines.h"
#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/TornPictureType.h"

namespace {

using kessa2test::TempDir;

// Checks the scene catalogue in the global ScenesList: how lines of SceneList.TXT become numbered
// scenes, how they are written back, and how the scene clock turns into restore times and best
// times. Much hangs on the scene number, such as a scene's kind, so a damaged line has to keep its
// number. Parsing tests hand lines straight to ParseLines, while tests of the exact bytes go
// through ReadFile, WriteFile and this reader, which opens in binary to keep line ends visible.
// Clock tests set the restore time before StartTimer and then move the headless clock.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class CatalogueTest : public kessa2test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    PlayersList.ClearPlayers();
    // This is the name RecordTimer is expected to enter as the holder of a new best time.
    PlayersList.Players[0].Name = "Ann";
  }
};

TEST_F(CatalogueTest, CommentThenOneSceneGivesSceneZeroOfHiddenObjects) {
  ScenesList.ParseLines({"/ the catalogue", "Scene|Name|600|Tester"}, "SceneList.TXT");
  ASSERT_EQ(ScenesList.SceneCount, 1);
  EXPECT_EQ(ScenesList.Scenes[0].FileName, "Scene");
  EXPECT_EQ(ScenesList.Scenes[0].DisplayName, "Name");
  EXPECT_EQ(ScenesList.Scenes[0].BestTime, 600);
  EXPECT_EQ(ScenesList.Scenes[0].BestPlayer, "Tester");
  EXPECT_EQ(ScenesList.Scenes[0].SceneType, ScenesListType::HIDDEN_OBJECT_TYPE);
  EXPECT_EQ(ScenesList.Scenes[0].TitleY, 2);
  EXPECT_EQ(ScenesList.Scenes[0].LoadingY, 270);
}

TEST_F(CatalogueTest, ShortAndBlankLinesAreReportedAndKeepTheirSceneNumbers) {
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i) {
    // The list becomes F0, F1, F2, the short line, F3, F4, the blank line, then F5 to F9. Two
    // extra lines stand before F6 and F8, which makes them scenes 8 and 10.
    lines.push_back("F" + std::to_string(i) + "|N|" + std::to_string(1000 + i) + "|P");
    if (i == 2) lines.push_back("Broken|Only two");
    if (i == 4) lines.push_back("");
  }
  testing::internal::CaptureStdout();
  ScenesList.ParseLines(lines, "SceneList.TXT");
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(ScenesList.SceneCount, 12);
  // The short line (4th of the file) and the blank one (7th) are named.
  EXPECT_NE(out.find("SceneList.TXT line 4"), std::string::npos) << out;
  EXPECT_NE(out.find("SceneList.TXT line 7"), std::string::npos) << out;
  // Every line keeps its place: the eleventh line, F8, is scene 10 and a puzzle.
  EXPECT_EQ(ScenesList.Scenes[10].FileName, "F8");
  EXPECT_EQ(ScenesList.Scenes[10].SceneType, ScenesListType::PUZZLE_TYPE);
  EXPECT_EQ(ScenesList.Scenes[4].FileName, "F3");
  EXPECT_EQ(ScenesList.Scenes[8].FileName, "F6");
  EXPECT_EQ(ScenesList.Scenes[8].SceneType, ScenesListType::SPOT_DIFF_VERT_TYPE);
  // The damaged lines themselves hold their scene numbers and are nothing to play.
  EXPECT_EQ(ScenesList.SceneKind(3), ScenesListType::SPOT_DIFF_HORZ_TYPE);
  EXPECT_EQ(ScenesList.GetFileName(3), "");
  EXPECT_EQ(ScenesList.GetFileName(6), "");
  // Damaged scenes have an empty file name, yet a search for an empty name must not land on one of
  // them.
  EXPECT_EQ(ScenesList.GetSceneNoByName(""), -1);
}

TEST_F(CatalogueTest, ADamagedLineIsWrittenBackAsItStood) {
  TempDir dir;
  const std::string path = dir / "SceneList.TXT";
  {
    std::ofstream out(path, std::ios::binary);
    // The last line ends in a bare LF on purpose; it is expected back with CR LF like the rest.
    out << "/ comment\r\nHall|The Hall|90000|Ann\r\nAttic|no time\r\n\r\nCellar|Cellar|5|Cy\n";
  }
  testing::internal::CaptureStdout();
  ScenesList.ReadFile(path);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(ScenesList.SceneCount, 4);
  EXPECT_EQ(ScenesList.Scenes[3].FileName, "Cellar");
  // Best times of every scene may be redrawn before the write; the damaged lines stay as they were.
  ScenesList.ResetBestTimes();
  // Set after the reset, which draws new times for the scenes, so that this line has a known
  // content.
  ScenesList.Scenes[3].BestTime = 7;
  ScenesList.Scenes[3].BestPlayer = "Cy";
  ScenesList.WriteFile(path);
  const std::string written = ReadAll(path);
  // The comparison starts after the first line. The Hall's best time was redrawn by the reset, so
  // its text cannot be predicted.
  EXPECT_EQ(written.substr(written.find("\r\n") + 2),
            "Attic|no time\r\n\r\nCellar|Cellar|7|Cy\r\n");
}

// The game's catalogue gives the scenes; the player's copy in the data folder gives only the best
// times, and only for a line that still names the same scene folder.
TEST_F(CatalogueTest, BestTimesComeFromThePlayersCopyWhereItsLinesStillMatch) {
  // Scenes 0 to 4 are matched against the lines of the copy by place and by folder name together,
  // with the copy's comment line not counted.
  ScenesList.ParseLines({"Hall|The Hall|600000|Nobody", "Attic|Attic|600000|Nobody", "short",
                         "Cellar|Cellar|600000|Nobody", "Yard|Yard|600000|Nobody"},
                        "SceneList.TXT");
  TempDir dir;
  const std::string copy = dir / "SceneList.TXT";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before ReadBestTimes opens it.
  std::ofstream(copy, std::ios::binary)
      << "/ comments are not scenes\r\nHall|Old Name|41000|Ann\r\nGarden|Garden|5|Bo\r\n"
         "short|field|9|Cy\r\nCellar|Cellar|abc|Di\r\nYard|Yard\r\n";
  ScenesList.ReadBestTimes(copy);
  struct Case {
    int scene;
    int64_t time;
    const char* holder;
  };
  const Case cases[] = {
      {0, 41000, "Ann"},      // matched: time and holder, not the old display name
      {1, 600000, "Nobody"},  // another folder on that line: a changed catalogue
      {3, 0, "Di"},           // matched, a bad time reads as 0 as in the game's file
      {4, 600000, "Nobody"},  // a short line in the copy
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScenesList.Scenes[c.scene].BestTime, c.time) << c.scene;
    EXPECT_EQ(ScenesList.Scenes[c.scene].BestPlayer, c.holder) << c.scene;
  }
  EXPECT_EQ(ScenesList.Scenes[0].DisplayName, "The Hall");
  EXPECT_TRUE(ScenesList.Scenes[2].Damaged) << "a damaged line of the game's stays damaged";
  // No copy yet: nothing changes.
  ScenesList.ReadBestTimes(dir / "missing");
  EXPECT_EQ(ScenesList.Scenes[0].BestTime, 41000);
}

TEST_F(CatalogueTest, FieldsAreTakenAsTheyStandAndBadTimesReadAsZero) {
  // Blanks around a field belong to it and a fifth field is ignored. The time is read as far as it
  // makes a number: abc gives 0, -42xyz after two blanks gives -42, and +7 gives 7.
  ScenesList.ParseLines({" Room | Big Room |abc| Bo|extra", "R2|N2|  -42xyz|Q", "R3|N3|+7|Z"},
                        "SceneList.TXT");
  ASSERT_EQ(ScenesList.SceneCount, 3);
  EXPECT_EQ(ScenesList.Scenes[0].FileName, " Room ");
  EXPECT_EQ(ScenesList.Scenes[0].DisplayName, " Big Room ");
  EXPECT_EQ(ScenesList.Scenes[0].BestTime, 0);
  EXPECT_EQ(ScenesList.Scenes[0].BestPlayer, " Bo");
  EXPECT_EQ(ScenesList.Scenes[1].BestTime, -42);
  EXPECT_EQ(ScenesList.Scenes[2].BestTime, 7);
}

TEST_F(CatalogueTest, SceneKindsFollowTheSceneNumber) {
  struct Case {
    int scene;
    int kind;
  };
  // Kind 0 is hidden objects, 1 to 3 are spot the difference (vertical, horizontal, mirrored), 4
  // is odd one out and 5 is a puzzle. The picks include the last numbers, 45 and 46, which are
  // hidden object scenes again.
  const Case cases[] = {{0, 0},  {1, 0},  {3, 2},  {5, 5},  {6, 4},  {8, 1},  {10, 5},
                        {13, 1}, {15, 5}, {16, 3}, {19, 2}, {21, 4}, {23, 5}, {24, 3},
                        {26, 2}, {28, 5}, {29, 3}, {32, 1}, {34, 5}, {38, 1}, {39, 5},
                        {41, 4}, {43, 5}, {44, 1}, {45, 0}, {46, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScenesListType::SceneTypeOfNumber(c.scene), c.kind) << "scene " << c.scene;
  }
}

// The game knows a scene's kind by its number alone, and the generator made every scene for the
// kind it read from the same table: what the game loads for the kind is in each scene's folder.
TEST_F(CatalogueTest, EveryGeneratedSceneHoldsWhatTheGameLoadsForItsKind) {
  const std::optional<std::string> catalogue = formats::ReadDiskFile("Text Files/SceneList.TXT");
  ASSERT_TRUE(catalogue) << "run from the generated game folder";
  ScenesList.ParseLines(formats::SplitLines(*catalogue), "SceneList.TXT");
  ASSERT_EQ(ScenesList.SceneCount, LEVEL_COUNT);
  for (int scene = 0; scene < ScenesList.SceneCount; ++scene) {
    SCOPED_TRACE(std::to_string(scene) + " " + ScenesList.GetFileName(scene));
    const int kind = ScenesList.SceneKind(scene);
    const bool pieces = plat::FileExists(TornPictureType::FolderOfScene(scene) + "\\Pieces.TXT");
    // Checked both ways: a puzzle must have its pieces file, and a scene of another kind must not
    // have one.
    EXPECT_EQ(pieces, kind == ScenesListType::PUZZLE_TYPE) << "kind " << kind;
    // The checks that follow read an object list, which is not asked of a puzzle.
    if (kind == ScenesListType::PUZZLE_TYPE) continue;
    const std::optional<std::string> list = formats::ReadDiskFile(
        formats::ResolveGamePath(formats::ObjectListPath(ScenesList.GetFileName(scene))));
    ASSERT_TRUE(list);
    std::vector<std::string> names;
    int charms = 0;
    for (const formats::ObjectListLine& line : formats::ReadObjectList(*list)) {
      if (!line.IsObject()) continue;
      // The charm is counted apart, so the name counts below are about the objects to find and
      // nothing else.
      if (line.fileName[0] == '%') {
        ++charms;
      } else {
        names.push_back(line.fileName);
      }
    }
    EXPECT_EQ(charms, 1) << "one hint charm";
    // Spot the difference: twelve pairs, the same name with 1 and 2.
    int pairs = 0;
    for (const std::string& n : names) {
      // Cup1 forms a pair when exactly one Cup2 is listed. The length check keeps a name that is
      // just 1 from pairing through an empty stem.
      if (n.size() > 1 && n.back() == '1' &&
          std::count(names.begin(), names.end(), n.substr(0, n.size() - 1) + "2") == 1)
        ++pairs;
    }
    // Twelve pairs make 24 names. Asking for that total as well rejects a list with a stray object
    // beside its pairs.
    const bool differences = pairs == 12 && names.size() == 24;
    // Odd one out: twelve story objects, nothing else.
    const bool odd =
        names.size() == 12 &&
        std::all_of(names.begin(), names.end(), [](const std::string& n) { return n[0] == '^'; });
    const bool spotDiff = kind == ScenesListType::SPOT_DIFF_VERT_TYPE ||
                          kind == ScenesListType::SPOT_DIFF_HORZ_TYPE ||
                          kind == ScenesListType::SPOT_DIFF_MIRR_TYPE;
    // Comparing the two flags also fails a scene of another kind whose list happens to look like
    // twelve pairs.
    EXPECT_EQ(differences, spotDiff) << "kind " << kind;
    EXPECT_EQ(odd, kind == ScenesListType::SPOT_ODD_TYPE) << "kind " << kind;
  }
}

TEST_F(CatalogueTest, WriteKeepsScenesDropsCommentsAndEndsLinesWithCrLf) {
  TempDir dir;
  const std::string path = dir / "SceneList.TXT";
  {
    std::ofstream out(path, std::ios::binary);
    // One small file covers three rules: the comment disappears, the unreadable time comes back as
    // 0, and the bare LF becomes CR LF.
    out << "/ comment\r\nHall|The Hall|90000|Ann\r\nAttic|Attic|abc|Bo\n";
  }
  ScenesList.ReadFile(path);
  ASSERT_EQ(ScenesList.SceneCount, 2);
  ScenesList.WriteFile(path);
  EXPECT_EQ(ReadAll(path), "Hall|The Hall|90000|Ann\r\nAttic|Attic|0|Bo\r\n");
}

TEST_F(CatalogueTest, MissingCatalogueIsFatal) {
  TempDir dir;
  // The headless platform reports a program exit as an exception, so the test can look at the
  // status and the message and carry on.
  try {
    ScenesList.ReadFile(dir / "nothing.TXT");
    FAIL() << "no fatal error";
  } catch (const headless::ExitRequest& e) {
    EXPECT_EQ(e.status, -1);
    // The message names SceneList.TXT although another file was asked for, so the text is fixed
    // and does not come from the path.
    EXPECT_EQ(std::string(e.what()), "Could not open file SceneList.TXT");
  }
}

TEST_F(CatalogueTest, EpisodesOfLevels) {
  // Episodes hold six levels each, so 5 ends the first and 6 opens the second. The eighth has only
  // five, 42 to 46, and everything tested from 47 on gives 9.
  const int expected[][2] = {{0, 1},  {5, 1},  {6, 2},  {11, 2}, {12, 3}, {23, 4}, {24, 5},
                             {35, 6}, {36, 7}, {41, 7}, {42, 8}, {46, 8}, {47, 9}, {100, 9}};
  for (const auto& e : expected) EXPECT_EQ(EpisodeOfLevel(e[0]), e[1]) << "level " << e[0];
}

TEST_F(CatalogueTest, LevelSelectPositionsFormColumnsPerEpisode) {
  SetLevelSelectPositions();
  // Columns are 210 pixels apart and rows 20. Level 7 is in the second column and second row,
  // giving (310, 290). Level 46 is in the fourth column of the lower block, fifth row: 100 + 3 *
  // 210 = 730 and 490 + 4 * 20 = 570.
  EXPECT_EQ(LevelSelectX[0], 100);
  EXPECT_EQ(LevelSelectY[0], 270);
  EXPECT_EQ(LevelSelectX[7], 310);  // episode 2, second row
  EXPECT_EQ(LevelSelectY[7], 290);
  EXPECT_EQ(LevelSelectX[24], 100);  // episode 5 opens the lower block
  EXPECT_EQ(LevelSelectY[24], 490);
  EXPECT_EQ(LevelSelectX[46], 730);  // episode 8, fifth row
  EXPECT_EQ(LevelSelectY[46], 570);
}

TEST_F(CatalogueTest, SceneAreaStopsAboveThePanel) {
  // The lower edge depends on x. At 280 and 850 the scene reaches down to y 648, but at 500 it
  // ends at 634 because the panel stands higher in the middle.
  EXPECT_FALSE(ScenesListType::MouseInSceneArea(282, 640));
  EXPECT_TRUE(ScenesListType::MouseInSceneArea(270, 640));
  EXPECT_TRUE(ScenesListType::MouseInSceneArea(280, 648));
  EXPECT_FALSE(ScenesListType::MouseInSceneArea(280, 649));
  EXPECT_TRUE(ScenesListType::MouseInSceneArea(850, 648));
  EXPECT_TRUE(ScenesListType::MouseInSceneArea(500, 634));
  EXPECT_FALSE(ScenesListType::MouseInSceneArea(500, 635));
}

TEST_F(CatalogueTest, SuspendedTimeIsNotCounted) {
  ScenesList.ParseLines({"Hall|Hall|999999|Nobody"}, "SceneList.TXT");
  ScenesList.CurrScene = 0;
  PlayersList.SetRestoreTime(0);
  ScenesList.StartTimer();
  headless::AdvanceClock(95000);
  ScenesList.SuspendTimer();
  // Suspending stores the time played so far, which is all that survives the stay in the menu.
  EXPECT_EQ(PlayersList.GetRestoreTime(), 95000);
  headless::AdvanceClock(120000);  // two minutes in the menu
  ScenesList.ResumeTimer();
  EXPECT_EQ(PlayersList.GetRestoreTime(), 0);
  // Resuming moves StartTime forward so that exactly the 95 seconds already played lie behind it;
  // the two menu minutes vanish. The stored time is used up and returns to 0.
  EXPECT_EQ(plat::Millis() - ScenesList.StartTime, 95000);
  headless::AdvanceClock(1000);
  ScenesList.UpdateTimer();
  // UpdateTimer writes the running total back: 95 seconds from before plus the one just passed.
  EXPECT_EQ(PlayersList.GetRestoreTime(), 96000);
}

TEST_F(CatalogueTest, RestoredSceneContinuesItsClock) {
  ScenesList.ParseLines({"Hall|Hall|999999|Nobody"}, "SceneList.TXT");
  // 3723000 ms is one hour, two minutes and three seconds. StartTimer sets the start that far into
  // the past, so elapsed time needs no separate offset.
  PlayersList.SetRestoreTime(3723000);
  ScenesList.StartTimer();
  EXPECT_EQ(PlayersList.GetRestoreTime(), 0);
  EXPECT_EQ(plat::Millis() - ScenesList.StartTime, 3723000);
}

TEST_F(CatalogueTest, OnlyAStrictlyShorterTimeIsANewBestAndStartsTheCelebration) {
  ScenesList.ParseLines({"Hall|Hall|60000|Old"}, "SceneList.TXT");
  ScenesList.CurrScene = 0;
  PlayersList.SetRestoreTime(0);
  ScenesList.StartTimer();
  headless::AdvanceClock(60000);
  // Exactly 60000 equals the old time and changes nothing; one millisecond less, further down,
  // takes the record.
  EXPECT_EQ(ScenesList.RecordTimer(), 0);
  EXPECT_EQ(ScenesList.Scenes[0].BestPlayer, "Old");
  EXPECT_EQ(PlayersList.BestTimeBurstOn, 0);

  PlayersList.SetRestoreTime(0);
  ScenesList.StartTimer();
  headless::AdvanceClock(59999);
  EXPECT_EQ(ScenesList.RecordTimer(), 1);
  EXPECT_EQ(ScenesList.Scenes[0].BestTime, 59999);
  EXPECT_EQ(ScenesList.Scenes[0].BestPlayer, "Ann");
  EXPECT_EQ(PlayersList.BestTimeBurstOn, 1);
}

TEST_F(CatalogueTest, ABestTimeOfZeroIsNeverBeaten) {
  // The unreadable time is stored as 0. A record needs a strictly shorter time, and no elapsed
  // time is below 0, so even one millisecond cannot win.
  ScenesList.ParseLines({"Hall|Hall|abc|Old"}, "SceneList.TXT");
  ScenesList.CurrScene = 0;
  PlayersList.SetRestoreTime(0);
  ScenesList.StartTimer();
  headless::AdvanceClock(1);
  EXPECT_EQ(ScenesList.RecordTimer(), 0);
  EXPECT_EQ(ScenesList.Scenes[0].BestTime, 0);
}

TEST_F(CatalogueTest, ResetBestTimesGivesFiveToSevenMinutes) {
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i) lines.push_back("S|N|1|P");
  ScenesList.ParseLines(lines, "SceneList.TXT");
  ScenesList.ResetBestTimes();
  for (int i = 0; i < 20; ++i) {
    const int64_t t = ScenesList.Scenes[i].BestTime;
    const int64_t minutes = t / 60000;
    EXPECT_TRUE(minutes >= 5 && minutes <= 7) << t;
    EXPECT_LT(t % 60000, 59) << t;
    EXPECT_FALSE(ScenesList.Scenes[i].BestPlayer.empty());
  }
  // The holder names repeat after eight scenes, so scene 8 has the same holder as scene 0, while
  // neighbours differ.
  EXPECT_EQ(ScenesList.Scenes[0].BestPlayer, ScenesList.Scenes[8].BestPlayer);
  EXPECT_NE(ScenesList.Scenes[0].BestPlayer, ScenesList.Scenes[1].BestPlayer);
}

TEST_F(CatalogueTest, LookupsOutsideTheCatalogueAreSafe) {
  ScenesList.ParseLines({"Hall|The Hall|1|P"}, "SceneList.TXT");
  EXPECT_EQ(ScenesList.GetSceneNoByName("Hall"), 0);
  EXPECT_EQ(ScenesList.GetSceneNoByName("hall"), -1);
  EXPECT_EQ(ScenesList.GetDisplayName(5), "");
  EXPECT_EQ(ScenesList.IsHiddenObject(5), 0);
  // The current scene itself may lie outside the catalogue. The name is then empty, and
  // RecordTimer reports no record instead of reaching for a scene.
  ScenesList.CurrScene = 9;
  EXPECT_EQ(ScenesList.GetCurrDisplayName(), "");
  EXPECT_EQ(ScenesList.RecordTimer(), 0);
}

TEST_F(CatalogueTest, ThePlayerAreaKeepsTheClockCurrentUnlessPaused) {
  ScenesList.ParseLines({"Hall|Hall|1|P", "Attic|Attic|1|P"}, "SceneList.TXT");
  ScenesList.CurrScene = 1;
  PlayersList.SetRestoreTime(0);
  ScenesList.StartTimer();
  headless::AdvanceClock(5000);
  ScenesList.Draw(0);
  // Drawing the player area is what brings the stored time up to date here; the test does not call
  // UpdateTimer itself.
  ScenesList.DrawPlayerArea();
  EXPECT_EQ(PlayersList.GetRestoreTime(), 5000);
  Paused = 1;
  headless::AdvanceClock(5000);
  ScenesList.DrawPlayerArea();
  // Cleared before the check because Paused is a global, and a value left at 1 would carry over
  // into later tests.
  Paused = 0;
  EXPECT_EQ(PlayersList.GetRestoreTime(), 5000);
}

TEST_F(CatalogueTest, TheInkBlotFadesInHundredthsEveryTenthOfASecond) {
  // Seventeen lines are the fewest that contain scene 16, whose number makes it a mirrored scene.
  std::vector<std::string> lines(17, "Hall|Hall|1|P");
  ScenesList.ParseLines(lines, "SceneList.TXT");
  ScenesList.CurrScene = 16;  // mirrored
  ScenesList.GetCurrImage();
  ASSERT_FLOAT_EQ(ScenesList.InkBlotAlpha, 1.0f);
  // At exactly 100 ms nothing changes yet. The step comes once more than 100 ms have passed, so
  // the one extra millisecond below takes the alpha from 1.0 to 0.99.
  headless::AdvanceClock(100);
  ScenesList.Draw(0);
  EXPECT_FLOAT_EQ(ScenesList.InkBlotAlpha, 1.0f);
  headless::AdvanceClock(1);
  ScenesList.Draw(0);
  EXPECT_FLOAT_EQ(ScenesList.InkBlotAlpha, 0.99f);
  ScenesList.CurrScene = 1;
  // Fetching the image of a scene that is not mirrored also lets go of the blot left by the
  // previous one.
  ScenesList.GetCurrImage();
  EXPECT_EQ(ScenesList.InkBlot, nullptr);
}

}  // namespace
