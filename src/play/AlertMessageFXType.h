// The glow that rises and falls behind an alert message.
#pragma once

#include <cstdint>

#include "play/EffectBase.h"

class AlertMessageFXType : public EffectBase {
 public:
  static constexpr int64_t STEP_MS = 10;

  float Alpha = 0;
  int64_t AlphaTimer = 0;
  int64_t AlphaDir = 1;

  AlertMessageFXType Create();
  void Init();
  void Start();
  // The glow has no size of its own: `scale` is not used.
  void Draw(float scale = 1) override;
};

// The glow of an arriving alert.
extern AlertMessageFXType AlertMessageFX;
