// The end of the game on an error it cannot go on from.
#include "app/base/FatalError.h"

#include "platform/System.h"

void FatalError(const std::string& message) {
  plat::ExitProcess(-1, message);
}
