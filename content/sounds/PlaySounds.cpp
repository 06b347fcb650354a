// Play sounds: finding and missing, tools, items flying to their baskets, hints and the level end.
#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "sounds/Recipes.h"

namespace content::sounds {

using namespace synth;

namespace {

constexpr int R = kEffectRate;

// High notes of D major pentatonic: glints that sit well over the D dorian music.
const std::vector<double> kGlints = {86, 88, 90, 93, 95, 98, 100, 102};

// Heard dozens of times per scene: short, bright and round, with no harsh top.
Sound ItemFound() {
  Sound s(R, 1.3);
  SoundRandom rng(201);
  AddChime(s, 0.0, MidiToHz(86), 0.6, 0.16);
  AddChime(s, 0.055, MidiToHz(93), 0.5, 0.26);
  AddFmBell(s, 0.1, MidiToHz(98), 0.06, 0.12, 3.0, 1.0);
  AddReverb(s, 0.18, 0.5, 0.5);
  return s;
}

// A miss should tell, not scold: a muffled knock on wood.
Sound ItemNotFound() {
  Sound s(R, 0.4);
  SoundRandom rng(202);
  AddThump(s, 0, 190, 75, 0.025, 0.8, 0.07);
  AddThump(s, 0, 430, 300, 0.01, 0.22, 0.025);
  AddFilteredNoise(
      s, rng, 0, 0.06, 0.7, true, [](double) { return 700.0; },
      [](double x) { return 1.2 * Perc(x * 0.06, 0.001, 0.012); });
  return s;
}

Sound HintFound() {
  Sound s(R, 1.2);
  SoundRandom rng(203);
  const double notes[] = {81, 86, 88, 93};
  for (int i = 0; i < 4; ++i) AddFmBell(s, 0.055 * i, MidiToHz(notes[i]), 0.35, 0.22, 3.5, 1.2);
  AddSparkles(s, rng, 0.1, 0.4, 8, kGlints, 0.08);
  AddReverb(s, 0.25, 0.6, 0.5);
  return s;
}

Sound ToolFound() {
  Sound s(R, 1.6);
  SoundRandom rng(204);
  AddFmBell(s, 0, 2100, 0.35, 0.14, 1.41, 2.0);
  AddFmBell(s, 0.012, 3300, 0.2, 0.09, 1.7, 1.5);
  AddChime(s, 0.08, MidiToHz(79), 0.4, 0.3);
  AddChime(s, 0.15, MidiToHz(86), 0.4, 0.35);
  AddReverb(s, 0.22, 0.6, 0.5);
  return s;
}

// Lifting a tool: a small rising pop with the clink of metal.
Sound ToolGrabbed() {
  Sound s(R, 0.4);
  SoundRandom rng(205);
  AddThump(s, 0, 300, 720, 0.035, 0.55, 0.06);
  AddFmBell(s, 0.02, 2600, 0.22, 0.05, 1.5, 1.2);
  AddClick(s, rng, 0, 1800, 1.0, 0.3, 0.004);
  return s;
}

// A tool used where it belongs: a soft landing, then a rising, glittering answer.
Sound ToolDropped() {
  Sound s(R, 2.2);
  SoundRandom rng(206);
  AddThump(s, 0, 200, 90, 0.03, 0.6, 0.08);
  AddClick(s, rng, 0, 1200, 0.8, 0.3, 0.01);
  const double notes[] = {74, 81, 86, 88, 93};
  for (int i = 0; i < 5; ++i) AddChime(s, 0.08 + 0.075 * i, MidiToHz(notes[i]), 0.3, 0.4);
  AddSparkles(s, rng, 0.3, 0.9, 14, kGlints, 0.07);
  AddReverb(s, 0.3, 0.7, 0.5);
  return s;
}

// Something flies into its place on the list: a trail of glints that lands on one clear note.
Sound ArrivalSparkle(uint64_t seed, double landingNote, bool falling, double warmth) {
  Sound s(R, 2.0);
  SoundRandom rng(seed);
  std::vector<double> times;
  for (int i = 0; i < 14; ++i) times.push_back(0.5 * rng.Real());
  std::sort(times.begin(), times.end());
  for (size_t i = 0; i < times.size(); ++i) {
    double pos = static_cast<double>(i) / (times.size() - 1);
    size_t idx = static_cast<size_t>((falling ? 1 - pos : pos) * (kGlints.size() - 1) + 0.5);
    double note = kGlints[std::min(idx, kGlints.size() - 1)];
    AddFmBell(s, times[i], MidiToHz(note), rng.Real(0.12, 0.22), rng.Real(0.08, 0.16), 3.2, 1.2);
  }
  AddFilteredNoise(
      s, rng, 0, 0.6, 0.8, false, [](double) { return 7000.0; },
      [](double x) { return 0.35 * Swell(x, 1.0, 0.3, 0.7); });
  AddChime(s, 0.48, MidiToHz(landingNote), 0.45, 0.35);
  if (warmth > 0) {
    AddThump(s, 0.47, 160, 110, 0.04, 0.3 * warmth, 0.1);
    AddChime(s, 0.5, MidiToHz(landingNote - 12), 0.3 * warmth, 0.4);
  }
  AddReverb(s, 0.3, 0.7, 0.5);
  return s;
}

Sound ItemAtLocket() {
  return ArrivalSparkle(207, 93, false, 0.0);
}
Sound ToolInBasket() {
  return ArrivalSparkle(208, 86, true, 1.0);
}
Sound HintInBasket() {
  return ArrivalSparkle(209, 81, false, 0.7);
}

// The halo on a hinted object: a shimmering open fifth that breathes for about two seconds.
Sound HintInSceneHalo() {
  Sound s(R, 2.8);
  SoundRandom rng(210);
  struct Voice {
    double note, level, tremolo;
  };
  const Voice voices[] = {{74, 0.30, 5.1}, {81, 0.26, 6.3}, {86, 0.16, 7.2}, {88, 0.12, 5.7}};
  for (const auto& v : voices) {
    double f = MidiToHz(v.note);
    s.Add(0, 2.3, [=](double t) {
      double trem = 0.75 + 0.25 * std::sin(kTwoPi * v.tremolo * t);
      double tone = Sine(f * t) + 0.15 * Triangle(2 * f * t + 0.25);
      return v.level * Swell(t, 2.3, 0.35, 1.0) * trem * tone;
    });
  }
  AddFilteredNoise(
      s, rng, 0, 2.3, 1.5, false, [](double) { return 5500.0; },
      [](double x) { return 0.08 * Swell(x, 1.0, 0.2, 0.5); });
  AddSparkles(s, rng, 0.2, 1.8, 10, kGlints, 0.06);
  AddReverb(s, 0.3, 0.75, 0.5);
  return s;
}

// A mysterious outline shows itself: a low minor swell, a whisper and falling glints.
Sound HintSilhouette() {
  Sound s(R, 4.0);
  SoundRandom rng(211);
  const double chord[] = {62, 65, 69, 72};
  for (double n : chord) {
    double f = MidiToHz(n);
    s.Add(0, 3.0, [=](double t) {
      return 0.15 * Swell(t, 3.0, 1.0, 1.6) * (Triangle(f * t) + 0.5 * Sine(f * 2.003 * t));
    });
  }
  AddFilteredNoise(
      s, rng, 0, 2.6, 2.0, false, [](double x) { return 600 * std::pow(6.0, std::sin(kPi * x)); },
      [](double x) { return 0.5 * Swell(x, 1.0, 0.4, 0.5); });
  std::vector<double> falling = {100, 98, 95, 93, 90, 88, 86};
  for (size_t i = 0; i < falling.size(); ++i)
    AddFmBell(s, 0.5 + 0.22 * i, MidiToHz(falling[i]), 0.12, 0.3, 3.5, 1.0);
  AddReverb(s, 0.4, 0.85, 0.5);
  return s;
}

// The hint window has recharged: a chime climbing to a held, trembling top.
Sound HintRestore() {
  Sound s(R, 2.6);
  SoundRandom rng(212);
  const double notes[] = {74, 77, 81, 84, 86, 88, 93};
  for (int i = 0; i < 7; ++i) {
    AddChime(s, 0.085 * i, MidiToHz(notes[i]), 0.35, 0.25);
    AddFmBell(s, 0.085 * i, MidiToHz(notes[i] + 12), 0.06, 0.12, 3.0, 0.8);
  }
  for (double n : {93.0, 98.0}) {
    double f = MidiToHz(n);
    s.Add(0.6, 1.6, [=](double t) {
      return 0.16 * Swell(t, 1.6, 0.05, 1.3) * (0.7 + 0.3 * std::sin(kTwoPi * 7 * t)) * Sine(f * t);
    });
  }
  AddReverb(s, 0.3, 0.75, 0.5);
  return s;
}

// Kessa has an idea: a gentle two-note call over a soft swell.
Sound Suggestion() {
  Sound s(R, 1.9);
  SoundRandom rng(213);
  AddFmBell(s, 0.0, MidiToHz(81), 0.4, 0.35, 2.0, 1.0);
  AddFmBell(s, 0.18, MidiToHz(86), 0.4, 0.45, 2.0, 1.0);
  for (double n : {74.0, 81.0}) {
    double f = MidiToHz(n);
    s.Add(0, 1.2, [=](double t) { return 0.12 * Swell(t, 1.2, 0.25, 0.7) * Triangle(f * t); });
  }
  AddReverb(s, 0.3, 0.7, 0.5);
  return s;
}

// Clicking everywhere at random: a friendly "uh-oh", two soft wobbling falling tones.
Sound ClickHunting() {
  Sound s(R, 1.2);
  SoundRandom rng(214);
  auto tone = [&](double start, double dur, double note) {
    double f = MidiToHz(note);
    s.Add(start, dur, [=](double t) {
      double vib = 0.004 * std::sin(kTwoPi * 6 * t) / (kTwoPi * 6);
      double ph = f * t + f * vib;
      return 0.35 * Swell(t, dur, 0.02, dur * 0.6) * (Triangle(ph) + 0.3 * Sine(2 * ph));
    });
  };
  tone(0.0, 0.22, 69);
  tone(0.24, 0.45, 65);
  AddThump(s, 0.0, 300, 220, 0.01, 0.2, 0.03);
  AddReverb(s, 0.2, 0.5, 0.5);
  return s;
}

// A scene solved: a bright D major climb and a ringing chord over a warm swell.
Sound LevelFinished() {
  Sound s(R, 4.0);
  SoundRandom rng(215);
  const double climb[] = {74, 78, 81, 86};
  for (int i = 0; i < 4; ++i) {
    Samples pluck = RenderPluck(R, MidiToHz(climb[i]), 1.5, 0.6, 0.7, rng);
    double lift = 0.7 + 0.1 * i;  // each step a little brighter, up to the chord
    s.Mix(pluck, 0.12 * i, 0.35 * lift);
    AddChime(s, 0.12 * i, MidiToHz(climb[i] + 12), 0.18 * lift, 0.25);
  }
  const double chord[] = {74, 78, 81, 86, 90};
  for (double n : chord) AddChime(s, 0.5 + rng.Real(0, 0.02), MidiToHz(n), 0.2, 0.9);
  for (double n : {62.0, 69.0, 74.0, 78.0}) {
    double f = MidiToHz(n);
    s.Add(0.45, 2.8, [=](double t) {
      return 0.09 * Swell(t, 2.8, 0.3, 1.8) * (Triangle(f * t) + 0.4 * Sine(2.002 * f * t));
    });
  }
  AddSparkles(s, rng, 0.5, 2.0, 16, kGlints, 0.06);
  AddReverb(s, 0.35, 0.8, 0.5);
  return s;
}

}  // namespace

const std::vector<Recipe>& PlayRecipes() {
  static const std::vector<Recipe> kRecipes = {
      {"ItemFound", -4, ItemFound},           {"ItemNotFound", -6, ItemNotFound},
      {"HintFound", -4, HintFound},           {"ToolFound", -4, ToolFound},
      {"ToolGrabbed", -6, ToolGrabbed},       {"ToolDropped", -4, ToolDropped},
      {"ItemAtLocket", -4, ItemAtLocket},     {"ToolInBasket", -4, ToolInBasket},
      {"HintInBasket", -4, HintInBasket},     {"HintInSceneHalo", -5, HintInSceneHalo},
      {"HintSilhouette", -5, HintSilhouette}, {"HintRestore", -4, HintRestore},
      {"Suggestion", -5, Suggestion},         {"ClickHunting", -6, ClickHunting},
      {"LevelFinished", -3, LevelFinished},
  };
  return kRecipes;
}

}  // namespace content::sounds
