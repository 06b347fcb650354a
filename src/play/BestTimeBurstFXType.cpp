// The firework for a new best time: five delayed bursts, then one big burst in the middle.
#include "play/BestTimeBurstFXType.h"

#include "app/base/GameSound.h"
#include "platform/Clock.h"
#include "play/EffectDrawing.h"

BestTimeBurstFXType BestTimeBurstFX;

namespace {
// Plays one burst strip in two ways over shared arrays: Start fills five slots from PLAN for Draw,
// while StartOneShot reuses slot 0 for DrawOneShot. A slot moves on one frame when more than
// STEP_MS has passed since its Wait, and its sound plays once, at frame 0.
struct BurstPlan {
  int StartFrame;  // negative: steps of delay before the burst shows
  float X, Y, Scale, Volume, Pan;
};
// A start of -25 takes 25 steps of more than 30 ms each, so that burst shows over 750 ms after
// Start.
constexpr std::array<BurstPlan, BestTimeBurstFXType::MAX_BURSTS> PLAN = {{
    {0, 300, 300, 2.0f, 0.9f, -0.4f},
    {-25, 400, 250, 2.5f, 1.0f, 0.2f},
    {-10, 500, 350, 3.0f, 1.0f, 0.0f},
    {-20, 600, 250, 2.0f, 1.0f, -0.2f},
    {-50, 700, 300, 1.5f, 0.8f, 0.4f},
}};
}  // namespace

BestTimeBurstFXType BestTimeBurstFXType::Create() {
  BestTimeBurstFXType fx;
  // Drawn only when a level is finished in a best time: six megabytes that need not wait in memory.
  fx.Image = LoadEffectStrip("media\\FX\\BestTimeBurstFX.png", SIZE, SIZE, FRAMES, true,
                             plat::DEFAULT_IMAGE_FLAGS | plat::DRAWNLATERIMAGE);
  return fx;
}

void BestTimeBurstFXType::Start() {
  const int64_t now = plat::Millis();
  for (int i = 0; i < MAX_BURSTS; ++i) {
    Wait[i] = now;
    StartSound[i] = 1;
    Frame[i] = PLAN[i].StartFrame;
    X[i] = PLAN[i].X;
    Y[i] = PLAN[i].Y;
    Scale[i] = PLAN[i].Scale;
    Volume[i] = PLAN[i].Volume;
    Pan[i] = PLAN[i].Pan;
  }
  On = 1;
  OneShotOn = 0;
}

void BestTimeBurstFXType::Draw() {
  if (!On) return;
  const int64_t now = plat::Millis();
  bool any = false;
  for (int i = 0; i < MAX_BURSTS; ++i) {
    if (Frame[i] >= 0 && Frame[i] < FRAMES) {
      DrawAdditiveFrame(Image, X[i], Y[i], Frame[i], Scale[i]);
      if (Frame[i] == 0 && StartSound[i]) {
        // Each burst has its own loudness; the shared volume goes back to full after it.
        SoundVolume = Volume[i];
        PlayEffect(BestTimeBurstSound, Pan[i]);
        SoundVolume = 1.0f;
        // Frame 0 can stay up for several draws, so the flag is what keeps the sound from
        // repeating.
        StartSound[i] = 0;
      }
    }
    if (now - Wait[i] > STEP_MS) {
      ++Frame[i];
      Wait[i] = now;
    }
    // Slots still counting up from a negative frame pass this test too, so the effect stays on
    // through the delays and ends once all five have reached frame 98.
    if (Frame[i] <= FRAMES + 1) any = true;
  }
  On = any ? 1 : 0;
}

void BestTimeBurstFXType::StartOneShot() {
  Frame[0] = 0;
  Wait[0] = plat::Millis();
  X[0] = 512;
  Y[0] = 354;
  Scale[0] = 3.0f;
  OneShotOn = 1;
  StartSound[0] = 1;
}

void BestTimeBurstFXType::DrawOneShot() {
  if (Frame[0] < FRAMES) {
    DrawAdditiveFrame(Image, X[0], Y[0], Frame[0], Scale[0]);
    if (Frame[0] == 0 && StartSound[0]) {
      PlayEffect(BestTimeBurstBigSound);
      StartSound[0] = 0;
    }
    const int64_t now = plat::Millis();
    if (now - Wait[0] > STEP_MS) {
      ++Frame[0];
      Wait[0] = now;
    }
  }
  if (Frame[0] >= FRAMES) On = 0;
}
