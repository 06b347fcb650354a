// The layering of the source tree, read from its includes: platform below the game, SDL inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
  std::string file;  // relative to the repository
  int line = 0;
  std::string path;  // as written
  bool angled = false;
};

const fs::path& Root() {
  static const fs::path root = KESSA2_SOURCE_DIR;
  return root;
}

// The target of an include line ("#include <x>" or "# include "x""), or false.
bool ParseInclude(const std::string& line, std::string& path, bool& angled) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return false;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (line[i] != '<' && line[i] != '"')) return false;
  angled = line[i] == '<';
  const size_t end = line.find(angled ? '>' : '"', i + 1);
  if (end == std::string::npos || end == i + 1) return false;
  path = line.substr(i + 1, end - i - 1);
  return true;
}

std::vector<Include> IncludesUnder(const std::string& folder) {
  std::vector<Include> out;
  for (const auto& e : fs::recursive_directory_iterator(Root() / folder)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".S")) continue;
    std::ifstream in(e.path());
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
      ++n;
      std::string path;
      bool angled = false;
      if (ParseInclude(text, path, angled))
        out.push_back({fs::relative(e.path(), Root()).string(), n, path, angled});
    }
  }
  return out;
}

// The part of src/ a file or a quoted include belongs to: its folder, with the shell's lower
// floor a part of its own ("play/ItemType.h" -> "play", "app/base/Display.h" -> "app/base").
std::string PartOf(const std::string& path) {
  if (path.rfind("app/base/", 0) == 0) return "app/base";
  const size_t slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string PartOfFile(const std::string& file) {
  // "src/play/ItemType.cpp" -> "play"
  return PartOf(file.substr(4));
}

bool IsSdl(const Include& inc) {
  return inc.path.rfind("SDL", 0) == 0 || inc.path.find("/SDL") != std::string::npos;
}

}  // namespace

// Which part of src/ may include which. The floors, from the bottom: the format readers; the
// platform; the shell's lower floor, what every screen stands on; the game (play, progress and
// ui, which may use each other); and the roof of the shell, which starts and runs it all. An
// include runs only down or along a floor, never up. The arrows between the parts are printed,
// for whoever wants the picture.
TEST(Layering, IncludesOfSrcRunOnlyDownTheFloors) {
  const std::set<std::string> below = {"formats", "platform", "app/base"};
  const std::map<std::string, std::set<std::string>> allowed = {
      {"formats", {"formats"}},
      {"platform", {"platform", "formats"}},
      {"app/base", {"app/base", "platform", "formats"}},
      {"play", {"play", "progress", "ui", "app/base", "platform", "formats"}},
      {"progress", {"play", "progress", "ui", "app/base", "platform", "formats"}},
      {"ui", {"play", "progress", "ui", "app/base", "platform", "formats"}},
      {"app", {"app", "play", "progress", "ui", "app/base", "platform", "formats"}},
  };
  std::map<std::string, std::map<std::string, int>> arrows;
  for (const Include& inc : IncludesUnder("src")) {
    if (inc.angled) continue;
    // Every quoted include is a file of src/: the game never reaches the generator or the tests.
    EXPECT_TRUE(fs::exists(Root() / "src" / inc.path))
        << inc.file << ":" << inc.line << " includes " << inc.path << " from outside src/";
    const std::string from = PartOfFile(inc.file), to = PartOf(inc.path);
    const auto rule = allowed.find(from);
    ASSERT_NE(rule, allowed.end()) << inc.file << " is in no floor";
    EXPECT_TRUE(rule->second.count(to))
        << inc.file << ":" << inc.line << " includes " << inc.path << ", above its floor";
    if (!to.empty() && from != to) ++arrows[from][to];
  }
  for (const auto& [from, tos] : arrows) {
    std::string line = from + " ->";
    for (const auto& [to, n] : tos) line += " " + to + " (" + std::to_string(n) + ")";
    std::printf("%s\n", line.c_str());
  }
}

TEST(Layering, OnlyThePlatformIncludesSdl) {
  for (const char* folder : {"src", "tests", "tools", "content"}) {
    for (const Include& inc : IncludesUnder(folder)) {
      if (inc.file.rfind("src/platform/", 0) == 0) continue;
      // The benchmark's floor replays a recorded frame with bare SDL, so that no game code is
      // in the figure it is measured against.
      if (inc.file == "tests/bench/replay_floor.cpp") continue;
      EXPECT_FALSE(IsSdl(inc)) << inc.file << ":" << inc.line << " includes " << inc.path;
    }
  }
}
