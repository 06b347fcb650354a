// What the command line asks of the game: help, the version, or a game (with the developer word).
#pragma once

#include <string>

struct CommandLine {
  enum class Action { PLAY, HELP, VERSION, REFUSE };
  Action action = Action::PLAY;
  // For HELP and VERSION the text for standard output, for REFUSE the one line for standard error.
  std::string text;
};

CommandLine ReadCommandLine(int argc, const char* const* argv);
// The exit status of a command line that is refused, as other Linux programs give it.
inline constexpr int COMMAND_LINE_REFUSED = 2;
