// The layering of the source tree, read from its includes: platform below the game, SDL inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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

std::vector<Include> IncludesUnder(const std::string& folder) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> out;
  for (const auto& e : fs::recursive_directory_iterator(Root() / folder)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".S")) continue;
    std::ifstream in(e.path());
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
      ++n;
      std::smatch m;
      if (std::regex_search(text, m, include))
        out.push_back({fs::relative(e.path(), Root()).string(), n, m[2], m[1] == "<"});
    }
  }
  return out;
}

// The folder of src/ a quoted include names ("play/ItemType.h" -> "play").
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string SubsystemOf(const std::string& file) {
  // "src/play/ItemType.cpp" -> "play"
  return FolderOf(file.substr(4));
}

bool IsSdl(const Include& inc) {
  return inc.path.rfind("SDL", 0) == 0 || inc.path.find("/SDL") != std::string::npos;
}

}  // namespace

// Which folder of src/ may include which: the platform and the format readers sit below the game
// and know nothing of it, and the shell's globals header names no subsystem's types. The arrows
// between subsystems are printed, for whoever wants the picture.
TEST(Layering, IncludesOfSrcFollowTheLayers) {
  struct Rule {
    std::string where;  // a folder of src/, or one file of it
    std::set<std::string> allowed;
  };
  const std::vector<Rule> rules = {
      {"formats", {"formats"}},
      {"platform", {"platform", "formats"}},
      {"app/Globals.h", {}},
  };
  std::map<std::string, std::map<std::string, int>> arrows;
  for (const Include& inc : IncludesUnder("src")) {
    if (inc.angled) continue;
    // Every quoted include is a file of src/: the game never reaches the generator or the tests.
    EXPECT_TRUE(fs::exists(Root() / "src" / inc.path))
        << inc.file << ":" << inc.line << " includes " << inc.path << " from outside src/";
    const std::string from = SubsystemOf(inc.file), to = FolderOf(inc.path);
    for (const Rule& r : rules) {
      const bool oneFile = r.where.find('.') != std::string::npos;
      if (oneFile ? inc.file != "src/" + r.where : from != r.where) continue;
      EXPECT_TRUE(r.allowed.count(to)) << inc.file << ":" << inc.line << " includes " << inc.path;
    }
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
      EXPECT_FALSE(IsSdl(inc)) << inc.file << ":" << inc.line << " includes " << inc.path;
    }
  }
}
