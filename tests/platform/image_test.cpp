// Tests of images: loading by signature, the mask colour, animation strips, pixel overlap.
#include "platform/Image.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "formats/Jpeg.h"
#include "formats/Png.h"
#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "platform/Graphics.h"
#include "platform/System.h"

namespace {

using kessa2test::TempDir;

formats::RgbaImage Filled(int w, int h, const uint8_t rgba[4]) {
  formats::RgbaImage pm(w, h);
  for (size_t i = 0; i < pm.rgba.size(); i += 4) std::memcpy(&pm.rgba[i], rgba, 4);
  return pm;
}

void SetPixel(formats::RgbaImage& pm, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint8_t* p = pm.At(x, y);
  p[0] = r;
  p[1] = g;
  p[2] = b;
  p[3] = a;
}

TEST(ImageLoading, AppliesTheMaskColourOnlyToMaskedImages) {
  ASSERT_TRUE(plat::Init(headless::Backend()));
  TempDir dir;
  const uint8_t magenta[4] = {255, 0, 255, 255};
  formats::RgbaImage pm = Filled(3, 1, magenta);
  SetPixel(pm, 1, 0, 254, 0, 255, 255);  // one step off the mask colour: stays
  SetPixel(pm, 2, 0, 10, 20, 30, 255);
  ASSERT_TRUE(formats::SavePng(pm, dir / "Masked.png", 6));

  plat::ImagePtr masked = plat::LoadImage(dir.Path() + "\\masked.PNG");
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->Width(), 3);
  EXPECT_EQ(masked->Frames(), 1);
  EXPECT_EQ(masked->AlphaAt(0, 0, 0), 0);
  EXPECT_EQ(masked->AlphaAt(0, 1, 0), 255);
  EXPECT_EQ(masked->AlphaAt(0, 2, 0), 255);
  EXPECT_EQ(masked->AlphaAt(0, 3, 0), 0);  // outside
  EXPECT_EQ(masked->AlphaAt(1, 1, 0), 0);  // no such frame

  plat::ImagePtr plain = plat::LoadImage(dir / "Masked.png", plat::FILTEREDIMAGE);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->AlphaAt(0, 0, 0), 255);

  plat::SetMaskColor(10, 20, 30);
  plat::ImagePtr other = plat::LoadImage(dir / "Masked.png");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->AlphaAt(0, 0, 0), 255);
  EXPECT_EQ(other->AlphaAt(0, 2, 0), 0);

  EXPECT_FALSE(plat::LoadImage(dir / "missing.png"));
  std::ofstream(dir / "text.png") << "not a picture";
  EXPECT_FALSE(plat::LoadImage(dir / "text.png"));
  plat::Shutdown();
}

TEST(ImageLoading, FindsTheFormatByItsSignatureNotItsName) {
  ASSERT_TRUE(plat::Init(headless::Backend()));
  TempDir dir;
  const uint8_t red[4] = {220, 30, 30, 255};
  const std::string jpeg = formats::EncodeJpeg(Filled(32, 16, red), 95).value();
  std::ofstream(dir / "scene.png", std::ios::binary) << jpeg;
  plat::ImagePtr img = plat::LoadImage(dir / "scene.png");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->Width(), 32);
  EXPECT_EQ(img->AlphaAt(0, 5, 5), 255);
  plat::Shutdown();
}

// Files that hold pictures among other data read them one after another from where they stand.
TEST(ImageLoading, ReadsPicturesFromAStreamWhereItStands) {
  ASSERT_TRUE(plat::Init(headless::Backend()));
  const uint8_t red[4] = {220, 30, 30, 255}, blue[4] = {20, 30, 220, 128};
  const std::string first = formats::EncodePng(Filled(3, 2, red), 6).value();
  const std::string second = formats::EncodePng(Filled(5, 4, blue), 6).value();
  const std::string jpeg = formats::EncodeJpeg(Filled(8, 8, red), 90).value();
  const std::string bytes = "head" + first + second + jpeg;
  plat::Stream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));

  // Not at a picture: nothing is read and the stream stays.
  EXPECT_FALSE(plat::LoadImage(stream));
  EXPECT_EQ(stream.Pos(), 0u);
  stream.Seek(4);
  plat::ImagePtr a = plat::LoadImage(stream);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Width(), 3);
  EXPECT_EQ(stream.Pos(), 4 + first.size());
  plat::ImagePtr b = plat::LoadImage(stream);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Height(), 4);
  EXPECT_EQ(b->AlphaAt(0, 1, 1), 128);
  EXPECT_EQ(stream.Pos(), 4 + first.size() + second.size());
  // A JPEG has no end the decoder can be trusted with: it takes the rest.
  plat::ImagePtr c = plat::LoadImage(stream);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Width(), 8);
  EXPECT_TRUE(stream.Eof());
  EXPECT_FALSE(plat::LoadImage(stream));

  // A picture cut short is refused whole.
  const std::string cut = first.substr(0, first.size() - 5);
  plat::Stream damaged(std::vector<uint8_t>(cut.begin(), cut.end()));
  EXPECT_FALSE(plat::LoadImage(damaged));
  EXPECT_EQ(damaged.Pos(), 0u);
  plat::Shutdown();
}

TEST(AnimImage, CutsEqualCellsLeftToRightTopToBottom) {
  ASSERT_TRUE(plat::Init(headless::Backend()));
  TempDir dir;
  // Three columns, two rows of 4 x 4 cells; cell n has one solid pixel at (n, n % 4).
  const uint8_t clear[4] = {0, 0, 0, 0};
  formats::RgbaImage strip = Filled(12, 8, clear);
  for (int n = 0; n < 6; ++n) {
    int cx = (n % 3) * 4, cy = (n / 3) * 4;
    SetPixel(strip, cx + n % 4, cy + n % 4, 255, 255, 255, 255);
  }
  ASSERT_TRUE(formats::SavePng(strip, dir / "strip.png", 6));

  plat::ImagePtr all = plat::LoadAnimImage(dir / "strip.png", 4, 4, 0, 6);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->Width(), 4);
  EXPECT_EQ(all->Height(), 4);
  EXPECT_EQ(all->Frames(), 6);
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(all->AlphaAt(n, n % 4, n % 4), 255) << n;
    EXPECT_EQ(all->AlphaAt(n, (n + 1) % 4, n % 4), 0) << n;
  }
  // A range of frames starts at `first`.
  plat::ImagePtr part = plat::LoadAnimImage(dir / "strip.png", 4, 4, 2, 3);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->Frames(), 3);
  EXPECT_EQ(part->AlphaAt(0, 2, 2), 255);  // strip cell 2
  EXPECT_EQ(part->AlphaAt(1, 3, 3), 255);  // strip cell 3, on the second row
  EXPECT_EQ(part->AlphaAt(3, 0, 0), 0);

  EXPECT_FALSE(plat::LoadAnimImage(dir / "strip.png", 4, 4, 4, 3));  // past the last cell
  EXPECT_FALSE(plat::LoadAnimImage(dir / "strip.png", 0, 4, 0, 1));
  EXPECT_FALSE(plat::LoadAnimImage(dir / "strip.png", 5, 5, 0, 5));  // only 2 x 1 cells of 5
  plat::Shutdown();
}

// A w x h image whose pixels all have the given alpha.
plat::ImagePtr Solid(int w, int h, uint8_t alpha) {
  const uint8_t px[4] = {255, 255, 255, alpha};
  return plat::CreateImageFromPixels(Filled(w, h, px), 0);
}

TEST(ImagesCollide, SolidMeansAlphaAtLeast128) {
  ASSERT_TRUE(plat::Init(headless::Backend()));
  plat::ImagePtr probe = Solid(1, 1, 255);
  plat::ImagePtr faint = Solid(4, 4, 127), solid = Solid(4, 4, 128);
  EXPECT_FALSE(plat::ImagesCollide(probe, 2, 2, 0, faint, 0, 0, 0));
  EXPECT_TRUE(plat::ImagesCollide(probe, 2, 2, 0, solid, 0, 0, 0));
  EXPECT_TRUE(plat::ImagesCollide(solid, 0, 0, 0, probe, 3, 3, 0));
  // Touching edges don't overlap; one pixel in does.
  EXPECT_FALSE(plat::ImagesCollide(probe, 4, 0, 0, solid, 0, 0, 0));
  EXPECT_FALSE(plat::ImagesCollide(probe, -1, 0, 0, solid, 0, 0, 0));
  EXPECT_TRUE(plat::ImagesCollide(probe, 3, 0, 0, solid, 0, 0, 0));
  EXPECT_FALSE(plat::ImagesCollide(probe, 2, 2, 0, nullptr, 0, 0, 0));
  EXPECT_FALSE(plat::ImagesCollide(probe, 2, 2, 1, solid, 0, 0, 0));  // no frame 1
  plat::Shutdown();
}

TEST(ImagesCollide, HonoursHandlesFramesScaleRotationAndMirroring) {
  ASSERT_TRUE(plat::Init(headless::Backend()));
  TempDir dir;
  // A 2-frame strip of 4 x 4 cells: frame 0 empty, frame 1 solid only in its left column.
  const uint8_t clear[4] = {0, 0, 0, 0};
  formats::RgbaImage strip = Filled(8, 4, clear);
  for (int y = 0; y < 4; ++y) SetPixel(strip, 4, y, 255, 255, 255, 255);
  ASSERT_TRUE(formats::SavePng(strip, dir / "strip.png", 6));
  plat::ImagePtr img = plat::LoadAnimImage(dir / "strip.png", 4, 4, 0, 2);
  ASSERT_TRUE(img);
  plat::ImagePtr probe = Solid(1, 1, 255);

  // Frames: only frame 1 has solid pixels (column x = 10 when drawn at 10,10).
  EXPECT_FALSE(plat::ImagesCollide(probe, 10, 11, 0, img, 10, 10, 0));
  EXPECT_TRUE(plat::ImagesCollide(probe, 10, 11, 0, img, 10, 10, 1));
  EXPECT_FALSE(plat::ImagesCollide(probe, 11, 11, 0, img, 10, 10, 1));

  // Handle: the handle point is placed at the drawing position.
  img->SetHandle(2, 2);
  EXPECT_TRUE(plat::ImagesCollide(probe, 8, 9, 0, img, 10, 10, 1));
  EXPECT_FALSE(plat::ImagesCollide(probe, 10, 11, 0, img, 10, 10, 1));

  plat::DrawTransform none, twice{2, 2, 0}, mirrored{-1, 1, 0}, turned{1, 1, 90};
  // Scale about the handle: the solid column now spans x = 6..7, y = 6..13.
  EXPECT_TRUE(plat::ImagesCollideTransformed(probe, 6, 12, 0, none, img, 10, 10, 1, twice));
  EXPECT_TRUE(plat::ImagesCollideTransformed(probe, 7, 6, 0, none, img, 10, 10, 1, twice));
  EXPECT_FALSE(plat::ImagesCollideTransformed(probe, 8, 9, 0, none, img, 10, 10, 1, twice));
  // Mirrored: the left column lands right of the handle, at x = 11.
  EXPECT_TRUE(plat::ImagesCollideTransformed(probe, 11, 9, 0, none, img, 10, 10, 1, mirrored));
  EXPECT_FALSE(plat::ImagesCollideTransformed(probe, 8, 9, 0, none, img, 10, 10, 1, mirrored));
  // Turned 90 degrees clockwise (y grows downward): the left column becomes the top row, y = 8.
  EXPECT_TRUE(plat::ImagesCollideTransformed(probe, 11, 8, 0, none, img, 10, 10, 1, turned));
  EXPECT_TRUE(plat::ImagesCollideTransformed(probe, 8, 8, 0, none, img, 10, 10, 1, turned));
  EXPECT_FALSE(plat::ImagesCollideTransformed(probe, 8, 9, 0, none, img, 10, 10, 1, turned));
  EXPECT_FALSE(plat::ImagesCollideTransformed(probe, 8, 11, 0, none, img, 10, 10, 1, turned));

  // ImagesCollide uses the drawing state's scale and rotation for both images.
  plat::SetScale(2, 2);
  EXPECT_TRUE(plat::ImagesCollide(probe, 6, 12, 0, img, 10, 10, 1));
  plat::SetScale(1, 1);
  plat::SetRotation(90);
  EXPECT_TRUE(plat::ImagesCollide(probe, 11, 8, 0, img, 10, 10, 1));
  EXPECT_FALSE(plat::ImagesCollide(probe, 8, 9, 0, img, 10, 10, 1));
  plat::SetRotation(0);
  // A shrunken image still collides where its solid pixels are.
  plat::DrawTransform small{0.25f, 0.25f, 0};
  plat::ImagePtr big = Solid(8, 8, 255);
  EXPECT_TRUE(plat::ImagesCollideTransformed(big, 0, 0, 0, small, probe, 1, 1, 0, none));
  EXPECT_FALSE(plat::ImagesCollideTransformed(big, 0, 0, 0, small, probe, 2, 2, 0, none));
  plat::Shutdown();
}

}  // namespace
