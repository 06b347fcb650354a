// The darkening drawn behind the mist, the pause screen and the best-time celebration.
#pragma once

#include "platform/Image.h"

class DarkenSceneFXType {
 public:
  plat::ImagePtr Image;

  DarkenSceneFXType Create();
  void Draw();
};

// The darkened scene behind modal screens.
extern DarkenSceneFXType DarkenSceneFX;
