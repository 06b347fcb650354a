// The sparkle on the hint-charm counter when a charm arrives.
#pragma once

#include "platform/Image.h"

class HintAtBearCounterFXType {
 public:
  static constexpr int SIZE = 64;
  static constexpr int FRAMES = 64;

  plat::ImagePtr Image;
  int Frame = 0;
  float X = 0, Y = 0;
  int Wait = 0;
  int On = 0;

  HintAtBearCounterFXType Create();
  void Start(int);
  void Draw(float scale);
};
