// The whole game played by a scripted new player, range of levels by range, each range starting
// from the files that the game wrote at the end of the range before, with quits and resumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/base/Comfort.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "app/base/RenderState.h"
#include "formats/Png.h"
#include "formats/SceneKinds.h"
#include "formats/TextLines.h"
#include "harness/GameHarness.h"
#include "harness/GameSurvey.h"
#include "harness/PlayerMoves.h"
#include "harness/ScriptedPlayer.h"
#include "harness/TextSizes.h"
#include "headless/TestInput.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "play/BestTimeBurstFXType.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"
#include "ui/ClueBookType.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"
#include "ui/PlayerMessages.h"
#include "ui/TBitmapFont.h"
#include "ui/TClueBookButton.h"
#include "ui/TStoryBoard.h"
#include "ui/WelcomeLines.h"

namespace {

namespace fs = std::filesystem;
using namespace harness;  // the scripted player, the session and the survey of the game

constexpr const char* kPlayer = "Tamsin";
constexpr const char* kProfile = "data/Kessa Drevlin 2/Profile.KD2";
// The catalogue of best times that the players of this machine made, read over the game's.
constexpr const char* kBestTimes = "data/Kessa Drevlin 2/SceneList.TXT";
constexpr const char* kComfort = "data/Kessa Drevlin 2/Comfort";
constexpr int kLastLevel = LEVEL_COUNT - 1;
constexpr int kOddOnesPerBoard = PlayerConstsType::MAX_TABLET_SPOTODD_ITEMS;
constexpr int kDifferencesPerBoard = SpotDiffListType::MAX_SPOTDIFF_LISTS;

// ---- The ranges ----

enum class QuitAt {
  HiddenObjectsMidScene,
  SpotDifferenceMidBoard,
  OddOneOutMidBoard,
  PuzzleMidBoard,
  AsTheLevelBegins
};

struct Quit {
  QuitAt at;
  int level;
};

// Each range ends on a level that ends with the mist, where the player closes the window; the
// next range starts from the files the game wrote then. One level of each range beats the best
// time that another player of the machine left, and its celebration plays.
struct RangeCase {
  const char* name;
  int first, last;
  std::vector<Quit> quits;
  int celebrated;
  // What the player holds. A range played by a controller or by the keyboard alone starts from
  // the files of the mouse's chain and leaves nothing to it.
  InputMode hand = InputMode::Mouse;
  // The player turns larger text on at the range's first level.
  bool largerText = false;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<RangeCase> kRanges = {
    {"From0To6", 0, 6, {}, 3},
    {"From7To11", 7, 11, {}, 8},
    {"From12To17QuitInAHiddenObjectScene", 12, 17, {{QuitAt::HiddenObjectsMidScene, 12}}, 16},
    {"From18To22QuitOnASpotTheDifferenceBoard", 18, 22, {{QuitAt::SpotDifferenceMidBoard, 19}}, 21},
    {"From23To29QuitInATornPicture", 23, 29, {{QuitAt::PuzzleMidBoard, 28}}, 26},
    {"From30To35", 30, 35, {}, 33},
    {"From36To41QuitAsALevelBeginsAndOnAnOddOneOutBoard",
     36,
     41,
     {{QuitAt::AsTheLevelBegins, 36}, {QuitAt::OddOneOutMidBoard, 41}},
     38},
    {"From42To46ToTheEnd", 42, 46, {}, 46},
};

// Every kind of level, the menus, a new player's name and a quit and resume, by a controller alone
// and by the keyboard alone: from the first start past the first vertical board, and from the
// mouse's chain on over the first mirrored one. The keyboard's player reads with larger text. The
// best times they beat are those the catalogue lets be beaten (-1 here).
const std::vector<RangeCase> kByHand = {
    {"From0To9ByController", 0, 9, {{QuitAt::OddOneOutMidBoard, 6}}, -1, InputMode::Pad},
    {"From12To17ByController", 12, 17, {}, -1, InputMode::Pad},
    {"From0To9ByKeyboard", 0, 9, {{QuitAt::OddOneOutMidBoard, 6}}, -1, InputMode::Keys, true},
    {"From12To17ByKeyboard", 12, 17, {}, -1, InputMode::Keys, true},
};

// True when the catalogue that the ranges start from lets the level's best time be beaten.
bool Beatable(int level) {
  return std::any_of(kRanges.begin(), kRanges.end(),
                     [level](const RangeCase& r) { return r.celebrated == level; });
}

// ---- The files a range leaves for the next ----

struct GameFiles {
  std::string profile, catalogue;
  std::string comfort;  // the larger text's setting, when the player made one
};

fs::path ChainFolder(int level) {
  return fs::path(KESSA2_WHOLE_GAME_CHAIN) / ("before-level-" + std::to_string(level));
}

std::optional<GameFiles> ReadChain(int level) {
  const fs::path folder = ChainFolder(level);
  if (!fs::exists(folder / "Profile.KD2") || !fs::exists(folder / "SceneList.TXT"))
    return std::nullopt;
  auto read = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  return GameFiles{read(folder / "Profile.KD2"), read(folder / "SceneList.TXT"), ""};
}

void WriteChain(int level, const GameFiles& files) {
  const fs::path folder = ChainFolder(level);
  fs::create_directories(folder);
  std::ofstream(folder / "Profile.KD2", std::ios::binary) << files.profile;
  std::ofstream(folder / "SceneList.TXT", std::ios::binary) << files.catalogue;
}

// ---- The catalogue's best times ----

// The data lines of a catalogue, split into fields.
std::vector<std::vector<std::string>> Records(const std::string& catalogue) {
  std::vector<std::vector<std::string>> out;
  for (const std::string& line : formats::SplitLines(catalogue))
    if (!line.empty() && line[0] != '/') out.push_back(formats::SplitFields(line));
  return out;
}

// The catalogue that another player of the machine left: best times of 1 ms that nobody beats,
// but for one level of each range, which keeps the time the game came with.
std::string RecordsOfAnotherPlayer(const std::string& catalogue) {
  std::string out;
  int scene = 0;
  for (const std::string& line : formats::SplitLines(catalogue)) {
    std::vector<std::string> f = formats::SplitFields(line);
    if (line.empty() || line[0] == '/' || f.size() < 4) {
      out += line + "\r\n";
      continue;
    }
    if (!Beatable(scene)) f[2] = "1";
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "|" : "") + f[i];
    out += "\r\n";
    ++scene;
  }
  return out;
}

// Every line and every field of a file the game wrote, against what is expected of it.
void ExpectSameFields(const std::vector<std::vector<std::string>>& got,
                      const std::vector<std::vector<std::string>>& want, const std::string& what) {
  EXPECT_EQ(got.size(), want.size()) << what << ": lines";
  for (size_t l = 0; l < std::min(got.size(), want.size()); ++l) {
    EXPECT_EQ(got[l].size(), want[l].size()) << what << ", line " << l + 1 << ": fields";
    for (size_t f = 0; f < std::min(got[l].size(), want[l].size()); ++f)
      EXPECT_EQ(got[l][f], want[l][f]) << what << ", line " << l + 1 << ", field " << f + 1;
  }
}

std::vector<std::vector<std::string>> Fields(const std::string& text) {
  std::vector<std::vector<std::string>> out;
  for (const std::string& line : formats::SplitLines(text))
    out.push_back(formats::SplitFields(line));
  return out;
}

// The profile file as the game wrote it against the profile of a player who played every level
// before: the same bytes, and on a difference, the line and field that differ.
void ExpectProfile(const std::string& written, const Standing& want, const std::string& when) {
  const std::string expected = ProfileAt(want, kPlayer);
  if (written == expected) return;
  ADD_FAILURE() << when << ": the profile file differs from the standing of the levels played\n"
                << "written:\n"
                << written << "expected:\n"
                << expected;
  ExpectSameFields(Fields(written), Fields(expected), when + ", profile");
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

// Screen shots of the play, only when KESSA2_WHOLE_GAME_SHOTS names a folder.
const char* ShotsDir() {
  const char* dir = std::getenv("KESSA2_WHOLE_GAME_SHOTS");
  return dir && *dir ? dir : nullptr;
}

// One run of the game's process, on the files that a run before it left.
struct GameRun {
  std::unique_ptr<GameSession> session;
  std::unique_ptr<ScriptedPlayer> player;
  std::string tag;
  int shots = 0;

  // `profile` empty: a first start, with no player yet.
  GameRun(const GameFiles& files, InputMode hand) {
    // A window of the virtual screen's own size, where every picture is drawn pixel for pixel: a
    // smaller one costs more, as the software renderer scales a picture through a scratch copy
    // made anew at every draw (a fifth of the run under the sanitizers).
    session = std::make_unique<GameSession>();
    session->UseInput(hand);
    if (!files.profile.empty()) session->Game().WriteFile(kProfile, files.profile);
    session->Game().WriteFile(kBestTimes, files.catalogue);
    if (!files.comfort.empty()) session->Game().WriteFile(kComfort, files.comfort);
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
  // The files the game wrote, once its process has ended.
  GameFiles Files() {
    return {S().Game().ReadFile(kProfile), S().Game().ReadFile(kBestTimes),
            S().Game().ReadFile(kComfort)};
  }
  template <typename T>
  T Read(const std::function<T()>& f) {
    T v{};
    S().OnGameThread([&] { v = f(); });
    return v;
  }
  int Score() {
    return Read<int>([] { return PlayersList.GetScore(); });
  }
  int Level() {
    return Read<int>([] { return PlayersList.GetCurrLevel(); });
  }
};

// A new process on the files the last one wrote, through the menu into the player's level.
void Resume(std::unique_ptr<GameRun>& run, const std::string& tag) {
  const GameFiles files = run->Files();
  const InputMode hand = run->S().Input();
  run.reset();
  run = std::make_unique<GameRun>(files, hand);
  run->tag = tag;
  run->S().StartToMenu();
  ASSERT_FALSE(run->S().Exited()) << run->S().ExitMessage();
  ASSERT_TRUE(run->P().PressPlay());
}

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
  os << "} tablet {";
  for (int f : s.tablet) os << f << " ";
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

// The player leaves the level for the options, ticks larger text and comes back to the level.
void TurnOnLargerText(GameRun& run) {
  ASSERT_TRUE(run.P().LeaveToMenu());
  ClickTextButton(run.S(), BUTTON_OPTIONS);
  ASSERT_TRUE(run.S().RunUntil([] { return GameState == GameStateId::OPTIONS_SCREEN; }, 30));
  run.S().RunFrames(20);
  ClickAt(run.S(), 816, 488);  // the larger text's box
  ASSERT_TRUE(run.Read<bool>([] { return Comfort.LargerText; })) << "larger text is not on";
  run.S().PressKey(plat::KEY_ESCAPE);
  ASSERT_TRUE(
      run.S().RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 60));
  ASSERT_TRUE(run.P().PressPlay());
  ASSERT_TRUE(run.P().WaitForLevel()) << "the level did not open again";
}

// No letter of the level's screen is smaller than a player can read: 9 pixels, or 12 with larger
// text, which also lifts the texts the game otherwise keeps small.
void ExpectReadable(GameSession& s, const std::string& where) {
  bool larger = false;
  s.OnGameThread([&] { larger = Comfort.LargerText; });
  const float least = larger ? LARGER_TEXT_CAP_PIXELS : kReadablePixels;
  const Letters letters = SmallestLetters(s, 3, larger ? Counted::All : Counted::Others);
  EXPECT_GE(letters.capPixels, least) << where << ": \"" << letters.text << "\"";
}

bool StopFor(QuitAt quit, const LevelTally& t) {
  switch (quit) {
    case QuitAt::HiddenObjectsMidScene:
      return t.story + t.gems + t.cluePages + t.toolsFound >= 5;
    case QuitAt::SpotDifferenceMidBoard:
      return t.differences >= 5 && t.charms > 0;
    case QuitAt::OddOneOutMidBoard:
      return t.oddOnes >= 5 && t.charms > 0;
    case QuitAt::PuzzleMidBoard:
      return t.piecesLaid >= 4;
    case QuitAt::AsTheLevelBegins:
      return true;
  }
  return false;
}

// The level's new best time is celebrated to its end, and the catalogue that the game will write
// holds it; `records` are the catalogue's lines as expected so far.
void ExpectCelebration(GameRun& run, int level, std::vector<std::vector<std::string>>& records) {
  ASSERT_TRUE(run.Read<bool>([] { return PlayersList.BestTimeBurstOn == 1; }))
      << "level " << level << " beat its best time without a celebration";
  int64_t best = 0;
  std::string who;
  run.S().OnGameThread([&] {
    best = ScenesList.Scenes[size_t(level)].BestTime;
    who = ScenesList.Scenes[size_t(level)].BestPlayer;
  });
  ASSERT_LT(size_t(level), records.size());
  std::vector<std::string>& line = records[size_t(level)];
  ASSERT_EQ(line.size(), 4u);
  EXPECT_EQ(who, kPlayer) << "level " << level;
  EXPECT_GT(best, 0) << "level " << level;
  EXPECT_LT(best, std::atoll(line[2].c_str())) << "level " << level << ": not a better time";
  ASSERT_TRUE(run.S().RunUntil([] { return BestTimeBurstFX.OneShotOn == 1; }, 600))
      << "level " << level << ": the celebration's big burst did not come";
  run.P().Shot("celebration");
  ASSERT_TRUE(run.S().RunUntil([] { return PlayersList.BestTimeBurstOn == 0; }, 900))
      << "level " << level << ": the celebration did not end";
  line[2] = std::to_string(best);
  line[3] = who;
}

// ---- Reading the screen as the player does ----

// Whether the rows [top, bottom) of the virtual screen show on the last frame as they show when
// `draw` alone draws them (both through the game's own drawing, at the window's size).
bool RowsShowAsDrawn(GameSession& s, int top, int bottom, const std::function<void()>& draw,
                     std::string* why) {
  const formats::RgbaImage shown = s.Capture();
  formats::RgbaImage drawn;
  int y0 = 0, y1 = 0, x = 0;
  s.OnGameThread([&] {
    RenderState::Push();
    plat::Cls();
    draw();
    drawn = plat::GrabPixels();
    RenderState::Pop();
    MouseType::VirtualToSurface(0, float(top), x, y0);
    MouseType::VirtualToSurface(0, float(bottom), x, y1);
  });
  // The game draws its own frame over the comparison again.
  s.RunFrames(1);
  auto rows = [&](const formats::RgbaImage& im) {
    formats::RgbaImage out;
    out.width = im.width;
    out.height = std::max(0, std::min(y1, im.height) - y0);
    const size_t stride = size_t(im.width) * 4;
    out.rgba.assign(im.rgba.begin() + long(size_t(y0) * stride),
                    im.rgba.begin() + long(size_t(y0 + out.height) * stride));
    return out;
  };
  return SimilarImages(rows(shown), rows(drawn), 2, 0.0, why);
}

// The clue book as a finished game shows it: its frame and the page it is open at, with or without
// the two closing lines.
void DrawClueBookPage(bool closingLines) {
  static const plat::ImagePtr frame = plat::LoadImage("media\\Clue Book\\FrameClueBook.jpg");
  static const plat::ImagePtr background = plat::LoadImage("media\\Clue Book\\Background.png");
  plat::DrawImage(frame, 0, 0);
  plat::DrawImage(background, float(ClueBook.ImageX), float(ClueBook.ImageY));
  plat::DrawImage(ClueBook.PageImage, float(ClueBook.ImageX), float(ClueBook.ImageY));
  if (!closingLines) return;
  const std::string lines[2] = {PlayerMessages[54] + kPlayer + "!  " + PlayerMessages[55],
                                PlayerMessages[56]};
  for (int i = 0; i < 2; ++i) {
    const float width = float(ListFont->GetTxtWidth(lines[i]));
    DrawGameText(lines[i], LIST_FONT, float(int((1024.0f - width / 3.0f) / 2.0f)),
                 float(660 + 20 * i), 1.0f / 3.0f, 0);
  }
}

// The closing lines stand under the open page as the player reads it.
void ExpectClosingLines(GameRun& run, const std::string& when) {
  std::string why;
  // The cursor rests on the page, away from the lines.
  run.S().MoveTo(200, 200);
  run.S().RunFrames(3);
  run.P().Shot("closing-lines-" + when);
  constexpr int kTop = 655, kBottom = 698;  // above the book's buttons
  EXPECT_TRUE(RowsShowAsDrawn(
      run.S(), kTop, kBottom, [] { DrawClueBookPage(true); }, &why))
      << when << ": the closing lines are not as written: " << why;
  EXPECT_FALSE(RowsShowAsDrawn(
      run.S(), kTop, kBottom, [] { DrawClueBookPage(false); }, &why))
      << when << ": no closing lines under the page";
}

// The page the left arrow turns to from `page` of a book whose newest page is `newest`: the pages
// shown only while they are the newest are passed over.
int PageBefore(int page, int newest) {
  const std::vector<int> shownWhileNewest = {0, 2, 4, 6, 11, 13};
  int p = page - 1;
  if (std::count(shownWhileNewest.begin(), shownWhileNewest.end(), p) && p < newest) --p;
  return p;
}

class WholeGame : public ::testing::TestWithParam<RangeCase> {};

TEST_P(WholeGame, APlayerPlaysTheLevelsThroughAndTheGameKeepsTheirStanding) {
  const RangeCase& rc = GetParam();
  ASSERT_EQ(Data().scenes.size(), size_t(LEVEL_COUNT)) << "the game's catalogue";
  ASSERT_FALSE(Data().tools.empty()) << "the game's tools file";
  // What this range leaves is made anew: a failure leaves the next range nothing to start from.
  const bool chained = rc.hand == InputMode::Mouse;
  if (chained) fs::remove_all(ChainFolder(rc.last + 1));

  GameFiles start;
  if (rc.first == 0) {
    // A new player on a machine where another player has set the best times.
    std::ifstream in(fs::path(KESSA2_GAME_DIR) / "Text Files" / "SceneList.TXT", std::ios::binary);
    start.catalogue = RecordsOfAnotherPlayer(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  } else {
    const std::optional<GameFiles> left = ReadChain(rc.first);
    ASSERT_TRUE(left) << "the range before level " << rc.first << " left no files in "
                      << ChainFolder(rc.first) << ": ctest runs the ranges one after another";
    start = *left;
  }
  std::vector<std::vector<std::string>> records = Records(start.catalogue);
  ASSERT_EQ(records.size(), size_t(LEVEL_COUNT)) << start.catalogue;

  auto run = std::make_unique<GameRun>(start, rc.hand);
  run->tag = "start";
  if (rc.first == 0) {
    ASSERT_TRUE(run->P().StartNewPlayer(kPlayer)) << run->S().ExitMessage();
  } else {
    run->S().StartToMenu();
    ASSERT_FALSE(run->S().Exited()) << run->S().ExitMessage();
    ASSERT_TRUE(run->P().PressPlay());
  }
  int played = StandingAt(rc.first).score;

  for (int level = rc.first; level <= rc.last; ++level) {
    const std::string where = "level " + std::to_string(level);
    run->tag = "level-" + std::to_string(level);
    ASSERT_TRUE(run->P().WaitForLevel()) << where << " did not open";
    ASSERT_EQ(run->Level(), level);
    ASSERT_EQ(run->Read<int>([] { return ScenesList.GetCurrScene(); }), level)
        << where << " plays another scene";
    ExpectFreshLevel(run->S(), level);
    if (rc.hand != InputMode::Mouse) {
      if (rc.largerText && level == rc.first) {
        ASSERT_NO_FATAL_FAILURE(TurnOnLargerText(*run));
      }
      ExpectReadable(run->S(), where);
    }
    run->P().Shot("start");
    const int64_t startFrame = run->S().FramesRun();
    EXPECT_EQ(run->Score(), played) << where << " begins with another score";
    LevelTally tally;

    for (const Quit& quit : rc.quits) {
      if (quit.level != level) continue;
      if (quit.at != QuitAt::AsTheLevelBegins) {
        const LevelOutcome o = run->P().PlayLevel(tally, [&] { return StopFor(quit.at, tally); });
        ASSERT_EQ(o, LevelOutcome::Stopped) << run->P().Why();
        run->S().RunFrames(10);
      }
      const LevelState left = StateOfLevel(run->S());
      ASSERT_TRUE(run->P().LeaveToMenu());
      ASSERT_TRUE(run->P().QuitFromMenu()) << "the menu's quit did not end the game";
      ASSERT_NO_FATAL_FAILURE(Resume(run, run->tag + "-resumed"));
      ASSERT_TRUE(run->P().WaitForLevel()) << where << " did not open again";
      EXPECT_EQ(StateOfLevel(run->S()), left) << "the level resumed otherwise than it was left";
    }

    const LevelOutcome outcome = run->P().PlayLevel(tally);
    ASSERT_EQ(outcome, LevelOutcome::Finished)
        << where << ": " << run->P().Why() << " " << run->S().ExitMessage();
    ExpectNothingSkipped(tally);
    played += PlayedScore(tally);
    if (Beatable(level)) {
      ASSERT_NO_FATAL_FAILURE(ExpectCelebration(*run, level, records));
    } else {
      EXPECT_EQ(run->Read<int>([] { return PlayersList.BestTimeBurstOn; }), 0)
          << where << " beat a best time of 1 ms";
    }
    const int64_t playedFrame = run->S().FramesRun();

    if (level == rc.last && level < kLastLevel) {
      // The player closes the window while the mist rises over the finished level.
      ASSERT_TRUE(run->S().RunUntil([] { return MistFX.IsOn(); }, 10)) << where;
      headless::PushWindowClose();
      run->S().RunFrames(5);
      ASSERT_TRUE(run->S().Exited()) << "closing the window did not end the game";
      EXPECT_EQ(run->S().ExitStatus(), 0) << run->S().ExitMessage();
      const GameFiles left = run->Files();
      ExpectProfile(left.profile, StandingAfter(level), "after " + where);
      EXPECT_EQ(played, StandingAfter(level).score) << "the score of every object of the levels";
      ExpectSameFields(Records(left.catalogue), records, "the best times after " + where);
      if (chained && !HasFailure()) WriteChain(level + 1, left);
      return;
    }

    ASSERT_TRUE(run->P().WaitForNextLevel(level)) << where << " did not end";
    std::printf("level %d: %lld frames of play, %lld to the next level\n", level,
                static_cast<long long>(playedFrame - startFrame),
                static_cast<long long>(run->S().FramesRun() - playedFrame));
    if (level == kLastLevel) break;
    EXPECT_EQ(run->Score(), played) << where;
  }

  // The closing story board: its own picture, and the done button answers at once.
  GameSession& s = run->S();
  ASSERT_TRUE(s.RunUntil([] { return StoryBoard.CurrStoryBoard == 3; }, 60))
      << "no closing story board";
  run->tag = "end";
  s.RunFrames(2);
  s.MoveTo(1000, 740);
  s.RunFrames(2);
  std::string why;
  EXPECT_TRUE(RowsShowAsDrawn(
      s, 60, 690,
      [] { plat::DrawImage(plat::LoadImage("media\\Story Boards\\StoryBoard3.jpg"), 0, 0); }, &why))
      << "the closing story board shows another picture: " << why;
  run->P().Shot("closing-story-board");
  ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON]);
  ASSERT_TRUE(
      s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 300));

  // The menu of a player who has finished the game.
  std::string welcome;
  s.OnGameThread([&] { welcome = WelcomeLines[0].Text; });
  EXPECT_NE(welcome.find(PlayerMessages[31]), std::string::npos)
      << "the menu does not greet a finished player: " << welcome;
  EXPECT_NE(welcome.find(kPlayer), std::string::npos) << welcome;
  EXPECT_EQ(run->Level(), PlayerConstsType::GAME_COMPLETED_LEVEL);
  run->P().Shot("finished-menu");

  // Play opens the clue book at the newest page, with the closing lines under it; the player
  // turns back a page and reads them there too.
  ASSERT_TRUE(run->P().PressPlay());
  ASSERT_TRUE(s.RunUntil([] { return ClueBook.IsOn() == 1; }, 10));
  const int newest = std::min(StandingAfter(kLastLevel).cluePage, ClueBookType::MAX_PAGES - 1);
  EXPECT_EQ(run->Read<int>([] { return ClueBook.CurrPage; }), newest)
      << "the book of a finished game opens elsewhere than at its newest page";
  ExpectClosingLines(*run, "page-" + std::to_string(newest));
  const int before = PageBefore(newest, newest);
  TClueBookButton left;
  s.OnGameThread([&] { left.Create(TClueBookButton::LEFT_ARROW_BUTTON); });
  ClickImageButton(s, left);
  ASSERT_TRUE(s.RunUntil([before] { return ClueBook.CurrPage == before; }, 10))
      << "the left arrow did not turn to page " << before;
  ExpectClosingLines(*run, "page-" + std::to_string(before));
  ASSERT_TRUE(run->P().CloseClueBook());
  ASSERT_TRUE(
      s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 300));
  ASSERT_TRUE(run->P().QuitFromMenu());
  const GameFiles last = run->Files();
  ExpectProfile(last.profile, StandingAfter(kLastLevel), "after the last level");
  EXPECT_EQ(played, StandingAfter(kLastLevel).score) << "the score of every object of the game";
  // Every range's best time is still there: each range started from the catalogue of the one
  // before.
  ExpectSameFields(Records(last.catalogue), records, "the best times at the game's end");
  for (const RangeCase& r : kRanges)
    EXPECT_EQ(records[size_t(r.celebrated)][3], kPlayer) << "level " << r.celebrated;
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGame, ::testing::ValuesIn(kRanges),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                           return std::string(info.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(ByHand, WholeGame, ::testing::ValuesIn(kByHand),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                           return std::string(info.param.name);
                         });

// The ranges played one after another are the whole game, each level once, and ctest names only
// ranges that exist (a name it gets wrong would run no test and pass).
TEST(WholeGameChain, TheRangesCoverEveryLevelOnceInOrder) {
  int next = 0;
  for (const RangeCase& r : kRanges) {
    EXPECT_EQ(r.first, next) << r.name;
    EXPECT_GE(r.last, r.first) << r.name;
    EXPECT_GE(r.celebrated, r.first) << r.name;
    if (r.last < LEVEL_COUNT - 1) {
      EXPECT_LT(r.celebrated, r.last) << r.name << ": the last level of a range ends with the "
                                      << "window closed, not with a celebration";
    }
    for (const Quit& q : r.quits)
      EXPECT_NE(q.level, r.celebrated) << r.name << ": a resumed level"
                                       << " sets no best time";
    next = r.last + 1;
  }
  EXPECT_EQ(next, LEVEL_COUNT);
  if (const char* named = std::getenv("KESSA2_WHOLE_GAME_RANGE")) {
    const auto is = [named](const RangeCase& r) { return r.name == std::string(named); };
    EXPECT_TRUE(std::any_of(kRanges.begin(), kRanges.end(), is) ||
                std::any_of(kByHand.begin(), kByHand.end(), is))
        << "no range is named " << named;
  }
}

// A controller alone and the keyboard alone each play every kind of level and a quit and resume,
// from a first start or from where the mouse's chain leaves its files; a range played by hand
// ends on a level whose best time stands, so that the window closes as its mist rises.
TEST(WholeGameChain, TheRangesByHandPlayEveryKindOfLevel) {
  for (InputMode hand : {InputMode::Pad, InputMode::Keys}) {
    std::set<formats::SceneKind> kinds;
    bool quits = false, fromTheStart = false;
    for (const RangeCase& r : kByHand) {
      if (r.hand != hand) continue;
      fromTheStart = fromTheStart || r.first == 0;
      EXPECT_TRUE(r.first == 0 ||
                  std::any_of(kRanges.begin(), kRanges.end(),
                              [&](const RangeCase& m) { return m.first == r.first; }))
          << r.name << ": the mouse's chain leaves no files at level " << r.first;
      EXPECT_FALSE(Beatable(r.last)) << r.name;
      for (const Quit& q : r.quits) EXPECT_FALSE(Beatable(q.level)) << r.name;
      quits = quits || !r.quits.empty();
      for (int level = r.first; level <= r.last; ++level) kinds.insert(formats::KindOfScene(level));
    }
    EXPECT_EQ(kinds.size(), 6u) << "a kind of level is played with the mouse only";
    EXPECT_TRUE(quits && fromTheStart);
  }
}

}  // namespace
