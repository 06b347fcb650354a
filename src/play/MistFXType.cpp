// The mist that clears when a level starts and gathers when it ends.
#include "play/MistFXType.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "play/DarkenSceneFXType.h"

MistFXType MistFX;

MistFXType MistFXType::Create() {
  MistFXType fx;
  fx.Image = plat::LoadImage("media\\Mist.png");
  if (fx.Image) {
    // Matches the horizontal scale of 8 in Draw, so Xoffset wraps after exactly one drawn width.
    // Without an image Width stays 0.
    fx.Width = fx.Image->Width() * 8;
    fx.Height = fx.Image->Height() * 8;
  }
  return fx;
}

void MistFXType::StartIntro() {
  State = MIST_INTRO;
  Xoffset = 0;
  Timer = plat::Millis();
  Alpha = 1;
  X = Y = 0;
}

void MistFXType::StartExit() {
  State = MIST_EXIT;
  Xoffset = 0;
  Timer = plat::Millis();
  Alpha = 0;
  X = Y = 0;
}

float MistFXType::Oscillation() {
  // One degree per 47 ms, so a full swing takes about 17 seconds. Draw turns the ±0.02 into a
  // vertical scale between 8.8 and 15.2.
  const double deg = double(plat::Millis() / 47);
  return float(std::sin(deg * M_PI / 180.0) * 0.02);
}

void MistFXType::Draw() {
  plat::SetAlpha(Alpha);
  DarkenSceneFX.Draw();
  plat::SetScale(8, 12 + Oscillation() * 160);
  if (Image) {
    plat::DrawImage(Image, float(X) + Xoffset, float(Y));
    // A second copy one width to the left fills the gap that the drift opens.
    plat::DrawImage(Image, float(X - Width) + Xoffset, float(Y));
  }
  plat::SetScale(1, 1);
  plat::SetAlpha(1);
  Xoffset += 0.7f;
  if (Xoffset > float(Width)) Xoffset = 0;
  // Timer is not reset, so the step grows and the fade speeds up: 0.01 per call after one second.
  const float step = float(plat::Millis() - Timer) * 0.00001f;
  if (State == MIST_INTRO) {
    Alpha -= step;
    if (Alpha < 0) {
      State = MIST_OFF;
      // Not drawn again before the level's end: its large copy need not wait in memory.
      plat::FreeMagnifiedCopy(Image);
    }
  } else if (State == MIST_EXIT) {
    if (Alpha < 1) Alpha += step;
  }
}
