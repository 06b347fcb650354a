// The burst of light on an object the player has just found.
#include "play/ItemFoundFXType.h"

#include "app/base/GameSound.h"
#include "platform/Clock.h"
#include "play/EffectDrawing.h"

ItemFoundFXType ItemFoundFX;

ItemFoundFXType ItemFoundFXType::Create() {
  ItemFoundFXType fx;
  // Read again from its file when first drawn: the first sparkle of a level.
  fx.Image = LoadEffectStrip("media\\FX\\ItemFoundFX.png", SIZE, SIZE, FRAMES, true,
                             plat::DEFAULT_IMAGE_FLAGS | plat::DRAWNLATERIMAGE);
  fx.Wait = 0;
  fx.Init();
  return fx;
}

void ItemFoundFXType::Init() {
  Frame = 0;
  AnimTimer = plat::Millis();
  On = 0;
}

void ItemFoundFXType::Start(int x, int y) {
  Init();
  X = float(x);
  Y = float(y);
  Wait = 0;
  SoundPlayed = 0;
  On = 1;
}

void ItemFoundFXType::Draw(float scale) {
  if (Frame < FRAMES) {
    DrawAdditiveFrame(Image, X, Y, Frame, scale);
    // Frame 0 may be drawn several times before the clock steps, so SoundPlayed keeps the sound to
    // one.
    if (Frame == 0 && !SoundPlayed) {
      PlayEffect(ItemFoundSound);
      SoundPlayed = 1;
    }
  }
  const int64_t now = plat::Millis();
  if (now - AnimTimer > STEP_MS) {
    AnimTimer = now;
    ++Frame;
    if (Frame >= FRAMES) {
      Frame = 0;
      On = 0;
    }
  }
}
