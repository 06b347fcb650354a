// Checks the generated story art: the heroine, the help pages, the clue book and the story boards.
#include "texts/Story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/GamePath.h"
#include "formats/ImageFile.h"
#include "formats/TextLines.h"
#include "scenes/checker/ContentChecker.h"
#include "ui/ClueBookType.h"

namespace {

using content::story::kClueBookPages;
using formats::RgbaImage;

int Alpha(const RgbaImage& pic, int x, int y) {
  return pic.At(x, y)[3];
}

std::string GameDir() {
  const char* env = std::getenv("KESSA2_GAME_DIR");
  if (env && *env) return env;
#ifdef KESSA2_GAME_DIR
  return KESSA2_GAME_DIR;
#else
  return ".";
#endif
}

std::string DiskPath(const std::string& gamePath) {
  return formats::ResolveGamePath(GameDir(), gamePath);
}

// Decoded as the game decodes it; an empty picture means the file did not load.
RgbaImage Load(const std::string& gamePath) {
  return formats::LoadImageFile(DiskPath(gamePath)).value_or(RgbaImage());
}

std::string PageName(int page) {
  return std::string("media\\Clue Book\\Page") + (page < 10 ? "0" : "") + std::to_string(page) +
         ".png";
}

struct ExpectedFile {
  std::string path;
  int width, height;
};

std::vector<ExpectedFile> FullSizeFiles() {
  std::vector<ExpectedFile> files;
  for (int i = 1; i <= 10; ++i)
    files.push_back({"media\\Help Screens\\HelpScreen" + std::to_string(i) + ".png", 1024, 768});
  files.push_back({"media\\Clue Book\\FrameClueBook.jpg", 1024, 768});
  files.push_back({"media\\Clue Book\\Background.png", 1024, 640});
  for (int p = 0; p < 22; ++p) files.push_back({PageName(p), 1024, 640});
  for (int i = 1; i <= 3; ++i)
    files.push_back({"media\\Story Boards\\StoryBoard" + std::to_string(i) + ".jpg", 1024, 768});
  return files;
}

TEST(StoryArt, EveryFileDecodesAtItsScreenSize) {
  for (const auto& f : FullSizeFiles()) {
    RgbaImage pic = Load(f.path);
    ASSERT_FALSE(pic.rgba.empty()) << f.path << " is missing or does not decode";
    EXPECT_EQ(pic.width, f.width) << f.path;
    EXPECT_EQ(pic.height, f.height) << f.path;
  }
}

// The help balloons stand the heroine at (20, 650) or mirrored at (1000, 650), handle at her
// bottom-left: she must fit between the screen edge and the balloon and stand on her bottom row.
TEST(StoryArt, HeroineFitsTheBalloonLayout) {
  RgbaImage kessa = Load("media\\Menus\\HelpMessageKessa.png");
  ASSERT_FALSE(kessa.rgba.empty());
  EXPECT_LE(kessa.height, 500);
  EXPECT_GE(kessa.height, 300);
  EXPECT_LE(kessa.width, 300);
  int w = kessa.width, h = kessa.height;
  for (auto [x, y] :
       {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
    EXPECT_EQ(Alpha(kessa, x, y), 0) << "corner " << x << "," << y << " is not transparent";
  int opaque = 0, bottomRow = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (Alpha(kessa, x, y) >= 128) {
        ++opaque;
        if (y == h - 1) ++bottomRow;
      }
  // A figure, not a speck and not a filled box.
  EXPECT_GT(opaque, w * h / 5);
  EXPECT_LT(opaque, w * h * 3 / 4);
  EXPECT_GT(bottomRow, 20) << "she floats above the bottom edge where the game anchors her";
}

// Help pages are drawn over a darkened snapshot: only the central panel may cover it.
TEST(StoryArt, HelpPagesAreTransparentAroundTheirPanel) {
  for (int i = 1; i <= 10; ++i) {
    RgbaImage page = Load("media\\Help Screens\\HelpScreen" + std::to_string(i) + ".png");
    ASSERT_EQ(page.width, 1024);
    for (auto [x, y] : {std::pair{5, 5}, std::pair{1018, 5}, std::pair{60, 400},
                        std::pair{970, 400}, std::pair{512, 720}, std::pair{512, 60}})
      EXPECT_EQ(Alpha(page, x, y), 0) << "page " << i << " at " << x << "," << y;
    for (auto [x, y] : {std::pair{512, 400}, std::pair{200, 600}, std::pair{840, 200}})
      EXPECT_EQ(Alpha(page, x, y), 255) << "page " << i << " at " << x << "," << y;
  }
}

TEST(StoryArt, ClueBookPagesShowTheBookThroughAndDifferFromEachOther) {
  RgbaImage book = Load("media\\Clue Book\\Background.png");
  ASSERT_EQ(book.width, 1024);
  EXPECT_EQ(Alpha(book, 2, 2), 0);
  EXPECT_EQ(Alpha(book, 1021, 637), 0);
  EXPECT_EQ(Alpha(book, 280, 320), 255);
  EXPECT_EQ(Alpha(book, 740, 320), 255);
  std::vector<RgbaImage> pages;
  for (int p = 0; p < 22; ++p) {
    pages.push_back(Load(PageName(p)));
    const RgbaImage& page = pages.back();
    ASSERT_EQ(page.width, 1024) << PageName(p);
    ASSERT_EQ(page.height, 640) << PageName(p);
    size_t clear = 0, inked = 0;
    for (int y = 0; y < page.height; ++y)
      for (int x = 0; x < page.width; ++x) {
        if (Alpha(page, x, y) == 0)
          ++clear;
        else if (Alpha(page, x, y) >= 128)
          ++inked;
      }
    size_t all = static_cast<size_t>(page.width) * page.height;
    EXPECT_GT(clear, all * 6 / 10) << PageName(p) << " hides the book";
    EXPECT_GT(inked, all / 50) << PageName(p) << " is nearly empty";
  }
  for (int a = 0; a < 22; ++a)
    for (int b = a + 1; b < 22; ++b) {
      size_t differing = 0;
      // Every third pixel is plenty to tell two handwritten pages apart.
      for (size_t i = 0; i < pages[a].rgba.size(); i += 12)
        if (pages[a].rgba[i + 3] != pages[b].rgba[i + 3] || pages[a].rgba[i] != pages[b].rgba[i])
          ++differing;
      EXPECT_GT(differing, 2000u) << PageName(a) << " and " << PageName(b) << " look alike";
    }
}

double MeanLuminance(const RgbaImage& pic, int y0, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < pic.width; ++x) {
      const unsigned char* p = pic.At(x, y);
      sum += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
  return sum / ((y1 - y0) * pic.width);
}

// The game writes its title line at the top of a story board and its buttons along the
// bottom: both bands must stay dark enough for them to read.
TEST(StoryArt, StoryBoardsKeepTheirTitleAndButtonBandsCalm) {
  for (int i = 1; i <= 3; ++i) {
    RgbaImage board = Load("media\\Story Boards\\StoryBoard" + std::to_string(i) + ".jpg");
    ASSERT_EQ(board.height, 768);
    EXPECT_LT(MeanLuminance(board, 0, 30), 70) << "board " << i;
    EXPECT_LT(MeanLuminance(board, 710, 768), 70) << "board " << i;
    EXPECT_GT(MeanLuminance(board, 100, 690), MeanLuminance(board, 0, 30)) << "board " << i;
  }
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

struct FoundClue {
  std::string fileName, displayName, scene;
};

// The clue objects of the generated game in the order a player finds them: level by level, and
// within a level in list order (all of them must be found before the level ends).
std::vector<FoundClue> CluesInLevelOrder() {
  std::vector<FoundClue> clues;
  auto catalogue = formats::ReadDiskFile(DiskPath("Text Files\\SceneList.TXT"));
  EXPECT_TRUE(catalogue.has_value()) << "no scene catalogue in " << GameDir();
  if (!catalogue) return clues;
  content::check::ContentChecker reader(GameDir());
  for (const std::string& line : formats::SplitLines(*catalogue)) {
    if (line.empty() || line[0] == '/') continue;
    const std::string folder = formats::SplitFields(line)[0];
    std::vector<content::check::Problem> ignored;
    for (const auto& o : reader.ReadObjectList(folder, ignored))
      if (o.Prefix() == '#') clues.push_back({o.fileName, o.displayName, folder});
  }
  return clues;
}

// Finding the k-th clue earns page k and opens the book on it, so page k must be written about
// that very object and must not give away a clue still to come.
TEST(ClueBook, EachClueObjectOpensThePageWrittenAboutIt) {
  const std::vector<FoundClue> clues = CluesInLevelOrder();
  ASSERT_EQ(clues.size(), kClueBookPages.size());
  for (size_t k = 0; k < clues.size(); ++k) {
    SCOPED_TRACE("page " + std::to_string(k) + ", clue found in " + clues[k].scene);
    EXPECT_EQ(clues[k].fileName, kClueBookPages[k].clue);
    const std::string text = Lower(kClueBookPages[k].text);
    EXPECT_NE(text.find(Lower(clues[k].displayName)), std::string::npos)
        << "the page does not name \"" << clues[k].displayName << "\": " << text;
    EXPECT_STRNE(kClueBookPages[k].caption, "");
    for (size_t later = k + 1; later < clues.size(); ++later)
      EXPECT_EQ(text.find(Lower(clues[later].displayName)), std::string::npos)
          << "the page names \"" << clues[later].displayName << "\", found only later";
  }
}

}  // namespace
