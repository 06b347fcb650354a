// The sparkle that marks the place where a tool is to be used.
#include "play/ToolMouseOverFXType.h"

#include "play/EffectDrawing.h"

ToolMouseOverFXType ToolMouseOverFXType::Create() {
  ToolMouseOverFXType fx;
  fx.Image = LoadEffectStrip("media\\FX\\ToolMouseOverFX.png", Tool_HINT_EFFECT_SIZE,
                             Tool_HINT_EFFECT_SIZE, Tool_HINT_EFFECT_FRAMES, true);
  return fx;
}

void ToolMouseOverFXType::Draw() {
  if (Frame >= 0 && Frame < Tool_HINT_EFFECT_FRAMES) DrawAdditiveFrame(Image, X, Y, Frame, 8);
  ++Wait;
  if (Wait > 1) {
    Wait = 0;
    Frame += Dir;
    // Back and forth through the strip for as long as the owner keeps it on.
    if (Frame >= Tool_HINT_EFFECT_FRAMES - 1) Dir = -1;
    if (Frame <= 0) Dir = 1;
  }
}
