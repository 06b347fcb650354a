// The wisps of smoke over the main menu's title.
#include "play/TitleSmokeFXType.h"

#include "play/EffectDrawing.h"

TitleSmokeFXType TitleSmokeFX;

TitleSmokeFXType TitleSmokeFXType::Create() {
  TitleSmokeFXType fx;
  // Handle at the top-left: the three copies are laid out from their corners.
  fx.Image = LoadEffectStrip("media\\FX\\TitleSmoke.png", WIDTH, HEIGHT, FRAMES, false);
  return fx;
}

void TitleSmokeFXType::Start() {
  Frame = 0;
  Wait = 0;
  On = 1;
}

void TitleSmokeFXType::Draw(float scale) {
  if (Frame >= 0 && Frame < FRAMES)
    for (int i = 0; i < 3; ++i) DrawAdditiveFrame(Image, X + 200.0f * float(i), Y, Frame, scale);
  ++Wait;
  if (Wait > 2) {
    Wait = 0;
    Frame = (Frame + 1) % FRAMES;
  }
}
