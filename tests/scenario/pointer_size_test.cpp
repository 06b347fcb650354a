// The larger pointer: the cursor and the spot-the-difference crosshair drawn half as large again or
// twice as large, grown about the point they mark, which stays the click point.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/base/Comfort.h"
#include "formats/ComfortText.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "harness/ScenePoints.h"
#include "progress/SpotDiffListType.h"

namespace {

using formats::PointerSize;
using harness::GameSession;

constexpr int kLateHiddenLevel = 40;    // a hidden-object scene with small finds
constexpr int kVerticalSpotLevel = 38;  // two pictures side by side

// What differs between two frames inside a window: the bounding box, and the pixel nearest the
// window's top-left corner along the diagonal (the tip of an arrow that points there).
struct Drawn {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  int tipX = -1, tipY = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool Any() const { return right >= 0; }
};

Drawn Difference(const formats::RgbaImage& a, const formats::RgbaImage& b, int x0, int y0, int w,
                 int h) {
  Drawn d;
  int best = INT_MAX;
  for (int y = std::max(0, y0); y < std::min(a.height, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(a.width, x0 + w); ++x) {
      const size_t i = (size_t(y) * a.width + x) * 4;
      bool same = true;
      for (int c = 0; c < 3; ++c) same = same && std::abs(a.rgba[i + c] - b.rgba[i + c]) <= 24;
      if (same) continue;
      d.left = std::min(d.left, x);
      d.top = std::min(d.top, y);
      d.right = std::max(d.right, x);
      d.bottom = std::max(d.bottom, y);
      if (x + y < best) {
        best = x + y;
        d.tipX = x;
        d.tipY = y;
      }
    }
  return d;
}

void SetPointer(GameSession& s, PointerSize size) {
  s.OnGameThread([size] { Comfort.Pointer = size; });
}

// The frame with the pointer at (x, y) and the frame with it at (awayX, awayY), far off.
void TwoFrames(GameSession& s, float x, float y, float awayX, float awayY, formats::RgbaImage& at,
               formats::RgbaImage& away) {
  s.MoveTo(awayX, awayY);
  s.RunFrames(3);
  away = s.Capture();
  s.MoveTo(x, y);
  s.RunFrames(3);
  at = s.Capture();
}

// Screen shots for the documentation, only when KESSA2_COMFORT_SHOTS names a folder.
void Shot(const formats::RgbaImage& frame, const std::string& name) {
  const char* dir = std::getenv("KESSA2_COMFORT_SHOTS");
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  formats::SavePng(frame, std::string(dir) + "/" + name + ".png", 6);
}

struct SizeCase {
  PointerSize size;
  float scale;
  const char* name;
};
const SizeCase kSizes[] = {{PointerSize::Normal, 1, "normal"},
                           {PointerSize::Large, 1.5f, "large"},
                           {PointerSize::ExtraLarge, 2, "extra large"}};

}  // namespace

// At each size the cursor is that many times the normal one, its tip is on the pointer, and a click
// with the tip on a solid pixel of an object finds it.
TEST(LargerPointer, GrowsAboutItsTipAndClicksWhereTheTipIs) {
  GameSession s;
  ASSERT_TRUE(harness::StartAtLevel(s, kLateHiddenLevel)) << s.ExitMessage();
  const float x = 300, y = 250;
  Drawn normal;
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.name);
    SetPointer(s, c.size);
    formats::RgbaImage at, away;
    TwoFrames(s, x, y, x + 400, y + 150, at, away);
    ASSERT_EQ(at.width, 1024) << "the session's surface is the virtual screen";
    const Drawn d = Difference(at, away, int(x) - 30, int(y) - 30, 200, 200);
    ASSERT_TRUE(d.Any()) << "no cursor drawn";
    if (c.size == PointerSize::Normal) normal = d;
    if (c.size == PointerSize::ExtraLarge) Shot(at, "large-pointer");
    EXPECT_NEAR(d.Width(), normal.Width() * c.scale, 2);
    EXPECT_NEAR(d.Height(), normal.Height() * c.scale, 2);
    EXPECT_NEAR(d.tipX, x, 1);
    EXPECT_NEAR(d.tipY, y, 1);

    const std::vector<int> left = harness::UnfoundListed(s);
    ASSERT_FALSE(left.empty());
    const int target = left.front();
    float tx = 0, ty = 0;
    ASSERT_TRUE(harness::ReachablePoint(s, target, tx, ty));
    harness::ClickAt(s, tx, ty);
    EXPECT_TRUE(s.RunUntil([target] { return harness::ObjectFound(target); }, 300))
        << "the object under the tip was not found";
  }
}

// The crosshair in the other picture grows about the point it marks, as the cursor does.
TEST(LargerPointer, TheSecondPicturesCrosshairGrowsAboutItsMark) {
  GameSession s;
  ASSERT_TRUE(harness::StartAtLevel(s, kVerticalSpotLevel)) << s.ExitMessage();
  const float x = 200, y = 300;
  float markX = 0, markY = 0;
  s.OnGameThread([&] {
    SpotDiffListType::SecondCursorAt(int(x), int(y), markX, markY);
    markX += 30;
    markY += 30;
  });
  Drawn normal;
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.name);
    SetPointer(s, c.size);
    formats::RgbaImage at, away;
    TwoFrames(s, x, y, x, y + 250, at, away);
    const Drawn d = Difference(at, away, int(markX) - 80, int(markY) - 80, 160, 160);
    ASSERT_TRUE(d.Any()) << "no crosshair drawn";
    if (c.size == PointerSize::Normal) normal = d;
    EXPECT_NEAR(d.Width(), normal.Width() * c.scale, 2);
    EXPECT_NEAR(d.Height(), normal.Height() * c.scale, 2);
    EXPECT_NEAR((d.left + d.right) / 2.0, (normal.left + normal.right) / 2.0, 1.5);
    EXPECT_NEAR((d.top + d.bottom) / 2.0, (normal.top + normal.bottom) / 2.0, 1.5);
  }
}
