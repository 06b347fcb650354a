// The looping halo on the object a hint points at.
#include "play/HintSceneFXType.h"

#include "play/TwoToneMarks.h"

HintSceneFXType HintSceneFX;

HintSceneFXType HintSceneFXType::Create() {
  HintSceneFXType fx;
  fx.LoadStrip("media\\FX\\HintSceneFX.png", HINT_EFFECT_SIZE, HINT_EFFECT_FRAMES);
  return fx;
}

void HintSceneFXType::Draw(float) {
  const bool stepped = DrawAndStep(HINT_EFFECT_FRAMES, 3);
  // The halo is light added to the scene, which a pale scene hardly shows: a still two-tone ring
  // just outside its widest pulse keeps the place plain on any picture.
  DrawTwoToneRing(X, Y, OUTLINE_RADIUS, 6);
  if (stepped && Frame > HINT_EFFECT_FRAMES - 1) Frame = 0;
}
