// Internal state shared by the platform's translation units: the backend, SDL window and renderer.
#pragma once

#include <SDL.h>

namespace plat {
class Backend;
struct Event;
}  // namespace plat

namespace plat::detail {

struct PlatformState {
  Backend* backend = nullptr;
  bool initialised = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Bumped whenever the renderer is recreated, so images know their textures are stale.
  unsigned rendererGeneration = 1;
  bool fullscreen = false;
  int windowedW = 0, windowedH = 0;
  // The window is hidden or minimised: the player sees none of what is drawn.
  bool outOfSight = false;
};

PlatformState& State();
// The backend the platform runs on (the real one before Init).
Backend& Current();

// Called by the window code after the renderer changed (textures of every image become stale).
void OnRendererChanged();

// False on an X server without a window manager (WindowManagerCheck.cpp).
bool WindowManagerPresent(SDL_Window* w);

// Audio start-up and shutdown, owned by Audio.cpp.
void AudioInit(int rate = 44100);
void AudioShutdown();
// Input reset, owned by Input.cpp.
void InputReset();
// Applies one input event to the polled input state (Input.cpp).
void InputApplyEvent(const Event& e);
// Drawing-state reset to the defaults (Graphics.cpp).
void GraphicsResetState();

}  // namespace plat::detail
