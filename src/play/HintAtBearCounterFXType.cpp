// The sparkle on the hint-charm counter when a charm arrives.
#include "play/HintAtBearCounterFXType.h"

#include "app/base/GameSound.h"
#include "progress/ScenesListType.h"

// Plays the shared sparkle strip over the hint-charm counter, with the stepping and the sound left
// to the base class's Step.
HintAtBearCounterFXType HintAtBearCounterFX;

HintAtBearCounterFXType HintAtBearCounterFXType::Create() {
  HintAtBearCounterFXType fx;
  fx.LoadStrip();
  return fx;
}

void HintAtBearCounterFXType::Start(int) {
  // Taken at each start, since the constructor leaves the place at 0, 0.
  X = float(ScenesList.BearsFoundCenterX);
  Y = float(ScenesList.BearsFoundY + 50);
  Restart();
}

void HintAtBearCounterFXType::Draw(float scale) {
  Step(scale, HintInBasketSound);
}
