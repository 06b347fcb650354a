// The flash where a tool has been used in the scene.
#include "play/ToolDroppedFXType.h"

#include "play/EffectDrawing.h"

ToolDroppedFXType ToolDroppedFXType::Create() {
  ToolDroppedFXType fx;
  fx.Image = LoadEffectStrip("media\\FX\\ToolDroppedFX.png", Tool_DROPPED_EFFECT_SIZE,
                             Tool_DROPPED_EFFECT_SIZE, Tool_DROPPED_EFFECT_FRAMES, true);
  return fx;
}

void ToolDroppedFXType::Draw() {
  if (Frame >= 0 && Frame < Tool_DROPPED_EFFECT_FRAMES) DrawAdditiveFrame(Image, X, Y, Frame, 8);
  ++Wait;
  if (Wait > 1) {
    Wait = 0;
    Frame += Dir;
    if (Frame > Tool_DROPPED_EFFECT_FRAMES - 1) {
      Frame = 0;
      On = 0;
    }
  }
}
