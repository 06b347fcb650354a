// The sparkle on the hint-charm counter when a charm arrives.
#pragma once

#include "play/LocketSparkleFX.h"

class HintAtBearCounterFXType : public LocketSparkleFX {
 public:
  HintAtBearCounterFXType() : LocketSparkleFX(0, 0) {}
  HintAtBearCounterFXType Create();
  void Start(int);
  void Draw(float scale) override;
};

// The sparkle of a hint charm reaching its counter.
extern HintAtBearCounterFXType HintAtBearCounterFX;
