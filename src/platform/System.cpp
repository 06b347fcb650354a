// Platform start-up and shutdown, the process exit seam, the headless test seams and the debug log.
#include "platform/System.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/PlatformState.h"

namespace plat {

namespace detail {

PlatformState& State() {
  // Never destroyed: images and sounds in the game's globals ask for it while the process ends.
  static PlatformState* s = new PlatformState;
  return *s;
}

bool Headless() {
  return State().backend == Backend::Headless;
}

}  // namespace detail

using detail::State;

bool Init(Backend backend) {
  auto& st = State();
  if (st.initialised && st.backend != backend) Shutdown();
  if (!st.initialised) {
    if (backend == Backend::Headless) {
      // The dummy drivers need no display and no sound card: tests run anywhere.
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Closing the window is reported as a close request; SDL_QUIT then only means a signal.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
      return false;
    }
    st.backend = backend;
    st.initialised = true;
    detail::AudioInit();
  }
  // Every start, also a repeated one in tests, begins from the same known state.
  st.manualMillis = 1000000;
  st.frameRemainderMs60 = 0;
  st.frameHook = nullptr;
  st.headlessDesktopW = 1280;
  st.headlessDesktopH = 1024;
  detail::GraphicsResetState();
  detail::InputReset();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  return true;
}

void Shutdown() {
  auto& st = State();
  if (!st.initialised) return;
  detail::AudioShutdown();
  if (st.renderer) SDL_DestroyRenderer(st.renderer);
  if (st.window) SDL_DestroyWindow(st.window);
  st.renderer = nullptr;
  st.window = nullptr;
  st.fullscreen = false;
  detail::OnRendererChanged();
  SDL_Quit();
  st.initialised = false;
  st.frameHook = nullptr;
}

Backend CurrentBackend() {
  return State().backend;
}

void ExitProcess(int status, const std::string& message) {
  if (detail::Headless()) throw ExitRequest(status, message);
  // Close the window and the audio device first, so nothing plays or shows while the game's
  // at-exit work runs.
  Shutdown();
  if (!message.empty()) {
    std::fputs(message.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
  }
  std::exit(status);
}

void SetFrameHook(std::function<void()> hook) {
  State().frameHook = std::move(hook);
}

void SetHeadlessDesktop(int w, int h) {
  State().headlessDesktopW = w;
  State().headlessDesktopH = h;
}

void AdvanceClock(int64_t ms) {
  if (ms > 0) State().manualMillis += ms;
}

void DebugLog(const std::string& line) {
  static const bool enabled = std::getenv("KESSA2_DEBUG") != nullptr;
  if (!enabled) return;
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace plat
