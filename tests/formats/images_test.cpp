// PNG and JPEG pictures: decoding, where a PNG ends, damaged data, encoding, files by signature.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/GamePath.h"
#include "formats/ImageFile.h"
#include "formats/Jpeg.h"
#include "formats/Png.h"
#include "harness/PlatformFixture.h"

namespace {

using formats::RgbaImage;
using kessa2test::TempDir;

// The pointer is borrowed from the string, so it is good only while that string is neither changed
// nor destroyed.
const uint8_t* Data(const std::string& s) {
  return reinterpret_cast<const uint8_t*>(s.data());
}

// A small picture with every channel varying.
RgbaImage Sample() {
  RgbaImage img(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      uint8_t* p = img.At(x, y);
      // The factors keep all four channels within a byte for 7 columns and 5 rows: the first two
      // end at 240, the third at 195 and alpha at 6 * 36 + 4 = 220. Nothing wraps, so a swapped
      // channel, row or column shows up in the comparison.
      p[0] = static_cast<uint8_t>(x * 40);
      p[1] = static_cast<uint8_t>(y * 60);
      p[2] = static_cast<uint8_t>(255 - x * 10);
      p[3] = static_cast<uint8_t>(x * 36 + y);
    }
  return img;
}

// A picture that a failed decode must leave as it was.
RgbaImage Sentinel() {
  RgbaImage img(1, 1);
  img.rgba = {1, 2, 3, 4};
  return img;
}

TEST(PngDecode, RoundTripsEveryChannelAtEveryCompressionLevel) {
  const RgbaImage original = Sample();
  // Level 0 stores the pixels unpacked and 9 packs them hardest; what comes back must not depend
  // on it. With nothing behind the picture, the bytes consumed are the whole size.
  for (int level : {0, 5, 9}) {
    const std::string png = formats::EncodePng(original, level).value();
    RgbaImage back;
    size_t consumed = 0;
    ASSERT_TRUE(formats::DecodePng(Data(png), png.size(), back, &consumed)) << level;
    EXPECT_EQ(consumed, png.size());
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 5);
    EXPECT_EQ(back.rgba, original.rgba) << level;
  }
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
  // Samples are big-endian, eight bytes a pixel, and each comes back as one byte: 0x4000 as 64,
  // 0xc0c0 as 192, 0xffff as 255. The second pixel is half transparent, and its colours must still
  // arrive unscaled by alpha.
  uint8_t row[16] = {0x80, 0x80, 0x40, 0x00, 0xff, 0xff, 0xff, 0xff,
                     0x20, 0x20, 0xc0, 0xc0, 0x00, 0x00, 0x80, 0x80};
  png_write_row(png, row);
  png_write_end(png, info);
  // Destroying the write struct does not close the FILE given to png_init_io. The fclose that
  // follows flushes the buffered bytes, which must be on disk before LoadImageFile opens the path.
  png_destroy_write_struct(&png, &info);
  std::fclose(f);

  const std::optional<RgbaImage> img = formats::LoadImageFile(path);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->rgba, (formats::PixelBytes{128, 64, 255, 255, 32, 192, 0, 128}));
}

TEST(PngDecode, StopsAfterIendAndLeavesWhatFollows) {
  const std::string png = formats::EncodePng(Sample(), 9).value();
  // Two pictures back to back and five bytes more. The first count must land exactly on the second
  // signature, because the next decode starts there; both counts together leave the 5 bytes of the
  // tail.
  const std::string data = png + png + "tail\n";
  RgbaImage a, b;
  size_t first = 0, second = 0;
  ASSERT_TRUE(formats::DecodePng(Data(data), data.size(), a, &first));
  EXPECT_EQ(first, png.size());
  EXPECT_EQ(formats::PngExtent(Data(data), data.size()), png.size());
  ASSERT_TRUE(formats::DecodePng(Data(data) + first, data.size() - first, b, &second));
  EXPECT_EQ(second, png.size());
  EXPECT_EQ(a.rgba, b.rgba);
  RgbaImage c = Sentinel();
  EXPECT_FALSE(formats::DecodePng(Data(data) + first + second, 5, c));  // the tail is no PNG
  EXPECT_EQ(c.rgba, Sentinel().rgba);
  // No bytes at all is a refusal too, and the null pointer must not be read.
  EXPECT_FALSE(formats::DecodePng(nullptr, 0, c));
}

TEST(PngDecode, TruncatedOrCorruptDataFailsCleanly) {
  const std::string png = formats::EncodePng(Sample(), 9).value();
  // A PNG opens with an 8-byte signature. IHDR follows with its length at 8, type at 12, data from
  // 16 and CRC at 29, so the next chunk starts at 33. IEND is the last 12 bytes: length at n - 12,
  // type at n - 8, CRC at n - 4. The cuts and the damage offsets below rest on this layout.
  const size_t n = png.size();
  // Cuts inside the signature, the IHDR header, its CRC, the image data and the IEND chunk.
  for (size_t cut : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{12}, size_t{16}, size_t{29},
                     size_t{33}, size_t{37}, size_t{41}, n / 2, n - 13, n - 12, n - 5, n - 1}) {
    // An exactly sized heap copy, so any read past the cut is caught by AddressSanitizer.
    const std::vector<uint8_t> part(png.begin(), png.begin() + static_cast<ptrdiff_t>(cut));
    RgbaImage img = Sentinel();
    EXPECT_FALSE(formats::DecodePng(part.data(), part.size(), img)) << "cut at " << cut;
    // An extent of 0 stands for no complete picture, so a cut file cannot pass for a shorter whole
    // one.
    EXPECT_EQ(formats::PngExtent(part.data(), part.size()), 0u) << "cut at " << cut;
    EXPECT_EQ(img.rgba, Sentinel().rgba);
  }

  // Each entry overwrites bytes in a fresh copy and leaves the file's length alone. PNG numbers
  // are big-endian, so a leading 0x7f makes a value near 2^31, and four 0xff bytes are the largest
  // 32-bit length, which would wrap if it were added to an offset in 32 bits.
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
    std::vector<uint8_t> bad(png.begin(), png.end());
    // std::copy does not check its target, so an entry reaching past the end of the file must stop
    // the test here.
    ASSERT_LE(d.offset + d.bytes.size(), bad.size());
    std::copy(d.bytes.begin(), d.bytes.end(), bad.begin() + static_cast<ptrdiff_t>(d.offset));
    RgbaImage img = Sentinel();
    EXPECT_FALSE(formats::DecodePng(bad.data(), bad.size(), img)) << d.what;
    EXPECT_EQ(img.rgba, Sentinel().rgba) << d.what;
  }

  // Deterministic byte damage all over the file: any outcome but a crash or overread is fine,
  // and a success must describe a whole picture within the data.
  uint32_t seed = 12345;
  for (int round = 0; round < 600; ++round) {
    std::vector<uint8_t> bad(png.begin(), png.end());
    for (int k = 0; k < 1 + round % 3; ++k) {
      // Unsigned arithmetic wraps, so a fixed seed gives the same damage in each run and a failing
      // round can be repeated. The first draw turns 12345 into 87628868, which flips bit 4 of byte
      // 342300 % size.
      seed = seed * 1664525u + 1013904223u;
      bad[(seed >> 8) % bad.size()] ^= static_cast<uint8_t>(1u << ((seed >> 4) % 8));
    }
    RgbaImage img;
    size_t consumed = 0;
    // Success is possible: two flips of one round can hit the same bit and undo each other. The
    // output starts out empty here, not as a sentinel, since only a success is looked at.
    if (formats::DecodePng(bad.data(), bad.size(), img, &consumed)) {
      EXPECT_TRUE(img.Whole());
      EXPECT_LE(consumed, bad.size());
    }
  }
}

// Many pictures decoded at once come out each as decoded alone, the damaged ones told apart by
// their place in the list.
TEST(PngDecode, ManyAtOnceDecodeAsOneAtATime) {
  std::vector<std::string> files;
  for (int i = 0; i < 60; ++i) {
    RgbaImage img(3 + i % 7, 2 + i % 5);
    for (size_t k = 0; k < img.rgba.size(); ++k) img.rgba[k] = static_cast<uint8_t>(k * 7 + i);
    files.push_back(formats::EncodePng(img, i % 10).value());
    // Entries 4, 13, 22 and so on lose their second half, while 6, 19, 32 and 45 get one changed
    // byte. Entry 58 meets both conditions, as 58 % 9 is 4 and 58 % 13 is 6.
    if (i % 9 == 4) files.back().resize(files.back().size() / 2);  // cut short
    if (i % 13 == 6) files.back()[45] ^= 0x5a;                     // damaged image data
  }
  // The views point into the strings of files, so the damage has to be done before this line and
  // files must stay unchanged until the last comparison.
  const std::vector<std::string_view> views(files.begin(), files.end());
  std::vector<RgbaImage> many;
  const std::vector<bool> ok = formats::DecodePngs(views, many);
  // Damaged files keep their slot in both results. Without equal sizes the indexing below would
  // run past an end or pair a picture with another file.
  ASSERT_EQ(ok.size(), files.size());
  ASSERT_EQ(many.size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    RgbaImage alone;
    EXPECT_EQ(ok[i], formats::DecodePng(Data(files[i]), files[i].size(), alone)) << i;
    if (ok[i]) {
      EXPECT_EQ(many[i].rgba, alone.rgba) << i;
    }
  }
  // The loop only shows that both decoders agree, which they would also do by failing everywhere.
  // Entry 4 was cut in half and entry 5 left whole, so these two lines pin down one failure and
  // one success.
  EXPECT_FALSE(ok[4]);
  EXPECT_TRUE(ok[5]);
}

// A PNG written by libpng itself, of a kind our encoder never writes: `rows` as the file holds
// them.
std::string PngOfKind(int w, int h, int depth, int colour, int interlace,
                      const std::vector<uint8_t>& rows, bool gamma = false) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng hands over its output in pieces and png_get_io_ptr gives back the address of out, to
  // which each piece is appended. The lambda captures nothing because libpng takes a plain
  // function pointer.
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep d, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(d), n);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), depth, colour,
               interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The gamma chunk goes out with the header chunks, so it must be set before png_write_info.
  if (gamma) png_set_gAMA(png, info, 1.0);
  png_write_info(png, info);
  std::vector<png_bytep> pointers;
  // The row length follows from the data instead of from depth and colour: 4 rows of 16-bit RGBA
  // in 128 bytes give 32 bytes a row. So rows has to divide evenly by h, and h must not be 0.
  const size_t stride = rows.size() / static_cast<size_t>(h);
  for (int y = 0; y < h; ++y)
    pointers.push_back(const_cast<png_bytep>(rows.data()) + static_cast<size_t>(y) * stride);
  // png_write_image goes over the rows once for each interlace pass by itself, so Adam7 needs no
  // loop here, only pointers to all rows at once.
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// A declined file puts no band and leaves inOrder true, so that flag means something only next to
// the result and the bytes.
struct Bands {
  formats::BandDecode result;
  formats::PixelBytes bytes;  // every band put, one after the other
  bool inOrder = true;
};

Bands ReadInBands(const std::string& png, int w, int h, int bandRows) {
  Bands b;
  int next = 0;
  b.result = formats::DecodePngInBands(
      Data(png), png.size(), w, h, bandRows, [&](int y, int rows, uint8_t* bytes) {
        // One wrong band makes the flag false for good. A band must start where the last one
        // ended, hold 1 to bandRows rows and stay within the picture. That the rows reach h is not
        // checked here; comparing the bytes shows it.
        b.inOrder = b.inOrder && y == next && rows > 0 && rows <= bandRows && y + rows <= h;
        next = y + rows;
        // Bands are taken as tightly packed RGBA, w * rows * 4 bytes with no padding between rows.
        b.bytes.insert(b.bytes.end(), bytes, bytes + static_cast<size_t>(w) * rows * 4);
      });
  return b;
}

// A picture read again into its texture a band at a time must be the very one read whole, whatever
// its size against the band; a file of another kind is declined before a band is put, so that it
// is read whole instead.
TEST(PngDecode, InBandsGiveTheWholeDecodesPixelsOrDeclineBeforeTheFirstBand) {
  // The heights cover a picture smaller than its band (5 in 64), an exact multiple (128 by 64) and
  // a remainder (130 by 64 leaves 2 rows, 5 by 2 and 9 by 4 leave 1).
  struct Size {
    int w, h, band;
  } sizes[] = {{7, 5, 64}, {7, 5, 2}, {1, 1, 1}, {33, 130, 64}, {16, 128, 64}, {5, 9, 4}};
  for (const Size& z : sizes) {
    RgbaImage img(z.w, z.h);
    // k * 13 alone repeats every 256 bytes, and 64 rows of 33 pixels are 8448 bytes, exactly 33 *
    // 256, so the bands would look alike. The k / 7 term makes them differ, and a swapped or
    // repeated band is noticed.
    for (size_t k = 0; k < img.rgba.size(); ++k) img.rgba[k] = static_cast<uint8_t>(k * 13 + k / 7);
    const std::string png = formats::EncodePng(img, 6).value();
    const Bands b = ReadInBands(png, z.w, z.h, z.band);
    EXPECT_EQ(b.result, formats::BandDecode::Done) << z.w << "x" << z.h << " by " << z.band;
    EXPECT_TRUE(b.inOrder) << z.w << "x" << z.h << " by " << z.band;
    EXPECT_EQ(b.bytes, img.rgba) << z.w << "x" << z.h << " by " << z.band;
  }

  // Opaque RGB without alpha: the whole decode gives it full alpha, and so do the bands.
  std::vector<uint8_t> rgb(9 * 6 * 3);
  for (size_t k = 0; k < rgb.size(); ++k) rgb[k] = static_cast<uint8_t>(k * 29);
  const std::string rgbPng = PngOfKind(9, 6, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, rgb);
  RgbaImage whole;
  ASSERT_TRUE(formats::DecodePng(Data(rgbPng), rgbPng.size(), whole));
  // Six rows by 4 do not divide evenly, so the added alpha is also checked in a short last band.
  const Bands rgbBands = ReadInBands(rgbPng, 9, 6, 4);
  EXPECT_EQ(rgbBands.result, formats::BandDecode::Done);
  EXPECT_EQ(rgbBands.bytes, whole.rgba);

  const std::vector<uint8_t> rgba8(4 * 4 * 4, 0x7f), rgba16(4 * 4 * 8, 0x7f), grey(4 * 4, 0x40);
  // This picture is of a kind the bands do accept; only the height of 5 asked for below, against
  // its own 4, makes it declined.
  const std::string png8 = formats::EncodePng(RgbaImage(4, 4), 6).value();
  struct Other {
    const char* what;
    std::string png;
    int w, h;
  } others[] = {
      {"16-bit channels", PngOfKind(4, 4, 16, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, rgba16),
       4, 4},
      {"interlaced", PngOfKind(4, 4, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, rgba8), 4,
       4},
      {"grey", PngOfKind(4, 4, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, grey), 4, 4},
      {"a gamma of its own",
       PngOfKind(4, 4, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, rgba8, true), 4, 4},
      {"another size than the picture's", png8, 4, 5},
      {"no PNG", std::string("\xff\xd8\xff\xe0 a JPEG's start", 17), 4, 4},
  };
  for (const Other& o : others) {
    const Bands b = ReadInBands(o.png, o.w, o.h, 2);
    EXPECT_EQ(b.result, formats::BandDecode::NotThisKind) << o.what;
    // The caller falls back to the whole decode after this answer, so no pixels may have been
    // handed over yet.
    EXPECT_TRUE(b.bytes.empty()) << o.what;
  }
}

// Damage anywhere: the bands never finish where the whole decode fails, and where they finish
// they hold its pixels; damage found only after some bands says so.
TEST(PngDecode, DamageInBandsIsToldAsTheWholeDecodeTellsIt) {
  // 300 rows by 64 make four full bands and one of 44, which leaves room for damage to surface
  // after the first.
  RgbaImage img(40, 300);
  for (size_t k = 0; k < img.rgba.size(); ++k)
    img.rgba[k] = static_cast<uint8_t>((k * 2654435761u) >> 13);
  const std::string png = formats::EncodePng(img, 9).value();
  bool damagedAfterBands = false;
  uint32_t seed = 777;
  for (int round = 0; round < 300; ++round) {
    std::string bad = png;
    seed = seed * 1664525u + 1013904223u;
    // Each round flips a single bit of a fresh copy, so no later flip can cancel it.
    bad[(seed >> 8) % bad.size()] ^= static_cast<char>(1u << ((seed >> 4) % 8));
    RgbaImage whole;
    const bool ok = formats::DecodePng(Data(bad), bad.size(), whole);
    const Bands b = ReadInBands(bad, 40, 300, 64);
    // The promise runs one way: finished bands require a whole decode that succeeds. A file that
    // only the whole decode accepts is not counted as an error here.
    if (b.result == formats::BandDecode::Done) {
      EXPECT_TRUE(ok) << round;
      // After a failed whole decode there are no pixels to compare with, and the line above has
      // already reported the round.
      if (ok) {
        EXPECT_EQ(b.bytes, whole.rgba) << round;
      }
    }
    // This result means that pixels were already handed over. Damage met before the first band has
    // to be told differently, hence the check that some bytes arrived.
    if (b.result == formats::BandDecode::Damaged) {
      damagedAfterBands = true;
      EXPECT_FALSE(b.bytes.empty()) << round;
    }
  }
  // The image data is most of the file: some damage must show only after bands were put.
  EXPECT_TRUE(damagedAfterBands);
}

TEST(PngEncode, SamePixelsGiveTheSameBytesAndOnlyWholePicturesEncode) {
  EXPECT_EQ(formats::EncodePng(Sample(), 6), formats::EncodePng(Sample(), 6));
  // Different bytes for levels 0 and 9 show that the level really reaches the compressor.
  EXPECT_NE(formats::EncodePng(Sample(), 0), formats::EncodePng(Sample(), 9));
  // One byte short of 7 * 5 * 4 = 140: the size still says 7 by 5, but an encoder trusting it
  // would read past the end of the pixels.
  RgbaImage ragged = Sample();
  ragged.rgba.pop_back();
  for (const RgbaImage& bad : {RgbaImage(), RgbaImage(0, 3), ragged}) {
    EXPECT_EQ(formats::EncodePng(bad, 6), std::nullopt);
    EXPECT_EQ(formats::EncodeJpeg(bad, 90), std::nullopt);
  }
}

TEST(PngSave, WritesAFileOrNothingAtAll) {
  TempDir dir;
  ASSERT_TRUE(formats::SavePng(Sample(), dir / "saved.png", 42));  // the level is clamped
  // Equal bytes to an encode at level 9 prove what 42 was clamped to.
  EXPECT_EQ(formats::ReadDiskFile(dir / "saved.png"), formats::EncodePng(Sample(), 9));
  // Missing folders are not created on the way; the save just fails.
  EXPECT_FALSE(formats::SavePng(Sample(), dir / "no/such/folder.png", 6));
  EXPECT_FALSE(formats::SavePng(RgbaImage(), dir / "empty.png", 6));
  // A refused picture must not leave an empty file behind, and ReadDiskFile gives nullopt only if
  // it cannot read one.
  EXPECT_EQ(formats::ReadDiskFile(dir / "empty.png"), std::nullopt);
}

TEST(JpegDecode, DecodesColoursAndRejectsDamage) {
  RgbaImage img(32, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) {
      uint8_t* p = img.At(x, y);
      // Two flat halves meet at x = 16, a border of JPEG's 8-pixel blocks, so the lossy coding has
      // little to blur.
      p[0] = x < 16 ? 220 : 20;
      p[1] = x < 16 ? 30 : 40;
      p[2] = x < 16 ? 30 : 200;
      p[3] = 7;  // alpha is not kept: a JPEG is opaque
    }
  const std::string jpeg = formats::EncodeJpeg(img, 95).value();
  EXPECT_EQ(formats::EncodeJpeg(img, 95), jpeg);
  RgbaImage back;
  ASSERT_TRUE(formats::DecodeJpeg(Data(jpeg), jpeg.size(), back));
  // A wrong size ends the test here, because the pixels read below would lie outside the picture.
  ASSERT_EQ(back.width, 32);
  ASSERT_EQ(back.height, 16);
  // JPEG is lossy, so a channel may be off by up to 11. Alpha has no such slack: it must be 255
  // although 7 was put in.
  auto near = [](const uint8_t* p, int r, int g, int b) {
    return std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12 &&
           p[3] == 255;
  };
  // Both points lie well inside their half, away from the colour edge.
  EXPECT_TRUE(near(back.At(4, 8), 220, 30, 30));
  EXPECT_TRUE(near(back.At(28, 8), 20, 40, 200));

  for (size_t cut : {size_t{0}, size_t{2}, size_t{20}, jpeg.size() / 3}) {
    const std::vector<uint8_t> part(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(cut));
    RgbaImage p = Sentinel();
    EXPECT_FALSE(formats::DecodeJpeg(part.data(), part.size(), p)) << cut;
    EXPECT_EQ(p.rgba, Sentinel().rgba);
  }
}

TEST(ImageFile, TheFirstBytesDecideTheFormat) {
  TempDir dir;
  const std::string png = formats::EncodePng(Sample(), 6).value();
  const std::string jpeg = formats::EncodeJpeg(Sample(), 90).value();
  // Names and contents disagree on purpose: a JPEG called .png and a PNG called .jpg must both
  // load. Nine bytes of a PNG hold the full signature and one byte more, so the format is
  // recognised but no picture comes of it.
  struct Case {
    std::string name, bytes;
    bool loads;
    int width;
  } cases[] = {
      {"picture.png", png, true, 7}, {"photo.png", jpeg, true, 7},
      {"picture.jpg", png, true, 7}, {"text.png", "not a picture", false, 0},
      {"empty.jpg", "", false, 0},   {"short.png", png.substr(0, 9), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // it is loaded.
    std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
    const std::optional<RgbaImage> img = formats::LoadImageFile(dir / c.name);
    ASSERT_EQ(img.has_value(), c.loads);
    if (img) {
      EXPECT_EQ(img->width, c.width);
    }
    RgbaImage decoded;
    // The same bytes in memory must get the same verdict as the file, with no name to go by.
    EXPECT_EQ(formats::DecodeImage(Data(c.bytes), c.bytes.size(), decoded), c.loads);
  }
  EXPECT_EQ(formats::LoadImageFile(dir / "missing.png"), std::nullopt);
}

}  // namespace
