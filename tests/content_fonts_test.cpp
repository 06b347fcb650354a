// Checks the generated .fmf fonts with a reader of its own, and that the game's texts fit them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../content/texts/Story.h"

namespace {

enum Layer { kShadow = 0, kBorder = 1, kFace = 2 };

struct Record {
  int offsetX = 0, offsetY = 0, width = 0, height = 0, charWidth = 0;
  uint32_t pngWidth = 0, pngHeight = 0;
  int count = 0;  // how many records named this code and layer
};

struct FontFile {
  std::array<std::array<Record, 3>, 256> layers{};
  std::string error;  // empty when the whole file walked cleanly
  int records = 0;
  std::vector<size_t> recordEnds;  // byte offset after each record
};

// Walks the record structure only: nothing is decoded, every read is bounds-checked, and the
// PNG datastream is followed chunk by chunk to its IEND as the game's loader must do.
class FmfWalker {
 public:
  explicit FmfWalker(std::string bytes) : b_(std::move(bytes)) {}

  FontFile Walk() {
    FontFile f;
    while (pos_ < b_.size()) {
      if (!ReadRecord(f)) {
        f.error = error_ + " (record " + std::to_string(f.records) + ", byte " +
                  std::to_string(pos_) + ")";
        break;
      }
      ++f.records;
      f.recordEnds.push_back(pos_);
    }
    return f;
  }

 private:
  bool Fail(const std::string& why) {
    error_ = why;
    return false;
  }
  std::optional<int32_t> Int() {
    if (b_.size() - pos_ < 4) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<unsigned char>(b_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(v);
  }
  uint32_t BigEndianAt(size_t at) const {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b_[at + i]);
    return v;
  }
  // A text line as the game reads it: up to LF or NUL, CRs dropped. Must end inside the file.
  std::optional<std::string> Line() {
    std::string s;
    while (pos_ < b_.size() && b_[pos_] != '\n' && b_[pos_] != '\0') {
      if (b_[pos_] != '\r') s += b_[pos_];
      ++pos_;
    }
    if (pos_ >= b_.size()) return std::nullopt;
    ++pos_;
    return s;
  }

  bool ReadRecord(FontFile& f) {
    auto code = Int();
    if (!code) return Fail("truncated code");
    if (*code < 0 || *code > 255) return Fail("code out of range: " + std::to_string(*code));
    auto name = Line();
    if (!name) return Fail("truncated layer name");
    int layer = *name == "SHADOW"   ? kShadow
                : *name == "BORDER" ? kBorder
                : *name == "FACE"   ? kFace
                                    : -1;
    if (layer < 0) return Fail("unknown layer name '" + *name + "'");
    if (!Int()) return Fail("truncated before image");

    static const char kSig[] = "\x89PNG\r\n\x1a\n";
    if (b_.size() - pos_ < 8 || b_.compare(pos_, 8, kSig, 8) != 0) return Fail("no PNG signature");
    size_t at = pos_ + 8;
    bool first = true, ended = false;
    uint32_t w = 0, h = 0;
    while (!ended) {
      if (b_.size() - at < 12) return Fail("PNG chunk runs past the end");
      uint32_t len = BigEndianAt(at);
      std::string type = b_.substr(at + 4, 4);
      if (len > b_.size() - at - 12) return Fail("PNG chunk length past the end");
      if (first) {
        if (type != "IHDR" || len != 13) return Fail("PNG does not start with IHDR");
        w = BigEndianAt(at + 8);
        h = BigEndianAt(at + 12);
        first = false;
      }
      ended = type == "IEND";
      if (ended && len != 0) return Fail("IEND with data");
      at += 12 + len;
    }
    pos_ = at;
    if (!Line()) return Fail("truncated after image");
    if (!Int()) return Fail("truncated before numbers");
    std::array<int32_t, 5> n{};
    for (auto& v : n) {
      auto x = Int();
      if (!x) return Fail("truncated numbers");
      v = *x;
    }
    if (!Line()) return Fail("record not ended by a line end");

    Record& r = f.layers[static_cast<size_t>(*code)][static_cast<size_t>(layer)];
    r = Record{n[0], n[1], n[2], n[3], n[4], w, h, r.count + 1};
    return true;
  }

  std::string b_;
  size_t pos_ = 0;
  std::string error_;
};

std::string ReadFontBytes(const char* name) {
  std::ifstream in(std::string(KESSA2_GAME_DIR) + "/Fonts/" + name + ".fmf", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
        f = FmfWalker(std::move(bytes)).Walk();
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

// The reader above is what the other checks trust, so it must notice damaged files: a file cut
// anywhere inside a record, or a record with a layer name the game does not know.
TEST(FontFileWalker, RejectsCutAndMislabelledFiles) {
  std::string bytes = ReadFontBytes("ListFont");
  FontFile whole = FmfWalker(bytes).Walk();
  ASSERT_EQ(whole.error, "");
  ASSERT_GE(whole.recordEnds.size(), 2u);
  const size_t first = whole.recordEnds[0], second = whole.recordEnds[1];
  for (size_t cut : {size_t(2), size_t(6), size_t(20), first - 30, first - 1, first + 3,
                     (first + second) / 2, second - 1}) {
    FontFile part = FmfWalker(bytes.substr(0, cut)).Walk();
    EXPECT_NE(part.error, "") << "cut at " << cut;
  }
  EXPECT_EQ(FmfWalker(bytes.substr(0, second)).Walk().records, 2);
  std::string relabelled = bytes;
  size_t at = relabelled.find("FACE\n");
  ASSERT_NE(at, std::string::npos);
  relabelled[at + 3] = 'X';
  EXPECT_NE(FmfWalker(relabelled).Walk().error.find("unknown layer"), std::string::npos);
}

class GeneratedFont : public ::testing::TestWithParam<const char*> {};

TEST_P(GeneratedFont, WalksCleanlyWithThreeLayersForEveryLatin1Code) {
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
  std::ifstream in(std::string(KESSA2_GAME_DIR) + "/" + rel, std::ios::binary);
  std::vector<std::string> lines;
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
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
