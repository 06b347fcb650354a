// The real machine under the platform: SDL's drivers and events, the system clock, real exits.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/Backend.h"
#include "platform/Controllers.h"
#include "platform/PlatformState.h"
#include "platform/System.h"

namespace plat {

namespace {

// A message box draws each line as it stands, however wide: long lines are broken between words.
std::string WrapLines(const std::string& text, size_t width) {
  std::string out, line;
  auto flush = [&] {
    if (!out.empty()) out += '\n';
    out += line;
    line.clear();
  };
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t word = start;
    while (word < end) {
      size_t next = text.find(' ', word);
      if (next == std::string::npos || next > end) next = end;
      const std::string w = text.substr(word, next - word);
      if (!line.empty() && line.size() + 1 + w.size() > width) flush();
      line += (line.empty() ? "" : " ") + w;
      word = next + 1;
    }
    flush();
    start = end + 1;
  }
  return out;
}

using detail::State;

// The event of the window system that the game sees, or false for one it ignores.
bool Translate(const SDL_Event& e, Event& out) {
  out = Event{};
  switch (e.type) {
    case SDL_QUIT:
      out.type = Event::Type::Quit;
      return true;
    case SDL_APP_TERMINATING:
      out.type = Event::Type::Terminate;
      return true;
    case SDL_RENDER_DEVICE_RESET:
      out.type = Event::Type::RenderReset;
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          out.type = Event::Type::WindowClose;
          return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.type = Event::Type::FocusLost;
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.type = Event::Type::FocusGained;
          return true;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: {
          // Hidden and minimised come and go separately (a hidden window may be restored): what
          // counts is whether the window is out of sight now, which SDL's flags already tell.
          SDL_Window* w = SDL_GetWindowFromID(e.window.windowID);
          if (!w) return false;
          const Uint32 flags = SDL_GetWindowFlags(w);
          out.type = flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED) ? Event::Type::WindowHidden
                                                                        : Event::Type::WindowShown;
          return true;
        }
        default:
          return false;
      }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = e.type == SDL_KEYDOWN ? Event::Type::KeyDown : Event::Type::KeyUp;
      out.key = e.key.keysym.scancode;
      out.repeat = e.key.repeat != 0;
      return true;
    case SDL_TEXTINPUT:
      out.type = Event::Type::Text;
      out.text = e.text.text;
      return true;
    case SDL_MOUSEMOTION:
      out.type = Event::Type::MouseMove;
      out.x = e.motion.x;
      out.y = e.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? Event::Type::MouseDown : Event::Type::MouseUp;
      out.button = e.button.button == SDL_BUTTON_LEFT     ? 1
                   : e.button.button == SDL_BUTTON_RIGHT  ? 2
                   : e.button.button == SDL_BUTTON_MIDDLE ? 3
                                                          : 0;
      out.x = e.button.x;
      out.y = e.button.y;
      return true;
    default:
      return false;
  }
}

class SdlBackend : public Backend {
 public:
  void Start() override {
    padsAdded_.clear();
    detail::ControllersStart(padsAdded_);
  }

  int64_t Millis() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
  }

  void WaitFrame() override {
    // A fixed 60 Hz schedule, so rounding of single waits never adds up to drift.
    constexpr double kFrame = 1000.0 / 60.0;
    double now = static_cast<double>(Millis());
    if (nextTick_ == 0) {
      // The first frame has none before it to keep time with: the schedule starts at it, and
      // what follows it (the rest of start-up, behind the first logo) goes on at once.
      nextTick_ = std::max(now, 1.0);
      return;
    }
    if (now - nextTick_ > 5 * kFrame) nextTick_ = now;  // far behind: resync
    nextTick_ += kFrame;
    while (true) {
      now = static_cast<double>(Millis());
      if (now >= nextTick_) break;
      const double wait = nextTick_ - now;
      SDL_Delay(wait > 2 ? static_cast<Uint32>(wait - 1) : 1);
    }
  }

  [[noreturn]] void Exit(int status, const std::string& message) override {
    // A player who started the game from the desktop never sees the error output: what went
    // wrong is shown over the window before it closes.
    if (status != 0 && !message.empty() && detail::State().window) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(detail::State().window),
                               WrapLines(message, 72).c_str(), detail::State().window);
    }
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

  DesktopMode DesktopSize() override {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(Display(), &mode) != 0) return {1024, 768};
    return {mode.w, mode.h};
  }

  bool HasDisplayMode(int width, int height) override {
    const int display = Display();
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(display, i, &m) == 0 && m.w == width && m.h == height) return true;
    }
    return false;
  }

  bool HighDpiWindow() const override { return true; }

  std::vector<RendererKind> Renderers() const override {
    // A renderer named in SDL's own variable (a player's workaround for a broken driver, or a
    // measurement of one renderer) is SDL's to pick, before any of ours.
    const char* named = SDL_getenv("SDL_RENDER_DRIVER");
    if (named && *named)
      return {RendererKind::Accelerated, RendererKind::OpenGL, RendererKind::Software};
    return {RendererKind::OpenGL, RendererKind::Accelerated, RendererKind::Software};
  }

  bool EnterFullscreen(WindowControl& window, DesktopMode desktop) override {
    if (!window.HasWindowManager()) {
      // Nobody would honour the request: a borderless window over the whole desktop instead.
      window.SetBordered(false);
      window.MoveTo(0, 0);
      window.Resize(desktop.width, desktop.height);
      window.Show();
      borderless_ = true;
      return true;
    }
    if (!window.SetDesktopFullscreen(true)) {
      DebugLog(std::string("Full screen failed: ") + SDL_GetError());
      return false;
    }
    window.Show();
    return true;
  }

  bool LeaveFullscreen(WindowControl& window) override {
    if (borderless_) {
      window.SetBordered(true);
      borderless_ = false;
      return true;
    }
    return window.SetDesktopFullscreen(false);
  }

  void WarpPointer(int x, int y) override {
    if (State().window) SDL_WarpMouseInWindow(State().window, x, y);
  }

  bool PollEvent(Event& event) override {
    if (!padsAdded_.empty()) {
      event = padsAdded_.front();
      padsAdded_.pop_front();
      return true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (Translate(e, event) || detail::TranslateControllerEvent(e, event)) return true;
    }
    return false;
  }

  void WaitEvents(int timeoutMs) override {
    if (State().initialised) SDL_WaitEventTimeout(nullptr, timeoutMs);
  }

  void PostWakeUpClick() override {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = State().window ? SDL_GetWindowID(State().window) : 0;
    e.button.button = 0;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    SDL_PushEvent(&e);
  }

  void DropWindowEvents() override {
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    SDL_FlushEvent(SDL_QUIT);
  }

 private:
  static int Display() {
    const int display = State().window ? SDL_GetWindowDisplayIndex(State().window) : 0;
    return display < 0 ? 0 : display;
  }

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double nextTick_ = 0;
  // The controllers found at start, announced before anything else.
  std::deque<Event> padsAdded_;
  bool borderless_ = false;
};

}  // namespace

Backend& RealBackend() {
  // Never destroyed: the game's globals may still ask for the time while the process ends.
  static Backend* backend = new SdlBackend;
  return *backend;
}

}  // namespace plat
