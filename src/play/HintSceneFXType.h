// The looping halo on the object a hint points at.
#pragma once

#include "play/SceneMarkerFX.h"

class HintSceneFXType : public SceneMarkerFX {
 public:
  static constexpr int HINT_EFFECT_SIZE = 32;
  static constexpr int HINT_EFFECT_FRAMES = 64;
  // Beyond the halo's ring at its widest (12.5 cells of 8 pixels).
  static constexpr float OUTLINE_RADIUS = 106;

  // Owners place it and switch it on by setting X, Y and On themselves.
  HintSceneFXType Create();
  // A marker keeps its own size: `scale` is not used.
  void Draw(float scale = 1) override;
};

// The halo that points at an object.
extern HintSceneFXType HintSceneFX;
