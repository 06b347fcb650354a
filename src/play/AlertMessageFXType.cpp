// The glow that rises and falls behind an alert message.
#include "play/AlertMessageFXType.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"

// Pulses a glow once per Start: Draw raises Alpha by 0.05 a step until it passes 1, then lowers it
// until Init ends the pulse. Draw doesn't test On itself.
AlertMessageFXType AlertMessageFX;

AlertMessageFXType AlertMessageFXType::Create() {
  AlertMessageFXType fx;
  fx.Image = plat::LoadImage("media\\FX\\AlertMessageFX.png");
  if (fx.Image) fx.Image->MidHandle();
  fx.Init();
  return fx;
}

void AlertMessageFXType::Init() {
  Alpha = 0;
  AlphaDir = 1;
  On = 0;
}

void AlertMessageFXType::Start() {
  Init();
  On = 1;
}

void AlertMessageFXType::Draw(float) {
  const int64_t now = plat::Millis();
  if (now - AlphaTimer > STEP_MS) {
    Alpha += 0.05f * float(AlphaDir);
    if (Alpha > 1) AlphaDir = -1;
    // Init clears On as well, so the pulse ends itself here at alpha 0, set to rise again.
    if (Alpha < 0) Init();
    AlphaTimer = now;
  }
  if (Image) {
    plat::SetAlpha(Alpha);
    plat::DrawImage(Image, 512, 35);
    plat::SetAlpha(1);
  }
}
