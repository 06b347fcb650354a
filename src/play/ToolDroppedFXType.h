// The flash where a tool has been used in the scene.
#pragma once

#include "platform/Image.h"

class ToolDroppedFXType {
 public:
  static constexpr int Tool_DROPPED_EFFECT_SIZE = 32;
  static constexpr int Tool_DROPPED_EFFECT_FRAMES = 64;

  plat::ImagePtr Image;
  int Frame = 0;
  float X = 0, Y = 0;
  int Wait = 0;
  int On = 0;
  int Dir = 1;

  // Owners place it and switch it on by setting X, Y and On themselves.
  ToolDroppedFXType Create();
  void Draw();
};
