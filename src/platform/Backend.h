// The seams between the platform layer and the machine: clock, exits, desktop, window mode, events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace plat {

// One event from the window system, in window coordinates. The platform turns
// input events into the polled input state and hands the rest to the game.
struct Event {
  enum class Type {
    Quit,         // a signal (Ctrl+C, logout): the game ends as on a close request
    Terminate,    // the system ends the application now
    RenderReset,  // texture contents are gone
    WindowClose,
    FocusLost,
    FocusGained,
    WindowHidden,  // hidden or minimised: nothing drawn is seen
    WindowShown,   // shown again (neither hidden nor minimised)
    KeyDown,
    KeyUp,
    Text,
    MouseMove,
    MouseDown,
    MouseUp,
    PadAdded,  // a controller was plugged in (or was there at start)
    PadRemoved,
    PadButtonDown,  // pad, button (PadButton in Input.h)
    PadButtonUp,
    PadAxisMotion,  // pad, axis (PadAxis in Input.h), value
  };
  Type type = Type::MouseMove;
  int key = 0;          // KeyDown, KeyUp: a scancode (Key in Input.h)
  bool repeat = false;  // KeyDown: held down, not pressed
  int button = 0;       // MouseDown, MouseUp: 1 left, 2 right, 3 middle, 0 none
  int x = 0, y = 0;     // mouse events: the pointer
  std::string text;     // Text: UTF-8
  int pad = -1;         // controller events: which controller, for as long as it is plugged in
  int axis = 0;
  float value = 0;   // PadAxisMotion: -1 to 1 (triggers 0 to 1)
  int padStyle = 0;  // PadAdded: a PadStyle (Input.h)
};

// Renderers, in the order a backend asks for them.
enum class RendererKind {
  OpenGL,       // accelerated, with vertical sync
  Accelerated,  // whichever accelerated driver SDL picks, with vertical sync
  Software,
};

// What a backend may do to the game's window when the screen mode changes.
class WindowControl {
 public:
  virtual ~WindowControl() = default;
  virtual void Resize(int width, int height) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void SetBordered(bool bordered) = 0;
  // The system's full screen at the desktop size, or back to a window. False when refused.
  virtual bool SetDesktopFullscreen(bool on) = 0;
  virtual void Show() = 0;
  // False on an X server without a window manager, where no one honours a full-screen request.
  virtual bool HasWindowManager() = 0;
};

// The machine the platform runs on. The game uses the real one; tests and tools
// use a headless one that keeps a manual clock and a queue of pushed events.
class Backend {
 public:
  virtual ~Backend() = default;

  // SDL's video and audio drivers; null keeps SDL's own choice.
  virtual const char* VideoDriver() const { return nullptr; }
  virtual const char* AudioDriver() const { return nullptr; }
  // The platform starts (or starts again) on this backend.
  virtual void Start() {}

  // Monotonic milliseconds.
  virtual int64_t Millis() = 0;
  // Returns at the next tick of the 60 Hz frame timer.
  virtual void WaitFrame() = 0;
  // Ends the process (writing `message`, when not empty, to the error output).
  [[noreturn]] virtual void Exit(int status, const std::string& message) = 0;

  virtual DesktopMode DesktopSize() = 0;
  // True when the display offers a mode of this size besides the desktop's own.
  virtual bool HasDisplayMode(int width, int height) = 0;

  virtual bool HighDpiWindow() const = 0;
  virtual std::vector<RendererKind> Renderers() const = 0;
  virtual bool EnterFullscreen(WindowControl& window, DesktopMode desktop) = 0;
  virtual bool LeaveFullscreen(WindowControl& window) = 0;

  // Moves the system pointer to a point of the window.
  virtual void WarpPointer(int x, int y) = 0;
  // The next pending event; false when none is pending.
  virtual bool PollEvent(Event& event) = 0;
  // Sleeps until an event is pending or `timeoutMs` passed.
  virtual void WaitEvents(int timeoutMs) = 0;
  // Posts a press of no button at (0, 0): it wakes a loop that waits for events and changes
  // nothing.
  virtual void PostWakeUpClick() = 0;
  // Drops pending window-system events (close, focus, quit), keeping input.
  virtual void DropWindowEvents() = 0;

  // A sound began to play, at this volume (0 to 1) and pan (-1 to 1).
  virtual void SoundStarted(const std::string& name, float volume, float pan) {
    (void)name;
    (void)volume;
    (void)pan;
  }
};

// The real machine: SDL's drivers, the system clock, real exits.
Backend& RealBackend();

}  // namespace plat
