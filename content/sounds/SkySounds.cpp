// Sky sounds: the thunder of the studio logo and menu lightning, and the best-time fireworks.
#include <cmath>

#include "common/Random.h"
#include "sounds/Recipes.h"

namespace content::sounds {

using namespace synth;

namespace {

constexpr int R = kEffectRate;

// A strike: a ripping crackle of close clicks, then a boom whose colour darkens as it rolls off.
void ThunderCrack(Sound& s, SoundRandom& rng, double start, double size) {
  int clicks = 6 + static_cast<int>(8 * size);
  double spread = 0.08 + 0.17 * size;
  for (int i = 0; i < clicks; ++i) {
    double t = start + spread * std::pow(rng.Real(), 1.5);
    AddClick(s, rng, t, rng.Real(900, 3500), 0.6, size * rng.Real(0.4, 1.0), rng.Real(0.004, 0.02));
  }
  AddFilteredNoise(
      s, rng, start, 2.5, 0.7, true, [](double x) { return 180 + 2600 * std::pow(0.02, x * 2); },
      [=](double x) { return 2.2 * size * Perc(x * 2.5, 0.01, 0.45); });
}

// Timed to the flashes: the lightning image flickers during seconds 3, 5 and 6 of this sound.
Sound Wyndlemar() {
  Sound s(R, 10.0);
  SoundRandom rng(301);
  // The distant rumble: brownian noise, darkened, swelling with each strike and rolling slowly.
  auto hit = [](double t, double rise, double decay) {
    return t < 0 ? 0.0 : SmoothStep(t / rise) * std::exp(-std::max(0.0, t - rise) / decay);
  };
  BrownNoise brown;
  OnePole roll;
  roll.SetLowpass(1.5, R);
  Svf lp;
  size_t n = s.s.size();
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / R;
    if ((i & 31) == 0)
      lp.Set(140 + 120 * hit(t - 3.0, 0.1, 1.0) + 160 * hit(t - 5.0, 0.1, 1.5), 0.8, R);
    lp.Process(brown.Next(rng));
    float wobble = roll.Low(static_cast<float>(rng.Bipolar()));
    double env = 0.18 * SmoothStep(t / 2.5) + 0.55 * hit(t - 3.0, 0.15, 1.2) +
                 1.0 * hit(t - 5.0, 0.15, 1.7) + 0.5 * hit(t - 6.1, 0.15, 1.3);
    env *= SmoothStep((10.0 - t) / 3.2);
    s.s[i] += static_cast<float>(env * std::max(0.15, 0.8 + 80.0 * wobble)) * lp.Low() * 3.0f;
  }
  ThunderCrack(s, rng, 3.05, 0.6);
  ThunderCrack(s, rng, 5.0, 1.0);
  ThunderCrack(s, rng, 5.4, 0.45);
  ThunderCrack(s, rng, 5.75, 0.35);
  ThunderCrack(s, rng, 6.15, 0.55);
  ThunderCrack(s, rng, 6.55, 0.3);
  AddReverb(s, 0.6, 0.9, 0.6);
  FadeEdges(s, 0.01, 1.0);
  return s;
}

// A firework: the pop, a low boom, and a crackle that thins out as the sparks fall.
Sound Firework(uint64_t seed, double size, double length) {
  Sound s(R, length);
  SoundRandom rng(seed);
  AddFilteredNoise(
      s, rng, 0, 0.2, 0.5, false, [](double) { return 2500.0; },
      [](double x) { return 3.0 * Perc(x * 0.2, 0.0005, 0.015); });
  AddThump(s, 0, 150 - 30 * size, 60 - 15 * size, 0.02, 0.7 + 0.5 * size, 0.12 + 0.15 * size);
  AddFilteredNoise(
      s, rng, 0, 0.5, 0.7, true, [](double x) { return 1200 * std::pow(0.25, x); },
      [=](double x) { return (1.5 + size) * Perc(x * 0.5, 0.002, 0.08 + 0.06 * size); });
  int crackles = static_cast<int>(40 + 50 * size);
  double spread = length * 0.6;
  for (int i = 0; i < crackles; ++i) {
    double u = rng.Real();
    double t = 0.15 + spread * u * u;
    AddClick(s, rng, t, rng.Real(3000, 7000), 1.2, 0.6 * (1 - 0.7 * u), rng.Real(0.002, 0.004));
  }
  if (size > 0.5) {
    AddSparkles(s, rng, 0.3, 1.5, 12, {93, 95, 98, 100, 102, 105}, 0.05);
  }
  AddReverb(s, 0.4 + 0.05 * size, 0.8 + 0.1 * size, 0.5);
  return s;
}

Sound BestTimeBurst() {
  return Firework(302, 0.0, 1.6);
}
Sound BestTimeBurstBig() {
  return Firework(303, 1.0, 2.6);
}

}  // namespace

const std::vector<Recipe>& SkyRecipes() {
  static const std::vector<Recipe> kRecipes = {
      {"Wyndlemar", -3, Wyndlemar},
      {"BestTimeBurst", -5, BestTimeBurst},
      {"BestTimeBurstBig", -3, BestTimeBurstBig},
  };
  return kRecipes;
}

}  // namespace content::sounds
