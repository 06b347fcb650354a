// What is found is told by a shape as well as by colour: the found object's tick and strike line,
// the found difference's ring and the hint halo's outline show in greyscale and to the three
// common colour-vision deficiencies, on the frames of the real loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "formats/Png.h"
#include "harness/ColourVision.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "harness/ScenePoints.h"
#include "platform/Graphics.h"
#include "play/HintSceneFXType.h"
#include "play/ItemListType.h"
#include "play/ItemType.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ProgressUi.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TabletEntryType.h"
#include "ui/ButtonType.h"

namespace {

namespace fs = std::filesystem;
using harness::GameSession;

constexpr int HIDDEN_OBJECT_LEVEL = 1;
constexpr int SPOTDIFF_LEVEL = 8;
// Luminance (0..255) by which a mark must differ from what lies under it.
constexpr double CLEAR_CONTRAST = 60;

// Screen shots for the docs, only when KESSA2_MARKS_SHOTS names a folder.
void Shot(const formats::RgbaImage& frame, const std::string& name) {
  const char* dir = std::getenv("KESSA2_MARKS_SHOTS");
  if (!dir || !*dir) return;
  fs::create_directories(dir);
  formats::SavePng(frame, std::string(dir) + "/" + name + ".png", 6);
}

void WriteProfile(GameSession& s, int level) {
  std::string empty;
  for (int i = 0; i < 16; ++i) empty += std::string(i ? "|" : "") + "-1|-1|0";
  s.Game().WriteFile(
      "data/Kessa Drevlin 2/Profile.KD2",
      "0\r\nAnn|" + std::to_string(level) + "|0|0|0|20|1|-1|0|-1|0|0\r\n" + empty + "\r\n\r\n");
}

bool PlayLevel(GameSession& s, int level) {
  s.StartToMenu();
  if (s.Exited()) return false;
  harness::ClickTextButton(s, BUTTON_PLAY);
  return s.RunUntil(
             [level] {
               return GameState == GameStateId::PLAY && SceneLoaded == 1 &&
                      ScenesList.GetCurrScene() == level;
             },
             900) &&
         s.RunUntil([] { return !MistFX.IsOn(); }, 900);
}

// A rectangle of virtual coordinates, in the frame's pixels.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};
Box ToFrame(float vx, float vy, float vw, float vh) {
  int x0, y0, x1, y1;
  MouseType::VirtualToSurface(vx, vy, x0, y0);
  MouseType::VirtualToSurface(vx + vw, vy + vh, x1, y1);
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// How many pixels of a box stand out from `ground` by a clear contrast.
int StandingOut(const formats::RgbaImage& f, const Box& b, double ground) {
  int n = 0;
  for (int y = std::max(0, b.y); y < std::min(f.height, b.y + b.h); ++y)
    for (int x = std::max(0, b.x); x < std::min(f.width, b.x + b.w); ++x)
      n += std::fabs(harness::Luminance(f, x, y) - ground) > CLEAR_CONTRAST;
  return n;
}

// The longest run of columns of a band in each of which some pixel stands out from `ground`: a
// line runs the whole way, letters leave gaps.
int LongestRun(const formats::RgbaImage& f, const Box& b, double ground) {
  int best = 0, run = 0;
  for (int x = std::max(0, b.x); x < std::min(f.width, b.x + b.w); ++x) {
    bool out = false;
    for (int y = std::max(0, b.y); y < std::min(f.height, b.y + b.h) && !out; ++y)
      out = std::fabs(harness::Luminance(f, x, y) - ground) > CLEAR_CONTRAST;
    run = out ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

// One entry of the hidden-object list as drawn: where its tick goes and where its strike runs.
struct EntryPlace {
  bool found = false;
  Box tick, strike;
};

std::vector<EntryPlace> ListedEntries(GameSession& s) {
  std::vector<EntryPlace> out;
  s.OnGameThread([&] {
    for (int i = 0; i < PlayerConstsType::LISTED_TABLET_ITEMS; ++i) {
      const TabletEntryType& e = PlayersList.Current().TabletEntries[size_t(i)];
      if (e.ItemNo < 0) continue;
      std::string text = ItemList.Items[e.ItemNo].DisplayName;
      if (e.TypeOfItem == ItemType::GEM_ITEM) text += " " + std::to_string(e.GemCount);
      float width = 0, middle = 0;
      progress_ui::TextInWidthExtent(text, 1, 0.375f, float(TABLET_ENTRY_ROOM), width, middle);
      EntryPlace p;
      p.found = e.Found != 0;
      p.tick = ToFrame(float(e.X) - 18, float(e.Y) + middle - 8, 16, 16);
      p.strike = ToFrame(float(e.X), float(e.Y) + middle - 1.5f, width, 3);
      out.push_back(p);
    }
  });
  return out;
}

// A ring mark about (cx, cy) of radius r, all in virtual coordinates: its dark edge lies just
// outside r, its light edge just inside. The share of 64 directions in which the two stand apart
// by a clear contrast, and in which each stands out from `ground` (when one is given).
double RingShows(const formats::RgbaImage& f, float cx, float cy, float r, float edge,
                 std::optional<double> ground = std::nullopt) {
  int shown = 0;
  constexpr int DIRECTIONS = 64;
  for (int k = 0; k < DIRECTIONS; ++k) {
    const double a = 2 * M_PI * k / DIRECTIONS;
    auto at = [&](double radius) {
      int x, y;
      MouseType::VirtualToSurface(cx + float(radius * std::cos(a)),
                                  cy + float(radius * std::sin(a)), x, y);
      x = std::clamp(x, 0, f.width - 1), y = std::clamp(y, 0, f.height - 1);
      return harness::Luminance(f, x, y);
    };
    const double dark = at(r + edge), light = at(r - edge);
    bool ok = light - dark > 2 * CLEAR_CONTRAST;
    if (ground)
      ok = ok && (std::fabs(dark - *ground) > CLEAR_CONTRAST ||
                  std::fabs(light - *ground) > CLEAR_CONTRAST);
    shown += ok;
  }
  return double(shown) / DIRECTIONS;
}

// Where the ring of each side of pair p goes, as the board draws it about the drawn patch.
struct RingPlace {
  bool found = false;
  float cx[2] = {0, 0}, cy[2] = {0, 0}, r[2] = {0, 0};
};

std::vector<RingPlace> PairRings(GameSession& s) {
  std::vector<RingPlace> out;
  s.OnGameThread([&] {
    for (const SpotDiffType& d : SpotDiffList.SpotDiffs) {
      if (!d.Cropped1 || !d.Cropped2) continue;
      RingPlace p;
      p.found = d.Found != 0;
      for (int side = 0; side < 2; ++side) {
        const plat::ImagePtr& c = side ? d.Cropped2 : d.Cropped1;
        const float x = side ? d.Image2X : d.Image1X, y = side ? d.Image2Y : d.Image1Y;
        const bool mirrored = (side ? d.Image2Mirrored : d.Image1Mirrored) != 0;
        const float w = float(c->Width()), h = float(c->Height());
        p.cx[side] = (mirrored ? x - w : x) + w / 2;
        p.cy[side] = y + h / 2;
        p.r[side] = std::max(w, h) / 2 + 6;
      }
      out.push_back(p);
    }
  });
  return out;
}

TEST(FoundMarks, AFoundObjectIsTickedAndStruckThroughForEveryWayOfSeeing) {
  GameSession s;
  WriteProfile(s, HIDDEN_OBJECT_LEVEL);
  ASSERT_TRUE(PlayLevel(s, HIDDEN_OBJECT_LEVEL)) << s.ExitMessage();
  ASSERT_TRUE(ScenesList.IsHiddenObject(-1));
  const std::vector<int> unfound = harness::UnfoundListed(s);
  ASSERT_GE(unfound.size(), 6u);
  for (int k = 0; k < 4; ++k) {
    const int i = unfound[size_t(k) * 2];
    ASSERT_TRUE(harness::ClickObject(s, i)) << "object " << i;
    ASSERT_TRUE(s.RunUntil([i] { return harness::ObjectFound(i); }, 600)) << "object " << i;
  }
  s.RunFrames(30);
  const formats::RgbaImage frame = s.Capture();
  Shot(frame, "found-list-struck-through");
  const std::vector<EntryPlace> entries = ListedEntries(s);
  ASSERT_EQ(std::count_if(entries.begin(), entries.end(), [](auto& e) { return e.found; }), 4);

  for (const harness::VisionCase& v : harness::AllVisions()) {
    SCOPED_TRACE(v.name);
    const formats::RgbaImage seen = harness::SeenAs(frame, v.vision);
    Shot(seen, std::string("found-list-") + v.name);
    for (size_t n = 0; n < entries.size(); ++n) {
      const EntryPlace& e = entries[n];
      SCOPED_TRACE("entry " + std::to_string(n) + (e.found ? " (found)" : " (not found)"));
      // The list's own ground: the row just above the tick's box, where nothing is written.
      const double ground = harness::MeanLuminance(seen, e.tick.x, e.tick.y - 4, e.tick.w, 2);
      const int tickPixels = StandingOut(seen, e.tick, ground);
      const int run = LongestRun(seen, e.strike, ground);
      if (e.found) {
        EXPECT_GE(tickPixels, e.tick.w * e.tick.h / 8) << "no tick stands out";
        EXPECT_GE(run, e.strike.w * 9 / 10) << "no strike line across the name";
      } else {
        EXPECT_EQ(tickPixels, 0) << "a mark beside an entry not found";
        EXPECT_LT(run, e.strike.w * 9 / 10) << "a line through an entry not found";
      }
    }
  }
}

TEST(FoundMarks, AFoundDifferenceIsRingedOnBothPicturesForEveryWayOfSeeing) {
  GameSession s;
  WriteProfile(s, SPOTDIFF_LEVEL);
  ASSERT_TRUE(PlayLevel(s, SPOTDIFF_LEVEL)) << s.ExitMessage();
  ASSERT_TRUE(ScenesList.IsSpotDiff(-1));
  for (int p : {0, 4, 9}) {
    std::optional<harness::Point> at;
    s.OnGameThread([&] { at = harness::PatchPoint(p, 1 + p % 2); });
    ASSERT_TRUE(at) << "pair " << p;
    harness::ClickAt(s, at->x, at->y);
    ASSERT_TRUE(s.RunUntil([p] { return SpotDiffList.SpotDiffs[size_t(p)].Found == 1; }, 60))
        << "pair " << p;
  }
  // The find's burst of light out of the way.
  s.RunFrames(90);
  const formats::RgbaImage frame = s.Capture();
  Shot(frame, "found-difference-ringed");
  const std::vector<RingPlace> rings = PairRings(s);
  ASSERT_EQ(std::count_if(rings.begin(), rings.end(), [](auto& r) { return r.found; }), 3);
  for (const harness::VisionCase& v : harness::AllVisions()) {
    SCOPED_TRACE(v.name);
    const formats::RgbaImage seen = harness::SeenAs(frame, v.vision);
    for (size_t n = 0; n < rings.size(); ++n)
      for (int side = 0; side < 2; ++side) {
        const RingPlace& r = rings[n];
        const double shows = RingShows(seen, r.cx[side], r.cy[side], r.r[side], 1.5f);
        if (r.found)
          EXPECT_GE(shows, 0.85) << "pair " << n << " side " << side << ": its ring is faint";
        else
          EXPECT_LE(shows, 0.25) << "pair " << n << " side " << side << " is ringed unfound";
      }
  }
}

TEST(FoundMarks, TheHintHaloHasAnOutlineOnLightAndDarkGroundForEveryWayOfSeeing) {
  GameSession s;
  WriteProfile(s, HIDDEN_OBJECT_LEVEL);
  ASSERT_TRUE(PlayLevel(s, HIDDEN_OBJECT_LEVEL)) << s.ExitMessage();
  harness::ClickTextButton(s, BUTTON_HINT_WINDOW);
  ASSERT_TRUE(s.RunUntil([] { return HintSceneFX.On == 1; }, 30));
  s.RunFrames(20);
  float x = 0, y = 0;
  s.OnGameThread([&] { x = HintSceneFX.X, y = HintSceneFX.Y; });
  const formats::RgbaImage inScene = s.Capture();
  Shot(inScene, "hint-halo-outline");
  // The same halo over a pale and a dark patch, through the halo's own drawing, at a frame end.
  struct Ground {
    const char* name;
    int grey;
  };
  for (const Ground g : {Ground{"light", 235}, Ground{"dark", 20}}) {
    SCOPED_TRACE(g.name);
    formats::RgbaImage patch;
    s.OnGameThread([&] {
      plat::SetColor(g.grey, g.grey, g.grey);
      plat::DrawRect(x - 200, y - 200, 400, 400);
      plat::SetColor(255, 255, 255);
      const int frameBefore = HintSceneFX.Frame, waitBefore = HintSceneFX.Wait;
      HintSceneFX.Draw();
      HintSceneFX.Frame = frameBefore, HintSceneFX.Wait = waitBefore;
      patch = plat::GrabPixels();
    });
    Shot(patch, std::string("hint-halo-on-") + g.name);
    for (const harness::VisionCase& v : harness::AllVisions()) {
      SCOPED_TRACE(v.name);
      const formats::RgbaImage seen = harness::SeenAs(patch, v.vision);
      EXPECT_GE(RingShows(seen, x, y, HintSceneFXType::OUTLINE_RADIUS, 2.5f, double(g.grey)), 0.85);
    }
  }
  SCOPED_TRACE("in the scene");
  EXPECT_GE(RingShows(harness::SeenAs(inScene, harness::Vision::Greyscale), x, y,
                      HintSceneFXType::OUTLINE_RADIUS, 2.5f),
            0.85);
}

}  // namespace
