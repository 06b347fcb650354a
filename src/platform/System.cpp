// Platform start-up on a backend and shutdown, the process exit seam and the debug log.
#include "platform/System.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Backend.h"
#include "platform/Controllers.h"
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

namespace {

// A driver a backend names is set in SDL's variable only while that backend runs: a later start on
// another backend (a benchmark's real window after a headless survey) must not inherit it.
struct SavedVariable {
  explicit SavedVariable(const char* variable) : name(variable) {}
  const char* name;
  bool changed = false, had = false;
  std::string old;

  void Set(const char* value) {
    if (!value) return;
    if (!changed) {
      const char* before = std::getenv(name);
      had = before != nullptr;
      old = before ? before : "";
      changed = true;
    }
    setenv(name, value, 1);
  }
  void Restore() {
    if (!changed) return;
    if (had)
      setenv(name, old.c_str(), 1);
    else
      unsetenv(name);
    changed = false;
  }
};

SavedVariable videoDriver{"SDL_VIDEODRIVER"}, audioDriver{"SDL_AUDIODRIVER"};

// The game's large blocks are pictures and sounds, loaded and freed a scene at a time. glibc
// raises its threshold for mapping a block of its own each time such a block is freed, after which
// blocks of that size come from the heap and stay resident once freed; a fixed threshold gives
// every picture's memory back when it goes. One arena besides the main one: the mixer's and the
// loaders' threads would otherwise each keep an arena of freed memory.
void KeepMemoryReturnable() {
  static const bool done = [] {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_ARENA_MAX, 2);
    return true;
  }();
  (void)done;
}

}  // namespace

bool Init(Backend& backend) {
  KeepMemoryReturnable();
  auto& st = State();
  if (st.initialised && st.backend != &backend) Shutdown();
  if (!st.initialised) {
    videoDriver.Set(backend.VideoDriver());
    audioDriver.Set(backend.AudioDriver());
    // Closing the window is reported as a close request; SDL_QUIT then only means a signal.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
      videoDriver.Restore();
      audioDriver.Restore();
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
  detail::ControllersStop();
  if (st.renderer) SDL_DestroyRenderer(st.renderer);
  if (st.window) SDL_DestroyWindow(st.window);
  st.renderer = nullptr;
  st.window = nullptr;
  st.fullscreen = false;
  st.outOfSight = false;
  detail::OnRendererChanged();
  SDL_Quit();
  videoDriver.Restore();
  audioDriver.Restore();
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
