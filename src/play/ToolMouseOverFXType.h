// The sparkle that marks the place where a tool is to be used.
#pragma once

#include "platform/Image.h"

class ToolMouseOverFXType {
 public:
  static constexpr int Tool_HINT_EFFECT_SIZE = 32;
  static constexpr int Tool_HINT_EFFECT_FRAMES = 64;

  plat::ImagePtr Image;
  int Frame = 0;
  float X = 0, Y = 0;
  int Wait = 0;
  int On = 0;
  int Dir = 1;

  // Owners place it and switch it on by setting X, Y and On themselves.
  ToolMouseOverFXType Create();
  void Draw();
};
