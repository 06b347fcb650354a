// The program entry of kessa2.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/CommandLine.h"
#include "app/Startup.h"
#include "platform/Backend.h"
#include "platform/System.h"

int main(int argc, char** argv) {
  const CommandLine command = ReadCommandLine(argc, argv);
  switch (command.action) {
    case CommandLine::Action::HELP:
    case CommandLine::Action::VERSION:
      // An answer that never reached its reader (a full disk, a closed pipe) is no answer.
      if (std::fputs(command.text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ||
          std::ferror(stdout)) {
        std::fprintf(stderr, "kessa2: cannot write to the standard output: %s\n",
                     std::strerror(errno));
        return 1;
      }
      return 0;
    case CommandLine::Action::REFUSE:
      std::fprintf(stderr, "%s\n", command.text.c_str());
      return COMMAND_LINE_REFUSED;
    case CommandLine::Action::PLAY:
      break;
  }
  if (!plat::Init(plat::RealBackend())) return 1;
  RunGame(argc, argv);
  return 0;
}
