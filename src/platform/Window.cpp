// The game window and its renderer, windowed and desktop full screen, and window-system events.
#include "platform/Window.h"

#include "platform/Graphics.h"
#include "platform/PlatformState.h"
#include "platform/System.h"

namespace plat {

using detail::State;

namespace detail {

void OnRendererChanged() {
  ++State().rendererGeneration;
}

}  // namespace detail

namespace {

bool terminateRequested = false;

SDL_Renderer* MakeRenderer(SDL_Window* w) {
  if (detail::Headless()) return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  // OpenGL first, then any accelerated renderer, then the software one.
  int opengl = -1;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, "opengl") == 0) opengl = i;
  }
  const Uint32 accel = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = nullptr;
  if (opengl >= 0) r = SDL_CreateRenderer(w, opengl, accel);
  if (!r) r = SDL_CreateRenderer(w, -1, accel);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (r) State().vsync = true;
  return r;
}

bool borderlessFullscreen = false;

void Recentre() {
  if (State().window)
    SDL_SetWindowPosition(State().window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

DesktopMode DesktopSize() {
  if (detail::Headless()) return {State().headlessDesktopW, State().headlessDesktopH};
  SDL_DisplayMode mode;
  int display = State().window ? SDL_GetWindowDisplayIndex(State().window) : 0;
  if (display < 0) display = 0;
  if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return {1024, 768};
  return {mode.w, mode.h};
}

bool FullscreenModeExists(int width, int height, int depth) {
  if (depth != 16 && depth != 24 && depth != 32) return false;
  // Full screen is the desktop mode itself, so the desktop size is always available.
  DesktopMode d = DesktopSize();
  if (width == d.width && height == d.height) return true;
  if (detail::Headless()) return false;
  int display = State().window ? SDL_GetWindowDisplayIndex(State().window) : 0;
  if (display < 0) display = 0;
  for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) == 0 && m.w == width && m.h == height) return true;
  }
  return false;
}

bool OpenWindow(const std::string& title, int w, int h) {
  auto& st = State();
  if (!st.initialised || w <= 0 || h <= 0) return false;
  st.windowedW = w;
  st.windowedH = h;
  if (st.window) {
    SDL_SetWindowTitle(st.window, title.c_str());
    if (!st.fullscreen) {
      SDL_SetWindowSize(st.window, w, h);
      Recentre();
    }
    return st.renderer != nullptr;
  }
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (!detail::Headless()) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  st.window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!st.window) {
    DebugLog(std::string("Window could not be made: ") + SDL_GetError());
    return false;
  }
  st.renderer = MakeRenderer(st.window);
  if (!st.renderer) {
    DebugLog(std::string("Renderer could not be made: ") + SDL_GetError());
    SDL_DestroyWindow(st.window);
    st.window = nullptr;
    return false;
  }
  detail::OnRendererChanged();
  st.fullscreen = false;
  SDL_StartTextInput();
  return true;
}

void SetWindowTitle(const std::string& title) {
  if (State().window) SDL_SetWindowTitle(State().window, title.c_str());
}

bool SetWindowed(int w, int h) {
  auto& st = State();
  if (!st.window || w <= 0 || h <= 0) return false;
  st.windowedW = w;
  st.windowedH = h;
  if (st.fullscreen && !detail::Headless()) {
    if (borderlessFullscreen) {
      SDL_SetWindowBordered(st.window, SDL_TRUE);
      borderlessFullscreen = false;
    } else if (SDL_SetWindowFullscreen(st.window, 0) != 0) {
      return false;
    }
  }
  st.fullscreen = false;
  SDL_SetWindowSize(st.window, w, h);
  Recentre();
  return true;
}

bool SetFullscreen(int w, int h, int depth) {
  (void)w;
  (void)h;
  (void)depth;
  auto& st = State();
  if (!st.window) return false;
  if (detail::Headless()) {
    // The dummy display has no modes worth switching; a desktop-sized surface is what counts.
    SDL_SetWindowSize(st.window, st.headlessDesktopW, st.headlessDesktopH);
  } else if (!detail::WindowManagerPresent(st.window)) {
    DesktopMode d = DesktopSize();
    SDL_SetWindowBordered(st.window, SDL_FALSE);
    SDL_SetWindowPosition(st.window, 0, 0);
    SDL_SetWindowSize(st.window, d.width, d.height);
    SDL_ShowWindow(st.window);
    borderlessFullscreen = true;
  } else {
    if (SDL_SetWindowFullscreen(st.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      DebugLog(std::string("Full screen failed: ") + SDL_GetError());
      return false;
    }
    SDL_ShowWindow(st.window);
  }
  st.fullscreen = true;
  return true;
}

bool IsFullscreen() {
  return State().fullscreen;
}

void ShowWindow() {
  if (!State().window) return;
  SDL_ShowWindow(State().window);
  SDL_RaiseWindow(State().window);
}

AppEvent PollEvent() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // A signal (Ctrl+C, logout): end the game as a close request would.
        return AppEvent::Close;
      case SDL_APP_TERMINATING:
        terminateRequested = true;
        return AppEvent::Terminate;
      case SDL_RENDER_DEVICE_RESET:
        // Texture contents are gone; images upload theirs again on next use.
        detail::OnRendererChanged();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            return AppEvent::Close;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            return AppEvent::Suspend;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            return AppEvent::Resume;
          default:
            break;
        }
        break;
      default:
        detail::InputApplyEvent(e);
        break;
    }
  }
  return AppEvent::None;
}

void WaitEvents(int timeoutMs) {
  if (detail::Headless() || !State().initialised) return;
  SDL_WaitEventTimeout(nullptr, timeoutMs);
}

bool AppTerminateRequested() {
  return terminateRequested;
}

void PostMouseDownEvent() {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = State().window ? SDL_GetWindowID(State().window) : 0;
  e.button.button = 0;
  e.button.state = SDL_PRESSED;
  e.button.clicks = 1;
  e.button.x = 0;
  e.button.y = 0;
  SDL_PushEvent(&e);
}

void FlushEvents() {
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  SDL_FlushEvent(SDL_QUIT);
}

}  // namespace plat
