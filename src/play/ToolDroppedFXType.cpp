// The flash where a tool has been used in the scene.
#include "play/ToolDroppedFXType.h"

ToolDroppedFXType ToolDroppedFX;

ToolDroppedFXType ToolDroppedFXType::Create() {
  ToolDroppedFXType fx;
  fx.LoadStrip("media\\FX\\ToolDroppedFX.png", Tool_DROPPED_EFFECT_SIZE,
               Tool_DROPPED_EFFECT_FRAMES);
  return fx;
}

void ToolDroppedFXType::Draw(float) {
  if (DrawAndStep(Tool_DROPPED_EFFECT_FRAMES, 1) && Frame > Tool_DROPPED_EFFECT_FRAMES - 1) {
    Frame = 0;
    On = 0;
  }
}
