// The game window and its renderer, windowed and desktop full screen, and window-system events.
#include "platform/Window.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Backend.h"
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

// True when the current OpenGL context is drawn by the CPU (Mesa's llvmpipe, softpipe or swrast):
// the machine has no graphics card, and SDL's own software renderer draws the game's frames with a
// third to a half of that CPU time.
bool OpenGLDrawsOnTheCpu() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
    if (lower.find(cpu) != std::string::npos) return true;
  return false;
}

// A graphics card's driver shows itself as a device: a DRM node (Mesa's drivers, NVIDIA's of
// today) or NVIDIA's own control device. Without either, OpenGL can only be drawn on the CPU, and
// trying it would load Mesa's rasteriser for nothing (on a test machine: half a second of the
// start and 60 MB kept after the renderer was gone).
bool GraphicsDevicePresent() {
  std::error_code ec;
  return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidiactl", ec);
}

SDL_Renderer* MakeRenderer(SDL_Window* w) {
  const Uint32 accel = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  // Left to itself, SDL shows the software renderer's frames through an OpenGL texture, which
  // without a graphics card doubles the CPU a frame costs and adds about 90 MB; X's own
  // shared-memory images show them for a copy. (Only on X: SDL has no other way to show them on
  // Wayland, where the software renderer would not start. The environment outranks this.)
  const char* video = SDL_GetCurrentVideoDriver();
  if (video && SDL_strcmp(video, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL queues draws only for a renderer it picked itself; one picked by name flushes at every
  // draw, a round trip per glyph. What draws behind SDL's back (a veil on the software surface)
  // flushes the queue first, so queueing is safe. (A player's own SDL_RENDER_BATCHING still wins:
  // a hint from the environment outranks this one.)
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  for (RendererKind kind : detail::Current().Renderers()) {
    SDL_Renderer* r = nullptr;
    switch (kind) {
      case RendererKind::OpenGL:
        if (!GraphicsDevicePresent()) {
          DebugLog("No graphics device: drawing with the software renderer");
          r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
          break;
        }
        for (int i = 0; i < SDL_GetNumRenderDrivers() && !r; ++i) {
          SDL_RendererInfo info;
          if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, "opengl") == 0)
            r = SDL_CreateRenderer(w, i, accel);
        }
        if (r && OpenGLDrawsOnTheCpu()) {
          DebugLog("OpenGL draws on the CPU here: drawing with the software renderer instead");
          SDL_DestroyRenderer(r);
          r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
        }
        break;
      case RendererKind::Accelerated:
        r = SDL_CreateRenderer(w, -1, accel);
        break;
      case RendererKind::Software:
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
        break;
    }
    if (r) return r;
  }
  return nullptr;
}

void Recentre() {
  if (State().window)
    SDL_SetWindowPosition(State().window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// The game window, as the backend may change it when the screen mode changes.
class GameWindow : public WindowControl {
 public:
  explicit GameWindow(SDL_Window* w) : w_(w) {}
  void Resize(int width, int height) override { SDL_SetWindowSize(w_, width, height); }
  void MoveTo(int x, int y) override { SDL_SetWindowPosition(w_, x, y); }
  void SetBordered(bool bordered) override {
    SDL_SetWindowBordered(w_, bordered ? SDL_TRUE : SDL_FALSE);
  }
  bool SetDesktopFullscreen(bool on) override {
    return SDL_SetWindowFullscreen(w_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  }
  void Show() override { SDL_ShowWindow(w_); }
  bool HasWindowManager() override { return detail::WindowManagerPresent(w_); }

 private:
  SDL_Window* w_;
};

}  // namespace

DesktopMode DesktopSize() {
  return detail::Current().DesktopSize();
}

bool FullscreenModeExists(int width, int height, int depth) {
  if (depth != 16 && depth != 24 && depth != 32) return false;
  // Full screen is the desktop mode itself, so the desktop size is always available.
  const DesktopMode d = DesktopSize();
  if (width == d.width && height == d.height) return true;
  return detail::Current().HasDisplayMode(width, height);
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
  if (detail::Current().HighDpiWindow()) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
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
  DebugLog("Drawing with the " + RendererName() + " renderer");
  st.fullscreen = false;
  SDL_StartTextInput();
  return true;
}

std::string RendererName() {
  SDL_RendererInfo info{};
  if (!State().renderer || SDL_GetRendererInfo(State().renderer, &info) != 0 || !info.name)
    return {};
  return info.name;
}

bool detail::OpenGLContextInUse() {
  return SDL_GL_GetCurrentContext() != nullptr;
}

void SetWindowTitle(const std::string& title) {
  if (State().window) SDL_SetWindowTitle(State().window, title.c_str());
}

bool SetWindowed(int w, int h) {
  auto& st = State();
  if (!st.window || w <= 0 || h <= 0) return false;
  st.windowedW = w;
  st.windowedH = h;
  GameWindow window(st.window);
  if (st.fullscreen && !detail::Current().LeaveFullscreen(window)) return false;
  st.fullscreen = false;
  SDL_SetWindowSize(st.window, w, h);
  Recentre();
  return true;
}

bool SetFullscreen(int w, int h, int depth) {
  // Full screen is always the desktop's own mode: the requested one only had to exist.
  (void)w;
  (void)h;
  (void)depth;
  auto& st = State();
  if (!st.window) return false;
  GameWindow window(st.window);
  if (!detail::Current().EnterFullscreen(window, DesktopSize())) return false;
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
  Event e;
  while (detail::Current().PollEvent(e)) {
    switch (e.type) {
      case Event::Type::Quit:
        // A signal (Ctrl+C, logout): end the game as a close request would.
        return AppEvent::Close;
      case Event::Type::Terminate:
        terminateRequested = true;
        return AppEvent::Terminate;
      case Event::Type::RenderReset:
        // Texture contents are gone; images upload theirs again on next use.
        detail::OnRendererChanged();
        break;
      case Event::Type::WindowClose:
        return AppEvent::Close;
      case Event::Type::FocusLost:
        return AppEvent::Suspend;
      case Event::Type::FocusGained:
        return AppEvent::Resume;
      case Event::Type::WindowHidden:
      case Event::Type::WindowShown: {
        // Only a change is news: a restore from maximised, say, leaves the window in sight.
        const bool hidden = e.type == Event::Type::WindowHidden;
        if (State().outOfSight == hidden) break;
        State().outOfSight = hidden;
        return hidden ? AppEvent::Hide : AppEvent::Show;
      }
      default:
        detail::InputApplyEvent(e);
        break;
    }
  }
  return AppEvent::None;
}

void WaitEvents(int timeoutMs) {
  detail::Current().WaitEvents(timeoutMs);
}

bool WindowOutOfSight() {
  return State().outOfSight;
}

bool AppTerminateRequested() {
  return terminateRequested;
}

void PostMouseDownEvent() {
  detail::Current().PostWakeUpClick();
}

void FlushEvents() {
  detail::Current().DropWindowEvents();
}

}  // namespace plat
