// The whole game played by a scripted new player, range of levels by range, with quits and resumes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "formats/ObjectList.h"
#include "formats/PieceList.h"
#include "formats/Png.h"
#include "formats/TextLines.h"
#include "harness/GameHarness.h"
#include "harness/GameSurvey.h"
#include "harness/PlayerMoves.h"
#include "harness/ScriptedPlayer.h"
#include "headless/HeadlessBackend.h"
#include "headless/TestInput.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "play/ToolsListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"
#include "ui/ClueBookType.h"
#include "ui/HelpMessageType.h"
#include "ui/TStoryBoard.h"

namespace {

namespace fs = std::filesystem;
using namespace harness;  // the scripted player, the session and the survey of the game

constexpr const char* kPlayer = "Tamsin";
constexpr const char* kProfile = "data/Kessa Drevlin 2/Profile.KD2";
constexpr const char* kCatalogue = "game/Text Files/SceneList.TXT";
// The catalogue as the player's best times left it, which the next run reads over the game's.
constexpr const char* kBestTimes = "data/Kessa Drevlin 2/SceneList.TXT";
constexpr int kLastLevel = LEVEL_COUNT - 1;
constexpr int kOddOnesPerBoard = PlayerConstsType::MAX_TABLET_SPOTODD_ITEMS;
constexpr int kDifferencesPerBoard = SpotDiffListType::MAX_SPOTDIFF_LISTS;

// ---- The profile file as the game wrote it ----

struct Saved {
  std::vector<std::string> player;  // the twelve fields
  std::string levelLine;
  std::string toolsLine;
  int Field(size_t i) const { return i < player.size() ? std::atoi(player[i].c_str()) : -999; }
};

Saved ParseSaved(const std::string& text) {
  Saved s;
  const std::vector<std::string> lines = formats::SplitLines(text);
  if (lines.size() < 3) return s;
  s.player = formats::SplitFields(lines[1]);
  const bool finished = s.Field(1) >= PlayerConstsType::GAME_COMPLETED_LEVEL;
  s.levelLine = finished ? "" : lines[2];
  const size_t tools = finished ? 2 : 3;
  s.toolsLine = tools < lines.size() ? lines[tools] : "";
  return s;
}

void ExpectSavedStanding(const std::string& text, const Standing& want, int playedScore,
                         const std::string& when) {
  const Saved saved = ParseSaved(text);
  ASSERT_EQ(saved.player.size(), 12u) << when << ":\n" << text;
  EXPECT_EQ(saved.player[0], kPlayer) << when;
  EXPECT_EQ(saved.Field(1), want.level) << when << ": level";
  EXPECT_EQ(saved.Field(10), playedScore) << when << ": the score the game kept";
  EXPECT_EQ(saved.Field(10), want.score) << when << ": the score of every object of the levels";
  EXPECT_EQ(saved.Field(2), want.hints) << when << ": hints in reserve";
  EXPECT_EQ(saved.Field(9), want.cluePage) << when << ": clue page";
  EXPECT_EQ(saved.Field(11), want.clueBookFound) << when << ": clue book";
  EXPECT_EQ(saved.Field(5), want.help) << when << ": help message";
  EXPECT_EQ(saved.Field(6), want.helpDone) << when << ": help message done";
  EXPECT_EQ(saved.toolsLine, want.tools) << when << ": tools found and used";
}

// ---- Scores of what was played ----

int PlayedScore(const LevelTally& t) {
  const bool puzzle = SceneOfLevel(t.level).kind == ScenesListType::PUZZLE_TYPE;
  return (t.story + t.gems) * kStoryScore + t.toolsFound * kToolScore + t.charms * kCharmScore +
         t.cluePages * kClueScore + t.differences + t.piecesLaid + t.puzzlesSolved * kPuzzleScore -
         t.hintsUsed * kHintCost + (t.finished && !puzzle ? kLevelScore : 0);
}

// Everything the level holds was found, every tool it needs was used.
void ExpectNothingSkipped(const LevelTally& t) {
  const SceneData& sd = SceneOfLevel(t.level);
  const std::string where = "level " + std::to_string(t.level) + " (" + sd.folder + ")";
  int toolsUsedHere = 0;
  for (const ToolData& tool : Data().tools) toolsUsedHere += tool.usedIn == t.level;
  EXPECT_TRUE(t.finished) << where;
  EXPECT_EQ(t.toolsUsed, toolsUsedHere) << where << ": tools used";
  if (sd.kind == ScenesListType::PUZZLE_TYPE) {
    EXPECT_EQ(t.piecesLaid + t.piecesTurnedIn, sd.pieces) << where << ": pieces";
    return;
  }
  EXPECT_EQ(t.charms, sd.charms) << where << ": hint charms";
  if (IsSpotDiff(sd.kind)) {
    EXPECT_EQ(t.differences, kDifferencesPerBoard) << where << ": differences";
  } else if (sd.kind == ScenesListType::SPOT_ODD_TYPE) {
    EXPECT_EQ(t.oddOnes, kOddOnesPerBoard) << where << ": odd objects";
  } else {
    EXPECT_EQ(t.story, sd.story) << where << ": story objects";
    EXPECT_EQ(t.gems, sd.gems) << where << ": gems";
    EXPECT_EQ(t.toolsFound, sd.tools) << where << ": tools found";
    EXPECT_EQ(t.cluePages, sd.clues) << where << ": clue pages";
  }
}

// ---- The game being played ----

enum class QuitAt { Nowhere, HiddenObjectsMidScene, SpotDifferenceMidBoard, PuzzleMidBoard, Mist };

struct RangeCase {
  const char* name;
  int first, last;
  QuitAt quit = QuitAt::Nowhere;
  int quitLevel = -1;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

// Screen shots of the play, only when KESSA2_WHOLE_GAME_SHOTS names a folder.
const char* ShotsDir() {
  const char* dir = std::getenv("KESSA2_WHOLE_GAME_SHOTS");
  return dir && *dir ? dir : nullptr;
}

// Best times of 1 ms: the level's end goes on without the best-time celebration, whose firework
// would cost five seconds of frames a level.
std::string Unbeatable(const std::string& catalogue) {
  std::string out;
  for (const std::string& line : formats::SplitLines(catalogue)) {
    std::vector<std::string> f = formats::SplitFields(line);
    if (line.empty() || line[0] == '/' || f.size() < 4) {
      out += line + "\r\n";
      continue;
    }
    f[2] = "1";
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "|" : "") + f[i];
    out += "\r\n";
  }
  return out;
}

// One run of the game's process.
struct GameRun {
  std::unique_ptr<GameSession> session;
  std::unique_ptr<ScriptedPlayer> player;
  std::string tag;
  int shots = 0;

  // A run on the files of a first start: `profile` (none for a new player) and the catalogue
  // as generated, or with best times nobody beats.
  GameRun(const std::string& profile, bool celebrations) : GameRun(profile, std::string()) {
    if (!celebrations)
      session->Game().WriteFile(kCatalogue, Unbeatable(session->Game().ReadFile(kCatalogue)));
  }
  // A run on the files another run left.
  GameRun(const std::string& profile, const std::string& catalogue) {
    harness::SessionOptions o;
    // Frames cost pixels: a small window unless screen shots are wanted.
    if (!ShotsDir()) o.desktopWidth = 800, o.desktopHeight = 600;
    session = std::make_unique<GameSession>(o);
    if (!profile.empty()) session->Game().WriteFile(kProfile, profile);
    if (!catalogue.empty()) session->Game().WriteFile(kBestTimes, catalogue);
    player = std::make_unique<ScriptedPlayer>(*session, [this](const std::string& what) {
      const char* dir = ShotsDir();
      if (!dir) return;
      fs::create_directories(dir);
      char n[8];
      std::snprintf(n, sizeof n, "%03d-", shots++);
      formats::SavePng(session->Capture(), std::string(dir) + "/" + n + tag + "-" + what + ".png",
                       6);
    });
  }
  GameSession& S() { return *session; }
  ScriptedPlayer& P() { return *player; }
  int Score() {
    int v = 0;
    S().OnGameThread([&] { v = PlayersList.GetScore(); });
    return v;
  }
  int Level() {
    int v = 0;
    S().OnGameThread([&] { v = PlayersList.GetCurrLevel(); });
    return v;
  }
};

// What a player sees of a level in progress, to compare across a quit.
struct LevelState {
  int level = -1;
  int score = 0, hints = 0, cluePage = 0;
  std::vector<int> found;  // objects, pairs or pieces, by number
  std::vector<std::vector<int>> pieces;
  std::vector<int> tablet;
  bool operator==(const LevelState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const LevelState& s) {
  os << "level " << s.level << " score " << s.score << " hints " << s.hints << " page "
     << s.cluePage << " found {";
  for (int f : s.found) os << f << " ";
  os << "} pieces {";
  for (const auto& p : s.pieces)
    os << "(" << p[0] << "," << p[1] << "," << p[2] << "," << p[3] << ")";
  return os << "}";
}

LevelState StateOfLevel(GameSession& s) {
  LevelState st;
  s.OnGameThread([&] {
    st.level = PlayersList.GetCurrLevel();
    st.score = PlayersList.GetScore();
    st.hints = PlayersList.GetHintsFound();
    st.cluePage = PlayersList.GetClueBookPage();
    const int kind = ScenesList.SceneKind(-1);
    if (kind == ScenesListType::PUZZLE_TYPE) {
      for (int i = 0; i < TornPicture.PiecesCount; ++i) {
        const TornPicturePieceType& p = TornPicture.Pieces[i];
        st.pieces.push_back({p.CurrX, p.CurrY, p.Angle, p.Placed});
        if (p.Placed) st.found.push_back(i);
      }
      return;
    }
    if (IsSpotDiff(kind)) {
      for (int p = 0; p < SpotDiffListType::MAX_SPOTDIFF_LISTS; ++p)
        if (SpotDiffList.SpotDiffs[p].Found) st.found.push_back(p);
    }
    for (int i = 0; i < ItemList.ItemCount; ++i)
      if (ItemList.Items[i].Selected) st.found.push_back(100 + i);
    for (int i = 0; i < PlayerConstsType::MAX_TABLET_ITEMS; ++i)
      st.tablet.push_back(PlayersList.Current().TabletEntries[i].Found);
  });
  return st;
}

// Nothing of the level is found: the tablet, the board or the pieces are as the level deals them.
void ExpectFreshLevel(GameSession& s, int level) {
  const LevelState st = StateOfLevel(s);
  EXPECT_EQ(st.level, level);
  EXPECT_TRUE(st.found.empty()) << "level " << level << " did not start fresh: " << st;
  if (SceneOfLevel(level).kind == ScenesListType::HIDDEN_OBJECT_TYPE) {
    int listed = 0;
    s.OnGameThread([&] { listed = PlayersList.GetTabletItemsNotFoundCount(); });
    EXPECT_GT(listed, 0) << "level " << level << " lists nothing to find";
  }
  if (SceneOfLevel(level).kind != ScenesListType::PUZZLE_TYPE) {
    int entries = 0;
    s.OnGameThread([&] {
      for (int i = 0; i < PlayerConstsType::LISTED_TABLET_ITEMS; ++i)
        entries += PlayersList.Current().TabletEntries[i].ItemNo >= 0 &&
                   PlayersList.Current().TabletEntries[i].Found;
    });
    EXPECT_EQ(entries, 0) << "level " << level << " starts with things found";
  }
}

bool StopFor(QuitAt quit, const LevelTally& t) {
  switch (quit) {
    case QuitAt::HiddenObjectsMidScene:
      return t.story + t.gems + t.cluePages + t.toolsFound >= 5;
    case QuitAt::SpotDifferenceMidBoard:
      return t.differences >= 5 && t.charms > 0;
    case QuitAt::PuzzleMidBoard:
      return t.piecesLaid >= 4;
    default:
      return false;
  }
}

class WholeGame : public ::testing::TestWithParam<RangeCase> {};

TEST_P(WholeGame, APlayerPlaysTheLevelsThroughAndTheProfileKeepsTheirStanding) {
  const RangeCase& rc = GetParam();
  ASSERT_EQ(Data().scenes.size(), size_t(LEVEL_COUNT)) << "the game's catalogue";
  ASSERT_FALSE(Data().tools.empty()) << "the game's tools file";
  const Standing start = StandingAt(rc.first);

  // The first range sees the celebration of every best time; the others play on without.
  auto run =
      std::make_unique<GameRun>(rc.first == 0 ? "" : ProfileAt(start, kPlayer), rc.first == 0);
  run->tag = "start";
  if (rc.first == 0) {
    ASSERT_TRUE(run->P().StartNewPlayer(kPlayer)) << run->S().ExitMessage();
  } else {
    run->S().StartToMenu();
    ASSERT_FALSE(run->S().Exited()) << run->S().ExitMessage();
    ASSERT_TRUE(run->P().PressPlay());
  }
  int played = start.score;

  for (int level = rc.first; level <= rc.last; ++level) {
    run->tag = "level-" + std::to_string(level);
    ASSERT_TRUE(run->P().WaitForLevel()) << "level " << level << " did not open";
    ASSERT_EQ(run->Level(), level);
    int scene = -1;
    run->S().OnGameThread([&] { scene = ScenesList.GetCurrScene(); });
    ASSERT_EQ(scene, level) << "level " << level << " plays another scene";
    ExpectFreshLevel(run->S(), level);
    run->P().Shot("start");
    const int64_t startFrame = run->S().FramesRun();
    EXPECT_EQ(run->Score(), played) << "level " << level << " begins with another score";
    const int before = run->Score();
    LevelTally tally;

    const bool quitHere = rc.quitLevel == level;
    if (quitHere && rc.quit != QuitAt::Mist) {
      const LevelOutcome o = run->P().PlayLevel(tally, [&] { return StopFor(rc.quit, tally); });
      ASSERT_EQ(o, LevelOutcome::Stopped) << run->P().Why();
      run->S().RunFrames(10);
      const LevelState left = StateOfLevel(run->S());
      ASSERT_TRUE(run->P().LeaveToMenu());
      ASSERT_TRUE(run->P().QuitFromMenu()) << "the menu's quit did not end the game";
      const std::string profile = run->S().Game().ReadFile(kProfile);
      const std::string catalogue = run->S().Game().ReadFile(kBestTimes);
      run.reset();
      run = std::make_unique<GameRun>(profile, catalogue);
      run->tag = "level-" + std::to_string(level) + "-resumed";
      run->S().StartToMenu();
      ASSERT_FALSE(run->S().Exited()) << run->S().ExitMessage();
      ASSERT_TRUE(run->P().PressPlay());
      ASSERT_TRUE(run->P().WaitForLevel()) << "level " << level << " did not open again";
      const LevelState back = StateOfLevel(run->S());
      EXPECT_EQ(back, left) << "the level resumed otherwise than it was left";
    }

    const LevelOutcome outcome = run->P().PlayLevel(tally);
    ASSERT_EQ(outcome, LevelOutcome::Finished)
        << "level " << level << ": " << run->P().Why() << " " << run->S().ExitMessage();
    ExpectNothingSkipped(tally);
    played += PlayedScore(tally);

    if (quitHere && rc.quit == QuitAt::Mist) {
      // The mist stops every click: the window is closed.
      ASSERT_TRUE(run->S().RunUntil([] { return MistFX.IsOn(); }, 10));
      const int next = level + 1;
      headless::PushWindowClose();
      run->S().RunFrames(5);
      ASSERT_TRUE(run->S().Exited()) << "closing the window did not end the game";
      const std::string profile = run->S().Game().ReadFile(kProfile);
      const std::string catalogue = run->S().Game().ReadFile(kBestTimes);
      const Saved saved = ParseSaved(profile);
      EXPECT_EQ(saved.Field(1), next) << profile;
      EXPECT_EQ(saved.Field(10), played) << profile;
      EXPECT_EQ(saved.levelLine, FreshLevelLine(next))
          << "the next level is saved with things found";
      run.reset();
      run = std::make_unique<GameRun>(profile, catalogue);
      run->S().StartToMenu();
      ASSERT_FALSE(run->S().Exited()) << run->S().ExitMessage();
      ASSERT_TRUE(run->P().PressPlay());
      continue;
    }

    const int64_t playedFrame = run->S().FramesRun();
    ASSERT_TRUE(run->P().WaitForNextLevel(level)) << "level " << level << " did not end";
    std::printf("level %d: %lld frames of play, %lld to the next level\n", level,
                static_cast<long long>(playedFrame - startFrame),
                static_cast<long long>(run->S().FramesRun() - playedFrame));
    if (level == kLastLevel) break;
    EXPECT_EQ(run->Score(), before + PlayedScore(tally)) << "level " << level;
  }

  if (rc.last < kLastLevel) {
    ASSERT_TRUE(run->P().WaitForLevel()) << "the level after the range did not open";
    ASSERT_TRUE(run->P().LeaveToMenu());
    ASSERT_TRUE(run->P().QuitFromMenu());
    Standing next = StandingAt(rc.last + 1);
    if (auto t = kTeachesAtOnce.find(rc.last + 1); t != kTeachesAtOnce.end())
      next.helpDone = t->second.anyClickCloses ? 1 : 0;  // the click on the menu button
    ExpectSavedStanding(run->S().Game().ReadFile(kProfile), next, played,
                        "after level " + std::to_string(rc.last));
    return;
  }

  // The closing story board, then the menu of a player who has finished the game.
  GameSession& s = run->S();
  ASSERT_TRUE(s.RunUntil([] { return StoryBoard.CurrStoryBoard == 3; }, 60))
      << "no closing story board";
  run->tag = "end";
  run->P().Shot("closing-story-board");
  harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON]);
  ASSERT_TRUE(
      s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 300));
  std::string welcome;
  s.OnGameThread([&] { welcome = WelcomeLines[0].Text; });
  EXPECT_NE(welcome.find(PlayerMessages[31]), std::string::npos)
      << "the menu does not greet a finished player: " << welcome;
  EXPECT_NE(welcome.find(kPlayer), std::string::npos) << welcome;
  EXPECT_EQ(run->Level(), PlayerConstsType::GAME_COMPLETED_LEVEL);

  // Play opens the clue book at its last page with the closing lines.
  ASSERT_TRUE(run->P().PressPlay());
  ASSERT_TRUE(s.RunUntil([] { return ClueBook.IsOn() == 1; }, 10));
  s.RunFrames(5);
  int page = -1, newest = -2;
  s.OnGameThread([&] {
    page = ClueBook.CurrPage;
    newest = ClueBookType::NewestPage();
  });
  // Every page is earned; the book opens on one of them (after a restart it is not the newest).
  EXPECT_EQ(newest, StandingAt(LEVEL_COUNT).cluePage);
  EXPECT_GE(page, 0);
  EXPECT_LE(page, newest);
  run->P().Shot("closing-lines");
  ASSERT_TRUE(run->P().CloseClueBook());
  ASSERT_TRUE(
      s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 300));
  ASSERT_TRUE(run->P().QuitFromMenu());
  const std::string text = s.Game().ReadFile(kProfile);
  ExpectSavedStanding(text, StandingAt(LEVEL_COUNT), played, "after the last level");
  EXPECT_EQ(formats::SplitLines(text).size(), 3u) << "a finished player has no level line:\n"
                                                  << text;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WholeGame,
    ::testing::Values(RangeCase{"From0To5", 0, 5}, RangeCase{"From6To11", 6, 11},
                      RangeCase{"From12To17QuitInAHiddenObjectScene", 12, 17,
                                QuitAt::HiddenObjectsMidScene, 12},
                      RangeCase{"From18To23QuitOnASpotTheDifferenceBoard", 18, 23,
                                QuitAt::SpotDifferenceMidBoard, 19},
                      RangeCase{"From24To29QuitInATornPicture", 24, 29, QuitAt::PuzzleMidBoard, 28},
                      RangeCase{"From30To35", 30, 35},
                      RangeCase{"From36To41QuitInTheMist", 36, 41, QuitAt::Mist, 36},
                      RangeCase{"From42To46", 42, 46}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

}  // namespace
