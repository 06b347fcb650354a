// The sparkle strip that marks something arriving in the player area; the four arrival effects
// share it.
#pragma once

#include "platform/Audio.h"
#include "platform/Image.h"

class LocketSparkleFX {
 public:
  static constexpr int SIZE = 64;
  static constexpr int FRAMES = 64;

  plat::ImagePtr Image;
  int Frame = 0;
  float X = 0, Y = 0;
  int Wait = 0;
  int On = 0;

 protected:
  LocketSparkleFX(float x, float y) : X(x), Y(y) {}
  void LoadStrip();
  void Restart();
  // One call per frame: draws the current cell (playing `sound` at the first),
  // advances one cell, and returns true on the call where the strip ends.
  bool Step(float scale, const plat::SoundPtr& sound);
};
