// The sparkle strip that marks something arriving in the player area; the four arrival effects
// share it.
#pragma once

#include "platform/Audio.h"
#include "play/EffectBase.h"

class LocketSparkleFX : public AnimatedEffect {
 public:
  static constexpr int SIZE = 64;
  static constexpr int FRAMES = 64;

 protected:
  LocketSparkleFX(float x, float y) : AnimatedEffect(x, y) {}
  void LoadStrip();
  void Restart();
  // One call per frame: draws the current cell (playing `sound` at the first),
  // advances one cell, and returns true on the call where the strip ends.
  bool Step(float scale, const plat::SoundPtr& sound);
};
