// The sparkle on the hint-charm counter when a charm arrives.
#include "play/HintAtBearCounterFXType.h"

#include "app/GameSound.h"
#include "app/Globals.h"
#include "play/EffectDrawing.h"

HintAtBearCounterFXType HintAtBearCounterFXType::Create() {
  HintAtBearCounterFXType fx;
  fx.Image = LoadEffectStrip("media\\FX\\ItemAtLocketFX.png", SIZE, SIZE, FRAMES, true);
  return fx;
}

void HintAtBearCounterFXType::Start(int) {
  X = float(ScenesList.BearsFoundCenterX);
  Y = float(ScenesList.BearsFoundY + 50);
  Frame = 0;
  Wait = 0;
  On = 1;
}

void HintAtBearCounterFXType::Draw(float scale) {
  if (Frame < FRAMES) {
    DrawAdditiveFrame(Image, X, Y, Frame, scale);
    if (Frame == 0) PlayEffect(HintInBasketSound);
  }
  // One cell per call.
  ++Wait;
  if (Wait > 0) {
    ++Frame;
    Wait = 0;
  }
  if (Frame >= FRAMES) {
    Frame = 0;
    On = 0;
  }
}
