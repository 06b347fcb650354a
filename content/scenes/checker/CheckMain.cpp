// kessa2-check: checks a game folder for problems that would spoil a level.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "scenes/checker/ContentChecker.h"
#include "scenes/checker/ScenePreview.h"

// Reads the command line, writes previews if asked, runs the checks and prints the problems. The
// exit status is 0 without problems, 1 with problems and 2 for wrong usage. Measures are read only
// after Run, which fills them.
int main(int argc, char** argv) {
  std::string game, previewDir;
  bool report = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc)
      previewDir = argv[++i];
    else if (std::strcmp(argv[i], "--report") == 0)
      report = true;
    else if (game.empty())
      game = argv[i];
    else
      game = "";
  }
  // game is empty when no folder was named or when a second one cleared it.
  if (game.empty()) {
    std::cerr << "usage: kessa2-check <game folder> [--report] [--preview <folder for scene "
                 "previews>]\n";
    return 2;
  }
  // Previews come before the checks, so they are attempted even for a folder with problems.
  if (!previewDir.empty())
    for (int s = 0; s < 47; ++s) content::check::WriteScenePreview(game, s, previewDir);
  content::check::ContentChecker checker(game);
  auto problems = checker.Run();
  if (report)
    for (const std::string& line : content::check::ReportLines(checker.Measures()))
      std::cout << line << "\n";
  for (const auto& p : problems) std::cout << p.ToString() << "\n";
  if (problems.empty()) {
    std::cout << "kessa2-check: no problems found in " << game << "\n";
    return 0;
  }
  std::cout << "kessa2-check: " << problems.size() << " problem(s)\n";
  return 1;
}
