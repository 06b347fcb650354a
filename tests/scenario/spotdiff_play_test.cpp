// Spot-the-difference and odd-one-out levels of the generated game through the real loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/base/GameState.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "headless/HeadlessBackend.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "play/HintSceneFXType.h"
#include "play/HintWindowType.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "ui/ButtonType.h"

namespace {

namespace fs = std::filesystem;
using harness::GameSession;

constexpr int HORIZONTAL_LEVEL = 3;
constexpr int VERTICAL_LEVEL = 8;
constexpr int MIRRORED_LEVEL = 16;
constexpr int ODD_ONE_OUT_LEVEL = 6;

struct Point {
  float x = -1, y = -1;
};

// A screen point where the 8 x 8 cursor tip lands wholly on paint of `patch`
// drawn unflipped at (x, y): the solid spot nearest the patch's middle.
Point SolidPoint(const plat::ImagePtr& patch, float x, float y) {
  Point best;
  if (!patch) return best;
  const int w = patch->Width(), h = patch->Height();
  long bestD = -1;
  for (int py = 0; py + 8 <= h; ++py)
    for (int px = 0; px + 8 <= w; ++px) {
      bool solid = true;
      for (int dy = 0; dy < 8 && solid; ++dy)
        for (int dx = 0; dx < 8 && solid; ++dx) solid = patch->AlphaAt(0, px + dx, py + dy) >= 128;
      if (!solid) continue;
      const long d =
          long(px + 4 - w / 2) * (px + 4 - w / 2) + long(py + 4 - h / 2) * (py + 4 - h / 2);
      if (bestD < 0 || d < bestD) {
        bestD = d;
        best = {float(int(x) + px), float(int(y) + py)};
      }
    }
  return best;
}

// A profile of one player, Ann, at `level` with the help done; `saved` is the level's line.
void WriteProfile(GameSession& s, int level, int entries, const std::string& saved, int score = 0) {
  const std::string player = "Ann|" + std::to_string(level) + "|0|" + std::to_string(entries) +
                             "|0|20|1|-1|0|-1|" + std::to_string(score) + "|0";
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2",
                     "0\r\n" + player + "\r\n" + saved + "\r\n\r\n");
}

// Click moves the pointer and lets it arrive before pressing; the press is read a frame later.
// Best times of 1 ms nobody beats: the level's end goes on without the best-time celebration,
// which these tests do not look at.
void UnbeatableBestTimes(GameSession& s) {
  const std::string path = "game/Text Files/SceneList.TXT";
  const std::string in = s.Game().ReadFile(path);
  std::string out;
  size_t at = 0;
  while (at < in.size()) {
    size_t end = in.find('\n', at);
    if (end == std::string::npos) end = in.size();
    std::string line = in.substr(at, end - at);
    const size_t a = line.find('|'), b = a == std::string::npos ? a : line.find('|', a + 1),
                 c = b == std::string::npos ? b : line.find('|', b + 1);
    if (!line.empty() && line[0] != '/' && c != std::string::npos)
      line = line.substr(0, b + 1) + "1" + line.substr(c);
    out += line + "\n";
    at = end + 1;
  }
  s.Game().WriteFile(path, out);
}

void ClickAt(GameSession& s, Point p) {
  s.Click(p.x, p.y);
  s.RunFrames(2);
}

// Screen shots for looking at the boards, only when KESSA2_SPOTDIFF_SHOTS names a folder.
const char* ShotsDir() {
  const char* dir = std::getenv("KESSA2_SPOTDIFF_SHOTS");
  return dir && *dir ? dir : nullptr;
}

// Frames cost pixels: a small window unless screen shots are wanted.
harness::SessionOptions Options() {
  harness::SessionOptions o;
  if (!ShotsDir()) o.desktopWidth = 800, o.desktopHeight = 600;
  return o;
}

void ClickButton(GameSession& s, int n) {
  Point p;
  s.OnGameThread([&] {
    p = {ButtonList[n].X + ButtonList[n].Width / 2, ButtonList[n].Y + ButtonList[n].Height / 2};
  });
  ClickAt(s, p);
}

// From the menu into the player's level; true once its scene is loaded.
bool PlayLevel(GameSession& s, int level) {
  s.StartToMenu();
  if (s.Exited()) return false;
  ClickButton(s, BUTTON_PLAY);
  const bool ok = s.RunUntil(
      [level] {
        return GameState == GameStateId::PLAY && SceneLoaded == 1 &&
               ScenesList.GetCurrScene() == level;
      },
      900);
  s.RunFrames(3);
  return ok;
}

// Where to click to find pair i on `side` (1 or 2) of the board as it stands.
Point PairPoint(GameSession& s, int i, int side) {
  Point p;
  s.OnGameThread([&] {
    const SpotDiffType& d = SpotDiffList.SpotDiffs[i];
    p = side == 1 ? SolidPoint(d.Cropped1, d.Image1X, d.Image1Y)
                  : SolidPoint(d.Cropped2, d.Image2X, d.Image2Y);
  });
  return p;
}

template <typename T>
T Read(GameSession& s, const std::function<T()>& f) {
  T v{};
  s.OnGameThread([&] { v = f(); });
  return v;
}

int Score(GameSession& s) {
  return Read<int>(s, [] { return PlayersList.GetScore(); });
}
int FoundPairs(GameSession& s) {
  return Read<int>(s, [] {
    int n = 0;
    for (const SpotDiffType& d : SpotDiffList.SpotDiffs) n += d.Found;
    return n;
  });
}

void Shot(GameSession& s, const std::string& name) {
  const char* dir = ShotsDir();
  if (!dir) return;
  // The level's opening mist out of the way.
  s.RunUntil([] { return !MistFX.IsOn(); }, 600);
  fs::create_directories(dir);
  formats::SavePng(s.Capture(), std::string(dir) + "/" + name + ".png", 6);
}

// The patch of one side as drawn: its left edge (a flipped patch grows leftwards), top and picture.
struct DrawnPatch {
  float left, top;
  plat::ImagePtr image;
};
DrawnPatch Drawn(const SpotDiffType& d, int side) {
  const plat::ImagePtr& c = side == 1 ? d.Cropped1 : d.Cropped2;
  const float x = side == 1 ? d.Image1X : d.Image2X;
  const int mirrored = side == 1 ? d.Image1Mirrored : d.Image2Mirrored;
  return {mirrored && c ? x - float(c->Width()) : x, side == 1 ? d.Image1Y : d.Image2Y, c};
}

// After a find both pictures show the same version, each patch still where its object lay.
void ExpectPairAgrees(GameSession& s, int i, const std::string& where) {
  s.OnGameThread([&] {
    const SpotDiffType& d = SpotDiffList.SpotDiffs[i];
    const ItemType& first = ItemList.Items[2 * i];
    const ItemType& second = ItemList.Items[2 * i + 1];
    EXPECT_EQ(d.Found, 1) << where << " pair " << i;
    EXPECT_EQ(d.Cropped1, d.Cropped2) << where << " pair " << i;
    const DrawnPatch p1 = Drawn(d, 1), p2 = Drawn(d, 2);
    EXPECT_EQ(p1.left, first.X) << where << " pair " << i;
    EXPECT_EQ(p1.top, first.Y) << where << " pair " << i;
    EXPECT_EQ(p2.left, second.X) << where << " pair " << i;
    EXPECT_EQ(p2.top, second.Y) << where << " pair " << i;
  });
}

TEST(SpotDiffPlay, TheFirstBoardTeachesWithTheBallAndEndsAfterTwelveDifferences) {
  GameSession s(Options());
  WriteProfile(s, HORIZONTAL_LEVEL, 0, "<empty>");
  UnbeatableBestTimes(s);
  ASSERT_TRUE(PlayLevel(s, HORIZONTAL_LEVEL)) << s.ExitMessage();
  int help = -1, done = -1, ball = -1;
  s.OnGameThread([&] {
    help = PlayersList.GetCurrHelpMessage();
    done = PlayersList.IsCurrHelpMessageDone();
    for (int i = 0; i < 12; ++i)
      if (SpotDiffList.SpotDiffs[i].DisplayName == "Ball") ball = i;
  });
  EXPECT_EQ(help, 7);
  EXPECT_EQ(done, 0);
  ASSERT_GE(ball, 0) << "the first board has no Ball";
  Shot(s, "horizontal-start");

  // Before the lesson is done only the ball counts.
  const int other = ball == 0 ? 1 : 0;
  size_t mark = headless::PlayedSounds().size();
  ClickAt(s, PairPoint(s, other, 1));
  EXPECT_EQ(Score(s), 0);
  EXPECT_EQ(FoundPairs(s), 0);
  EXPECT_TRUE(headless::PlayedSince(mark, "ItemNotFound.ogg"));

  const Point ballPoint = PairPoint(s, ball, 2);
  ClickAt(s, ballPoint);
  EXPECT_EQ(Score(s), 1);
  EXPECT_EQ(Read<int>(s, [] { return PlayersList.IsCurrHelpMessageDone(); }), 1);
  ExpectPairAgrees(s, ball, "ball");

  // The found ball again: nothing more, and a miss.
  mark = headless::PlayedSounds().size();
  ClickAt(s, ballPoint);
  EXPECT_EQ(Score(s), 1);
  EXPECT_EQ(FoundPairs(s), 1);
  EXPECT_TRUE(headless::PlayedSince(mark, "ItemNotFound.ogg"));

  // Eleven more, on alternate pictures; the lesson no longer holds any back.
  int side = 1;
  for (int i = 0; i < 12; ++i) {
    if (i == ball) continue;
    mark = headless::PlayedSounds().size();
    ClickAt(s, PairPoint(s, i, side));
    ExpectPairAgrees(s, i, "horizontal");
    side = 3 - side;
    if (i == 5) {
      s.RunFrames(40);
      Shot(s, "horizontal-some-found");
    }
  }
  EXPECT_EQ(FoundPairs(s), 12);
  ASSERT_TRUE(s.RunUntil([] { return PlayersList.GetCurrLevel() == HORIZONTAL_LEVEL + 1; }, 900));
  EXPECT_EQ(Score(s), 32) << "twelve differences and the level's 20";
}

// The three layouts: a saved board is rebuilt, a find on the second picture lines up, the hint
// charm is kept, and quitting writes all of it to the profile.
struct LayoutCase {
  const char* name;
  int level;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class SpotDiffLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SpotDiffLayouts, ASavedBoardIsRebuiltExtendedAndSavedAgain) {
  const LayoutCase c = GetParam();
  GameSession s(Options());
  WriteProfile(s, c.level, 2, "0|-1|5|-1", 40);
  ASSERT_TRUE(PlayLevel(s, c.level)) << s.ExitMessage();
  EXPECT_EQ(FoundPairs(s), 2);
  ExpectPairAgrees(s, 0, std::string(c.name) + " restored");
  ExpectPairAgrees(s, 5, std::string(c.name) + " restored");
  Shot(s, std::string(c.name) + "-restored");

  ClickAt(s, PairPoint(s, 1, 2));
  ExpectPairAgrees(s, 1, std::string(c.name) + " side 2");
  EXPECT_EQ(Score(s), 41);
  EXPECT_EQ(Read<int>(s, [] { return PlayersList.GetTabletEntriesCount(); }), 3);

  // The charm flies to its counter.
  const int hint = Read<int>(s, [] { return SpotDiffList.HintItemNo; });
  ASSERT_EQ(hint, 24);
  const Point charm = Read<Point>(s, [hint] {
    const ItemType& h = ItemList.Items[hint];
    return SolidPoint(h.Cropped, h.X, h.Y);
  });
  ClickAt(s, charm);
  ASSERT_TRUE(s.RunUntil([hint] { return ItemList.Items[hint].Selected == 1; }, 300));
  EXPECT_EQ(Read<int>(s, [] { return PlayersList.GetHintsFound(); }), 1);
  if (ShotsDir()) {
    // The cursor over the first picture, its twin on the second.
    s.MoveTo(300, 300);
    s.RunFrames(30);
    Shot(s, std::string(c.name) + "-three-found");
  }

  ClickButton(s, BUTTON_MENU);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive; }, 300));
  ClickButton(s, BUTTON_QUIT);
  s.RunFrames(10);
  ASSERT_TRUE(s.Exited());
  EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
  const std::string saved = s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2");
  EXPECT_NE(saved.find("\r\n0|-1|5|-1|1|-1|24|2\r\n"), std::string::npos) << saved;
}

INSTANTIATE_TEST_SUITE_P(All, SpotDiffLayouts,
                         ::testing::Values(LayoutCase{"horizontal", HORIZONTAL_LEVEL},
                                           LayoutCase{"vertical", VERTICAL_LEVEL},
                                           LayoutCase{"mirrored", MIRRORED_LEVEL}),
                         [](const auto& info) { return std::string(info.param.name); });

// The profile line a quit board leaves (above) brings the level back to be finished.
TEST(SpotDiffPlay, AQuitBoardResumesFromTheProfileAndFinishes) {
  GameSession s(Options());
  WriteProfile(s, MIRRORED_LEVEL, 3, "0|-1|5|-1|1|-1|24|2", 51);
  UnbeatableBestTimes(s);
  ASSERT_TRUE(PlayLevel(s, MIRRORED_LEVEL)) << s.ExitMessage();
  EXPECT_EQ(FoundPairs(s), 3);
  for (int i : {0, 1, 5}) ExpectPairAgrees(s, i, "resumed");
  EXPECT_EQ(Read<int>(s, [] { return ItemList.Items[24].Selected; }), 1)
      << "the charm found before is not offered again";
  for (int i = 0; i < 12; ++i) {
    if (i == 0 || i == 1 || i == 5) continue;
    ClickAt(s, PairPoint(s, i, i % 2 + 1));
  }
  EXPECT_EQ(FoundPairs(s), 12);
  ASSERT_TRUE(s.RunUntil([] { return PlayersList.GetCurrLevel() == MIRRORED_LEVEL + 1; }, 900));
  EXPECT_EQ(Score(s), 51 + 9 + 20);
}

// A charm found before any difference is saved with the board and is not offered again.
TEST(SpotDiffPlay, ACharmFoundBeforeAnyDifferenceStaysFound) {
  std::string saved;
  int hint = -1;
  {
    GameSession s(Options());
    WriteProfile(s, HORIZONTAL_LEVEL, 0, "<empty>", 7);
    ASSERT_TRUE(PlayLevel(s, HORIZONTAL_LEVEL)) << s.ExitMessage();
    hint = Read<int>(s, [] { return SpotDiffList.HintItemNo; });
    ASSERT_GE(hint, 0);
    ClickAt(s, Read<Point>(s, [hint] {
              const ItemType& h = ItemList.Items[hint];
              return SolidPoint(h.Cropped, h.X, h.Y);
            }));
    ASSERT_TRUE(s.RunUntil([hint] { return ItemList.Items[hint].Selected == 1; }, 300));
    ASSERT_EQ(FoundPairs(s), 0);
    ClickButton(s, BUTTON_MENU);
    ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive; }, 300));
    ClickButton(s, BUTTON_QUIT);
    s.RunFrames(10);
    ASSERT_TRUE(s.Exited());
    saved = s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2");
  }
  // The charm's number and its kind, the hint charm.
  const std::string charmLine = "\r\n" + std::to_string(hint) + "|2\r\n";
  EXPECT_NE(saved.find(charmLine), std::string::npos) << saved;

  GameSession s(Options());
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", saved);
  ASSERT_TRUE(PlayLevel(s, HORIZONTAL_LEVEL)) << s.ExitMessage();
  EXPECT_EQ(Read<int>(s, [] { return ItemList.Items[SpotDiffList.HintItemNo].Selected; }), 1)
      << "the charm found before is not offered again";
  EXPECT_EQ(Read<int>(s, [] { return PlayersList.GetHintsFound(); }), 1);
  EXPECT_EQ(FoundPairs(s), 0);
}

TEST(SpotDiffPlay, TheHintPointsAtTheLowestDifferenceNotFound) {
  GameSession s(Options());
  WriteProfile(s, VERTICAL_LEVEL, 3, "0|-1|2|-1|3|-1");
  ASSERT_TRUE(PlayLevel(s, VERTICAL_LEVEL)) << s.ExitMessage();
  struct Step {
    int findFirst;  // a pair found before asking, -1 none
    int object;     // the object the halo stands on
  };
  for (const Step step : {Step{-1, 2}, Step{1, 8}}) {
    if (step.findFirst >= 0) ClickAt(s, PairPoint(s, step.findFirst, 1));
    EXPECT_EQ(Read<int>(s, [] { return HintSceneFX.On; }), 0) << "a find puts the halo out";
    s.OnGameThread([] { HintWindow.ResetCharge(); });
    s.RunFrames(2);
    ClickButton(s, BUTTON_HINT_WINDOW);
    s.OnGameThread([&] {
      EXPECT_EQ(HintSceneFX.On, 1);
      EXPECT_EQ(HintSceneFX.X, ItemList.Items[step.object].CenterX) << step.object;
      EXPECT_EQ(HintSceneFX.Y, ItemList.Items[step.object].CenterY) << step.object;
    });
  }
  s.RunFrames(20);
  Shot(s, "vertical-hint");
}

TEST(SpotOddPlay, TwelveOddObjectsFillTheListAndEndTheLevel) {
  GameSession s(Options());
  WriteProfile(s, ODD_ONE_OUT_LEVEL, 0, "<empty>");
  UnbeatableBestTimes(s);
  ASSERT_TRUE(PlayLevel(s, ODD_ONE_OUT_LEVEL)) << s.ExitMessage();
  Shot(s, "odd-one-out-start");
  int clicks = 0;
  for (; clicks < 30; ++clicks) {
    const int found = Read<int>(s, [] { return PlayersList.GetTabletItemsFoundCount(); });
    if (found >= 12) break;
    if (found == 5) {
      s.RunFrames(40);
      Shot(s, "odd-one-out-some-found");
    }
    const Point p = Read<Point>(s, [] {
      for (int i = 0; i < ItemList.ItemCount; ++i) {
        const ItemType& it = ItemList.Items[i];
        if (it.Selectable && !it.Selected && !it.IsHint())
          return SolidPoint(it.Cropped, it.X, it.Y);
      }
      return Point{};
    });
    ASSERT_GE(p.x, 0) << "no odd object left to click";
    ClickAt(s, p);
  }
  EXPECT_LE(clicks, 13) << "each click should find one odd object";
  ASSERT_TRUE(s.RunUntil([] { return PlayersList.GetCurrLevel() == ODD_ONE_OUT_LEVEL + 1; }, 900));
  EXPECT_EQ(Score(s), 12 + 20);
}

}  // namespace
