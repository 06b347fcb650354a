// The end of the game on an error it cannot go on from.
#pragma once

#include <string>

// A fatal error: message to the error output, exit status -1.
[[noreturn]] void FatalError(const std::string& message);
