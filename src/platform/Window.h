// The game window: windowed or desktop full screen, title, events from the window system.
#pragma once

#include <string>

namespace plat {

struct DesktopMode {
  int width = 0;
  int height = 0;
};
DesktopMode DesktopSize();
// True when a full-screen mode of that size and depth exists.
bool FullscreenModeExists(int width, int height, int depth);

// Opens (or reuses) the window with a client area of w x h, centred, hidden
// until shown. Returns false when the window or its renderer can't be made.
bool OpenWindow(const std::string& title, int w, int h);
void SetWindowTitle(const std::string& title);
// Switches the existing window into windowed mode at w x h.
bool SetWindowed(int w, int h);
// Switches to full screen at the desktop size. False on failure.
bool SetFullscreen(int w, int h, int depth);
bool IsFullscreen();
void ShowWindow();
// The name of SDL's renderer that draws the frames ("opengl", "software"), empty without one.
std::string RendererName();
namespace detail {
// True while an OpenGL context is current: the software renderer shows its frames without one.
bool OpenGLContextInUse();
}  // namespace detail

// Window-system events, returned one by one by PollEvent (input events are
// consumed into the polled input state on the way).
// Hide and Show: the window went out of sight (hidden or minimised) and came back.
enum class AppEvent { None, Close, Suspend, Resume, Terminate, Hide, Show };
AppEvent PollEvent();
// True from the Hide event until the Show one: nothing drawn would be seen.
bool WindowOutOfSight();
// True once the system asked the application to terminate (it must quit now).
bool AppTerminateRequested();
// Sleeps until an event is pending or `timeoutMs` passed, for loops that only poll events, such as
// waiting in the background.
void WaitEvents(int timeoutMs);
// Posts a synthetic mouse-button-down event (button 0 at (0, 0)).
void PostMouseDownEvent();
// Drops every pending window-system event.
void FlushEvents();

}  // namespace plat
