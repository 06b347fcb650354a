// The glow that rises and falls behind an alert message.
#pragma once

#include <cstdint>

#include "platform/Image.h"

class AlertMessageFXType {
 public:
  static constexpr int64_t STEP_MS = 10;

  plat::ImagePtr Image;
  float Alpha = 0;
  int64_t AlphaTimer = 0;
  int64_t AlphaDir = 1;
  int On = 0;

  AlertMessageFXType Create();
  void Init();
  void Start();
  void Draw();
};

// The glow of an arriving alert.
extern AlertMessageFXType AlertMessageFX;
