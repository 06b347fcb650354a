// The sparkle that marks the place where a tool is to be used.
#pragma once

#include "play/SceneMarkerFX.h"

class ToolMouseOverFXType : public SceneMarkerFX {
 public:
  static constexpr int Tool_HINT_EFFECT_SIZE = 32;
  static constexpr int Tool_HINT_EFFECT_FRAMES = 64;

  // Owners place it and switch it on by setting X, Y and On themselves.
  ToolMouseOverFXType Create();
  // A marker keeps its own size: `scale` is not used.
  void Draw(float scale = 1) override;
};

// The mark of a place where a held tool can be used.
extern ToolMouseOverFXType ToolMouseOverFX;
