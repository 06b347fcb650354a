// Platform start-up on a backend and shutdown, the process exit seam and the debug log.
#include "platform/System.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Backend.h"
#include "platform/PlatformState.h"

namespace plat {

namespace detail {

PlatformState& State() {
  // Never destroyed: images and sounds in the game's globals ask for it while the process ends.
  static PlatformState* s = new PlatformState;
  return *s;
}

Backend& Current() {
  Backend* b = State().backend;
  return b ? *b : RealBackend();
}

}  // namespace detail

using detail::State;

bool Init(Backend& backend) {
  auto& st = State();
  if (st.initialised && st.backend != &backend) Shutdown();
  if (!st.initialised) {
    if (const char* video = backend.VideoDriver()) setenv("SDL_VIDEODRIVER", video, 1);
    if (const char* audio = backend.AudioDriver()) setenv("SDL_AUDIODRIVER", audio, 1);
    // Closing the window is reported as a close request; SDL_QUIT then only means a signal.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
      return false;
    }
    st.backend = &backend;
    st.initialised = true;
    detail::AudioInit();
  }
  // Every start, also a repeated one, begins from the same known state.
  backend.Start();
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
}

void ExitProcess(int status, const std::string& message) {
  detail::Current().Exit(status, message);
  // A backend's Exit never returns; should one ever do so, the process must still not go on.
  std::abort();
}

void DebugLog(const std::string& line) {
  static const bool enabled = std::getenv("KESSA2_DEBUG") != nullptr;
  if (!enabled) return;
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace plat
