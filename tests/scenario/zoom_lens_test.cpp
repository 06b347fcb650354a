// The zoom lens over the scenes of play: what it shows, what it leaves alone, the clicks through
// it, the right button of the torn picture, and its key on the controls screen and in the Controls
// file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/base/Comfort.h"
#include "app/base/Controls.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "app/base/ZoomLens.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "harness/ScenePoints.h"
#include "headless/TestInput.h"
#include "platform/Input.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"
#include "ui/ControlsScreen.h"

namespace {

using harness::GameSession;

constexpr int kLateHiddenLevel = 40;  // a hidden-object scene with small finds
constexpr int kPuzzleLevel = 39;
constexpr const char* kControlsFile = "data/Kessa Drevlin 2/Controls";

int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

bool Near(const formats::RgbaImage& a, int ax, int ay, const formats::RgbaImage& b, int bx, int by,
          int tolerance) {
  const uint8_t* p = &a.rgba[(size_t(ay) * a.width + ax) * 4];
  const uint8_t* q = &b.rgba[(size_t(by) * b.width + bx) * 4];
  for (int c = 0; c < 3; ++c)
    if (std::abs(p[c] - q[c]) > tolerance) return false;
  return true;
}

bool Inside(const formats::RgbaImage& im, int x, int y) {
  return x >= 0 && y >= 0 && x < im.width && y < im.height;
}

// How a frame with the lens up at (x, y) compares with the frame without it.
struct LensCheck {
  int magnified = 0, magnifiedWrong = 0;  // inside the glass, against the frame's pixel
  int outside = 0, outsideChanged = 0;    // beyond the ring
};

LensCheck CompareLens(const formats::RgbaImage& lens, const formats::RgbaImage& plain, int x, int y,
                      int zoom, int cursorW, int cursorH) {
  LensCheck c;
  const float glass = ZoomLens::kRadius - 2, ring = ZoomLens::kRadius + ZoomLens::kRing + 2;
  for (int py = 0; py < lens.height; ++py)
    for (int px = 0; px < lens.width; ++px) {
      const int dx = px - x, dy = py - y;
      const float d = std::hypot(float(dx), float(dy));
      if (d > ring) {
        ++c.outside;
        if (!Near(lens, px, py, plain, px, py, 0)) ++c.outsideChanged;
        continue;
      }
      if (d > glass) continue;
      // The cursor is drawn over the glass in one frame and over the scene in the other.
      if (dx >= -2 && dy >= -2 && dx <= zoom * cursorW + 2 && dy <= zoom * cursorH + 2) continue;
      const int sx = x + FloorDiv(dx, zoom), sy = y + FloorDiv(dy, zoom);
      if (!Inside(plain, sx, sy)) continue;
      ++c.magnified;
      if (!Near(lens, px, py, plain, sx, sy, 12)) ++c.magnifiedWrong;
    }
  return c;
}

// The share of the pixels where a lens at (x, y) would be, ring and all, that differ between two
// frames.
double DiscDifference(const formats::RgbaImage& a, const formats::RgbaImage& b, int x, int y) {
  const int r = int(ZoomLens::kRadius + ZoomLens::kRing);
  int all = 0, differ = 0;
  for (int py = y - r; py <= y + r; ++py)
    for (int px = x - r; px <= x + r; ++px) {
      if (!Inside(a, px, py) || std::hypot(float(px - x), float(py - y)) > float(r)) continue;
      ++all;
      if (!Near(a, px, py, b, px, py, 8)) ++differ;
    }
  return all ? double(differ) / all : 0;
}

bool LensShown(GameSession& s) {
  bool shown = false;
  s.OnGameThread([&] { shown = ZoomLens::Shown(); });
  return shown;
}

void CursorSize(GameSession& s, int& w, int& h) {
  s.OnGameThread([&] {
    w = Mouse.Image ? Mouse.Image->Width() : 0;
    h = Mouse.Image ? Mouse.Image->Height() : 0;
  });
}

// Screen shots for the documentation, only when KESSA2_COMFORT_SHOTS names a folder.
void Shot(const formats::RgbaImage& frame, const std::string& name) {
  const char* dir = std::getenv("KESSA2_COMFORT_SHOTS");
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  formats::SavePng(frame, std::string(dir) + "/" + name + ".png", 6);
}

enum class Holder { Key, RightButton };

void Hold(Holder h, bool down) {
  if (h == Holder::Key)
    headless::PushKey(plat::KEY_Z, down);
  else
    headless::PushMouseButton(2, down);
}

}  // namespace

// Held by its key or by the right button, the glass shows each pixel of the scene under the pointer
// `zoom` times as far out from it, leaves every pixel beyond its ring as it was, and goes when let
// go.
TEST(ZoomLens, MagnifiesWhatTheFrameDrewUnderThePointerAndGoesWhenLetGo) {
  GameSession s;
  ASSERT_TRUE(harness::StartAtLevel(s, kLateHiddenLevel)) << s.ExitMessage();
  int cursorW = 0, cursorH = 0;
  CursorSize(s, cursorW, cursorH);
  const struct {
    int zoom;
    Holder holder;
    float x, y;
    const char* name;
  } cases[] = {
      {2, Holder::Key, 300, 250, "twice, by the key"},
      {3, Holder::Key, 585, 555, "three times, by the key"},
      {2, Holder::RightButton, 560, 480, "twice, by the right button"},
      {3, Holder::RightButton, 60, 60, "three times, by the right button, near a corner"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.OnGameThread([&] { Comfort.LensZoom = c.zoom; });
    s.MoveTo(c.x, c.y);
    s.RunFrames(3);
    const formats::RgbaImage plain = s.Capture();
    ASSERT_EQ(plain.width, 1024) << "the session's surface is the virtual screen";
    EXPECT_FALSE(LensShown(s));
    Hold(c.holder, true);
    s.RunFrames(2);
    EXPECT_TRUE(LensShown(s));
    const formats::RgbaImage lens = s.Capture();
    if (c.zoom == 3 && c.holder == Holder::Key) Shot(lens, "zoom-lens-late-scene");
    const LensCheck check = CompareLens(lens, plain, int(c.x), int(c.y), c.zoom, cursorW, cursorH);
    EXPECT_GT(check.magnified, 3000);
    EXPECT_LE(check.magnifiedWrong, check.magnified / 100)
        << check.magnifiedWrong << " of " << check.magnified << " pixels are not the scene's";
    EXPECT_GT(check.outside, 600000);
    EXPECT_EQ(check.outsideChanged, 0) << "the lens drew beyond its ring";
    // The glass shows something the plain frame does not have there.
    const LensCheck same = CompareLens(lens, plain, int(c.x), int(c.y), 1, cursorW, cursorH);
    EXPECT_GT(same.magnifiedWrong, same.magnified / 10) << "the glass does not magnify";
    Hold(c.holder, false);
    s.RunFrames(2);
    EXPECT_FALSE(LensShown(s));
    std::string why;
    EXPECT_TRUE(harness::SimilarImages(s.Capture(), plain, 0, 0, &why)) << why;
  }
}

// The lens changes no hit test: a click with the glass up finds the object under the pointer.
TEST(ZoomLens, AClickWithTheLensUpFindsTheObjectUnderThePointer) {
  GameSession s;
  ASSERT_TRUE(harness::StartAtLevel(s, kLateHiddenLevel)) << s.ExitMessage();
  for (const int zoom : {2, 3}) {
    SCOPED_TRACE(zoom);
    s.OnGameThread([&] { Comfort.LensZoom = zoom; });
    const std::vector<int> left = harness::UnfoundListed(s);
    ASSERT_FALSE(left.empty());
    const int target = left.back();
    float x = 0, y = 0;
    ASSERT_TRUE(harness::ReachablePoint(s, target, x, y));
    s.MoveTo(x, y);
    s.HoldKey(plat::KEY_Z, true);
    s.RunFrames(3);
    ASSERT_TRUE(LensShown(s));
    harness::ClickAt(s, x, y);
    EXPECT_TRUE(s.RunUntil([target] { return harness::ObjectFound(target); }, 300));
    s.HoldKey(plat::KEY_Z, false);
  }
}

// The torn picture turns pieces with the right button, so there it shows no lens; the lens's key
// still does.
TEST(ZoomLens, InTheTornPictureTheRightButtonTurnsAPieceAndOnlyTheKeyShowsTheLens) {
  GameSession s;
  ASSERT_TRUE(harness::StartAtLevel(s, kPuzzleLevel)) << s.ExitMessage();
  int piece = -1, angle = -1;
  harness::Point at;
  s.OnGameThread([&] {
    for (int i = 0; i < TornPicture.GetPiecesCount() && piece < 0; ++i) {
      if (TornPicture.GetPlaced(i)) continue;
      if (const auto p = harness::PiecePoint(i)) {
        piece = i;
        at = *p;
        angle = TornPicture.GetAngle(i);
      }
    }
  });
  ASSERT_GE(piece, 0) << "no loose piece to turn";
  s.MoveTo(at.x, at.y);
  s.RunFrames(3);
  headless::PushMouseButton(2, true);
  ASSERT_TRUE(s.RunUntil([&] { return TornPicture.GetAngle(piece) != angle; }, 5))
      << "the right button did not turn the piece";
  s.RunFrames(2);
  EXPECT_FALSE(LensShown(s));
  const formats::RgbaImage held = s.Capture();
  headless::PushMouseButton(2, false);
  s.RunFrames(2);
  const int x = int(at.x), y = int(at.y);
  EXPECT_LT(DiscDifference(s.Capture(), held, x, y), 0.01)
      << "what the right button held up was not the frame without it";
  s.HoldKey(plat::KEY_Z, true);
  s.RunFrames(2);
  EXPECT_TRUE(LensShown(s));
  EXPECT_GT(DiscDifference(s.Capture(), held, x, y), 0.3) << "no lens drawn";
  s.HoldKey(plat::KEY_Z, false);
}

// The lens is for scenes: the menus show none however long it is held.
TEST(ZoomLens, TheMenusShowNoLens) {
  GameSession s;
  ASSERT_TRUE(harness::StartAtLevel(s, kLateHiddenLevel)) << s.ExitMessage();
  harness::ClickTextButton(s, BUTTON_MENU);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive; }, 120));
  s.MoveTo(512, 300);
  s.RunFrames(5);
  s.HoldKey(plat::KEY_Z, true);
  headless::PushMouseButton(2, true);
  s.RunFrames(5);
  EXPECT_FALSE(LensShown(s));
  headless::PushMouseButton(2, false);
  s.HoldKey(plat::KEY_Z, false);
  harness::ClickTextButton(s, BUTTON_OPTIONS);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::OPTIONS_SCREEN; }, 30));
  s.HoldKey(plat::KEY_Z, true);
  s.RunFrames(5);
  EXPECT_FALSE(LensShown(s));
  s.HoldKey(plat::KEY_Z, false);
}

namespace {

// The file without its lens line, as a game from before the lens wrote it.
std::string WithoutLens(const std::string& file) {
  std::string out;
  size_t from = 0;
  while (from < file.size()) {
    size_t end = file.find('\n', from);
    end = end == std::string::npos ? file.size() : end + 1;
    const std::string line = file.substr(from, end - from);
    if (line.rfind("Lens|", 0) != 0) out += line;
    from = end;
  }
  return out;
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  const size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

}  // namespace

// The lens has a row on the controls screen, below the others and above the screen's buttons; a key
// chosen there holds the lens up in play from the next start on. A Controls file from before the
// lens gives it its default key and button, but not one the player gave another action.
TEST(ZoomLensKey, IsChosenOnTheControlsScreenAndAnOlderControlsFileKeepsItsDefault) {
  constexpr int kDefaultsButtonTop = 572;
  for (int row = 0; row < CONTROL_ACTION_COUNT; ++row)
    for (int column = 0; column < 2; ++column) {
      const ControlsCell c = ControlsScreenCell(row, column);
      const int nextTop = row + 1 < CONTROL_ACTION_COUNT ? ControlsScreenCell(row + 1, column).Y
                                                         : kDefaultsButtonTop;
      EXPECT_LT(c.Y + c.Height, nextTop) << "row " << row << " runs into what is below it";
    }

  std::string written;
  {
    GameSession s;
    s.StartToMenu();
    s.Type("Ann\r");
    ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 300));
    ASSERT_NO_FATAL_FAILURE(harness::OpenControlsScreen(s));
    const ControlsCell c = ControlsScreenCell(static_cast<int>(ControlAction::Lens), 0);
    harness::ClickAt(s, float(c.X + c.Width / 2), float(c.Y + c.Height / 2));
    s.PressKey(plat::KEY_G);
    s.RunFrames(3);
    EXPECT_EQ(Controls.Of(ControlAction::Lens).Key, plat::KEY_G);
    ASSERT_NO_FATAL_FAILURE(harness::LeaveControlsScreenAndQuit(s));
    written = s.Game().ReadFile(kControlsFile);
  }
  ASSERT_NE(written.find("Lens|10|7"), std::string::npos) << written;
  {
    // The chosen key holds the lens up in play.
    GameSession s;
    s.Game().WriteFile(kControlsFile, written);
    ASSERT_TRUE(harness::StartAtLevel(s, kLateHiddenLevel)) << s.ExitMessage();
    s.HoldKey(plat::KEY_G, true);
    s.RunFrames(2);
    EXPECT_TRUE(LensShown(s));
    s.HoldKey(plat::KEY_G, false);
    s.HoldKey(plat::KEY_Z, true);
    s.RunFrames(2);
    EXPECT_FALSE(LensShown(s)) << "the old key still holds the lens";
    s.HoldKey(plat::KEY_Z, false);
  }
  const std::string older = WithoutLens(written);
  ASSERT_EQ(older.find("Lens|"), std::string::npos);
  const struct {
    std::string file;
    int key, button, hintKey, hintButton;
    const char* name;
  } files[] = {
      {older, plat::KEY_Z, plat::PAD_LEFT_STICK, plat::KEY_N, plat::PAD_X, "as it was written"},
      {Replaced(older, "Hint|17|2", "Hint|29|7"), 0, -1, plat::KEY_Z, plat::PAD_LEFT_STICK,
       "with the lens's key and button given to another action"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    GameSession s;
    s.Game().WriteFile(kControlsFile, f.file);
    s.StartToMenu();
    s.Type("Ann\r");
    ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 300));
    EXPECT_EQ(Controls.Of(ControlAction::Lens).Key, f.key);
    EXPECT_EQ(Controls.Of(ControlAction::Lens).PadButton, f.button);
    EXPECT_EQ(Controls.Of(ControlAction::Hint).Key, f.hintKey);
    EXPECT_EQ(Controls.Of(ControlAction::Hint).PadButton, f.hintButton);
  }
}
