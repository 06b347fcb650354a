// Tests of images: PNG/JPEG decoding, the mask colour, animation strips, PNG datastreams in
// streams, pixel overlap.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/System.h"

namespace {

using kessa2test::TempDir;

plat::Pixmap MakePixmap(int w, int h, const uint8_t rgba[4]) {
  plat::Pixmap pm;
  pm.width = w;
  pm.height = h;
  pm.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < pm.rgba.size(); i += 4) std::memcpy(&pm.rgba[i], rgba, 4);
  return pm;
}

void SetPixel(plat::Pixmap& pm, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint8_t* p = pm.Pixel(x, y);
  p[0] = r;
  p[1] = g;
  p[2] = b;
  p[3] = a;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// A small picture with every channel varying, saved and read back as PNG bytes.
std::vector<uint8_t> SamplePng(const TempDir& dir, plat::Pixmap* original = nullptr) {
  const uint8_t clear[4] = {0, 0, 0, 0};
  plat::Pixmap pm = MakePixmap(7, 5, clear);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      SetPixel(pm, x, y, static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60),
               static_cast<uint8_t>(255 - x * 10), static_cast<uint8_t>(x * 36 + y));
  std::string path = dir / "sample.png";
  EXPECT_TRUE(plat::SavePng(pm, path, 9));
  if (original) *original = pm;
  return ReadBytes(path);
}

TEST(PngDecode, RoundTripsEveryChannelAtEveryCompressionLevel) {
  TempDir dir;
  plat::Pixmap original;
  std::vector<uint8_t> bytes = SamplePng(dir, &original);
  for (int level : {0, 5, 9}) {
    std::string path = dir / ("level" + std::to_string(level) + ".png");
    ASSERT_TRUE(plat::SavePng(original, path, level));
    std::vector<uint8_t> saved = ReadBytes(path);
    plat::Pixmap back;
    size_t consumed = 0;
    ASSERT_TRUE(plat::DecodePng(saved.data(), saved.size(), back, &consumed)) << level;
    EXPECT_EQ(consumed, saved.size());
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 5);
    EXPECT_EQ(back.rgba, original.rgba) << level;
  }
  EXPECT_FALSE(plat::SavePng(original, dir / "no/such/folder.png", 6));
}

TEST(PngDecode, SixteenBitChannelsKeepTheirValues) {
  // Written with libpng directly: two pixels of 16-bit RGBA, no gamma chunk.
  TempDir dir;
  std::string path = dir / "deep.png";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, 2, 1, 16, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  uint8_t row[16] = {0x80, 0x80, 0x40, 0x00, 0xff, 0xff, 0xff, 0xff,
                     0x20, 0x20, 0xc0, 0xc0, 0x00, 0x00, 0x80, 0x80};
  png_write_row(png, row);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);

  std::vector<uint8_t> bytes = ReadBytes(path);
  plat::Pixmap pm;
  ASSERT_TRUE(plat::DecodePng(bytes.data(), bytes.size(), pm));
  EXPECT_EQ(std::vector<uint8_t>(pm.rgba.begin(), pm.rgba.end()),
            (std::vector<uint8_t>{128, 64, 255, 255, 32, 192, 0, 128}));
}

TEST(ImageLoading, AppliesTheMaskColourOnlyToMaskedImages) {
  ASSERT_TRUE(plat::Init(headless::Backend()));
  TempDir dir;
  const uint8_t magenta[4] = {255, 0, 255, 255};
  plat::Pixmap pm = MakePixmap(3, 1, magenta);
  SetPixel(pm, 1, 0, 254, 0, 255, 255);  // one step off the mask colour: stays
  SetPixel(pm, 2, 0, 10, 20, 30, 255);
  ASSERT_TRUE(plat::SavePng(pm, dir / "Masked.png", 6));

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

std::vector<uint8_t> EncodeJpeg(const plat::Pixmap& pm, int quality) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&cinfo, &out, &outSize);
  cinfo.image_width = static_cast<JDIMENSION>(pm.width);
  cinfo.image_height = static_cast<JDIMENSION>(pm.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(pm.width) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < pm.width; ++x) std::memcpy(&row[x * 3], pm.Pixel(x, y), 3);
    JSAMPROW rp = row.data();
    jpeg_write_scanlines(&cinfo, &rp, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<uint8_t> bytes(out, out + outSize);
  free(out);
  return bytes;
}

TEST(JpegDecode, DecodesColoursAndRejectsDamage) {
  const uint8_t red[4] = {220, 30, 30, 255};
  plat::Pixmap pm = MakePixmap(32, 16, red);
  for (int y = 0; y < 16; ++y)
    for (int x = 16; x < 32; ++x) SetPixel(pm, x, y, 20, 40, 200, 255);
  std::vector<uint8_t> jpeg = EncodeJpeg(pm, 95);
  plat::Pixmap back;
  ASSERT_TRUE(plat::DecodeJpeg(jpeg.data(), jpeg.size(), back));
  ASSERT_EQ(back.width, 32);
  ASSERT_EQ(back.height, 16);
  auto near = [](const uint8_t* p, int r, int g, int b) {
    return std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12 &&
           p[3] == 255;
  };
  EXPECT_TRUE(near(back.Pixel(4, 8), 220, 30, 30));
  EXPECT_TRUE(near(back.Pixel(28, 8), 20, 40, 200));

  // A JPEG behind a .png name is found by its signature.
  ASSERT_TRUE(plat::Init(headless::Backend()));
  TempDir dir;
  std::ofstream(dir / "scene.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
  plat::ImagePtr img = plat::LoadImage(dir / "scene.png");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->Width(), 32);
  plat::Shutdown();

  for (size_t cut : {size_t{0}, size_t{2}, size_t{20}, jpeg.size() / 3}) {
    std::vector<uint8_t> part(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(cut));
    plat::Pixmap p;
    EXPECT_FALSE(plat::DecodeJpeg(part.data(), part.size(), p)) << cut;
  }
}

TEST(AnimImage, CutsEqualCellsLeftToRightTopToBottom) {
  ASSERT_TRUE(plat::Init(headless::Backend()));
  TempDir dir;
  // Three columns, two rows of 4 x 4 cells; cell n has one solid pixel at (n, n % 4).
  const uint8_t clear[4] = {0, 0, 0, 0};
  plat::Pixmap strip = MakePixmap(12, 8, clear);
  for (int n = 0; n < 6; ++n) {
    int cx = (n % 3) * 4, cy = (n / 3) * 4;
    SetPixel(strip, cx + n % 4, cy + n % 4, 255, 255, 255, 255);
  }
  ASSERT_TRUE(plat::SavePng(strip, dir / "strip.png", 6));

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

TEST(PngFromStream, LeavesTheStreamRightAfterIend) {
  TempDir dir;
  std::vector<uint8_t> png = SamplePng(dir);
  std::vector<uint8_t> data = {'h', 'e', 'a', 'd', '\n'};
  data.insert(data.end(), png.begin(), png.end());
  data.insert(data.end(), png.begin(), png.end());
  const char tail[] = "tail\n";
  data.insert(data.end(), tail, tail + 5);
  plat::Stream s(data);
  EXPECT_EQ(s.ReadLine(), "head");
  plat::Pixmap a, b;
  ASSERT_TRUE(plat::DecodePngFromStream(s, a));
  EXPECT_EQ(s.Pos(), 5 + png.size());
  ASSERT_TRUE(plat::DecodePngFromStream(s, b));
  EXPECT_EQ(a.rgba, b.rgba);
  EXPECT_EQ(s.ReadLine(), "tail");
  EXPECT_TRUE(s.Eof());
  plat::Pixmap c;
  EXPECT_FALSE(plat::DecodePngFromStream(s, c));  // nothing left
}

TEST(PngFromStream, TruncatedOrCorruptDataFailsCleanly) {
  TempDir dir;
  std::vector<uint8_t> png = SamplePng(dir);
  const size_t n = png.size();
  // Cuts inside the signature, the IHDR header, its CRC, the image data and the IEND chunk.
  for (size_t cut : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{12}, size_t{16}, size_t{29},
                     size_t{33}, size_t{37}, size_t{41}, n / 2, n - 13, n - 12, n - 5, n - 1}) {
    // An exactly sized heap copy, so any read past the cut is caught by AddressSanitizer.
    std::vector<uint8_t> part(png.begin(), png.begin() + static_cast<ptrdiff_t>(cut));
    plat::Stream s(part.data(), part.size());
    plat::Pixmap pm;
    EXPECT_FALSE(plat::DecodePngFromStream(s, pm)) << "cut at " << cut;
  }

  struct Damage {
    const char* what;
    size_t offset;
    std::vector<uint8_t> bytes;
  } damages[] = {
      {"signature", 1, {'X'}},
      {"IHDR length beyond the data", 8, {0x7f, 0xff, 0xff, 0xf0}},
      {"IHDR length at the limit", 8, {0xff, 0xff, 0xff, 0xff}},
      {"first chunk not IHDR", 12, {'I', 'D', 'A', 'T'}},
      {"huge width", 16, {0x7f, 0xff, 0xff, 0xff}},
      {"zero height", 20, {0, 0, 0, 0}},
      {"IHDR CRC", 29, {0x00, 0x00, 0x00, 0x00}},
      {"image data", 45, {0xde, 0xad, 0xbe, 0xef}},
      {"IEND renamed", n - 8, {'I', 'E', 'N', 'X'}},
  };
  for (const Damage& d : damages) {
    std::vector<uint8_t> bad = png;
    ASSERT_LE(d.offset + d.bytes.size(), bad.size());
    std::copy(d.bytes.begin(), d.bytes.end(), bad.begin() + static_cast<ptrdiff_t>(d.offset));
    plat::Stream s(bad.data(), bad.size());
    plat::Pixmap pm;
    EXPECT_FALSE(plat::DecodePngFromStream(s, pm)) << d.what;
  }

  // Deterministic byte damage all over the file: any outcome but a crash or overread is fine,
  // and a success must describe a whole picture.
  uint32_t seed = 12345;
  for (int round = 0; round < 600; ++round) {
    std::vector<uint8_t> bad = png;
    for (int k = 0; k < 1 + round % 3; ++k) {
      seed = seed * 1664525u + 1013904223u;
      bad[(seed >> 8) % bad.size()] ^= static_cast<uint8_t>(1u << ((seed >> 4) % 8));
    }
    plat::Stream s(bad.data(), bad.size());
    plat::Pixmap pm;
    if (plat::DecodePngFromStream(s, pm)) {
      EXPECT_EQ(pm.rgba.size(), static_cast<size_t>(pm.width) * pm.height * 4);
      EXPECT_LE(s.Pos(), s.Size());
    }
  }
}

// A w x h image whose pixels all have the given alpha.
plat::ImagePtr Solid(int w, int h, uint8_t alpha) {
  const uint8_t px[4] = {255, 255, 255, alpha};
  return plat::CreateImageFromPixmap(MakePixmap(w, h, px), 0);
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
  plat::Pixmap strip = MakePixmap(8, 4, clear);
  for (int y = 0; y < 4; ++y) SetPixel(strip, 4, y, 255, 255, 255, 255);
  ASSERT_TRUE(plat::SavePng(strip, dir / "strip.png", 6));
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
