// Checks the generated interface art: every file decodes at the size the game draws it with,
// and the pixels the game relies on (clear scene areas, solid panels, the click probe) are right.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/GamePath.h"
#include "formats/ImageFile.h"

namespace {

using formats::RgbaImage;

int Alpha(const RgbaImage& px, int x, int y) {
  return px.At(x, y)[3];
}

// Brightness as it adds over black: the colour's luma weighted by its alpha.
double Luma(const RgbaImage& px, int x, int y) {
  const uint8_t* p = px.At(x, y);
  return (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) * p[3] / 255.0;
}

// A picture of the generated game decoded as the game does; empty (not Whole) when the file is
// missing or does not decode.
RgbaImage Load(const std::string& gamePath) {
  const auto disk = formats::FindGamePath(KESSA2_GAME_DIR, gamePath);
  return disk ? formats::LoadImageFile(*disk).value_or(RgbaImage()) : RgbaImage();
}

// Files whose size the game's layout depends on exactly.
struct SizedFile {
  const char* path;
  int width, height;
};

const SizedFile kExactSizes[] = {
    {"media\\Menus\\MainMenuBackground.jpg", 1024, 768},
    {"media\\Menus\\MainMenuFrame.png", 1024, 768},
    {"media\\Menus\\MainMenuLightning.png", 1024, 768},
    {"media\\Menus\\PausedBackground.png", 1024, 768},
    {"media\\Menus\\Darken.png", 256, 192},
    {"media\\Menus\\Loading.png", 1024, 768},
    {"media\\Menus\\Frame.png", 1024, 768},
    {"media\\Menus\\FramePuzzle.png", 1024, 768},
    {"media\\Menus\\MenuProfile.png", 1024, 768},
    {"media\\Menus\\MenuPlayerName.png", 1024, 768},
    {"media\\Menus\\MenuConfirmRemove.png", 1024, 768},
    {"media\\Menus\\MenuOptions.png", 1024, 768},
    {"media\\Menus\\MenuCredits.png", 1024, 768},
    {"media\\Menus\\SpotDiffDividerHorz.png", 1024, 14},
    {"media\\Menus\\SpotDiffDividerVert.png", 22, 635},
    // The gauge fill must travel exactly from y 760 (empty) to y 724 (full): height - 5 = 36.
    {"media\\Menus\\HintWindowSlider.png", 176, 41},
    {"media\\Menus\\HintWindowMask.png", 176, 47},
    {"media\\Menus\\HintWindowFX.png", 176, 60},
};

// Files whose size may vary; they must decode and stay within sensible bounds.
struct LooseFile {
  const char* path;
  int minW, maxW, minH, maxH;
};

const LooseFile kLooseSizes[] = {
    {"media\\Menus\\Items.png", 100, 160, 20, 60},
    {"media\\Menus\\Tools.png", 100, 160, 20, 60},
    {"media\\Menus\\Puzzle.png", 100, 160, 20, 60},
    {"media\\Menus\\ClueBook.png", 32, 70, 32, 60},
    {"media\\Menus\\BearsFoundBackground.png", 80, 190, 30, 63},
    {"media\\Menus\\MenuProfilePlayerGlow.png", 700, 760, 20, 40},
    {"media\\Menus\\ListArrow.png", 6, 30, 6, 30},
    {"media\\Menus\\SwapNumbersInputArea.png", 40, 90, 18, 40},
    {"media\\Menus\\HelpMessageArrow.png", 30, 90, 50, 120},
    {"media\\Menus\\CurlyLeft.png", 30, 90, 15, 45},
    {"media\\Menus\\CurlyRight.png", 30, 90, 15, 45},
    {"media\\Menus\\CheckMark.png", 16, 48, 16, 48},
    {"media\\MousePointer.png", 20, 64, 20, 64},
    {"media\\MousePointerTip.png", 1, 16, 1, 16},
    {"media\\SpotDiffMouse2.png", 40, 80, 40, 80},
    {"media\\Mist.png", 128, 512, 48, 192},
    {"media\\WyndlemarLogo.png", 300, 1024, 150, 768},
    {"media\\WyndlemarLogoFlash.png", 300, 1024, 150, 768},
    {"media\\PlayerAreaBottomTools.png", 1024, 1024, 100, 140},
    {"media\\FX\\AlertMessageFX.png", 500, 1024, 30, 100},
    {"Logos\\Lanternfall.png", 200, 1024, 100, 768},
};

TEST(ContentArt, FilesWithFixedSizesDecodeAtThatSize) {
  for (const auto& f : kExactSizes) {
    SCOPED_TRACE(f.path);
    RgbaImage px = Load(f.path);
    ASSERT_TRUE(px.Whole()) << "missing or undecodable";
    EXPECT_EQ(px.width, f.width);
    EXPECT_EQ(px.height, f.height);
  }
}

TEST(ContentArt, OtherFilesDecodeWithinTheirBounds) {
  for (const auto& f : kLooseSizes) {
    SCOPED_TRACE(f.path);
    RgbaImage px = Load(f.path);
    ASSERT_TRUE(px.Whole()) << "missing or undecodable";
    EXPECT_GE(px.width, f.minW);
    EXPECT_LE(px.width, f.maxW);
    EXPECT_GE(px.height, f.minH);
    EXPECT_LE(px.height, f.maxH);
  }
}

// A button and its glow are swapped in place, so they must match in size; the glow must be
// visibly brighter.
TEST(ContentArt, ButtonGlowVersionsMatchAndAreBrighter) {
  const char* names[] = {"CloseButton", "Button", "ArrowLeft", "ArrowRight", "Slider", "CheckBox"};
  for (const char* n : names) {
    SCOPED_TRACE(n);
    RgbaImage normal = Load(std::string("media\\Menus\\") + n + ".png");
    RgbaImage glow = Load(std::string("media\\Menus\\") + n + "Glow.png");
    ASSERT_TRUE(normal.Whole() && glow.Whole());
    ASSERT_EQ(normal.width, glow.width);
    ASSERT_EQ(normal.height, glow.height);
    double a = 0, b = 0;
    for (int y = 0; y < normal.height; ++y)
      for (int x = 0; x < normal.width; ++x) {
        a += Luma(normal, x, y);
        b += Luma(glow, x, y);
      }
    EXPECT_GT(b, a * 1.1);
  }
}

// Effect strips are cut into equal cells by the loader: the cell count must be exactly the
// effect's frame count, and no frame the player sees may be blank.
struct Strip {
  const char* path;
  int cellW, cellH, frames;
  bool loops;
};

const Strip kStrips[] = {
    {"media\\FX\\ItemFoundFX.png", 64, 64, 32, false},
    {"media\\FX\\ItemAtLocketFX.png", 64, 64, 64, false},
    {"media\\FX\\HintSceneFX.png", 32, 32, 64, true},
    {"media\\FX\\ToolDroppedFX.png", 32, 32, 64, false},
    {"media\\FX\\ToolMouseOverFX.png", 32, 32, 64, false},
    {"media\\FX\\TitleSmoke.png", 64, 48, 64, true},
    {"media\\FX\\BestTimeBurstFX.png", 128, 128, 96, false},
};

double CellLight(const RgbaImage& px, const Strip& s, int frame) {
  int cols = px.width / s.cellW;
  int ox = (frame % cols) * s.cellW, oy = (frame / cols) * s.cellH;
  double sum = 0;
  for (int y = 0; y < s.cellH; ++y)
    for (int x = 0; x < s.cellW; ++x) sum += Luma(px, ox + x, oy + y);
  return sum;
}

double CellDifference(const RgbaImage& px, const Strip& s, int a, int b) {
  int cols = px.width / s.cellW;
  double sum = 0;
  for (int y = 0; y < s.cellH; ++y)
    for (int x = 0; x < s.cellW; ++x) {
      int ax = (a % cols) * s.cellW + x, ay = (a / cols) * s.cellH + y;
      int bx = (b % cols) * s.cellW + x, by = (b / cols) * s.cellH + y;
      sum += std::fabs(Luma(px, ax, ay) - Luma(px, bx, by));
    }
  return sum;
}

TEST(ContentArt, EffectStripsHoldExactlyTheirFramesAndShowLight) {
  for (const auto& s : kStrips) {
    SCOPED_TRACE(s.path);
    RgbaImage px = Load(s.path);
    ASSERT_TRUE(px.Whole());
    ASSERT_EQ(px.width % s.cellW, 0);
    ASSERT_EQ(px.height % s.cellH, 0);
    EXPECT_EQ((px.width / s.cellW) * (px.height / s.cellH), s.frames);
    // An effect may fade out at its end, but it must show from its first frame on.
    for (int f = 0; f < s.frames * 4 / 5; ++f)
      EXPECT_GT(CellLight(px, s, f), 20.0) << "frame " << f;
    if (s.loops) {
      // Wrapping from the last frame to the first is no bigger a jump than a normal step.
      double wrap = CellDifference(px, s, s.frames - 1, 0);
      double step = CellDifference(px, s, 0, 1);
      EXPECT_LE(wrap, step * 2.5 + 50.0);
    }
  }
}

// The pointer's tip is its top-left pixel, and the probe under it is a few solid pixels there.
TEST(ContentArt, CursorTipIsTheTopLeftPixel) {
  RgbaImage pointer = Load("media\\MousePointer.png");
  RgbaImage tip = Load("media\\MousePointerTip.png");
  ASSERT_TRUE(pointer.Whole() && tip.Whole());
  EXPECT_GE(Alpha(pointer, 0, 0), 128);
  EXPECT_GE(Alpha(tip, 0, 0), 128);
  int solid = 0;
  for (int y = 0; y < tip.height; ++y)
    for (int x = 0; x < tip.width; ++x)
      if (Alpha(tip, x, y) >= 128) {
        ++solid;
        EXPECT_LT(x, 4);
        EXPECT_LT(y, 4);
      }
  EXPECT_LE(solid, 16);
}

// Overlays over a picture: clear where the picture shows, solid where text is drawn on them.
struct AlphaProbe {
  const char* path;
  int x, y;
  int minAlpha, maxAlpha;
};

const AlphaProbe kProbes[] = {
    // The play frame: clear over the scene, solid in the top bar and the bottom panel.
    {"media\\Menus\\Frame.png", 512, 300, 0, 0},
    {"media\\Menus\\Frame.png", 100, 100, 0, 0},
    {"media\\Menus\\Frame.png", 900, 600, 0, 0},
    {"media\\Menus\\Frame.png", 512, 12, 255, 255},
    {"media\\Menus\\Frame.png", 150, 660, 255, 255},
    {"media\\Menus\\Frame.png", 512, 700, 255, 255},
    {"media\\Menus\\Frame.png", 900, 745, 255, 255},
    {"media\\Menus\\FramePuzzle.png", 512, 300, 0, 0},
    {"media\\Menus\\FramePuzzle.png", 300, 690, 255, 255},
    // The main menu frame: clear sky, solid plaques behind the entries and welcome lines.
    {"media\\Menus\\MainMenuFrame.png", 620, 300, 0, 0},
    {"media\\Menus\\MainMenuFrame.png", 200, 450, 255, 255},
    {"media\\Menus\\MainMenuFrame.png", 670, 670, 255, 255},
    // The pause overlay dims, its plaque is solid.
    {"media\\Menus\\PausedBackground.png", 100, 600, 40, 230},
    {"media\\Menus\\PausedBackground.png", 512, 320, 255, 255},
    {"media\\Menus\\Darken.png", 128, 96, 80, 100},
    {"media\\Menus\\Loading.png", 5, 5, 255, 255},
    // Panels: clear outside, solid inside.
    {"media\\Menus\\MenuProfile.png", 40, 40, 0, 0},
    {"media\\Menus\\MenuProfile.png", 500, 380, 255, 255},
    {"media\\Menus\\MenuOptions.png", 40, 700, 0, 0},
    {"media\\Menus\\MenuOptions.png", 500, 480, 255, 255},
    {"media\\Menus\\MenuCredits.png", 980, 400, 0, 0},
    {"media\\Menus\\MenuCredits.png", 360, 400, 255, 255},
    {"media\\Menus\\MenuPlayerName.png", 100, 100, 0, 0},
    {"media\\Menus\\MenuPlayerName.png", 510, 300, 255, 255},
    {"media\\Menus\\MenuConfirmRemove.png", 900, 600, 0, 0},
    {"media\\Menus\\MenuConfirmRemove.png", 510, 400, 255, 255},
    // The hint gauge: the bezel is solid and its window is clear so the fill shows.
    {"media\\Menus\\HintWindowMask.png", 88, 23, 0, 0},
    {"media\\Menus\\HintWindowMask.png", 88, 1, 200, 255},
    {"media\\Menus\\HintWindowSlider.png", 88, 20, 255, 255},
};

TEST(ContentArt, OverlaysAreClearOverPicturesAndSolidUnderText) {
  for (const auto& p : kProbes) {
    SCOPED_TRACE(std::string(p.path) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
    RgbaImage px = Load(p.path);
    ASSERT_TRUE(px.Whole());
    ASSERT_LT(p.x, px.width);
    ASSERT_LT(p.y, px.height);
    EXPECT_GE(Alpha(px, p.x, p.y), p.minAlpha);
    EXPECT_LE(Alpha(px, p.x, p.y), p.maxAlpha);
  }
}

// The mist is drawn as two copies side by side: its right edge must run on into its left.
TEST(ContentArt, MistTilesWithoutASeam) {
  RgbaImage px = Load("media\\Mist.png");
  ASSERT_TRUE(px.Whole());
  auto columnDiff = [&](int a, int b) {
    double sum = 0;
    for (int y = 0; y < px.height; ++y)
      for (int c = 0; c < 4; ++c) sum += std::abs(px.At(a, y)[c] - px.At(b, y)[c]);
    return sum / px.height;
  };
  double seam = columnDiff(px.width - 1, 0);
  double inside = (columnDiff(0, 1) + columnDiff(px.width / 2, px.width / 2 + 1)) / 2;
  EXPECT_LE(seam, inside * 2.5 + 2.0);
  // Translucent cloud, not a solid sheet.
  double alpha = 0;
  for (int y = 0; y < px.height; ++y)
    for (int x = 0; x < px.width; ++x) alpha += Alpha(px, x, y);
  alpha /= px.width * px.height;
  EXPECT_GT(alpha, 60);
  EXPECT_LT(alpha, 245);
}

// The tutorial arrow is drawn pointing down so that the game's rotations aim it: its widest
// part (the head) is in the lower half and its lowest solid pixel is near the middle.
TEST(ContentArt, HelpArrowPointsDown) {
  RgbaImage px = Load("media\\Menus\\HelpMessageArrow.png");
  ASSERT_TRUE(px.Whole());
  int widestRow = 0, widest = 0, lowestY = -1, lowestX = 0;
  for (int y = 0; y < px.height; ++y) {
    int count = 0;
    for (int x = 0; x < px.width; ++x)
      if (Alpha(px, x, y) >= 128) {
        ++count;
        lowestY = y;
        lowestX = x;
      }
    if (count > widest) {
      widest = count;
      widestRow = y;
    }
  }
  EXPECT_GT(widestRow, px.height / 2);
  EXPECT_GT(lowestY, px.height * 3 / 4);
  EXPECT_NEAR(lowestX, px.width / 2, px.width / 6);
}

// Additive images must be dark where they add nothing: the lightning is mostly dark, with a
// bright bolt somewhere.
TEST(ContentArt, LightningIsABrightBoltOnDark) {
  RgbaImage px = Load("media\\Menus\\MainMenuLightning.png");
  ASSERT_TRUE(px.Whole());
  int dark = 0, bright = 0;
  for (int y = 0; y < px.height; y += 2)
    for (int x = 0; x < px.width; x += 2) {
      double l = Luma(px, x, y);
      if (l < 40) ++dark;
      if (l > 230) ++bright;
    }
  int total = (px.width / 2) * (px.height / 2);
  EXPECT_GT(dark, total / 2);
  EXPECT_GT(bright, 50);
}

}  // namespace
