// The sparkle on the tools tab when a found tool arrives.
#include "play/ToolAtListFXType.h"

#include "app/GameSound.h"
#include "app/Globals.h"
#include "play/EffectDrawing.h"

ToolAtListFXType ToolAtListFXType::Create() {
  ToolAtListFXType fx;
  fx.Image = LoadEffectStrip("media\\FX\\ItemAtLocketFX.png", SIZE, SIZE, FRAMES, true);
  return fx;
}

void ToolAtListFXType::Start(int) {
  Frame = 0;
  Wait = 0;
  On = 1;
}

void ToolAtListFXType::Draw(float scale) {
  if (Frame < FRAMES) {
    DrawAdditiveFrame(Image, X, Y, Frame, scale);
    if (Frame == 0) PlayEffect(ItemAtLocketSound);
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
