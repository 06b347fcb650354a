// The flash where a tool has been used in the scene.
#pragma once

#include "play/SceneMarkerFX.h"

class ToolDroppedFXType : public SceneMarkerFX {
 public:
  static constexpr int Tool_DROPPED_EFFECT_SIZE = 32;
  static constexpr int Tool_DROPPED_EFFECT_FRAMES = 64;

  // Owners place it and switch it on by setting X, Y and On themselves.
  ToolDroppedFXType Create();
  // A marker keeps its own size: `scale` is not used.
  void Draw(float scale = 1) override;
};

// The mark of a tool used on the scene.
extern ToolDroppedFXType ToolDroppedFX;
