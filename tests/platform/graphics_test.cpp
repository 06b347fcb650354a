// Tests of headless drawing read back from the back buffer: colour, alpha, blending, projection,
// image transforms.
#include "platform/Graphics.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/EmbeddedResources.h"
#include "formats/Png.h"
#include "harness/PackedPictures.h"
#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "platform/DrawRecording.h"
#include "platform/Image.h"
#include "platform/System.h"
#include "platform/Window.h"

namespace {

using kessa2test::PlatformFixture;

struct Rgb {
  int r, g, b;
};

::testing::AssertionResult Near(const formats::RgbaImage& pm, int x, int y, Rgb want, int tol = 3) {
  if (x < 0 || y < 0 || x >= pm.width || y >= pm.height)
    return ::testing::AssertionFailure() << "(" << x << "," << y << ") is off the surface";
  const uint8_t* p = pm.At(x, y);
  if (std::abs(p[0] - want.r) <= tol && std::abs(p[1] - want.g) <= tol &&
      std::abs(p[2] - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << x << "," << y << ") is " << int(p[0]) << "," << int(p[1]) << "," << int(p[2])
         << ", expected " << want.r << "," << want.g << "," << want.b;
}

using GraphicsTest = PlatformFixture;

TEST_F(GraphicsTest, ClsAndRectsWithColourAlphaAndBlendModes) {
  EXPECT_EQ(plat::SurfaceWidth(), kWidth);
  EXPECT_EQ(plat::SurfaceHeight(), kHeight);
  plat::SetClsColor(100, 50, 20);
  plat::Cls();
  plat::SetColor(200, 100, 0);
  plat::DrawRect(10, 10, 20, 20);  // opaque, alpha blending
  plat::SetAlpha(0.5f);
  plat::DrawRect(40, 10, 20, 20);  // half over the clear colour
  plat::SetBlend(plat::LIGHTBLEND);
  plat::SetColor(100, 100, 100);
  plat::DrawRect(70, 10, 20, 20);  // adds half of 100
  plat::SetAlpha(1);
  plat::SetBlend(plat::SHADEBLEND);
  plat::SetColor(128, 255, 0);
  plat::DrawRect(100, 10, 20, 20);  // multiplies
  plat::SetBlend(plat::SOLIDBLEND);
  plat::SetAlpha(0.25f);
  plat::SetColor(1, 2, 3);
  plat::DrawRect(130, 10, 20, 20);  // replaces, whatever the alpha

  formats::RgbaImage pm = plat::GrabPixels();
  ASSERT_EQ(pm.width, kWidth);
  EXPECT_TRUE(Near(pm, 5, 5, {100, 50, 20}));
  EXPECT_TRUE(Near(pm, 20, 20, {200, 100, 0}));
  EXPECT_TRUE(Near(pm, 10, 10, {200, 100, 0}));
  EXPECT_TRUE(Near(pm, 29, 29, {200, 100, 0}));
  EXPECT_TRUE(Near(pm, 30, 20, {100, 50, 20}));  // the rect ends before x = 30
  EXPECT_TRUE(Near(pm, 50, 20, {150, 75, 10}));
  // Blended shapes are drawn in pieces: no seam may be painted twice or left out.
  int uneven = 0;
  for (int y = 10; y < 30; ++y)
    for (int x = 40; x < 60; ++x) {
      if (!Near(pm, x, y, {150, 75, 10})) ++uneven;
      if (!Near(pm, x + 30, y, {150, 100, 70})) ++uneven;
    }
  EXPECT_EQ(uneven, 0);
  EXPECT_TRUE(Near(pm, 80, 20, {150, 100, 70}));
  EXPECT_TRUE(Near(pm, 110, 20, {50, 50, 0}));
  EXPECT_TRUE(Near(pm, 140, 20, {1, 2, 3}));
  EXPECT_EQ(pm.At(140, 20)[3], 255);
}

TEST_F(GraphicsTest, ProjectionOriginHandleAndViewportPlaceDrawing) {
  plat::SetClsColor(0, 0, 0);
  plat::Cls();
  // Half the surface's size in projection units: everything lands at twice the size.
  plat::SetProjection(kWidth / 2.0f, kHeight / 2.0f);
  plat::SetColor(255, 255, 255);
  plat::DrawRect(10, 10, 20, 10);  // surface 20..60 x 20..40
  plat::SetOrigin(100, 0);
  plat::SetHandle(5, 5);
  plat::SetColor(0, 255, 0);
  plat::DrawRect(10, 50, 10, 10);  // projection 105..115 x 45..55: surface 210..230 x 90..110
  plat::SetOrigin(0, 0);
  plat::SetHandle(0, 0);
  plat::SetProjection(kWidth, kHeight);
  plat::SetViewport(0, 150, 50, 50);
  plat::SetColor(255, 0, 0);
  plat::DrawRect(0, 0, kWidth, kHeight);  // only the viewport is painted
  int vx, vy, vw, vh;
  plat::GetViewport(vx, vy, vw, vh);
  EXPECT_EQ(vy, 150);
  EXPECT_EQ(vw, 50);
  plat::SetViewport(0, 0, kWidth, kHeight);

  formats::RgbaImage pm = plat::GrabPixels();
  EXPECT_TRUE(Near(pm, 21, 21, {255, 255, 255}));
  EXPECT_TRUE(Near(pm, 58, 38, {255, 255, 255}));
  EXPECT_TRUE(Near(pm, 62, 30, {0, 0, 0}));
  EXPECT_TRUE(Near(pm, 40, 42, {0, 0, 0}));
  EXPECT_TRUE(Near(pm, 212, 92, {0, 255, 0}));
  EXPECT_TRUE(Near(pm, 228, 108, {0, 255, 0}));
  EXPECT_TRUE(Near(pm, 205, 100, {0, 0, 0}));
  EXPECT_TRUE(Near(pm, 25, 175, {255, 0, 0}));
  EXPECT_TRUE(Near(pm, 60, 175, {0, 0, 0}));
  EXPECT_TRUE(Near(pm, 25, 140, {0, 0, 0}));
}

// A 4 x 2 image: left half red, right half blue, top-left pixel white.
plat::ImagePtr Marker() {
  formats::RgbaImage pm;
  pm.width = 4;
  pm.height = 2;
  pm.rgba.resize(32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      uint8_t* p = pm.At(x, y);
      p[0] = x < 2 ? 255 : 0;
      p[1] = 0;
      p[2] = x < 2 ? 0 : 255;
      p[3] = 255;
    }
  uint8_t* tl = pm.At(0, 0);
  tl[1] = tl[2] = 255;
  return plat::CreateImageFromPixels(pm, 0);
}

TEST_F(GraphicsTest, ImagesLandScaledRotatedAndMirroredAboutTheirHandle) {
  plat::ImagePtr img = Marker();
  ASSERT_TRUE(img);
  const Rgb white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};
  struct Case {
    const char* what;
    float sx, sy, rot;
    struct Probe {
      int x, y;
      Rgb colour;
    } probes[4];
  } cases[] = {
      // Handle (2, 1) at (100, 100); scale 10: x 80..120, y 90..110.
      {"scaled", 10, 10, 0, {{82, 92, white}, {95, 105, red}, {115, 95, blue}, {125, 100, black}}},
      {"mirrored",
       -10,
       10,
       0,
       {{118, 92, white}, {105, 105, red}, {85, 95, blue}, {75, 100, black}}},
      // Turned 90 degrees clockwise: the image's top edge is on the right, x 90..110, y 80..120.
      {"turned", 10, 10, 90, {{108, 82, white}, {95, 95, red}, {95, 115, blue}, {100, 125, black}}},
      {"flipped",
       10,
       -10,
       0,
       {{82, 108, white}, {95, 95, red}, {115, 105, blue}, {100, 85, black}}},
  };
  for (const Case& c : cases) {
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    img->SetHandle(2, 1);
    plat::SetScale(c.sx, c.sy);
    plat::SetRotation(c.rot);
    plat::DrawImage(img, 100, 100);
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    formats::RgbaImage pm = plat::GrabPixels();
    for (const auto& p : c.probes) EXPECT_TRUE(Near(pm, p.x, p.y, p.colour)) << c.what;
  }
}

// Pictures scaled to a fractional size and laid edge to edge (a text's glyphs on a full screen,
// tiles) meet without a seam: no column or row of the background shows between them.
TEST_F(GraphicsTest, ScaledPicturesLaidEdgeToEdgeMeetWithoutASeam) {
  formats::RgbaImage pm;
  pm.width = pm.height = 10;
  pm.rgba.assign(400, 255);
  pm.At(0, 0)[0] = 200;  // two colours, so that it is drawn as a picture, not as a filled rectangle
  for (int flags : {0, int(plat::FILTEREDIMAGE)}) {
    plat::ImagePtr tile = plat::CreateImageFromPixels(pm, flags);
    ASSERT_TRUE(tile);
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    plat::SetScale(1.25f, 1.3f);
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 3; ++j) plat::DrawImage(tile, 10.3f + 12.5f * i, 20.6f + 13.0f * j);
    plat::SetScale(1, 1);
    const formats::RgbaImage shot = plat::GrabPixels();
    for (int y = 23; y < 55; ++y)
      for (int x = 12; x < 108; ++x)
        ASSERT_GT(shot.At(x, y)[1], 100) << "a seam at (" << x << "," << y << "), flags " << flags;
  }
}

// A veil (a picture of one colour) large enough to be blended on the CPU darkens every shade
// exactly as SDL's own fill does a small one, and stays inside the viewport.
TEST_F(GraphicsTest, ALargeVeilBlendsAsSdlsOwnFillAndKeepsToTheViewport) {
  formats::RgbaImage ramp;
  ramp.width = 256;
  ramp.height = 8;
  ramp.rgba.resize(256 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 256; ++x) {
      uint8_t* p = ramp.At(x, y);
      p[0] = uint8_t(x);
      p[1] = uint8_t(255 - x);
      p[2] = uint8_t(x * 37 + y * 11);
      p[3] = 255;
    }
  plat::ImagePtr background = plat::CreateImageFromPixels(ramp, 0);
  struct Veil {
    uint8_t r, g, b, a;
  } veils[] = {{0, 0, 0, 89}, {255, 128, 7, 200}, {255, 255, 255, 1}, {10, 20, 30, 254}};
  for (const Veil& v : veils) {
    formats::RgbaImage one;
    one.width = one.height = 4;
    one.rgba.resize(64);
    for (int i = 0; i < 16; ++i) {
      one.rgba[i * 4] = v.r;
      one.rgba[i * 4 + 1] = v.g;
      one.rgba[i * 4 + 2] = v.b;
      one.rgba[i * 4 + 3] = v.a;
    }
    plat::ImagePtr veil = plat::CreateImageFromPixels(one, 0);
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    plat::DrawImage(background, 0, 0);
    plat::DrawImage(background, 0, 100);
    plat::SetScale(64, 2.25f);  // 256 x 9: SDL fills it
    plat::DrawImage(veil, 0, 0);
    plat::SetViewport(0, 104, 320, 136);
    plat::SetScale(64, 30);  // 256 x 120: blended on the CPU, the viewport from row 104
    plat::DrawImage(veil, 0, 100);
    plat::SetViewport(0, 0, 0, 0);
    plat::SetScale(1, 1);
    const formats::RgbaImage shot = plat::GrabPixels();
    const std::string what = "veil alpha " + std::to_string(v.a);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 256; ++x) {
        const uint8_t* small = shot.At(x, y);
        const uint8_t* large = shot.At(x, 100 + y);
        const uint8_t* plain = ramp.At(x, y);
        for (int ch = 0; ch < 3; ++ch) {
          const int want = y < 4 ? plain[ch] : small[ch];
          ASSERT_EQ(large[ch], want) << what << " at (" << x << "," << y << ") channel " << ch;
        }
      }
  }
}

// Pictures packed side by side into a sheet look and collide exactly as pictures of their own.
TEST_F(GraphicsTest, PicturesInASheetDrawAndCollideAsTheirOwn) {
  EXPECT_TRUE(kessa2test::PackedPicturesShowOnlyThemselves());

  std::vector<formats::RgbaImage> pictures = kessa2test::OneColourPictures();
  formats::RgbaImage torn(4, 4);
  torn.rgba.resize(8);
  pictures.push_back(std::move(torn));
  std::vector<plat::ImagePtr> images = plat::CreateImagesInSheets(pictures, plat::FILTEREDIMAGE);
  ASSERT_EQ(images.size(), pictures.size());
  EXPECT_FALSE(images[4]) << "a picture that is not whole";
  // Overlap reads the picture's own pixels, its hole at (1, 4) included.
  formats::RgbaImage dot(1, 1);
  dot.rgba = {255, 255, 255, 255};
  plat::ImagePtr probe = plat::CreateImageFromPixels(dot, 0);
  EXPECT_EQ(images[1]->AlphaAt(0, 1, 4), 0);
  EXPECT_EQ(images[1]->AlphaAt(0, 2, 4), 255);
  EXPECT_FALSE(plat::ImagesCollide(probe, 11, 14, 0, images[1], 10, 10, 0));
  EXPECT_TRUE(plat::ImagesCollide(probe, 12, 14, 0, images[1], 10, 10, 0));
  EXPECT_FALSE(plat::ImagesCollide(probe, 13, 14, 0, images[1], 10, 10, 0));
}

// A sheet that can make its pictures again lets its pixels go once drawn; the pictures in it then
// collide and draw as before, on a new renderer too.
TEST_F(GraphicsTest, PicturesInASheetLetGoAreMadeAgainForOverlapsAndANewRenderer) {
  int asked = 0;
  std::vector<plat::ImagePtr> images =
      plat::CreateImagesInSheets(kessa2test::OneColourPictures(), plat::FILTEREDIMAGE,
                                 [&asked](size_t i, formats::RgbaImage& pm) {
                                   ++asked;
                                   pm = kessa2test::OneColourPictures()[i];
                                   return true;
                                 });
  ASSERT_EQ(images.size(), 4u);
  auto drawsGreen = [&](const char* when) {
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    plat::DrawImage(images[1], 10, 10);  // green, 3 x 9
    const formats::RgbaImage pm = plat::GrabPixels();
    EXPECT_TRUE(Near(pm, 11, 12, Rgb{0, 255, 0})) << when;
    EXPECT_TRUE(Near(pm, 13, 12, Rgb{0, 0, 0})) << when;
  };
  drawsGreen("first drawn");
  EXPECT_EQ(asked, 0) << "nothing was needed again yet";
  formats::RgbaImage dot(1, 1);
  dot.rgba = {255, 255, 255, 255};
  plat::ImagePtr probe = plat::CreateImageFromPixels(dot, 0);
  EXPECT_EQ(images[1]->AlphaAt(0, 1, 4), 0);
  EXPECT_FALSE(plat::ImagesCollide(probe, 11, 14, 0, images[1], 10, 10, 0));
  EXPECT_TRUE(plat::ImagesCollide(probe, 12, 14, 0, images[1], 10, 10, 0));
  EXPECT_EQ(asked, 4) << "the sheet's pictures made again, once, for the overlap tests";
  TearDown();
  SetUp();
  drawsGreen("on a new renderer");
}

// Pictures of different groups never share a sheet: a group not drawn on a screen lets its sheet
// go at the change of screen while the one drawn keeps its own; packed together, the picture
// drawn keeps the other's too. A negative group's sheet is read again when first drawn. Each
// draws its own colour either way.
TEST_F(GraphicsTest, AGroupOfPicturesNotDrawnLetsItsOwnSheetGo) {
  for (const bool grouped : {true, false}) {
    SCOPED_TRACE(grouped ? "in groups" : "together");
    bool readable = true;
    std::vector<plat::ImagePtr> images = plat::CreateImagesInSheets(
        kessa2test::OneColourPictures(), plat::FILTEREDIMAGE,
        [&readable](size_t i, formats::RgbaImage& pm) {
          pm = kessa2test::OneColourPictures()[i];
          return readable;
        },
        grouped ? std::vector<int>{0, 0, 1, 1} : std::vector<int>{});
    std::vector<plat::ImagePtr> later = plat::CreateImagesInSheets(
        kessa2test::OneColourPictures(), plat::FILTEREDIMAGE,
        [&readable](size_t i, formats::RgbaImage& pm) {
          pm = kessa2test::OneColourPictures()[i];
          return readable;
        },
        grouped ? std::vector<int>{0, 0, 0, -1} : std::vector<int>{});
    ASSERT_EQ(images.size(), 4u);
    ASSERT_EQ(later.size(), 4u);
    auto drawsOf = [&](const std::vector<plat::ImagePtr>& of, size_t i, Rgb colour) {
      plat::SetClsColor(0, 0, 0);
      plat::Cls();
      plat::DrawImage(of[i], 10, 10);
      return Near(plat::GrabPixels(), 11, 11, colour, 0);
    };
    auto draws = [&](size_t i, Rgb colour) { return drawsOf(images, i, colour); };
    readable = false;
    EXPECT_EQ(bool(drawsOf(later, 3, {255, 255, 0})), !grouped) << "held from the start";
    EXPECT_TRUE(drawsOf(later, 0, {255, 0, 0})) << "held from the start";
    readable = true;
    EXPECT_TRUE(drawsOf(later, 3, {255, 255, 0})) << "read again when first drawn";
    // Red and green, then blue and yellow, each of a pair from the same sheet as the other.
    EXPECT_TRUE(draws(0, {255, 0, 0}));
    EXPECT_TRUE(draws(2, {0, 0, 255}));
    for (int i = 0; i < 5; ++i) plat::Flip();
    const unsigned screenBegan = plat::FramesShown();
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(draws(0, {255, 0, 0}));
      plat::Flip();
    }
    plat::LetUnseenPicturesGo(screenBegan);
    readable = false;
    EXPECT_TRUE(draws(1, {0, 255, 0})) << "drawn from the sheet kept";
    EXPECT_EQ(bool(draws(3, {255, 255, 0})), !grouped) << "yellow's sheet let go only when apart";
    readable = true;
    EXPECT_TRUE(draws(3, {255, 255, 0})) << "and made again the same";
  }
}

// A mostly clear picture is drawn by its visible parts, which must look as the whole.
TEST_F(GraphicsTest, AFrameDrawnByItsVisiblePartsLooksAsDrawnWhole) {
  EXPECT_TRUE(kessa2test::ClearPartsChangeNothing(2));
}

// A filtered picture magnified several times (the mist) blends between its texels' centres and
// holds their colours beyond the outer ones, at every magnification and after a smaller one.
// Between powers of two the software renderer samples the next power's copy, a small fraction of
// a texel off: a hard edge may be a few steps off there, a soft picture not visibly.
TEST_F(GraphicsTest, AMagnifiedFilteredPictureBlendsBetweenItsTexels) {
  formats::RgbaImage ramp(2, 1);
  ramp.rgba = {0, 40, 200, 255, 240, 40, 0, 255};
  plat::ImagePtr img = plat::CreateImageFromPixels(ramp, plat::FILTEREDIMAGE);
  ASSERT_TRUE(img);
  // Drawn at (x, y), mirrored or not; partly off the surface, only what is on it is drawn.
  const struct {
    float factor;
    int tolerance;
    float x, y;
    bool mirrored;
  } cases[] = {{8, 2, 10, 10, false},   {3, 16, 10, 10, false},
               {16, 2, 10, 10, false},  {5.5f, 8, 10, 10, false},
               {16, 2, -13, -5, false}, {16, 2, kWidth - 20, kHeight - 6, false},
               {16, 2, 19, 10, true}};
  for (const auto& c : cases) {
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    plat::SetScale(c.mirrored ? -c.factor : c.factor, c.factor);
    plat::DrawImage(img, c.x, c.y);
    plat::SetScale(1, 1);
    const formats::RgbaImage pm = plat::GrabPixels();
    // Texel centres half a texel in from either end of the drawn span; flat outside them.
    const float left = c.mirrored ? c.x - 2 * c.factor : c.x;
    const int row = std::clamp(int(c.y + c.factor / 2), 0, kHeight - 1);
    for (int x = std::max(0, int(left)); x < std::min(kWidth, int(left + 2 * c.factor)); ++x) {
      float u = std::clamp((x + 0.5f - left) / c.factor - 0.5f, 0.0f, 1.0f);
      if (c.mirrored) u = 1 - u;
      const Rgb want{int(240 * u + 0.5f), 40, int(200 * (1 - u) + 0.5f)};
      EXPECT_TRUE(Near(pm, x, row, want, c.tolerance))
          << "magnified " << c.factor << " at " << c.x << ", " << c.y;
    }
  }
}

// The mist lets its magnified copy go once it has cleared; at the next level it is drawn from a
// copy made again, from pixels read again from its file, and must look exactly as before.
TEST_F(GraphicsTest, AMagnifiedCopyLetGoIsMadeAgainTheSame) {
  formats::RgbaImage wisps(4, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      std::copy_n(std::array<uint8_t, 4>{uint8_t(60 * x), uint8_t(200 - 50 * y), 180,
                                         uint8_t(40 + 50 * (x + y))}
                      .data(),
                  4, wisps.At(x, y));
  kessa2test::TempDir dir;
  ASSERT_TRUE(formats::SavePng(wisps, dir / "wisps.png", 6));
  plat::ImagePtr img = plat::LoadImage(dir / "wisps.png", plat::FILTEREDIMAGE);
  ASSERT_TRUE(img);
  auto drawn = [&](float sx, float sy) {
    plat::SetClsColor(20, 30, 40);
    plat::Cls();
    plat::SetScale(sx, sy);
    plat::DrawImage(img, 7, 5);
    plat::SetScale(1, 1);
    return plat::GrabPixels();
  };
  // The larger magnification first, as the mist breathes: the copy kept is the largest asked for.
  const formats::RgbaImage tall = drawn(8, 15.2f), shorter = drawn(8, 12);
  for (int round = 0; round < 2; ++round) {
    plat::FreeMagnifiedCopy(img);
    EXPECT_EQ(drawn(8, 15.2f).rgba, tall.rgba) << "round " << round;
    EXPECT_EQ(drawn(8, 12).rgba, shorter.rgba) << "round " << round;
  }
  plat::FreeMagnifiedCopy(img);
  plat::FreeMagnifiedCopy(img);  // nothing left to let go
  plat::FreeMagnifiedCopy(nullptr);
  EXPECT_EQ(drawn(8, 15.2f).rgba, tall.rgba) << "after letting go twice";
}

// A picture read from a file lets its pixels go once its texture holds them, and reads them again
// for whatever needs them later: an overlap test, a smooth magnified copy, the alpha-tested
// texture, a new renderer. Each must see the picture as it was loaded.
TEST_F(GraphicsTest, APictureLetGoAfterItsTextureIsReadAgainWhereverItsPixelsAreNeeded) {
  // Left half opaque orange, right half clear.
  formats::RgbaImage half(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x)
      std::copy_n(std::array<uint8_t, 4>{240, 120, 0, 255}.data(), 4, half.At(x, y));
  kessa2test::TempDir dir;
  ASSERT_TRUE(formats::SavePng(half, dir / "half.png", 6));
  plat::ImagePtr img = plat::LoadImage(dir / "half.png", plat::FILTEREDIMAGE);
  ASSERT_TRUE(img);
  formats::RgbaImage dot(1, 1);
  dot.rgba = {255, 255, 255, 255};
  plat::ImagePtr probe = plat::CreateImageFromPixels(dot, 0);
  const Rgb orange{240, 120, 0}, black{0, 0, 0};

  // Drawn 8 times its size at (20, 20): orange on x 20..35, clear on 36..51.
  auto drawnRight = [&](const char* when, int blend) {
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    plat::SetBlend(blend);
    plat::SetScale(8, 8);
    plat::DrawImage(img, 20, 20);
    plat::SetScale(1, 1);
    plat::SetBlend(plat::ALPHABLEND);
    const formats::RgbaImage pm = plat::GrabPixels();
    EXPECT_TRUE(Near(pm, 24, 30, orange)) << when;
    EXPECT_TRUE(Near(pm, 46, 30, black)) << when;
  };
  drawnRight("first drawn", plat::ALPHABLEND);
  drawnRight("drawn again", plat::ALPHABLEND);
  drawnRight("alpha-tested", plat::MASKBLEND);
  EXPECT_TRUE(plat::ImagesCollide(probe, 21, 22, 0, img, 20, 20, 0));
  EXPECT_FALSE(plat::ImagesCollide(probe, 22, 22, 0, img, 20, 20, 0));
  EXPECT_EQ(img->Pixels().At(1, 3)[0], 240);

  // A new renderer: the first texture went with the old one.
  plat::ImagePtr fresh = plat::LoadImage(dir / "half.png", plat::FILTEREDIMAGE);
  ASSERT_TRUE(fresh);
  img = fresh;
  drawnRight("before the restart", plat::ALPHABLEND);
  TearDown();
  SetUp();
  drawnRight("on a new renderer", plat::ALPHABLEND);
}

// At a change of screen, pictures not drawn lately let their textures go, and their pixels where
// the file can be read again; when next drawn they must look exactly as before and hit-test as
// before, whether they had been drawn before or not, whatever way they are drawn.
TEST_F(GraphicsTest, PicturesLetGoAtAChangeOfScreenDrawAndHitTestAsBefore) {
  auto picture = [](int w, int h, auto rgba) {
    formats::RgbaImage pm(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) std::copy_n(rgba(x, y).data(), 4, pm.At(x, y));
    return pm;
  };
  using Px = std::array<uint8_t, 4>;
  const struct {
    const char* name;
    formats::RgbaImage pixels;
    int flags, blend;
    float scaleX, scaleY;
  } cases[] = {
      {"an opaque picture",
       picture(64, 48,
               [](int x, int y) {
                 return Px{uint8_t(4 * x), uint8_t(5 * y), 90, 255};
               }),
       plat::FILTEREDIMAGE, plat::ALPHABLEND, 1, 1},
      {"a veil of one colour",
       picture(300, 200,
               [](int, int) {
                 return Px{10, 20, 30, 140};
               }),
       plat::FILTEREDIMAGE, plat::ALPHABLEND, 1, 1},
      {"a frame mostly clear",
       picture(200, 150,
               [](int x, int y) {
                 const bool edge = x < 6 || y < 6 || x >= 194 || y >= 144;
                 return Px{200, uint8_t(x), uint8_t(y), uint8_t(edge ? 255 : 0)};
               }),
       plat::FILTEREDIMAGE, plat::ALPHABLEND, 1, 1},
      {"soft wisps magnified, taller than a band of the copy",
       picture(8, 6,
               [](int x, int y) {
                 return Px{uint8_t(30 * x), uint8_t(40 * y), 160, uint8_t(50 + 30 * y)};
               }),
       plat::FILTEREDIMAGE, plat::ALPHABLEND, 12, 15.5f},
      {"half clear, alpha-tested and scaled",
       picture(16, 16,
               [](int x, int y) {
                 return Px{240, 120, uint8_t(9 * y), uint8_t(x < 8 ? 255 : 90)};
               }),
       plat::FILTEREDIMAGE, plat::MASKBLEND, 3, 2},
      {"masked, lit",
       picture(20, 10,
               [](int x, int) {
                 return x % 3 ? Px{255, 0, 255, 255} : Px{30, 200, 90, 255};
               }),
       plat::DEFAULT_IMAGE_FLAGS, plat::LIGHTBLEND, 1.5f, 1.5f},
  };
  kessa2test::TempDir dir;
  formats::RgbaImage dot(1, 1);
  dot.rgba = {255, 255, 255, 255};
  const plat::ImagePtr probe = plat::CreateImageFromPixels(dot, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(formats::SavePng(c.pixels, dir / "picture.png", 6));
    auto drawn = [&](const plat::ImagePtr& img) {
      plat::SetClsColor(70, 60, 50);
      plat::Cls();
      plat::SetBlend(c.blend);
      plat::SetScale(c.scaleX, c.scaleY);
      plat::DrawImage(img, 9, 7);
      plat::SetScale(1, 1);
      plat::SetBlend(plat::ALPHABLEND);
      return plat::GrabPixels().rgba;
    };
    auto screensGoBy = [] {
      for (int i = 0; i < 5; ++i) plat::Flip();
      plat::LetUnseenPicturesGo();
    };
    // Drawn, let go, drawn again; tested for overlaps, let go, drawn again.
    plat::ImagePtr img = plat::LoadImage(dir / "picture.png", c.flags);
    ASSERT_TRUE(img);
    const formats::PixelBytes before = drawn(img);
    screensGoBy();
    EXPECT_EQ(drawn(img), before) << "drawn again after it was let go";
    std::vector<bool> hits;
    for (int y = 0; y < img->Height(); ++y)
      for (int x = 0; x < img->Width(); ++x)
        hits.push_back(plat::ImagesCollide(probe, 9.0f + x, 7.0f + y, 0, img, 9, 7, 0));
    screensGoBy();
    EXPECT_EQ(drawn(img), before) << "drawn again after an overlap test";
    size_t i = 0;
    for (int y = 0; y < img->Height(); ++y)
      for (int x = 0; x < img->Width(); ++x, ++i)
        EXPECT_EQ(plat::ImagesCollide(probe, 9.0f + x, 7.0f + y, 0, img, 9, 7, 0), hits[i])
            << "at " << x << ", " << y;
    // Loaded, let go before it was ever drawn: drawn as the same pixels given whole.
    const plat::ImagePtr given = plat::CreateImageFromPixels(c.pixels, c.flags);
    const formats::PixelBytes wanted = drawn(given);
    plat::ImagePtr late = plat::LoadImage(dir / "picture.png", c.flags);
    ASSERT_TRUE(late);
    screensGoBy();
    EXPECT_EQ(drawn(late), wanted) << "first drawn after it was let go";
  }
}

// What is let go is only what the screen did not draw lately, nor was loaded for it since it
// began, and what is let go by name (a closed book's page): a picture whose file is gone then still
// draws, one let go does not; a picture that has no file (a capture) is never let go.
TEST_F(GraphicsTest, OnlyPicturesUnseenSinceAScreenBeganOrLetGoByNameAreLetGo) {
  formats::RgbaImage red(10, 10);
  for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
  red.At(0, 0)[1] = 255;  // not all of one colour, which would be drawn as a fill
  kessa2test::TempDir dir;
  ASSERT_TRUE(formats::SavePng(red, dir / "red.png", 6));
  auto drawsRed = [](const plat::ImagePtr& img) {
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    plat::DrawImage(img, 5, 5);
    return Near(plat::GrabPixels(), 9, 9, Rgb{255, 0, 0}, 0);
  };
  plat::ImagePtr unseen = plat::LoadImage(dir / "red.png");
  plat::ImagePtr drawnLately = plat::LoadImage(dir / "red.png");
  plat::ImagePtr neverDrawn = plat::LoadImage(dir / "red.png");
  plat::ImagePtr letGoByName = plat::LoadImage(dir / "red.png");
  ASSERT_TRUE(drawsRed(unseen));
  const plat::ImagePtr captured = plat::GrabImage(5, 5, 10, 10);
  ASSERT_TRUE(captured);
  for (int i = 0; i < 5; ++i) plat::Flip();
  const unsigned screenBegan = plat::FramesShown();
  plat::ImagePtr loadedForIt = plat::LoadImage(dir / "red.png");
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(drawsRed(drawnLately));
    ASSERT_TRUE(drawsRed(letGoByName));
    ASSERT_TRUE(drawsRed(captured));
    plat::Flip();
  }
  plat::LetPictureGo(letGoByName);
  EXPECT_TRUE(drawsRed(letGoByName)) << "read again from its file at its next draw";
  plat::LetPictureGo(letGoByName);
  plat::LetPictureGo(captured);
  plat::LetUnseenPicturesGo(screenBegan);
  std::filesystem::remove(dir / "red.png");
  EXPECT_FALSE(drawsRed(letGoByName)) << "let go by name though drawn lately";
  EXPECT_TRUE(drawsRed(captured)) << "a capture has nothing to be read again from";
  EXPECT_TRUE(drawsRed(drawnLately));
  EXPECT_TRUE(drawsRed(loadedForIt));
  EXPECT_FALSE(drawsRed(unseen)) << "drawn before the screen began only: let go";
  EXPECT_FALSE(drawsRed(neverDrawn)) << "loaded before the screen began, never drawn: let go";
}

// A picture loaded for a later screen keeps its pixels in its file until drawn: it is still
// refused when missing or undecodable, and draws as loaded whole, a strip's frames too.
TEST_F(GraphicsTest, APictureLoadedForLaterIsCheckedAtLoadAndDrawsAsLoadedWhole) {
  formats::RgbaImage strip(12, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 12; ++x)
      std::copy_n(
          std::array<uint8_t, 4>{uint8_t(20 * x), uint8_t(40 * y), 99, uint8_t(80 + 14 * x)}.data(),
          4, strip.At(x, y));
  kessa2test::TempDir dir;
  ASSERT_TRUE(formats::SavePng(strip, dir / "strip.png", 6));
  {
    std::ofstream bad(dir / "bad.png", std::ios::binary);
    bad << "\x89PNG\r\n\x1a\n not a picture after all";
  }
  const int later = plat::DEFAULT_IMAGE_FLAGS | plat::DRAWNLATERIMAGE;
  EXPECT_FALSE(plat::LoadImage(dir / "missing.png", later));
  EXPECT_FALSE(plat::LoadImage(dir / "bad.png", later));
  EXPECT_FALSE(plat::LoadAnimImage(dir / "bad.png", 4, 6, 0, 3, later));
  auto drawn = [](const plat::ImagePtr& img, int frame) {
    plat::SetClsColor(10, 90, 10);
    plat::Cls();
    plat::SetScale(3, 2);
    plat::DrawImage(img, 4, 4, frame);
    plat::SetScale(1, 1);
    return plat::GrabPixels().rgba;
  };
  const plat::ImagePtr whole = plat::LoadImage(dir / "strip.png");
  const plat::ImagePtr forLater = plat::LoadImage(dir / "strip.png", later);
  const plat::ImagePtr cells = plat::LoadAnimImage(dir / "strip.png", 4, 6, 0, 3);
  const plat::ImagePtr cellsForLater = plat::LoadAnimImage(dir / "strip.png", 4, 6, 0, 3, later);
  ASSERT_TRUE(whole && forLater && cells && cellsForLater);
  EXPECT_EQ(forLater->Width(), 12);
  EXPECT_EQ(cellsForLater->Frames(), 3);
  EXPECT_EQ(drawn(forLater, 0), drawn(whole, 0));
  for (int frame = 2; frame >= 0; --frame)
    EXPECT_EQ(drawn(cellsForLater, frame), drawn(cells, frame)) << "frame " << frame;
  EXPECT_EQ(forLater->Pixels().rgba, whole->Pixels().rgba);
}

TEST_F(GraphicsTest, ImageColourModulationAlphaFramesAndCaptures) {
  formats::RgbaImage pm;
  pm.width = 4;
  pm.height = 2;  // two 2 x 2 frames: white, then transparent
  pm.rgba.assign(32, 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) std::fill_n(pm.At(x, y), 4, uint8_t{255});
  plat::ImagePtr white = plat::CreateImageFromPixels(pm, 0);
  plat::SetClsColor(0, 0, 100);
  plat::Cls();
  plat::SetScale(10, 10);
  plat::SetColor(255, 128, 0);
  plat::DrawImage(white, 0, 0);
  plat::SetAlpha(0.5f);
  plat::SetColor(255, 255, 255);
  plat::DrawImage(white, 40, 0);
  plat::SetAlpha(1);
  plat::SetScale(1, 1);

  formats::RgbaImage shot = plat::GrabPixels();
  EXPECT_TRUE(Near(shot, 10, 10, {255, 128, 0}));
  EXPECT_TRUE(Near(shot, 50, 10, {128, 128, 178}));
  EXPECT_TRUE(Near(shot, 70, 10, {0, 0, 100}));

  plat::ImagePtr grab = plat::GrabImage(5, 5, 50, 10);
  ASSERT_TRUE(grab);
  EXPECT_EQ(grab->Width(), 50);
  EXPECT_EQ(grab->Pixels().At(0, 0)[0], 255);
  EXPECT_EQ(grab->Pixels().At(45, 0)[2], shot.At(50, 5)[2]);
  // A capture is an image like any other: drawn elsewhere it shows the same pixels.
  plat::DrawImage(grab, 100, 100);
  formats::RgbaImage again = plat::GrabPixels();
  EXPECT_TRUE(Near(again, 105, 105, {255, 128, 0}));
  EXPECT_TRUE(Near(again, 145, 105, {128, 128, 178}));

  // Taller than the bands it is read in and beyond the screen's corner: each pixel on the screen
  // where it was, opaque, and clear where there was no screen to read.
  plat::SetClsColor(0, 0, 0);
  plat::Cls();
  const int w = shot.width, h = shot.height;
  for (int y = 0; y < h; y += 3) {
    plat::SetColor(y % 256, 255 - y % 256, 40);
    plat::DrawRect(float(w - 45 + y % 7), float(y), 30, 2);
  }
  plat::SetColor(255, 255, 255);
  const formats::RgbaImage striped = plat::GrabPixels();
  const plat::ImagePtr corner = plat::GrabImage(w - 40, -30, 60, h + 60);
  ASSERT_TRUE(corner);
  const formats::RgbaImage& got = corner->Pixels();
  int wrong = 0;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      const int sx = w - 40 + x, sy = y - 30;
      const bool onScreen = sx < w && sy >= 0 && sy < h;
      const uint8_t* p = got.At(x, y);
      const uint8_t* want = onScreen ? striped.At(sx, sy) : nullptr;
      if (onScreen ? !std::equal(p, p + 4, want) : p[3] != 0) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

TEST_F(GraphicsTest, FullScreenUsesTheDesktopSizeAndWindowedComesBack) {
  headless::Backend().SetDesktop(400, 300);
  EXPECT_EQ(plat::DesktopSize().width, 400);
  EXPECT_TRUE(plat::FullscreenModeExists(400, 300, 32));
  EXPECT_FALSE(plat::FullscreenModeExists(400, 300, 8));
  ASSERT_TRUE(plat::SetFullscreen(400, 300, 32));
  EXPECT_TRUE(plat::IsFullscreen());
  EXPECT_EQ(plat::SurfaceWidth(), 400);
  EXPECT_EQ(plat::SurfaceHeight(), 300);
  // Drawing still works on the resized surface, in its projection.
  plat::SetProjection(400, 300);
  plat::SetClsColor(0, 0, 0);
  plat::Cls();
  plat::SetColor(255, 255, 255);
  plat::DrawRect(380, 280, 20, 20);
  formats::RgbaImage pm = plat::GrabPixels();
  ASSERT_EQ(pm.width, 400);
  EXPECT_TRUE(Near(pm, 395, 295, {255, 255, 255}));
  ASSERT_TRUE(plat::SetWindowed(kWidth, kHeight));
  EXPECT_FALSE(plat::IsFullscreen());
  EXPECT_EQ(plat::SurfaceWidth(), kWidth);
  EXPECT_EQ(plat::SurfaceHeight(), kHeight);
}

TEST_F(GraphicsTest, OvalsAndLinesAreFilled) {
  plat::SetClsColor(0, 0, 0);
  plat::Cls();
  plat::SetColor(255, 255, 255);
  plat::DrawOval(100, 100, 40, 20);
  plat::SetLineWidth(4);
  plat::DrawLine(10, 200, 60, 200);
  formats::RgbaImage pm = plat::GrabPixels();
  EXPECT_TRUE(Near(pm, 120, 110, {255, 255, 255}));
  EXPECT_TRUE(Near(pm, 102, 110, {255, 255, 255}));
  EXPECT_TRUE(Near(pm, 102, 102, {0, 0, 0}));  // outside the ellipse, inside its box
  EXPECT_TRUE(Near(pm, 35, 200, {255, 255, 255}));
  EXPECT_TRUE(Near(pm, 35, 201, {255, 255, 255}));
  EXPECT_TRUE(Near(pm, 35, 205, {0, 0, 0}));
  EXPECT_TRUE(Near(pm, 65, 200, {0, 0, 0}));
}

TEST_F(GraphicsTest, PlainFontDrawsAndMeasuresLatin1Text) {
  RegisterEmbeddedResources();
  plat::ImageFontPtr font = plat::LoadImageFont("embed::tahoma.ttf", 10, false);
  ASSERT_TRUE(font);
  EXPECT_FALSE(plat::LoadImageFont("embed::missing.ttf", 10, false));
  plat::SetImageFont(font);
  EXPECT_GE(plat::TextHeight("X"), 10);
  int w1 = plat::TextWidth("M"), w3 = plat::TextWidth("MMM");
  EXPECT_GT(w1, 2);
  EXPECT_EQ(w3, 3 * w1);
  EXPECT_GT(plat::TextWidth("\xe9"), 0);  // Latin-1 e acute

  plat::SetClsColor(0, 0, 0);
  plat::Cls();
  plat::SetColor(255, 0, 0);
  plat::DrawText("MMMM", 20, 20);
  formats::RgbaImage pm = plat::GrabPixels();
  int lit = 0, outside = 0;
  for (int y = 0; y < pm.height; ++y)
    for (int x = 0; x < pm.width; ++x) {
      const uint8_t* p = pm.At(x, y);
      if (p[0] > 128) {
        bool inBox = x >= 20 && x < 20 + 4 * w1 + 1 && y >= 20 && y < 20 + plat::TextHeight("M");
        (inBox ? lit : outside)++;
        EXPECT_EQ(p[1], 0);
      }
    }
  EXPECT_GT(lit, 20);
  EXPECT_EQ(outside, 0);
  plat::SetImageFont(nullptr);
}

}  // namespace

namespace {

// What a recorded frame wrote into its folder: the list and the files it names.
struct WrittenFrame {
  std::vector<std::string> lines;
  std::map<int, formats::RgbaImage> textures;
  std::vector<uint8_t> frame;
};

WrittenFrame ReadWritten(const std::filesystem::path& folder, size_t frameBytes) {
  WrittenFrame w;
  std::ifstream list(folder / "draws.txt");
  auto raw = [&](const std::string& name, size_t size) {
    std::ifstream in(folder / name, std::ios::binary);
    std::vector<uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    return in ? bytes : std::vector<uint8_t>{};
  };
  for (std::string line; std::getline(list, line);) {
    w.lines.push_back(line);
    std::istringstream ls(line);
    std::string word, name;
    int id = 0, width = 0, height = 0;
    ls >> word;
    if (word == "texture" && ls >> id >> width >> height >> name) {
      formats::RgbaImage pm(width, height);
      const std::vector<uint8_t> bytes = raw(name, pm.rgba.size());
      std::copy(bytes.begin(), bytes.end(), pm.rgba.begin());
      w.textures[id] = pm;
    } else if (word == "frame" && ls >> name) {
      w.frame = raw(name, frameBytes);
    }
  }
  return w;
}

}  // namespace

TEST_F(GraphicsTest, ARecordedFrameNotesEveryDrawWithItsPixelsAndLeavesThePictureAsItWas) {
  formats::RgbaImage checks(4, 4);
  for (int i = 0; i < 16; ++i) {
    uint8_t* p = &checks.rgba[size_t(i) * 4];
    p[0] = uint8_t(i * 16);
    p[1] = uint8_t(255 - i * 9);
    p[2] = uint8_t(i % 2 ? 200 : 30);
    p[3] = uint8_t(i * 17);  // some below the mask's threshold, some above
  }
  plat::ImagePtr picture = plat::CreateImageFromPixels(checks, plat::FILTEREDIMAGE);
  formats::RgbaImage grey(8, 8);
  for (size_t i = 0; i < grey.rgba.size(); ++i) grey.rgba[i] = i % 4 == 3 ? 120 : 60;
  plat::ImagePtr veil = plat::CreateImageFromPixels(grey, 0);
  ASSERT_TRUE(picture && veil);
  auto frame = [&] {
    plat::SetClsColor(30, 60, 90);
    plat::Cls();
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetColor(255, 200, 100);
    plat::DrawImage(picture, 10, 10);  // a copy, colour-modulated
    plat::SetColor(255, 255, 255);
    plat::SetScale(8, 8);
    plat::DrawImage(picture, 40, 10);  // magnified
    plat::SetScale(1, 1);
    plat::SetBlend(plat::MASKBLEND);
    plat::DrawImage(picture, 90, 10);  // alpha-tested
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetRotation(30);
    plat::DrawImage(picture, 120, 20);  // turned: two triangles
    plat::SetRotation(0);
    plat::DrawImage(veil, 0, 50);  // one colour: a fill
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetViewport(0, 0, 100, 100);
    plat::DrawOval(20, 60, 30, 20);  // a shape, clipped
    plat::SetViewport(0, 0, 0, 0);
    plat::SetBlend(plat::ALPHABLEND);
    return plat::GrabPixels();
  };
  const formats::RgbaImage unrecorded = frame();
  plat::Flip();
  plat::DrawRecording none;
  EXPECT_FALSE(plat::TakeDrawRecording(none)) << "nothing was asked for";

  plat::StartDrawRecording();
  const formats::RgbaImage recorded = frame();
  plat::Flip();
  plat::DrawRecording taken;
  ASSERT_TRUE(plat::TakeDrawRecording(taken));
  EXPECT_EQ(recorded.rgba, unrecorded.rgba) << "recording changed the picture";
  // Recording ended with the present: the next frame is not added.
  frame();
  plat::Flip();
  EXPECT_FALSE(plat::TakeDrawRecording(none));

  for (const auto& [kind, detail, want] :
       std::vector<std::tuple<std::string, std::string, int>>{{"clear", " 30 60 90 ", 1},
                                                              {"copy", "", 3},
                                                              {"geometry", " blend ", 1},
                                                              {"geometry -1 add", "", 1},
                                                              {"fill", " blend 60 60 60 120", 1},
                                                              {"clip", "0 0 100 100", 1},
                                                              {"read all", "", 1},
                                                              {"present", "", 1}})
    EXPECT_EQ(taken.Count(kind, detail), want) << kind << detail;
  // The colour-modulated copy carries its colour; the list ends with the present.
  EXPECT_EQ(taken.Count("copy", " 255 200 100 255"), 1);
  EXPECT_EQ(taken.Lines().back(), "present");

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kessa2-draws-" + std::to_string(::getpid()));
  std::string error;
  ASSERT_TRUE(taken.Write(folder.string(), error)) << error;
  const WrittenFrame w = ReadWritten(folder, unrecorded.rgba.size());
  std::filesystem::remove_all(folder);
  // The frame as the game drew it, for a replay to be compared with (its alpha means nothing).
  ASSERT_EQ(w.frame.size(), unrecorded.rgba.size());
  int differing = 0;
  for (size_t i = 0; i < w.frame.size(); ++i)
    if (i % 4 != 3 && w.frame[i] != unrecorded.rgba[i]) ++differing;
  EXPECT_EQ(differing, 0);
  // Each texture once, with the pixels it was made of: the picture's own, its alpha-tested copy
  // and its magnified copy; the texture that held them all drawn.
  bool own = false, tested = false, magnified = false;
  for (const auto& [id, pm] : w.textures) {
    if (pm.width == 4 && pm.height == 4 && pm.rgba == checks.rgba) own = true;
    if (pm.width == 4 && pm.height == 4 && pm.rgba != checks.rgba) {
      tested = true;
      for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(pm.rgba[size_t(i) * 4 + 3], checks.rgba[size_t(i) * 4 + 3] >= 128 ? 255 : 0);
        EXPECT_EQ(pm.rgba[size_t(i) * 4], checks.rgba[size_t(i) * 4]);
      }
    }
    if (pm.width >= 32 && pm.height >= 32 && pm.width % 4 == 0) magnified = true;
  }
  EXPECT_TRUE(own && tested && magnified) << own << tested << magnified;
}

TEST_F(GraphicsTest, ARecordedFrameNamesTheFileEachTextureCameFromAndHowItWasMade) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kessa2-sources-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  formats::RgbaImage checks(4, 4);
  for (size_t i = 0; i < checks.rgba.size(); ++i) checks.rgba[i] = uint8_t(i * 7);
  const std::string file = (dir / "Checks.png").string();
  ASSERT_TRUE(formats::SavePng(checks, file, 6));
  const plat::ImagePtr fromFile = plat::LoadImage(file, plat::FILTEREDIMAGE);
  const plat::ImagePtr inMemory = plat::CreateImageFromPixels(checks, 0);
  std::vector<formats::RgbaImage> glyphs(2, checks);
  const std::vector<plat::ImagePtr> sheet = plat::CreateImagesInSheets(glyphs, 0);
  ASSERT_TRUE(fromFile && inMemory && sheet.size() == 2 && sheet[0] && sheet[1]);
  plat::NoteImageFile(sheet[1], "Fonts\\Some.fmf");

  plat::StartDrawRecording();
  plat::Cls();
  plat::DrawImage(fromFile, 10, 10);
  plat::SetScale(8, 8);
  plat::DrawImage(fromFile, 40, 10);  // magnified
  plat::SetScale(1, 1);
  plat::SetBlend(plat::MASKBLEND);
  plat::DrawImage(fromFile, 90, 10);  // alpha-tested
  plat::SetBlend(plat::ALPHABLEND);
  plat::DrawImage(inMemory, 10, 60);
  plat::DrawImage(sheet[0], 40, 60);  // a glyph of the sheet the font's file was noted for
  plat::Flip();
  plat::DrawRecording taken;
  ASSERT_TRUE(plat::TakeDrawRecording(taken));
  const std::filesystem::path folder = dir / "draws";
  std::string error;
  ASSERT_TRUE(taken.Write(folder.string(), error)) << error;
  std::ifstream list(folder / "draws.txt");
  std::map<int, std::string> source;  // texture id -> "<mx> <my> <alpha tested> <file>"
  int textures = 0;
  for (std::string line; std::getline(list, line);) {
    std::istringstream ls(line);
    std::string word;
    int id = -1;
    ls >> word >> id;
    if (word == "texture") ++textures;
    std::string rest;
    if (word == "source" && std::getline(ls >> std::ws, rest)) source[id] = rest;
  }
  std::filesystem::remove_all(dir);
  // The picture's own texture, its alpha-tested and its magnified copies, each named with the
  // file; the sheet with the font's; the picture made in memory with none.
  EXPECT_EQ(textures, 5);
  int plain = 0, tested = 0, magnified = 0, font = 0;
  for (const auto& [id, s] : source) {
    if (s == "1 1 0 " + file) ++plain;
    if (s == "1 1 1 " + file) ++tested;
    if (s.size() > file.size() && s.compare(s.size() - file.size(), file.size(), file) == 0 &&
        s.rfind("1 1 ", 0) != 0)
      ++magnified;
    if (s == "1 1 0 Fonts\\Some.fmf") ++font;
  }
  EXPECT_EQ(source.size(), 4u);
  EXPECT_EQ(plain + tested + magnified + font, 4) << plain << tested << magnified << font;
  EXPECT_TRUE(plain == 1 && tested == 1 && magnified == 1 && font == 1);
}
