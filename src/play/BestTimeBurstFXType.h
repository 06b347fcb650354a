// The firework for a new best time: five delayed bursts, then one big burst in the middle.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Image.h"

class BestTimeBurstFXType {
 public:
  static constexpr int SIZE = 128;
  static constexpr int FRAMES = 96;
  static constexpr int MAX_BURSTS = 5;
  static constexpr int64_t STEP_MS = 30;

  plat::ImagePtr Image;
  std::array<int, MAX_BURSTS> Frame{};
  std::array<float, MAX_BURSTS> X{}, Y{}, Scale{};
  std::array<int64_t, MAX_BURSTS> Wait{};
  std::array<int, MAX_BURSTS> StartSound{};
  std::array<float, MAX_BURSTS> Volume{}, Pan{};
  int On = 0;
  int OneShotOn = 0;

  BestTimeBurstFXType Create();
  void Start();
  void Draw();
  void StartOneShot();
  void DrawOneShot();
};

// The best-time celebration.
extern BestTimeBurstFXType BestTimeBurstFX;
