// The sparkle where the clue book lands in the player area.
#pragma once

#include "platform/Image.h"

class ItemAtLocketFXType {
 public:
  static constexpr int SIZE = 64;
  static constexpr int FRAMES = 64;

  plat::ImagePtr Image;
  int Frame = 0;
  float X = 0, Y = 0;
  int Wait = 0;
  int On = 0;

  ItemAtLocketFXType Create();
  void Start(int x, int y);
  void Draw(float scale);
};
