// The looping halo on the object a hint points at.
#include "play/HintSceneFXType.h"

HintSceneFXType HintSceneFX;

HintSceneFXType HintSceneFXType::Create() {
  HintSceneFXType fx;
  fx.LoadStrip("media\\FX\\HintSceneFX.png", HINT_EFFECT_SIZE, HINT_EFFECT_FRAMES);
  return fx;
}

void HintSceneFXType::Draw(float) {
  if (DrawAndStep(HINT_EFFECT_FRAMES, 3) && Frame > HINT_EFFECT_FRAMES - 1) Frame = 0;
}
