// Internal state shared by the platform's translation units: backend, SDL window and renderer,
// clocks.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "platform/System.h"

namespace plat::detail {

struct PlatformState {
  Backend backend = Backend::Real;
  bool initialised = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Bumped whenever the renderer is recreated, so images know their textures are stale.
  unsigned rendererGeneration = 1;
  bool fullscreen = false;
  bool vsync = false;
  int windowedW = 0, windowedH = 0;
  int headlessDesktopW = 1280, headlessDesktopH = 1024;
  int64_t manualMillis = 1000000;
  int64_t frameRemainderMs60 = 0;  // fractional frame time of the manual clock, in 1/60 ms
  std::function<void()> frameHook;
};

PlatformState& State();
bool Headless();

// Called by the window code after the renderer changed (textures of every image become stale).
void OnRendererChanged();

// False on an X server without a window manager (WindowManagerCheck.cpp).
bool WindowManagerPresent(SDL_Window* w);

// Audio start-up and shutdown, owned by Audio.cpp.
void AudioInit();
void AudioShutdown();
// Input reset, owned by Input.cpp.
void InputReset();
// Applies one SDL event to the polled input state (Input.cpp).
void InputApplyEvent(const SDL_Event& e);
// Where the pointer is going: the last position pushed by a test or set by MoveMouse, so that a
// pushed click lands where the pointer will be once pending events are applied (Input.cpp).
void SetPointerTarget(int x, int y);
void GetPointerTarget(int& x, int& y);
// Drawing-state reset to the defaults (Graphics.cpp).
void GraphicsResetState();

}  // namespace plat::detail
