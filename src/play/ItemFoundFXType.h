// The burst of light on an object the player has just found.
#pragma once

#include <cstdint>

#include "platform/Image.h"

class ItemFoundFXType {
 public:
  static constexpr int SIZE = 64;
  static constexpr int FRAMES = 32;
  // The burst steps on the clock so it lasts the same at any frame rate.
  static constexpr int64_t STEP_MS = 15;

  plat::ImagePtr Image;
  int Frame = 0;
  float X = 0, Y = 0;
  int Wait = 0;
  int On = 0;
  int64_t AnimTimer = 0;
  int SoundPlayed = 0;

  ItemFoundFXType Create();
  void Init();
  void Start(int x, int y);
  void Draw(float scale);
};

// The burst where an object was found.
extern ItemFoundFXType ItemFoundFX;
