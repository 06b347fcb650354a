// The wisps of smoke over the main menu's title.
#pragma once

#include "play/EffectBase.h"

class TitleSmokeFXType : public AnimatedEffect {
 public:
  static constexpr int WIDTH = 64;
  static constexpr int HEIGHT = 48;
  static constexpr int FRAMES = 64;

  TitleSmokeFXType() : AnimatedEffect(350, 50) {}

  TitleSmokeFXType Create();
  void Start();
  void Draw(float scale) override;
};

// The smoke of the title.
extern TitleSmokeFXType TitleSmokeFX;
