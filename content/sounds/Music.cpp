// "Pellam Vantorum": a 64-second ambient loop in D dorian (pads, bass, a plucked melody, bells).
// Every note and effect wraps around the loop end, so the loop point cannot be heard.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/Random.h"
#include "sounds/Recipes.h"

namespace content::sounds {

using namespace synth;

namespace {

constexpr double kChordSec = 8.0;  // two bars of four beats at 60 beats a minute
constexpr int kChordCount = 8;
constexpr double kLoopSec = kChordSec * kChordCount;
constexpr double kEighth = 0.5;

struct Chord {
  int bass;                  // MIDI note of the bass
  std::vector<int> pad;      // MIDI notes of the pad voicing
  std::vector<int> tones;    // pitch classes the melody leans on
  std::array<int, 7> scale;  // pitch classes the melody may use
};

// D dorian, borrowing B flat for the two darker chords in the middle of the second half.
const std::array<int, 7> kDorian = {2, 4, 5, 7, 9, 11, 0};
const std::array<int, 7> kAeolian = {2, 4, 5, 7, 9, 10, 0};

const Chord kChords[kChordCount] = {
    {38, {50, 57, 60, 64, 65}, {2, 5, 9, 4}, kDorian},    // Dm9
    {43, {55, 59, 62, 64, 69}, {7, 11, 2, 9}, kDorian},   // G6/9
    {41, {53, 57, 60, 64, 67}, {5, 9, 0, 4}, kDorian},    // Fmaj9
    {36, {55, 60, 62, 64, 67}, {0, 4, 7, 2}, kDorian},    // Cadd9
    {38, {57, 60, 64, 65, 69}, {2, 5, 9, 0}, kDorian},    // Dm9, higher
    {46, {53, 58, 62, 65, 69}, {10, 2, 5, 9}, kAeolian},  // Bbmaj7
    {43, {55, 58, 62, 65, 69}, {7, 10, 2, 5}, kAeolian},  // Gm9
    {45, {57, 62, 64, 67, 69}, {9, 2, 4, 7}, kDorian},    // A7sus4, leaning back to Dm
};

int PitchClass(int midi) {
  return ((midi % 12) + 12) % 12;
}

std::vector<int> NotesIn(const std::array<int, 7>& pcs, int lo, int hi) {
  std::vector<int> out;
  for (int m = lo; m <= hi; ++m)
    if (std::find(pcs.begin(), pcs.end(), PitchClass(m)) != pcs.end()) out.push_back(m);
  return out;
}

int NearestChordTone(int midi, const std::vector<int>& tones, int lo, int hi) {
  for (int d = 0; d < 12; ++d)
    for (int cand : {midi - d, midi + d})
      if (cand >= lo && cand <= hi &&
          std::find(tones.begin(), tones.end(), PitchClass(cand)) != tones.end())
        return cand;
  return midi;
}

// Soft pads: two slightly detuned warm voices per note, spread left and right.
void AddPads(StereoLoop& pads) {
  Wavetable warm({1.0, 0.45, 0.25, 0.14, 0.08, 0.05, 0.03});
  const double detune = std::pow(2.0, 3.0 / 1200.0);
  for (int c = 0; c < kChordCount; ++c) {
    double start = c * kChordSec - 0.6;
    double len = kChordSec + 3.2;
    for (size_t v = 0; v < kChords[c].pad.size(); ++v) {
      double f = MidiToHz(kChords[c].pad[v]);
      for (int side = 0; side < 2; ++side) {
        double fs = side ? f * detune : f / detune;
        double phase0 = 0.37 * v + 0.5 * side;
        Samples note(static_cast<size_t>(len * pads.rate));
        for (size_t i = 0; i < note.size(); ++i) {
          double t = static_cast<double>(i) / pads.rate;
          note[i] = static_cast<float>(Swell(t, len, 2.6, 3.4)) * warm.At(phase0 + fs * t);
        }
        double pan = (side ? 0.55 : -0.55) * (0.6 + 0.4 * (v % 2));
        pads.Mix(note, start, 0.045, pan);
      }
    }
  }
}

// A lowpass whose cutoff breathes with the loop (its period divides the loop length).
void LoopLowpass(Samples& x, int rate, double baseHz, double depthOct, double periodSec) {
  Svf f;
  size_t n = x.size();
  auto cutoffAt = [&](size_t i) {
    double t = static_cast<double>(i) / rate;
    return baseHz * std::pow(2.0, depthOct * std::sin(kTwoPi * t / periodSec));
  };
  size_t warm = std::min(n, static_cast<size_t>(2.0 * rate));
  for (size_t i = n - warm; i < n; ++i) {
    if ((i & 31) == 0) f.Set(cutoffAt(i), 0.7, rate);
    f.Process(x[i]);
  }
  for (size_t i = 0; i < n; ++i) {
    if ((i & 31) == 0) f.Set(cutoffAt(i), 0.7, rate);
    f.Process(x[i]);
    x[i] = f.Low();
  }
}

void AddBass(StereoLoop& loop) {
  for (int c = 0; c < kChordCount; ++c) {
    double f = MidiToHz(kChords[c].bass);
    for (int bar = 0; bar < 2; ++bar) {
      double len = 5.0;
      Samples note(static_cast<size_t>(len * loop.rate));
      for (size_t i = 0; i < note.size(); ++i) {
        double t = static_cast<double>(i) / loop.rate;
        double env = Perc(t, 0.06, 1.8) * SmoothStep((len - t) / 0.8);
        note[i] = static_cast<float>(env * (Sine(f * t) + 0.25 * Sine(2 * f * t)));
      }
      loop.Mix(note, c * kChordSec + bar * 4.0, bar == 0 ? 0.1 : 0.07, 0.0);
    }
  }
}

// The melody: a seeded walk over the chord's scale, each bar starting and each phrase ending on
// a chord tone, so that it wanders but always sounds placed.
void AddMelody(StereoLoop& mel, SoundRandom& rng) {
  using Pattern = std::vector<std::pair<int, int>>;  // (eighth in the bar, length in eighths)
  const std::vector<Pattern> kOpening = {
      {{0, 3}, {3, 1}, {4, 2}, {6, 2}}, {{0, 2}, {2, 2}, {4, 4}},
      {{1, 1}, {2, 2}, {4, 1}, {5, 3}}, {{0, 4}, {4, 2}, {6, 2}},
      {{0, 1}, {1, 1}, {2, 2}, {4, 4}}, {{2, 2}, {4, 2}, {6, 2}},
  };
  const std::vector<Pattern> kClosing = {
      {{0, 2}, {2, 2}, {4, 4}}, {{0, 8}}, {{0, 3}, {3, 5}}, {{0, 2}, {2, 6}}};
  const int lo = 64, hi = 84;
  int current = 69;
  for (int c = 0; c < kChordCount; ++c) {
    const Chord& chord = kChords[c];
    std::vector<int> pool = NotesIn(chord.scale, lo, hi);
    for (int bar = 0; bar < 2; ++bar) {
      const auto& choices = bar == 0 ? kOpening : kClosing;
      const Pattern& pat = choices[rng.Int(0, static_cast<int>(choices.size()) - 1)];
      for (size_t k = 0; k < pat.size(); ++k) {
        bool first = k == 0, last = bar == 1 && k + 1 == pat.size();
        if (!first && !last && rng.Chance(0.12)) continue;  // breathe
        static const int kSteps[] = {-2, -1, -1, -1, 0, 1, 1, 1, 2, -3, 3};
        auto it = std::lower_bound(pool.begin(), pool.end(), current);
        int idx = static_cast<int>(it - pool.begin());
        idx += kSteps[rng.Int(0, 10)];
        if (idx < 0) idx = -idx;
        if (idx >= static_cast<int>(pool.size()))
          idx = 2 * (static_cast<int>(pool.size()) - 1) - idx;
        current = pool[std::clamp(idx, 0, static_cast<int>(pool.size()) - 1)];
        if (first || last) current = NearestChordTone(current, chord.tones, lo, hi);
        double start = c * kChordSec + bar * 4.0 + pat[k].first * kEighth;
        double held = pat[k].second * kEighth;
        double vel = pat[k].first == 0 ? 1.0 : rng.Real(0.7, 0.9);
        Samples note = RenderPluck(mel.rate, MidiToHz(current), std::min(4.0, held + 2.0),
                                   0.6 + 0.25 * held, 0.25 + 0.2 * vel, rng);
        mel.Mix(note, start + rng.Real(0.0, 0.015), 0.8 * vel, rng.Real(-0.3, 0.3));
      }
    }
  }
}

// Quiet harp figures under the melody, on the pad's own notes an octave up.
void AddArpeggios(StereoLoop& loop, SoundRandom& rng) {
  const double offsets[] = {0.0, 1.5, 3.0};
  for (int c = 0; c < kChordCount; ++c) {
    const auto& pad = kChords[c].pad;
    for (int bar = 0; bar < 2; ++bar) {
      for (int k = 0; k < 3; ++k) {
        int note = pad[(bar * 2 + k * 2) % pad.size()] + 12;
        Samples pluck = RenderPluck(loop.rate, MidiToHz(note), 2.5, 0.9, 0.15, rng);
        loop.Mix(pluck, c * kChordSec + bar * 4.0 + offsets[k], 0.18, k == 1 ? 0.45 : -0.35);
      }
    }
  }
}

// Rare high bells, like light catching glass.
void AddBells(StereoLoop& loop, SoundRandom& rng) {
  for (int c = 0; c < kChordCount; ++c) {
    int count = rng.Int(1, 2);
    for (int b = 0; b < count; ++b) {
      const auto& tones = kChords[c].tones;
      int note = 84 + tones[rng.Int(0, static_cast<int>(tones.size()) - 1)];
      Sound bell(loop.rate, 4.0);
      AddFmBell(bell, 0, MidiToHz(note), 1.0, 0.7, 3.5, 1.0);
      double start = c * kChordSec + kEighth * rng.Int(0, 15);
      loop.Mix(bell.s, start, 0.07, rng.Real(-0.7, 0.7));
    }
  }
}

// A faint wind in the background, its colour and level moving with the loop.
void AddWind(StereoLoop& loop, SoundRandom& rng) {
  size_t n = loop.Frames();
  for (Samples* ch : {&loop.l, &loop.r}) {
    Samples noise(n);
    for (auto& v : noise) v = static_cast<float>(rng.Bipolar());
    Svf f;
    auto cutoffAt = [&](size_t i) {
      double t = static_cast<double>(i) / loop.rate;
      return 650 * std::pow(2.0, 0.7 * std::sin(kTwoPi * t / (kLoopSec / 4)));
    };
    size_t warm = static_cast<size_t>(1.0 * loop.rate);
    for (size_t i = n - warm; i < n; ++i) {
      if ((i & 31) == 0) f.Set(cutoffAt(i), 1.2, loop.rate);
      f.Process(noise[i]);
    }
    for (size_t i = 0; i < n; ++i) {
      if ((i & 31) == 0) f.Set(cutoffAt(i), 1.2, loop.rate);
      f.Process(noise[i]);
      double t = static_cast<double>(i) / loop.rate;
      double level = 0.04 * (0.65 + 0.35 * std::sin(kTwoPi * t / (kLoopSec / 2) + 1.0));
      (*ch)[i] += static_cast<float>(level) * f.Band();
    }
  }
}

}  // namespace

std::vector<float> RenderMusic(int rate) {
  size_t frames = static_cast<size_t>(kLoopSec * rate);
  SoundRandom rng(0x50E11A);

  StereoLoop pads(rate, frames);
  AddPads(pads);
  LoopLowpass(pads.l, rate, 1100, 0.5, kLoopSec / 2);
  LoopLowpass(pads.r, rate, 1100, 0.5, kLoopSec / 2);

  StereoLoop mel(rate, frames);
  AddMelody(mel, rng);

  StereoLoop mix(rate, frames);
  for (size_t i = 0; i < frames; ++i) {
    mix.l[i] = pads.l[i] + mel.l[i];
    mix.r[i] = pads.r[i] + mel.r[i];
  }
  LoopPingPong(mix, mel.l, mel.r, 0.75, 0.38, 0.32, 8.0);
  AddBass(mix);
  AddArpeggios(mix, rng);
  AddBells(mix, rng);
  AddWind(mix, rng);
  LoopReverb(mix, 0.4, 0.85, 0.45, 12.0);

  // Sit well under the effects: the game plays both at the same channel volume.
  double rms = std::sqrt(0.5 * (Rms(mix.l) * Rms(mix.l) + Rms(mix.r) * Rms(mix.r)));
  double gain = DbToGain(-26.0) / rms;
  double peak = std::max(Peak(mix.l), Peak(mix.r));
  gain = std::min(gain, DbToGain(-4.0) / peak);
  std::vector<float> out(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    out[2 * i] = static_cast<float>(mix.l[i] * gain);
    out[2 * i + 1] = static_cast<float>(mix.r[i] * gain);
  }
  return out;
}

}  // namespace content::sounds
