// The content generator: writes the whole game folder and the files linked into the game.
#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "art/InterfaceArt.h"
#include "fonts/Fonts.h"
#include "icons/AppIcon.h"
#include "scenes/Scenes.h"
#include "sounds/Sounds.h"
#include "story/StoryArt.h"
#include "texts/Texts.h"

// Reads three output folders from the command line, then runs seven generators at the same time,
// one thread each, and waits for all of them. A generator that throws does not stop the others;
// its message is printed after the join. The exit code is 2 for a missing folder, 1 if an error
// was recorded and 0 otherwise.
int main(int argc, char** argv) {
  content::OutputDirs out;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--game") == 0) out.game = argv[++i];
    else if (std::strcmp(argv[i], "--embed") == 0) out.embed = argv[++i];
    else if (std::strcmp(argv[i], "--icons") == 0) out.icons = argv[++i];
  }
  if (out.game.empty() || out.embed.empty() || out.icons.empty()) {
    std::cerr << "usage: kessa2-content --game DIR --embed DIR --icons DIR\n";
    return 2;
  }
  // Independent generators run side by side; each writes only its own files.
  std::vector<std::function<void()>> jobs = {
      [&] { content::GenerateTexts(out); },  [&] { content::GenerateFonts(out); },
      [&] { content::GenerateSounds(out); }, [&] { content::GenerateInterfaceArt(out); },
      [&] { content::GenerateScenes(out); },
      [&] { content::GenerateStoryArt(out); }, [&] { content::GenerateAppIcons(out); },
  };
  // Sized before the threads start, so each thread writes its own slot without a lock.
  std::vector<std::string> errors(jobs.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < jobs.size(); ++i) {
    // i is copied because the loop changes it. An exception leaving a thread would end the
    // program.
    threads.emplace_back([&, i] {
      try {
        jobs[i]();
      } catch (const std::exception& e) {
        errors[i] = e.what();
      }
    });
  }
  for (auto& t : threads) t.join();
  int rc = 0;
  for (const auto& e : errors)
    if (!e.empty()) {
      std::cerr << "kessa2-content: " << e << "\n";
      rc = 1;
    }
  return rc;
}
