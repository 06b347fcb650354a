// Platform start-up and shutdown, process exits, and the seams that tests drive (headless backend,
// frame hook).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace plat {

enum class Backend { Real, Headless };

// Initialises video, audio and input. Headless: SDL's dummy video and audio
// drivers, the software renderer, the manual clock.
bool Init(Backend backend);
void Shutdown();
Backend CurrentBackend();

// Every process exit goes through here: writes `message` (when not empty) to
// the error output and ends the process with `status`. Under the headless
// backend it throws ExitRequest instead.
[[noreturn]] void ExitProcess(int status, const std::string& message = "");

struct ExitRequest : std::runtime_error {
  ExitRequest(int s, const std::string& m) : std::runtime_error(m), status(s) {}
  int status;
};

// Called from WaitFrame at the end of every frame (after the manual clock
// advanced, in headless runs). A scenario ends by throwing from it.
void SetFrameHook(std::function<void()> hook);
// Headless only: the desktop size that DesktopSize() reports.
void SetHeadlessDesktop(int w, int h);
// Headless only: advances the manual clock without a frame.
void AdvanceClock(int64_t ms);

// Debug log: prints nothing unless KESSA2_DEBUG is set in the environment.
void DebugLog(const std::string& line);

}  // namespace plat
