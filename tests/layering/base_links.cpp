// Links the shell's lower floor whole with the platform and the formats alone: were anything in it
// to call up into the game, this program would not link. Running it checks that the floor stands
// without the hooks start-up hands down.
#include <cstdio>

#include "app/base/Drawing.h"
#include "app/base/ShellHooks.h"

int main() {
  // Nothing above has handed hooks down here: the floor must not need them to be there.
  if (Hooks().SuspendLevelClock || Hooks().Quit || Hooks().StartLevel) return 1;
  std::printf("%s\n", FormatHMS(3723000).c_str());
  return FormatHMS(3723000) == "01:02:03" ? 0 : 1;
}
