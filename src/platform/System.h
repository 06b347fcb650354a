// Platform start-up on a backend, shutdown, the one way the process ends, and the debug log.
#pragma once

#include <string>

namespace plat {

class Backend;

// Initialises video, audio and input on `backend`, which must outlive the
// platform's use. Starting again on the same backend begins from the same
// known state; starting on another one shuts the first down.
bool Init(Backend& backend);
void Shutdown();

// Every process exit goes through here: the backend writes `message` (when not
// empty) to the error output and ends the process with `status`.
[[noreturn]] void ExitProcess(int status, const std::string& message = "");

// Debug log: prints nothing unless KESSA2_DEBUG is set in the environment.
void DebugLog(const std::string& line);

}  // namespace plat
