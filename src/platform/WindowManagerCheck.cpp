// Asks the X server whether a window manager runs; kept apart because Xlib's macros clash with game
// names.
#include <SDL_syswm.h>
#include <dlfcn.h>

#include "platform/PlatformState.h"

namespace plat::detail {

// True unless the window is on an X server that has no window manager (a bare Xvfb, as in the
// real-window tests). Nobody is there to honour a full-screen request, so full screen is then a
// borderless window covering the desktop. Xlib is looked up at run time, as SDL itself does.
bool WindowManagerPresent(SDL_Window* w) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!xlib) return true;
  using InternAtomFn = Atom (*)(Display*, const char*, Bool);
  using GetPropertyFn = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                unsigned long*, unsigned long*, unsigned char**);
  using FreeFn = int (*)(void*);
  auto internAtom = reinterpret_cast<InternAtomFn>(dlsym(xlib, "XInternAtom"));
  auto getProperty = reinterpret_cast<GetPropertyFn>(dlsym(xlib, "XGetWindowProperty"));
  auto xfree = reinterpret_cast<FreeFn>(dlsym(xlib, "XFree"));
  bool present = true;
  if (internAtom && getProperty && xfree) {
    Display* dpy = info.info.x11.display;
    Atom check = internAtom(dpy, "_NET_SUPPORTING_WM_CHECK", True);
    present = false;
    if (check != 0) {
      Atom type;
      int format;
      unsigned long count, after;
      unsigned char* data = nullptr;
      if (getProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, AnyPropertyType, &type,
                      &format, &count, &after, &data) == Success) {
        present = data != nullptr && count > 0;
        if (data) xfree(data);
      }
    }
  }
  dlclose(xlib);
  return present;
#else
  (void)w;
  return true;
#endif
}

}  // namespace plat::detail
