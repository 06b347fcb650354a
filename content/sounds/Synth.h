// Small synthesis toolkit for the generated sounds.
// Random numbers, envelopes, oscillators, noise, filters, plucked strings, delay and reverb,
// levels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Random.h"

namespace content::synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Samples = std::vector<float>;

inline double MidiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
inline double DbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}

// ---- Envelopes (t in seconds from the note's start) ----

// 0 -> 1 with zero slope at both ends.
inline double SmoothStep(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return x * x * (3 - 2 * x);
}
// A struck sound: a short smooth attack, then an exponential decay with time constant `decay`.
inline double Perc(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return SmoothStep(t / attack);
  return std::exp(-(t - attack) / decay);
}
// A held sound of length `dur`: smooth rise, plateau, smooth fall (release inside `dur`).
inline double Swell(double t, double dur, double attack, double release) {
  if (t < 0 || t > dur) return 0;
  double a = attack > 0 ? SmoothStep(t / attack) : 1.0;
  double r = release > 0 ? SmoothStep((dur - t) / release) : 1.0;
  return a * r;
}

// ---- Oscillators (phase in cycles) ----

inline double Sine(double phase) {
  return std::sin(kTwoPi * phase);
}
inline double Triangle(double phase) {
  double p = phase - std::floor(phase);
  return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}
// Two-operator FM: a bright, bell-like tone whose brightness fades as `index` decays.
inline double FmTone(double t, double freq, double ratio, double index, double indexDecay) {
  double mod = index * std::exp(-t / indexDecay) * std::sin(kTwoPi * freq * ratio * t);
  return std::sin(kTwoPi * freq * t + mod);
}

// A single-cycle table read with linear interpolation: cheap enough for long music voices.
class Wavetable {
 public:
  // Harmonic amplitudes, harmonics[0] being the fundamental.
  explicit Wavetable(const std::vector<double>& harmonics, int size = 4096);
  float At(double phase) const {
    double p = (phase - std::floor(phase)) * size_;
    int i = static_cast<int>(p);
    float f = static_cast<float>(p - i);
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }

 private:
  int size_;
  std::vector<float> table_;  // size_ + 1 entries, the last repeats the first
};

// ---- Filters ----

// Topology-preserving state-variable filter: stays stable while its cutoff moves every sample.
class Svf {
 public:
  void Set(double cutoffHz, double q, int rate);
  void Process(float in) {
    float v3 = in - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    low_ = v2;
    band_ = v1;
    high_ = in - k_ * v1 - v2;
  }
  float Low() const { return low_; }
  float Band() const { return band_; }
  float High() const { return high_; }

 private:
  float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
  float ic1_ = 0, ic2_ = 0, low_ = 0, band_ = 0, high_ = 0;
};

class OnePole {
 public:
  void SetLowpass(double cutoffHz, int rate) {
    a_ = static_cast<float>(1 - std::exp(-kTwoPi * cutoffHz / rate));
  }
  float Low(float in) { return z_ += a_ * (in - z_); }
  float High(float in) { return in - Low(in); }

 private:
  float a_ = 1, z_ = 0;
};

// ---- Sources ----

// Brownian noise: white noise integrated with a leak, a deep rumble with most energy low down.
class BrownNoise {
 public:
  float Next(SoundRandom& rng) {
    z_ = z_ * 0.998f + static_cast<float>(rng.Bipolar()) * 0.06f;
    return z_;
  }

 private:
  float z_ = 0;
};

// Karplus-Strong plucked string of `seconds`: a soft harp-like note. `bright` 0..1 shapes the
// pluck (lowpassed noise burst); `decay` is the time constant of the fundamental in seconds.
Samples RenderPluck(int rate, double freq, double seconds, double decay, double bright,
                    SoundRandom& rng);

// ---- Mixing ----

// A mono buffer at a sample rate, with sounds added at times in seconds.
struct Sound {
  int rate;
  Samples s;
  Sound(int sampleRate, double seconds)
      : rate(sampleRate), s(static_cast<size_t>(seconds * sampleRate), 0.0f) {}
  double Duration() const { return static_cast<double>(s.size()) / rate; }
  // Adds f(t), t in seconds from `start`, for `dur` seconds (clipped to the buffer).
  template <class F>
  void Add(double start, double dur, F&& f) {
    long i0 = std::lround(start * rate);
    long n = std::lround(dur * rate);
    for (long k = std::max(0L, -i0); k < n && i0 + k < static_cast<long>(s.size()); ++k)
      s[i0 + k] += static_cast<float>(f(static_cast<double>(k) / rate));
  }
  void Mix(const Samples& other, double start, double gain);
};

// A stereo loop: everything added wraps around the end, so the loop point is seamless.
struct StereoLoop {
  int rate;
  Samples l, r;
  StereoLoop(int sampleRate, size_t frames) : rate(sampleRate), l(frames, 0.0f), r(frames, 0.0f) {}
  size_t Frames() const { return l.size(); }
  // Adds a mono note at `start` seconds with an equal-power pan (-1 left .. +1 right).
  void Mix(const Samples& note, double start, double gain, double pan);
};

// Freeverb-style reverb (eight damped combs, four allpasses per side): a soft room.
class Reverb {
 public:
  // room 0..1 sets the tail length, damp 0..1 darkens it.
  Reverb(int rate, double room, double damp);
  void Process(float in, float& outL, float& outR);

 private:
  struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
  };
  struct Allpass {
    std::vector<float> buf;
    size_t pos = 0;
  };
  std::vector<Comb> combsL_, combsR_;
  std::vector<Allpass> allL_, allR_;
  float feedback_, damp_;
};

// ---- Instruments: the building blocks of the sound recipes ----

// A small tuned chime (glockenspiel-like partials, the upper ones dying first).
void AddChime(Sound& snd, double start, double freq, double amp, double decay);
// An inharmonic FM bell: glassier and more magical than a chime.
void AddFmBell(Sound& snd, double start, double freq, double amp, double decay, double ratio = 3.5,
               double index = 1.6);
// A sine whose pitch falls from f0 towards f1 (time constant `sweep`): thuds, knocks, booms.
void AddThump(Sound& snd, double start, double f0, double f1, double sweep, double amp,
              double decay);
// A very short bandpassed noise burst: clicks, ticks, paper and wood.
void AddClick(Sound& snd, SoundRandom& rng, double start, double centreHz, double q, double amp,
              double decay);
// Noise through a moving bandpass or lowpass: whooshes, page swishes, rumbles. `cutoff(x)` and
// `level(x)` take x = 0..1 across `dur`.
template <class Cut, class Level>
void AddFilteredNoise(Sound& snd, SoundRandom& rng, double start, double dur, double q,
                      bool lowpass, Cut&& cutoff, Level&& level) {
  Svf f;
  long i0 = std::lround(start * snd.rate);
  long n = std::lround(dur * snd.rate);
  for (long k = 0; k < n; ++k) {
    double x = static_cast<double>(k) / n;
    if ((k & 15) == 0) f.Set(cutoff(x), q, snd.rate);
    f.Process(static_cast<float>(rng.Bipolar()));
    long i = i0 + k;
    if (i < 0 || i >= static_cast<long>(snd.s.size())) continue;
    snd.s[i] += static_cast<float>(level(x)) * (lowpass ? f.Low() : f.Band());
  }
}
// `count` random glints from `notes` (MIDI) between start and start + dur: fairy dust.
void AddSparkles(Sound& snd, SoundRandom& rng, double start, double dur, int count,
                 const std::vector<double>& notes, double amp);

// Reverb on a mono sound (the buffer should leave room for the tail).
void AddReverb(Sound& snd, double wet, double room, double damp);

// Loop-aware effects: the state is first warmed up on the loop's last `warmSeconds`, so the
// processed start continues exactly where the processed end leaves off.
void LoopReverb(StereoLoop& loop, double wet, double room, double damp, double warmSeconds);
void LoopPingPong(StereoLoop& loop, const Samples& sendL, const Samples& sendR, double delaySec,
                  double feedback, double wet, double warmSeconds);

// ---- Levels ----

float Peak(const Samples& s);
double Rms(const Samples& s);
void Scale(Samples& s, double gain);
// Scales so the highest sample is at `peakDb` dBFS.
void NormalisePeak(Samples& s, double peakDb);
// Short fades so a sound never starts or stops with a click.
void FadeEdges(Sound& snd, double inSec, double outSec);
// Cuts trailing near-silence (below `floorDb` under the peak), keeping `padSec` of it.
void TrimTail(Sound& snd, double floorDb, double padSec);

}  // namespace content::synth
