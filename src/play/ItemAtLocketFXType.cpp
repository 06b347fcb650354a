// The sparkle where the clue book lands in the player area.
#include "play/ItemAtLocketFXType.h"

#include "app/GameSound.h"
#include "app/Globals.h"
#include "play/EffectDrawing.h"

ItemAtLocketFXType ItemAtLocketFXType::Create() {
  ItemAtLocketFXType fx;
  fx.Image = LoadEffectStrip("media\\FX\\ItemAtLocketFX.png", SIZE, SIZE, FRAMES, true);
  return fx;
}

void ItemAtLocketFXType::Start(int x, int y) {
  X = float(x);
  Y = float(y);
  Frame = 0;
  Wait = 0;
  On = 1;
}

void ItemAtLocketFXType::Draw(float scale) {
  if (Frame < FRAMES) {
    DrawAdditiveFrame(Image, X, Y, Frame, scale);
    if (Frame == 0) PlayEffect(ToolInBasketSound);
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
