// Bitmap font files: records written and read back, and cut or damaged files.
#include "formats/Fmf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/Png.h"

namespace {

using formats::FmfError;
using formats::FmfReader;
using formats::FmfRecord;
using formats::kFmfMaxMetric;

std::string SolidPng(int w, int h, uint8_t value) {
  formats::RgbaImage img(w, h);
  for (uint8_t& c : img.rgba) c = value;
  return formats::EncodePng(img, 6).value();
}

// Three records of two characters, and where each record's numbers end and the record ends.
struct SampleFont {
  std::string bytes;
  std::vector<FmfRecord> records;
  std::vector<size_t> numbersEnd, end;
  SampleFont() {
    records = {{'A', formats::kFmfShadow, SolidPng(3, 2, 10), -2, 5, 3, 2, 30},
               {'A', formats::kFmfFace, SolidPng(6, 4, 200), 7, 7, 6, 4, 30},
               {' ', formats::kFmfBorder, SolidPng(1, 1, 0), 0, 0, 1, 40, 12}};
    for (const FmfRecord& r : records) {
      formats::AppendFmfRecord(bytes, r);
      numbersEnd.push_back(bytes.size() - 2);  // a CR LF closes the record
      end.push_back(bytes.size());
    }
  }
};

// Reads records until the end or a fault.
std::vector<FmfRecord> ReadAll(std::string_view bytes, FmfError* error = nullptr,
                               bool decode = false) {
  FmfReader reader(bytes);
  std::vector<FmfRecord> out;
  FmfRecord r;
  formats::RgbaImage img;
  while (!reader.AtEnd() && reader.Next(r, decode ? &img : nullptr)) out.push_back(r);
  if (error) *error = reader.Error();
  return out;
}

void ExpectSame(const FmfRecord& a, const FmfRecord& b) {
  EXPECT_EQ(a.code, b.code);
  EXPECT_EQ(a.layer, b.layer);
  EXPECT_EQ(a.png, b.png);
  EXPECT_EQ(a.offsetX, b.offsetX);
  EXPECT_EQ(a.offsetY, b.offsetY);
  EXPECT_EQ(a.drawWidth, b.drawWidth);
  EXPECT_EQ(a.drawHeight, b.drawHeight);
  EXPECT_EQ(a.charWidth, b.charWidth);
}

TEST(FmfFile, WrittenRecordsReadBackWithTheirPictures) {
  const SampleFont font;
  FmfReader reader(font.bytes);
  FmfRecord r;
  formats::RgbaImage img;
  for (size_t i = 0; i < font.records.size(); ++i) {
    ASSERT_TRUE(reader.Next(r, &img)) << i;
    ExpectSame(r, font.records[i]);
    EXPECT_EQ(img.width, font.records[i].drawWidth);
    EXPECT_EQ(reader.Pos(), font.end[i]);
  }
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Error(), FmfError::None);
}

TEST(FmfFile, ARecordIsLaidOutAsTheGameReadsIt) {
  std::string bytes;
  formats::AppendFmfRecord(bytes, {0x41, "FACE", "<png>", -1, 2, 3, 4, 0x01020304});
  const std::string expected =
      std::string("\x41\0\0\0FACE\n\x05\0\0\0<png>\r\n\0\0\0\0", 24) +
      std::string("\xff\xff\xff\xff\x02\0\0\0\x03\0\0\0\x04\0\0\0\x04\x03\x02\x01\r\n", 22);
  EXPECT_EQ(bytes, expected);
}

// Every cut of a good file either leaves whole records, which read, or ends in a fault after the
// records before it; the line end after a record's numbers may be missing at the very end.
TEST(FmfFile, EveryCutLeavesWholeRecordsOrAFault) {
  const SampleFont font;
  for (size_t cut = 0; cut < font.bytes.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    // An exactly sized heap copy, so any read past the cut is caught by AddressSanitizer.
    const std::vector<char> part(font.bytes.begin(), font.bytes.begin() + cut);
    size_t whole = 0;
    bool clean = cut == 0;
    for (size_t i = 0; i < font.end.size(); ++i) {
      if (cut >= font.numbersEnd[i]) whole = i + 1;
      if (cut >= font.numbersEnd[i] && cut <= font.end[i]) clean = true;
    }
    FmfError error = FmfError::None;
    EXPECT_EQ(ReadAll(std::string_view(part.data(), part.size()), &error, true).size(), whole);
    EXPECT_EQ(error == FmfError::None, clean);
  }
}

TEST(FmfFile, DamagedRecordsAreToldApart) {
  const std::string png = SolidPng(4, 4, 255);
  std::string damagedPng = png;
  damagedPng[damagedPng.size() / 2] ^= 0x5a;  // breaks the image data's checksum
  struct Case {
    const char* name;
    FmfRecord record;
    FmfError error;          // when pictures are decoded
    FmfError structureOnly;  // when they are not
  } cases[] = {
      {"lower-case layer",
       {'A', "face", png, 0, 0, 4, 4, 5},
       FmfError::UnknownLayer,
       FmfError::UnknownLayer},
      {"layer with a blank",
       {'A', "FACE ", png, 0, 0, 4, 4, 5},
       FmfError::UnknownLayer,
       FmfError::UnknownLayer},
      {"empty layer",
       {'A', "", png, 0, 0, 4, 4, 5},
       FmfError::UnknownLayer,
       FmfError::UnknownLayer},
      {"code 256", {256, "FACE", png, 0, 0, 4, 4, 5}, FmfError::BadCode, FmfError::BadCode},
      {"code -1", {-1, "FACE", png, 0, 0, 4, 4, 5}, FmfError::BadCode, FmfError::BadCode},
      {"damaged PNG",
       {'A', "SHADOW", damagedPng, 0, 0, 4, 4, 5},
       FmfError::BadImage,
       FmfError::None},
      {"no PNG", {'A', "FACE", "", 0, 0, 4, 4, 5}, FmfError::BadImage, FmfError::BadImage},
      {"offset of the lowest int",
       {'A', "SHADOW", png, INT32_MIN, 0, 4, 4, 5},
       FmfError::BadMetrics,
       FmfError::BadMetrics},
      {"offset past the limit",
       {'A', "BORDER", png, 0, kFmfMaxMetric + 1, 4, 4, 5},
       FmfError::BadMetrics,
       FmfError::BadMetrics},
      {"negative size past the limit",
       {'A', "FACE", png, 0, 0, -kFmfMaxMetric - 1, 4, 5},
       FmfError::BadMetrics,
       FmfError::BadMetrics},
      {"height past the limit",
       {'A', "FACE", png, 0, 0, 4, kFmfMaxMetric + 1, 5},
       FmfError::BadMetrics,
       FmfError::BadMetrics},
      {"advance of the highest int",
       {'A', "FACE", png, 0, 0, 4, 4, INT32_MAX},
       FmfError::BadMetrics,
       FmfError::BadMetrics},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    formats::AppendFmfRecord(bytes, {'B', "FACE", png, 0, 0, 4, 4, 5});
    formats::AppendFmfRecord(bytes, c.record);
    FmfError error = FmfError::None;
    EXPECT_EQ(ReadAll(bytes, &error, true).size(), 1u);
    EXPECT_EQ(error, c.error);
    ReadAll(bytes, &error, false);
    EXPECT_EQ(error, c.structureOnly);
  }
}

TEST(FmfFile, MetricsUpToTheLimitRead) {
  std::string bytes;
  formats::AppendFmfRecord(bytes, {'A', "SHADOW", SolidPng(4, 4, 255), -kFmfMaxMetric,
                                   kFmfMaxMetric, kFmfMaxMetric, -kFmfMaxMetric, kFmfMaxMetric});
  FmfError error = FmfError::None;
  EXPECT_EQ(ReadAll(bytes, &error, true).size(), 1u);
  EXPECT_EQ(error, FmfError::None);
}

TEST(FmfFile, ADamagedPictureIsReportedBeforeACutLaterInItsRecord) {
  std::string png = SolidPng(4, 4, 255);
  png[png.size() / 2] ^= 0x5a;
  std::string bytes;
  formats::AppendFmfRecord(bytes, {'A', "FACE", png, 0, 0, 4, 4, 5});
  bytes.resize(bytes.size() - 10);  // inside the numbers
  FmfError error = FmfError::None;
  ReadAll(bytes, &error, true);
  EXPECT_EQ(error, FmfError::BadImage);
  ReadAll(bytes, &error, false);
  EXPECT_EQ(error, FmfError::Truncated);
}

// Files written by other tools need not agree with ours on what the game does not look at: the
// PNG length before the picture, and CRs at line ends.
TEST(FmfFile, TheReaderReliesOnlyOnWhatTheGameReads) {
  const SampleFont font;
  struct Case {
    const char* what;
    size_t at, length;
    std::string bytes;
  } cases[] = {
      // The first record's PNG length, right after its code and "SHADOW\n".
      {"no PNG length", 4 + 7, 4, std::string(4, '\0')},
      {"a wrong PNG length", 4 + 7, 4, std::string("\x12\x34\0\0", 4)},
      {"the layer line ended by CR LF", 4 + 6, 0, "\r"},
      // Before the CR LF that follows the picture, ahead of the six numbers.
      {"more CRs after the picture", font.numbersEnd[0] - 24 - 2, 0, "\r\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = font.bytes;
    bytes.replace(c.at, c.length, c.bytes);
    FmfError error = FmfError::None;
    const std::vector<FmfRecord> read = ReadAll(bytes, &error, true);
    EXPECT_EQ(error, FmfError::None);
    ASSERT_EQ(read.size(), font.records.size());
    for (size_t i = 0; i < read.size(); ++i) ExpectSame(read[i], font.records[i]);
  }
}

TEST(FmfFile, NothingIsReadAfterAFault) {
  SampleFont font;
  font.bytes[font.end[0] + 3] = '\x01';  // the second record's code, far out of range
  FmfReader reader(font.bytes);
  FmfRecord r;
  ASSERT_TRUE(reader.Next(r));
  EXPECT_FALSE(reader.Next(r));
  EXPECT_EQ(reader.Error(), FmfError::BadCode);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.Next(r));
  ExpectSame(r, font.records[0]);  // a failed read leaves the record alone
}

}  // namespace
