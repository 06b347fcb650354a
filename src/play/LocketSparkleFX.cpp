// The sparkle strip that marks something arriving in the player area; the four arrival effects
// share it.
#include "play/LocketSparkleFX.h"

#include <memory>

#include "app/base/GameSound.h"
#include "play/EffectDrawing.h"

void LocketSparkleFX::LoadStrip() {
  // One strip for the four: it is never changed, only drawn. A new one once all four let theirs go
  // (a game started again).
  static std::weak_ptr<plat::Image> shared;
  Image = shared.lock();
  if (Image) return;
  // Read again from its file when first drawn: the first sparkle of a level.
  Image = LoadEffectStrip("media\\FX\\ItemAtLocketFX.png", SIZE, SIZE, FRAMES, true,
                          plat::DEFAULT_IMAGE_FLAGS | plat::DRAWNLATERIMAGE);
  shared = Image;
}

void LocketSparkleFX::Restart() {
  Frame = 0;
  Wait = 0;
  On = 1;
}

bool LocketSparkleFX::Step(float scale, const plat::SoundPtr& sound) {
  if (Frame < FRAMES) {
    DrawAdditiveFrame(Image, X, Y, Frame, scale);
    if (Frame == 0) PlayEffect(sound);
  }
  // One cell per call.
  ++Wait;
  if (Wait > 0) {
    ++Frame;
    Wait = 0;
  }
  if (Frame < FRAMES) return false;
  Frame = 0;
  On = 0;
  return true;
}
