// Checks the generated .fmf fonts as the font loader reads them, and that the game's texts fit.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../content/texts/Story.h"
#include "formats/Fmf.h"
#include "formats/GamePath.h"
#include "formats/TextLines.h"

namespace {

enum Layer { kShadow = 0, kBorder = 1, kFace = 2 };

struct Record {
  int offsetX = 0, offsetY = 0, width = 0, height = 0, charWidth = 0;
  uint32_t pngWidth = 0, pngHeight = 0;  // of the decoded picture
  int count = 0;                         // how many records named this code and layer
};

struct FontFile {
  std::array<std::array<Record, 3>, 256> layers{};
  std::string error;  // empty when the whole file reads cleanly
  int records = 0;
};

// Reads every record as the game's font loader does, decoding each glyph picture; stops at the
// first damaged record.
FontFile ReadFont(const std::string& bytes) {
  FontFile f;
  formats::FmfReader reader(bytes);
  formats::FmfRecord r;
  formats::RgbaImage picture;
  while (!reader.AtEnd()) {
    if (!reader.Next(r, &picture)) {
      f.error = "damaged record " + std::to_string(f.records) + " (reader error " +
                std::to_string(static_cast<int>(reader.Error())) + ", byte " +
                std::to_string(reader.Pos()) + ")";
      break;
    }
    const int layer = r.layer == formats::kFmfShadow   ? kShadow
                      : r.layer == formats::kFmfBorder ? kBorder
                                                       : kFace;
    Record& rec = f.layers[static_cast<size_t>(r.code)][static_cast<size_t>(layer)];
    rec = Record{r.offsetX,
                 r.offsetY,
                 r.drawWidth,
                 r.drawHeight,
                 r.charWidth,
                 static_cast<uint32_t>(picture.width),
                 static_cast<uint32_t>(picture.height),
                 rec.count + 1};
    ++f.records;
  }
  return f;
}

std::string ReadFontBytes(const char* name) {
  return formats::ReadDiskFile(std::string(KESSA2_GAME_DIR) + "/Fonts/" + name + ".fmf")
      .value_or(std::string());
}

const std::map<std::string, FontFile>& Fonts() {
  static const std::map<std::string, FontFile> fonts = [] {
    std::map<std::string, FontFile> m;
    for (const char* name : {"TitleFont", "KessaFont", "GameFont", "HelpFont", "ListFont"}) {
      std::string bytes = ReadFontBytes(name);
      FontFile f;
      if (bytes.empty()) {
        f.error = "missing or empty file";
      } else {
        f = ReadFont(bytes);
      }
      m.emplace(name, std::move(f));
    }
    return m;
  }();
  return fonts;
}

// The width the game measures: advances of all characters but the last, which counts with its
// visible width. Characters without a face record count for nothing.
int TextWidth(const FontFile& f, const std::string& text) {
  int w = 0, last = -1;
  for (unsigned char c : text) {
    const Record& face = f.layers[c][kFace];
    if (!face.count) continue;
    w += face.charWidth;
    last = c;
  }
  if (last >= 0)
    w = w - f.layers[static_cast<size_t>(last)][kFace].charWidth +
        f.layers[static_cast<size_t>(last)][kFace].width;
  return w;
}

class GeneratedFont : public ::testing::TestWithParam<const char*> {};

TEST_P(GeneratedFont, ReadsCleanlyWithThreeLayersForEveryLatin1Code) {
  const FontFile& f = Fonts().at(GetParam());
  ASSERT_EQ(f.error, "");
  for (int code = 0; code < 256; ++code)
    for (int layer = 0; layer < 3; ++layer) {
      const Record& r = f.layers[static_cast<size_t>(code)][static_cast<size_t>(layer)];
      EXPECT_EQ(r.count, code >= 32 ? 1 : 0) << "code " << code << " layer " << layer;
      if (!r.count) continue;
      // The game sizes glyphs from the record, so it must agree with the image itself.
      EXPECT_EQ(uint32_t(r.width), r.pngWidth) << "code " << code << " layer " << layer;
      EXPECT_EQ(uint32_t(r.height), r.pngHeight) << "code " << code << " layer " << layer;
      EXPECT_GE(r.charWidth, 0);
    }
}

TEST_P(GeneratedFont, FacesShareOneLineHeightSoBaselinesAlign) {
  const FontFile& f = Fonts().at(GetParam());
  ASSERT_EQ(f.error, "");
  const Record& space = f.layers[' '][kFace];
  ASSERT_EQ(space.count, 1);
  // Multi-line text steps down by the space's height; buttons expect roughly 48 pixels.
  EXPECT_GE(space.height, 40);
  EXPECT_LE(space.height, 64);
  EXPECT_GT(space.charWidth, 0);
  for (int code = 32; code < 256; ++code) {
    const Record& face = f.layers[static_cast<size_t>(code)][kFace];
    EXPECT_EQ(face.height, space.height) << "code " << code;
    // Outline and shadow hug the face: far-off offsets would draw them beside the letter.
    for (int layer : {kShadow, kBorder}) {
      const Record& r = f.layers[static_cast<size_t>(code)][static_cast<size_t>(layer)];
      EXPECT_LT(std::abs(r.offsetX), space.height) << "code " << code;
      EXPECT_LT(std::abs(r.offsetY), space.height) << "code " << code;
    }
  }
  for (char c : std::string("AZaz09?!"))
    EXPECT_GT(f.layers[static_cast<unsigned char>(c)][kFace].charWidth, space.charWidth / 2) << c;
}

INSTANTIATE_TEST_SUITE_P(Content, GeneratedFont,
                         ::testing::Values("TitleFont", "KessaFont", "GameFont", "HelpFont",
                                           "ListFont"));

std::vector<std::string> GameLines(const std::string& rel) {
  const auto bytes = formats::ReadDiskFile(std::string(KESSA2_GAME_DIR) + "/" + rel);
  EXPECT_TRUE(bytes) << "cannot read " << rel;
  return formats::SplitLines(bytes.value_or(std::string()));
}

// Balloons stand beside the heroine (anchored at x 220 or 790, bottom at y 370): each is as
// wide as its widest line at 11/24 plus 20, and 25 pixels per line plus 20 tall.
TEST(GeneratedTextFits, HelpBalloonsStayOnScreenBesideTheHeroine) {
  const FontFile& help = Fonts().at("HelpFont");
  ASSERT_EQ(help.error, "");
  std::vector<std::vector<std::string>> messages(1);
  for (const auto& l : GameLines("Text Files/HelpMessages.TXT")) {
    if (!l.empty() && l[0] == '/') {
      if (!messages.back().empty()) messages.emplace_back();
    } else {
      messages.back().push_back(l);
    }
  }
  if (messages.back().empty()) messages.pop_back();
  ASSERT_EQ(messages.size(), 13u);
  for (size_t n = 0; n < messages.size(); ++n) {
    int widest = 0;
    for (const auto& l : messages[n])
      widest = std::max(widest, static_cast<int>(TextWidth(help, l) * 0.458333343f));
    EXPECT_LE(widest + 20, 520) << "balloon " << n << " too wide";
    EXPECT_LE(int(messages[n].size()) * 25 + 20, 370) << "balloon " << n << " runs off the top";
  }
}

// The play screen's bottom panel holds five half-size ListFont buttons side by side.
TEST(GeneratedTextFits, PlayScreenButtonsDoNotOverlap) {
  const FontFile& list = Fonts().at("ListFont");
  ASSERT_EQ(list.error, "");
  std::vector<std::string> labels = GameLines("Text Files/Buttons.TXT");
  ASSERT_EQ(labels.size(), 39u);
  auto w = [&](int i) { return TextWidth(list, labels[static_cast<size_t>(i)]) * 0.5f; };
  // Button 6 is followed by a space and the number of charms, which its extra 40 pixels hold.
  float hintsRight = 20 + w(6) + 40;
  float listLeft = 290 - std::max(w(7), w(8)) / 2, listRight = 290 + std::max(w(7), w(8)) / 2;
  float hintLeft = 512 - std::max({w(9), w(30), w(31)}) / 2;
  float hintRight = 512 + std::max({w(9), w(30), w(31)}) / 2;
  float bookLeft = 740 - w(10) / 2, bookRight = 740 + w(10) / 2;
  float menuLeft = 940 - w(5) / 2, menuRight = 940 + w(5) / 2;
  EXPECT_LT(hintsRight, listLeft);
  EXPECT_LT(listRight, hintLeft);
  EXPECT_LT(hintRight, bookLeft);
  EXPECT_LT(bookRight, menuLeft);
  EXPECT_LE(menuRight, 1024);
}

// Scene names must fit the title bar and the loading screen, whose largest allowed size leaves
// a name that is too wide with no size at all.
TEST(GeneratedTextFits, SceneNamesFitTitleAndLoadingScreen) {
  const FontFile& title = Fonts().at("TitleFont");
  const FontFile& game = Fonts().at("GameFont");
  ASSERT_EQ(title.error, "");
  ASSERT_EQ(game.error, "");
  for (const auto& s : content::story::kScenes) {
    EXPECT_LT(TextWidth(title, s.displayName) * 0.6666667f, 420) << s.displayName;
    EXPECT_LT(TextWidth(game, s.displayName) * 0.41666666f, 560) << s.displayName;
  }
}

}  // namespace
