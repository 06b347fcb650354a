// The sparkle on the tools tab when a found tool arrives.
#pragma once

#include "platform/Image.h"

class ToolAtListFXType {
 public:
  static constexpr int SIZE = 64;
  static constexpr int FRAMES = 64;

  plat::ImagePtr Image;
  int Frame = 0;
  float X = 290, Y = 740;
  int Wait = 0;
  int On = 0;

  ToolAtListFXType Create();
  void Start(int);
  void Draw(float scale);
};
