// The burst of light on an object the player has just found.
#pragma once

#include <cstdint>

#include "play/EffectBase.h"

class ItemFoundFXType : public AnimatedEffect {
 public:
  static constexpr int SIZE = 64;
  static constexpr int FRAMES = 32;
  // The burst steps on the clock so it lasts the same at any frame rate.
  static constexpr int64_t STEP_MS = 15;

  int64_t AnimTimer = 0;
  int SoundPlayed = 0;

  ItemFoundFXType Create();
  void Init();
  void Start(int x, int y);
  void Draw(float scale) override;
};

// The burst where an object was found.
extern ItemFoundFXType ItemFoundFX;
