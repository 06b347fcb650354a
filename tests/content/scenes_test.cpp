// The generated scenes pass the content checker, and each check fires on a small broken game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/ContentWriter.h"
#include "scenes/checker/ContentChecker.h"

namespace {

namespace fs = std::filesystem;
using content::check::ContentChecker;
using content::check::Problem;

// The environment variable wins over the directory compiled in, so the same test program can check
// another game. With neither, the current directory is used.
std::string GameDir() {
  if (const char* env = std::getenv("KESSA2_GAME_DIR")) return env;
#ifdef KESSA2_GAME_DIR
  return KESSA2_GAME_DIR;
#else
  return ".";
#endif
}

// Gives one indented line per problem, for use as a failure message; an empty list gives an empty
// string.
std::string Describe(const std::vector<Problem>& problems) {
  std::string s;
  for (const auto& p : problems) s += "  " + p.ToString() + "\n";
  return s;
}

TEST(ContentScenes, GeneratedGameHasNoProblems) {
  // Asserted first, so a wrong directory stops the test here with its name rather than with a long
  // list of problems.
  ASSERT_TRUE(fs::exists(fs::path(GameDir()) / "Text Files" / "SceneList.TXT"))
      << "no game in " << GameDir();
  auto problems = ContentChecker(GameDir()).Run();
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// A tiny game of 47 scenes of which the first three are hidden-object scenes with square
// objects; the other scenes are missing, so tests look only at the problems they provoke.
class SceneChecker : public ::testing::Test {
 public:
  // EachCheckFires calls this again for each case within one test, so it must rebuild everything
  // from nothing: the folder name comes out the same each time, hence the removal before writing.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("kessa2_scenes_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    std::vector<std::string> catalogue;
    for (int i = 0; i < 47; ++i)
      catalogue.push_back("Scene" + std::to_string(i) + "|Scene " + std::to_string(i) +
                          "|300000|Tester");
    content::WriteTextLines(Path("Text Files\\SceneList.TXT"), catalogue);
    content::WriteTextLines(Path("media\\Tools\\Tools.TXT"), {"/ no tools"});
    for (int s = 0; s < 3; ++s) {
      std::string folder = "Scene" + std::to_string(s);
      content::WriteJpeg(Path("media\\" + folder + "\\" + folder + ".jpg"),
                         formats::RgbaImage(1024, 768));
      std::vector<std::string> names;
      // Scene 0 starts with four named objects and is filled up from ^Thing4; scenes 1 and 2 run
      // from ^Thing0 to ^Thing14. Either way ^ThingN has index N and stands on line N + 1 of the
      // list, which the expected line numbers below rely on.
      if (s == 0) names = {"^Backpack", "^Clue Book", "#Motel Note", "^Telephone"};
      while (names.size() < 15) names.push_back("^Thing" + std::to_string(names.size()));
      // The sixteenth entry does not count among the 15 listed objects: removing one ordinary
      // entry must be reported as 14.
      names.push_back("%Bear");
      // AddObject appends, so without this a second SetUp would double the list.
      lists_[s].clear();
      for (size_t i = 0; i < names.size(); ++i) {
        // A grid of eight per row: index 10 lands at x = 60 + 2 * 110 = 280, y = 80 + 100 = 180.
        // The 40-pixel squares leave gaps of 70 across and 60 down, so grid neighbours never cover
        // each other.
        int x = 60 + static_cast<int>(i % 8) * 110, y = 80 + static_cast<int>(i / 8) * 100;
        // The tutorial's help arrows point at fixed places.
        if (names[i] == "^Backpack") x = 760, y = 500;
        if (names[i] == "^Clue Book") x = 520, y = 420;
        if (names[i] == "#Motel Note") x = 30, y = 290;
        if (names[i] == "%Bear") x = 170, y = 460;
        AddObject(s, names[i], x, y, 40);
      }
      WriteList(s);
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Path(const std::string& gamePath) {
    return content::DiskPath(root_.string(), gamePath);
  }
  // Every pixel is opaque, so the visible area is exactly size * size.
  static formats::RgbaImage Square(int size) {
    formats::RgbaImage img(size, size);
    for (size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i] = 200, img.rgba[i + 3] = 255;
    return img;
  }
  // Writes both pictures to disk but adds the list line in memory alone; call WriteList
  // afterwards. The marker character is dropped from the display name: "$Board" at (900, 480)
  // gives "$Board|Board|900|480". The new line goes last, which the covering and clue cases depend
  // on.
  void AddObject(int scene, const std::string& name, int x, int y, int size) {
    std::string base = "media\\Scene" + std::to_string(scene) + "\\" + name;
    content::WritePng(Path(base + ".png"), Square(size));
    content::WritePng(Path(base + "(cropped).png"), Square(size));
    std::string display = name[0] == '^' || name[0] == '%' || name[0] == '#' || name[0] == '$'
                              ? name.substr(1)
                              : name;
    lists_[scene].push_back(name + "|" + display + "|" + std::to_string(x) + "|" +
                            std::to_string(y));
  }
  void WriteList(int scene) {
    content::WriteTextLines(Path("media\\Scene" + std::to_string(scene) + "\\ObjectList.TXT"),
                            lists_[scene]);
  }
  // Runs the whole checker afresh on each call, so it sees the files as they are now. An empty
  // name picks the problems that belong to no scene.
  std::vector<Problem> ProblemsOf(const std::string& scene) {
    std::vector<Problem> out;
    for (auto& p : ContentChecker(root_.string()).Run())
      if (p.scene == scene || (scene.empty() && p.scene.empty())) out.push_back(p);
    return out;
  }
  static bool Mentions(const std::vector<Problem>& ps, const std::string& text) {
    for (const auto& p : ps)
      if (p.message.find(text) != std::string::npos || p.file.find(text) != std::string::npos)
        return true;
    return false;
  }

  fs::path root_;
  // The lines of each scene's ObjectList.TXT, by scene number; index i is line i + 1. Changes
  // reach the checker through WriteList.
  std::vector<std::string> lists_[3];
};

// The baseline for the cases below: since the untouched scenes raise nothing, a scene problem
// found there comes from the fault put in.
TEST_F(SceneChecker, SoundScenesRaiseNoSceneProblems) {
  for (const char* scene : {"Scene0", "Scene1", "Scene2"}) {
    auto ps = ProblemsOf(scene);
    EXPECT_TRUE(ps.empty()) << scene << ":\n" << Describe(ps);
  }
}

struct BreakCase {
  const char* what;
  // Receives the fixture, and lists_ as a pointer to its first element, so lists[1] is scene 1.
  std::function<void(SceneChecker&, std::vector<std::string>* lists)> breakIt;
  const char* scene;     // where the problem is reported ("" for game-wide)
  const char* mentions;  // text in the message or file name
  int line;              // expected line, 0 = do not care
};

// Each fault is small and alone, so the problem it provokes must be the one named.
TEST_F(SceneChecker, EachCheckFires) {
  std::vector<BreakCase> cases = {
      {"missing image",
       [](SceneChecker& g, std::vector<std::string>*) {
         fs::remove(g.Path("media\\Scene1\\^Thing3.png"));
       },
       "Scene1", "^Thing3.png", 0},
      {"fourteen listed objects",
       [](SceneChecker& g, std::vector<std::string>* lists) {
         lists[1].erase(lists[1].begin() + 2);
         g.WriteList(1);
       },
       "Scene1", "14 listed objects", 0},
      {"object under the panel",
       [](SceneChecker& g, std::vector<std::string>* lists) {
         lists[2][5] = "^Thing5|Thing5|500|610";
         g.WriteList(2);
       },
       "Scene2", "under the panel", 6},
      {"object covered by a later one",
       [](SceneChecker& g, std::vector<std::string>*) {
         g.AddObject(1, "Cushion", 60, 80, 44);  // over ^Thing0 at (60, 80)
         g.WriteList(1);
       },
       "Scene1", "mostly covered", 1},
      {"tool used before it is found",
       [](SceneChecker& g, std::vector<std::string>*) {
         g.AddObject(2, "$Board", 900, 480, 40);
         g.WriteList(2);
         content::WritePng(g.Path("media\\Tools\\$Board.png"), Square(30));
         content::WritePng(g.Path("media\\Tools\\$Board(Tablet).png"), Square(90));
         content::WriteTextLines(g.Path("media\\Tools\\Tools.TXT"),
                                 {"$Board|Scene2|Scene1|900|500"});
       },
       "", "found only in level 2", 1},
      {"obstacle that no tool removes",
       [](SceneChecker& g, std::vector<std::string>*) {
         // The crow bar is used in scene 1 but nowhere found: its crate stays over ^Thing0.
         content::WritePng(g.Path("media\\Tools\\$Crow Bar.png"), Square(60));
         content::WritePng(g.Path("media\\Tools\\$Crow Bar(Tablet).png"), Square(90));
         // At (50, 70) the 60-pixel picture reaches (110, 130), enclosing ^Thing0 completely; the
         // line expected is again that of the hidden object.
         content::WriteTextLines(g.Path("media\\Tools\\Tools.TXT"),
                                 {"$Crow Bar|Nowhere|Scene1|50|70"});
       },
       "Scene1", "no tool removes", 1},
      {"object too small to click",
       [](SceneChecker& g, std::vector<std::string>*) {
         // The full picture stays at 40 pixels: the clickable size is judged by the cropped one.
         content::WritePng(g.Path("media\\Scene1\\^Thing7(cropped).png"), Square(12));
       },
       "Scene1", "too small", 8},
      {"tutorial object missing",
       [](SceneChecker& g, std::vector<std::string>* lists) {
         // The replacement keeps the telephone's place, 60 + 3 * 110 = 390, but not its name. No
         // list line holds the telephone any more, so no line number is expected.
         lists[0][3] = "^Phone|Phone|390|80";
         content::WritePng(g.Path("media\\Scene0\\^Phone.png"), Square(40));
         g.WriteList(0);
       },
       "Scene0", "^Telephone", 0},
  };
  cases.push_back({"clue out of the book's order",
                   [](SceneChecker& g, std::vector<std::string>*) {
                     // The second clue found earns page 1, which is about the guest book.
                     g.AddObject(1, "#Napkin Sketch", 900, 480, 40);
                     g.WriteList(1);
                   },
                   "Scene1", "Page01.png", 17});
  cases.push_back({"clue-book page missing",
                   [](SceneChecker& g, std::vector<std::string>*) {
                     // Writes pages 0 to 20 of the 22, leaving page 21 as the missing one.
                     for (int p = 0; p < 21; ++p)
                       content::WritePng(g.Path(content::check::ClueBookPagePath(p)), Square(8));
                   },
                   "", "Page21.png", 0});
  cases.push_back({"tutorial object away from its arrow",
                   [](SceneChecker& g, std::vector<std::string>* lists) {
                     // Moves the backpack from x 760 to 300 and keeps its y.
                     lists[0][0] = "^Backpack|Backpack|300|500";
                     g.WriteList(0);
                   },
                   "Scene0", "far from the help arrow", 1});
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already called SetUp once, and the previous case left its damage behind;
    // starting over keeps each fault alone.
    TearDown();
    SetUp();
    c.breakIt(*this, lists_);
    auto ps = ProblemsOf(c.scene);
    bool found = false;
    // Other problems may appear beside the expected one, but text and line must match in the same
    // problem.
    for (const auto& p : ps)
      if ((p.message.find(c.mentions) != std::string::npos ||
           p.file.find(c.mentions) != std::string::npos) &&
          (c.line == 0 || p.line == c.line))
        found = true;
    EXPECT_TRUE(found) << "expected a problem mentioning \"" << c.mentions << "\", got:\n"
                       << Describe(ps);
  }
}

TEST_F(SceneChecker, NamesMatchFilesWithoutRegardToCase) {
  // The game opens "^thing4.png" when the list says so and the disk holds "^Thing4.png".
  lists_[1][4] = "^thing4|Thing4|500|80";
  WriteList(1);
  auto ps = ProblemsOf("Scene1");
  EXPECT_FALSE(Mentions(ps, "missing")) << Describe(ps);
}

TEST_F(SceneChecker, CountsTheClueBookPages) {
  // Only the motel note is a clue here; the book has 22 pages.
  auto ps = ProblemsOf("");
  EXPECT_TRUE(Mentions(ps, "1 clue pages")) << Describe(ps);
}

// A picture of grey bands from top to bottom (or left to right), dark ones growing lighter.
formats::RgbaImage Bands(bool across, int levels, double gain, double offset) {
  // With 6 levels from top to bottom each band is 128 rows high, and the greys run 40, 200, 46,
  // 200, 52, 200. Gain 0.5 and offset 90 turn 40 into 110 and 200 into 190: the same layout at
  // half the contrast.
  formats::RgbaImage img(1024, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      int band = across ? x * levels / 1024 : y * levels / 768;
      int v = static_cast<int>(offset + gain * (band % 2 ? 200 : 40 + band * 3));
      uint8_t* p = img.At(x, y);
      p[0] = p[1] = p[2] = static_cast<uint8_t>(std::clamp(v, 0, 255)), p[3] = 255;
    }
  return img;
}

TEST_F(SceneChecker, HiddenObjectBackgroundsThatLookAlikeAreReported) {
  struct Case {
    const char* what;
    formats::RgbaImage second;
    bool reported;
  } cases[] = {
      {"the same picture", Bands(false, 6, 1.0, 0), true},
      {"the same layout, paler and brighter", Bands(false, 6, 0.5, 90), true},
      {"bands the other way", Bands(true, 6, 1.0, 0), false},
      {"a finer pattern", Bands(false, 24, 1.0, 0), false},
  };
  for (const Case& c : cases) {
    // Scene 1 keeps the same picture throughout, so the outcome turns on scene 2. A pair is to be
    // reported once, on the later scene.
    content::WriteJpeg(Path("media\\Scene1\\Scene1.jpg"), Bands(false, 6, 1.0, 0));
    content::WriteJpeg(Path("media\\Scene2\\Scene2.jpg"), c.second);
    EXPECT_EQ(Mentions(ProblemsOf("Scene2"), "look alike"), c.reported) << c.what;
    EXPECT_FALSE(Mentions(ProblemsOf("Scene1"), "look alike")) << c.what << ": reported twice";
  }
}

// The last episode's finds against the first episode's 40 x 40 squares (1,600 pixels each).
TEST_F(SceneChecker, TheLastEpisodesFindsMustBeAtMostHalfTheFirsts) {
  // Adds scene 45 to the game, with finds 60 pixels apart so that even the largest do not touch.
  // Each round overwrites the same files with another size.
  for (int side : {40, 29, 28, 20}) {
    std::vector<std::string> list;
    for (int i = 0; i < 15; ++i) {
      std::string name = "^Thing" + std::to_string(i);
      std::string base = "media\\Scene45\\" + name;
      content::WritePng(Path(base + ".png"), Square(side));
      content::WritePng(Path(base + "(cropped).png"), Square(side));
      list.push_back(name + "|Thing|" + std::to_string(60 + i * 60) + "|300");
    }
    content::WriteTextLines(Path("media\\Scene45\\ObjectList.TXT"), list);
    content::WriteJpeg(Path("media\\Scene45\\Scene45.jpg"), formats::RgbaImage(1024, 768));
    // 29 x 29 is 841 pixels, just over half; 28 x 28 is 784, just under.
    EXPECT_EQ(Mentions(ProblemsOf(""), "does not get harder"), side >= 29) << side;
  }
}

TEST_F(SceneChecker, CommandExitsNonZeroOnProblems) {
#ifdef KESSA2_CHECK_TOOL
  // The quotes keep paths with spaces whole. The fixture lacks most of its 47 scenes, so the tool
  // has problems to report without any added fault.
  std::string cmd =
      std::string("\"") + KESSA2_CHECK_TOOL + "\" \"" + root_.string() + "\" > /dev/null";
  EXPECT_NE(std::system(cmd.c_str()), 0);
#else
  GTEST_SKIP() << "kessa2-check not built with the tests";
#endif
}

}  // namespace
