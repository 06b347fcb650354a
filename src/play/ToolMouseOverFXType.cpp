// The sparkle that marks the place where a tool is to be used.
#include "play/ToolMouseOverFXType.h"

ToolMouseOverFXType ToolMouseOverFX;

ToolMouseOverFXType ToolMouseOverFXType::Create() {
  ToolMouseOverFXType fx;
  fx.LoadStrip("media\\FX\\ToolMouseOverFX.png", Tool_HINT_EFFECT_SIZE, Tool_HINT_EFFECT_FRAMES);
  return fx;
}

void ToolMouseOverFXType::Draw(float) {
  if (!DrawAndStep(Tool_HINT_EFFECT_FRAMES, 1)) return;
  // Back and forth through the strip for as long as the owner keeps it on.
  if (Frame >= Tool_HINT_EFFECT_FRAMES - 1) Dir = -1;
  if (Frame <= 0) Dir = 1;
}
