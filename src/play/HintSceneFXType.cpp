// The looping halo on the object a hint points at.
#include "play/HintSceneFXType.h"

#include "play/EffectDrawing.h"

HintSceneFXType HintSceneFXType::Create() {
  HintSceneFXType fx;
  fx.Image = LoadEffectStrip("media\\FX\\HintSceneFX.png", HINT_EFFECT_SIZE, HINT_EFFECT_SIZE,
                             HINT_EFFECT_FRAMES, true);
  return fx;
}

void HintSceneFXType::Draw() {
  if (Frame >= 0 && Frame < HINT_EFFECT_FRAMES) DrawAdditiveFrame(Image, X, Y, Frame, 8);
  ++Wait;
  if (Wait > 3) {
    Wait = 0;
    Frame += Dir;
    if (Frame > HINT_EFFECT_FRAMES - 1) Frame = 0;
  }
}
