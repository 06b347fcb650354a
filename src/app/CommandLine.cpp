// What the command line asks of the game: help, the version, or a game (with the developer word).
#include "app/CommandLine.h"

#include <cstring>

namespace {

const char* const kHelp =
    "Usage: kessa2 [OPTION]\n"
    "Play Kessa Drevlin 2, a hidden-object adventure.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Saved games and options are kept in \"/var/games/Kessa Drevlin 2/\" when an\n"
    "administrator has made that folder and you can write there, otherwise in\n"
    "\"$XDG_DATA_HOME/kessa2/\" (by default \"~/.local/share/kessa2/\").\n";

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine c;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
      return {CommandLine::Action::HELP, kHelp};
    }
    if (std::strcmp(a, "--version") == 0) {
      return {CommandLine::Action::VERSION, std::string("kessa2 ") + KESSA2_VERSION + "\n"};
    }
    // The developer word is the one word the game takes, and only in first place.
    if (i == 1 && std::strcmp(a, "tavik") == 0) continue;
    const bool option = a[0] == '-';
    return {CommandLine::Action::REFUSE,
            std::string("kessa2: ") + (option ? "unknown option '" : "unexpected argument '") + a +
                "' (try 'kessa2 --help')"};
  }
  return c;
}
