// Interface sounds: buttons, keys, the pause, loading ticks, whooshes, book pages, the backpack.
#include <cmath>

#include "common/Random.h"
#include "sounds/Recipes.h"

namespace content::sounds {

using namespace synth;

namespace {

constexpr int R = kEffectRate;

// Played on every hover: it must stay tiny, or a sweep across a menu becomes a rattle.
Sound ButtonRollOver() {
  Sound s(R, 0.1);
  SoundRandom rng(101);
  s.Add(0, 0.06, [](double t) { return 0.7 * Perc(t, 0.0005, 0.009) * Sine(2900 * t); });
  AddClick(s, rng, 0, 4200, 1.2, 0.45, 0.004);
  return s;
}

Sound ButtonSelected() {
  Sound s(R, 0.6);
  SoundRandom rng(102);
  AddClick(s, rng, 0, 1800, 1.0, 0.6, 0.004);
  AddThump(s, 0, 420, 260, 0.01, 0.45, 0.02);
  AddChime(s, 0.006, MidiToHz(86), 0.35, 0.11);
  AddChime(s, 0.050, MidiToHz(93), 0.22, 0.10);
  AddReverb(s, 0.15, 0.4, 0.5);
  return s;
}

// A soft felt key rather than a typewriter: names are typed letter by letter.
Sound KeyStroke() {
  Sound s(R, 0.09);
  SoundRandom rng(103);
  AddClick(s, rng, 0, 2300, 2.0, 0.7, 0.004);
  AddClick(s, rng, 0.014, 950, 1.5, 0.45, 0.006);
  AddThump(s, 0, 260, 180, 0.01, 0.35, 0.012);
  return s;
}

// The pause: two falling notes and an airy breath, like the world holding still.
Sound EscapeKeyHit() {
  Sound s(R, 1.8);
  SoundRandom rng(104);
  AddChime(s, 0.0, MidiToHz(81), 0.5, 0.30);
  AddChime(s, 0.13, MidiToHz(74), 0.5, 0.40);
  AddFilteredNoise(
      s, rng, 0, 0.7, 0.7, true, [](double x) { return 3000 * std::pow(0.2, x); },
      [](double x) { return 0.5 * Swell(x, 1.0, 0.15, 0.8); });
  AddThump(s, 0.0, 160, 110, 0.05, 0.25, 0.25);
  AddReverb(s, 0.3, 0.7, 0.5);
  return s;
}

// Replayed once a second while a scene loads: a small wooden clock tick.
Sound LevelLoading() {
  Sound s(R, 0.2);
  SoundRandom rng(105);
  AddThump(s, 0, 1500, 1250, 0.008, 0.5, 0.012);
  s.Add(0, 0.05, [](double t) { return 0.18 * Perc(t, 0.0005, 0.005) * Sine(3100 * t); });
  AddClick(s, rng, 0, 3600, 1.0, 0.3, 0.002);
  AddReverb(s, 0.12, 0.3, 0.6);
  return s;
}

Sound IconSelected() {
  Sound s(R, 1.1);
  SoundRandom rng(106);
  AddClick(s, rng, 0, 2000, 1.0, 0.3, 0.003);
  AddChime(s, 0.0, MidiToHz(88), 0.45, 0.15);
  AddChime(s, 0.06, MidiToHz(95), 0.35, 0.20);
  AddSparkles(s, rng, 0.05, 0.25, 4, {100, 102, 105}, 0.05);
  AddReverb(s, 0.2, 0.5, 0.5);
  return s;
}

// Air rushing past: noise through a bandpass that opens and closes again.
void Whoosh(Sound& s, SoundRandom& rng, double start, double dur, double lowHz, double highHz,
            double amp) {
  double ratio = highHz / lowHz;
  AddFilteredNoise(
      s, rng, start, dur, 1.8, false,
      [=](double x) { return lowHz * std::pow(ratio, std::sin(kPi * std::pow(x, 0.8))); },
      [=](double x) { return amp * std::pow(std::sin(kPi * std::pow(x, 0.75)), 2.0); });
  AddFilteredNoise(
      s, rng, start, dur, 0.7, true, [=](double x) { return lowHz * 1.5 + 400 * x; },
      [=](double x) { return 0.6 * amp * std::pow(std::sin(kPi * std::pow(x, 0.75)), 2.0); });
}

Sound SubMenuWhoosh() {
  Sound s(R, 0.9);
  SoundRandom rng(107);
  Whoosh(s, rng, 0, 0.6, 350, 2600, 1.0);
  AddReverb(s, 0.15, 0.5, 0.5);
  return s;
}

// Opens a scene under its title: longer and deeper, with a glint as it settles.
Sound SceneStartTitleWhoosh() {
  Sound s(R, 2.0);
  SoundRandom rng(108);
  Whoosh(s, rng, 0, 1.3, 180, 2200, 1.0);
  Whoosh(s, rng, 0.12, 1.1, 260, 3000, 0.5);
  AddSparkles(s, rng, 0.8, 0.5, 6, {93, 98, 100, 105}, 0.06);
  AddReverb(s, 0.3, 0.75, 0.5);
  return s;
}

// A page sliding across paper: a swish whose colour moves with the page, and its landing flap.
Sound PageTurn(uint64_t seed, bool forward) {
  Sound s(R, 0.55);
  SoundRandom rng(seed);
  double from = forward ? 700 : 3200, to = forward ? 3200 : 700;
  AddFilteredNoise(
      s, rng, 0, 0.36, 1.3, false, [=](double x) { return from * std::pow(to / from, x); },
      [](double x) { return Swell(x, 1.0, 0.5, 0.3) * (0.75 + 0.25 * std::sin(kTwoPi * 9 * x)); });
  AddClick(s, rng, 0.31, 1500, 0.8, 0.5, 0.012);
  AddClick(s, rng, 0.33, 600, 0.8, 0.3, 0.015);
  AddReverb(s, 0.12, 0.4, 0.6);
  return s;
}

Sound ClueBookNextPage() {
  return PageTurn(109, true);
}
Sound ClueBookPrevPage() {
  return PageTurn(110, false);
}

Sound ClueBookOpen() {
  Sound s(R, 0.9);
  SoundRandom rng(111);
  AddFilteredNoise(
      s, rng, 0, 0.25, 1.0, false, [](double x) { return 800 * std::pow(4.0, x); },
      [](double x) { return 0.8 * Swell(x, 1.0, 0.6, 0.2); });
  AddThump(s, 0.24, 150, 85, 0.03, 0.7, 0.06);
  AddClick(s, rng, 0.24, 900, 0.8, 0.4, 0.012);
  for (int i = 0; i < 5; ++i)
    AddClick(s, rng, 0.28 + 0.035 * i + rng.Real(0, 0.02), rng.Real(2000, 4000), 1.5,
             0.25 * (1 - i / 6.0), 0.006);
  AddReverb(s, 0.2, 0.55, 0.5);
  return s;
}

Sound ClueBookClose() {
  Sound s(R, 0.6);
  SoundRandom rng(112);
  AddFilteredNoise(
      s, rng, 0, 0.12, 1.0, false, [](double x) { return 2500 * std::pow(0.4, x); },
      [](double x) { return 0.6 * Swell(x, 1.0, 0.7, 0.1); });
  AddThump(s, 0.11, 170, 80, 0.025, 0.8, 0.05);
  AddClick(s, rng, 0.11, 1100, 0.7, 0.5, 0.008);
  AddReverb(s, 0.18, 0.5, 0.5);
  return s;
}

// Canvas and leather: a few rustles with a soft flap.
void Rustle(Sound& s, SoundRandom& rng, double start, int grains, double spacing) {
  for (int i = 0; i < grains; ++i) {
    double t = start + i * spacing + rng.Real(0, spacing * 0.4);
    double len = rng.Real(0.05, 0.09);
    double centre = rng.Real(1200, 3000);
    AddFilteredNoise(
        s, rng, t, len, 1.5, false, [=](double) { return centre; },
        [](double x) { return Swell(x, 1.0, 0.3, 0.7); });
  }
}

Sound BackpackOpen() {
  Sound s(R, 0.55);
  SoundRandom rng(113);
  AddThump(s, 0, 130, 90, 0.03, 0.4, 0.05);
  Rustle(s, rng, 0.02, 4, 0.07);
  AddReverb(s, 0.12, 0.4, 0.6);
  return s;
}

Sound BackpackClose() {
  Sound s(R, 0.5);
  SoundRandom rng(114);
  Rustle(s, rng, 0, 2, 0.06);
  AddThump(s, 0.16, 140, 80, 0.03, 0.6, 0.05);
  AddClick(s, rng, 0.17, 2500, 2.0, 0.3, 0.004);
  AddReverb(s, 0.12, 0.4, 0.6);
  return s;
}

}  // namespace

const std::vector<Recipe>& InterfaceRecipes() {
  static const std::vector<Recipe> kRecipes = {
      {"ButtonRollOver", -7, ButtonRollOver},
      {"ButtonSelected", -5, ButtonSelected},
      {"KeyStroke", -6, KeyStroke},
      {"EscapeKeyHit", -5, EscapeKeyHit},
      {"LevelLoading", -6, LevelLoading},
      {"IconSelected", -5, IconSelected},
      {"SubMenuWhoosh", -5, SubMenuWhoosh},
      {"SceneStartTitleWhoosh", -4, SceneStartTitleWhoosh},
      {"ClueBookNextPage", -6, ClueBookNextPage},
      {"ClueBookPrevPage", -6, ClueBookPrevPage},
      {"ClueBookOpen", -5, ClueBookOpen},
      {"ClueBookClose", -5, ClueBookClose},
      {"BackpackOpen", -6, BackpackOpen},
      {"BackpackClose", -6, BackpackClose},
  };
  return kRecipes;
}

}  // namespace content::sounds
