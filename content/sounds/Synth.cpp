// Small synthesis toolkit for the generated sounds: the parts too long to live in the header.
#include "sounds/Synth.h"

#include <algorithm>

#include "common/Random.h"

namespace content::synth {

// Sums one cycle of sines, where harmonics[0] is the fundamental, and scales it to a peak of 1. An
// empty or all-zero list gives a silent table, as the divisor then falls back to 1.
Wavetable::Wavetable(const std::vector<double>& harmonics, int size)
    : size_(size), table_(size + 1, 0.0f) {
  double peak = 0;
  std::vector<double> v(size, 0.0);
  for (int i = 0; i < size; ++i) {
    for (size_t h = 0; h < harmonics.size(); ++h)
      v[i] += harmonics[h] * std::sin(kTwoPi * static_cast<double>(h + 1) * i / size);
    peak = std::max(peak, std::abs(v[i]));
  }
  for (int i = 0; i < size; ++i) table_[i] = static_cast<float>(v[i] / (peak > 0 ? peak : 1));
  // The extra point repeats the first, so interpolation after the last step can read its
  // right-hand neighbour without wrapping.
  table_[size] = table_[0];
}

// Only the coefficients change, not the filter's state, so callers can retune it in the middle of
// a signal, as the music does every 32 samples. q must not be zero.
void Svf::Set(double cutoffHz, double q, int rate) {
  // The tangent below grows without bound towards half the sample rate; at 44100 Hz the cutoff
  // stops at 19845 Hz.
  cutoffHz = std::clamp(cutoffHz, 5.0, 0.45 * rate);
  double g = std::tan(kPi * cutoffHz / rate);
  double k = 1.0 / q;
  double a1 = 1.0 / (1.0 + g * (g + k));
  a1_ = static_cast<float>(a1);
  a2_ = static_cast<float>(g * a1);
  a3_ = static_cast<float>(g * g * a1);
  k_ = static_cast<float>(k);
}

// A plucked string in the Karplus-Strong manner: a noise burst one period long circulates through
// a delay that averages neighbouring samples, so high partials die first. At 44100 Hz, a 440 Hz
// note has a period of 100.23 samples, a burst of 101 and a delay of 99.73.
Samples RenderPluck(int rate, double freq, double seconds, double decay, double bright,
                    SoundRandom& rng) {
  Samples y(static_cast<size_t>(seconds * rate), 0.0f);
  // The two-point average in the loop adds half a sample to the period.
  double delay = rate / freq - 0.5;
  // This is the loss for one trip round the loop, exp(-1 / (freq * decay)). After decay seconds
  // the trips multiply to 1/e, before the extra loss from averaging.
  double loopGain = std::exp(-(rate / freq) / (rate * decay));
  size_t burst = static_cast<size_t>(std::ceil(rate / freq));
  // A softer pluck is a darker burst: lowpass the noise twice, then remove its offset.
  OnePole lp1, lp2;
  lp1.SetLowpass(250.0 + bright * 4000.0, rate);
  lp2.SetLowpass(250.0 + bright * 4000.0, rate);
  Samples exc(burst);
  double mean = 0;
  for (size_t i = 0; i < burst; ++i) {
    exc[i] = lp2.Low(lp1.Low(static_cast<float>(rng.Bipolar())));
    mean += exc[i];
  }
  mean /= static_cast<double>(burst);
  // The averaging does not weaken a constant offset, so one left in the burst would linger under
  // the whole note.
  for (auto& e : exc) e -= static_cast<float>(mean);
  // Reads between two samples so that the period need not be a whole number, which keeps the pitch
  // in tune. Positions before the start count as silence. The delay must be at least one sample,
  // or this would read output not yet computed.
  auto at = [&](double pos) -> float {
    if (pos < 0) return 0.0f;
    size_t i = static_cast<size_t>(pos);
    float f = static_cast<float>(pos - i);
    return y[i] + (y[i + 1] - y[i]) * f;
  };
  for (size_t n = 0; n < y.size(); ++n) {
    double back = n - delay;
    float fb = 0.5f * (at(back) + at(back - 1.0));
    y[n] = (n < burst ? exc[n] : 0.0f) + static_cast<float>(loopGain) * fb;
  }
  // A finger, not a pick: round off the very first milliseconds.
  size_t soften = std::min(y.size(), static_cast<size_t>(0.002 * rate));
  for (size_t i = 0; i < soften; ++i) y[i] *= static_cast<float>(SmoothStep(double(i) / soften));
  float peak = Peak(y);
  // A peak of 1 makes loudness depend on the caller's gain, not on the random burst.
  if (peak > 0) Scale(y, 1.0 / peak);
  return y;
}

// Samples before the start or past the end of the sound are dropped and the buffer never grows,
// unlike StereoLoop::Mix, which wraps.
void Sound::Mix(const Samples& other, double start, double gain) {
  long i0 = std::lround(start * rate);
  for (size_t k = 0; k < other.size(); ++k) {
    long i = i0 + static_cast<long>(k);
    if (i < 0) continue;
    if (i >= static_cast<long>(s.size())) break;
    s[i] += static_cast<float>(gain * other[k]);
  }
}

void StereoLoop::Mix(const Samples& note, double start, double gain, double pan) {
  // Equal-power panning: -1 is left only, 1 is right only, and 0 gives both sides about 0.707 of
  // the gain.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  float gl = static_cast<float>(gain * std::cos(angle));
  float gr = static_cast<float>(gain * std::sin(angle));
  size_t n = Frames();
  // The remainder keeps the sign of a negative start, so the loop length is added back. A pad
  // starting at -0.6 s in the 64 s loop at 44100 Hz goes from -26460 to frame 2795940.
  long wrapped = std::lround(start * rate) % static_cast<long>(n);
  size_t i = static_cast<size_t>(wrapped < 0 ? wrapped + static_cast<long>(n) : wrapped);
  for (float v : note) {
    l[i] += gl * v;
    r[i] += gr * v;
    if (++i == n) i = 0;
  }
}

namespace {
// Delay lengths in samples at 44100 Hz; the constructor scales them to the actual rate. Their
// uneven spacing keeps the echoes from piling up on one beat.
const int kCombTuning[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const int kAllpassTuning[4] = {556, 441, 341, 225};
const int kStereoSpread = 23;
}  // namespace

// A room of 0 to 1 maps to a feedback of 0.7 to 0.98. It must stay below 1, or the combs would
// never die away.
Reverb::Reverb(int rate, double room, double damp)
    : feedback_(static_cast<float>(0.7 + 0.28 * room)), damp_(static_cast<float>(0.4 * damp)) {
  double k = rate / 44100.0;
  auto len = [&](int n) { return std::max<size_t>(1, static_cast<size_t>(n * k)); };
  for (int t : kCombTuning) {
    combsL_.push_back(Comb{Samples(len(t), 0.0f)});
    combsR_.push_back(Comb{Samples(len(t + kStereoSpread), 0.0f)});
  }
  for (int t : kAllpassTuning) {
    allL_.push_back(Allpass{Samples(len(t), 0.0f)});
    allR_.push_back(Allpass{Samples(len(t + kStereoSpread), 0.0f)});
  }
}

void Reverb::Process(float in, float& outL, float& outR) {
  float x = in * 0.015f;
  auto side = [&](std::vector<Comb>& combs, std::vector<Allpass>& alls) {
    float acc = 0;
    for (auto& c : combs) {
      float o = c.buf[c.pos];
      // A lowpass inside the feedback path: each pass round the comb loses more treble, so the
      // tail darkens as it fades.
      c.store = o * (1 - damp_) + c.store * damp_;
      c.buf[c.pos] = x + c.store * feedback_;
      if (++c.pos == c.buf.size()) c.pos = 0;
      acc += o;
    }
    for (auto& a : alls) {
      float b = a.buf[a.pos];
      float o = b - acc;
      a.buf[a.pos] = acc + b * 0.5f;
      if (++a.pos == a.buf.size()) a.pos = 0;
      acc = o;
    }
    return acc * 3.0f;
  };
  // Both sides hear the same mono input; the stereo width comes only from the longer right-hand
  // delays.
  outL = side(combsL_, allL_);
  outR = side(combsR_, allR_);
}

// Adds the tail to the full dry signal, folded to mono. The buffer is not extended, so a recipe
// must leave enough length for its tail.
void AddReverb(Sound& snd, double wet, double room, double damp) {
  Reverb rv(snd.rate, room, damp);
  float w = static_cast<float>(wet);
  for (auto& v : snd.s) {
    float l, r;
    rv.Process(v, l, r);
    v += w * 0.5f * (l + r);
  }
}

void LoopReverb(StereoLoop& loop, double wet, double room, double damp, double warmSeconds) {
  Reverb rv(loop.rate, room, damp);
  size_t n = loop.Frames();
  size_t warm = std::min(n, static_cast<size_t>(warmSeconds * loop.rate));
  float l, r;
  // Runs the end of the loop through the reverb and discards the output, so that frame 0 already
  // carries the tail of the last notes. The loop is still dry here, as nothing is written until
  // the second pass.
  for (size_t i = n - warm; i < n; ++i) rv.Process(0.5f * (loop.l[i] + loop.r[i]), l, r);
  float w = static_cast<float>(wet);
  for (size_t i = 0; i < n; ++i) {
    rv.Process(0.5f * (loop.l[i] + loop.r[i]), l, r);
    loop.l[i] += w * l;
    loop.r[i] += w * r;
  }
}

void LoopPingPong(StereoLoop& loop, const Samples& sendL, const Samples& sendR, double delaySec,
                  double feedback, double wet, double warmSeconds) {
  size_t n = loop.Frames();
  size_t d = std::max<size_t>(1, static_cast<size_t>(delaySec * loop.rate));
  Samples bl(d, 0.0f), br(d, 0.0f);
  size_t pos = 0;
  float fb = static_cast<float>(feedback), w = static_cast<float>(wet);
  // The send enters on the left and each echo crosses over. With a 0.75 s delay and 0.38 feedback,
  // echoes come left at 0.75 s, right at 1.5 s with 0.38 of the level, and left at 2.25 s with
  // 0.144.
  auto step = [&](size_t i, bool write) {
    float ol = bl[pos], orr = br[pos];
    bl[pos] = 0.5f * (sendL[i] + sendR[i]) + orr * fb;
    br[pos] = ol * fb;
    if (++pos == d) pos = 0;
    if (write) {
      loop.l[i] += w * ol;
      loop.r[i] += w * orr;
    }
  };
  size_t warm = std::min(n, static_cast<size_t>(warmSeconds * loop.rate));
  for (size_t i = n - warm; i < n; ++i) step(i, false);
  for (size_t i = 0; i < n; ++i) step(i, true);
}

float Peak(const Samples& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

double Rms(const Samples& s) {
  if (s.empty()) return 0;
  // Summed in double, since a float total would lose small squares over the millions of samples in
  // the music.
  double acc = 0;
  for (float v : s) acc += static_cast<double>(v) * v;
  return std::sqrt(acc / static_cast<double>(s.size()));
}

void Scale(Samples& s, double gain) {
  float g = static_cast<float>(gain);
  for (auto& v : s) v *= g;
}

void NormalisePeak(Samples& s, double peakDb) {
  float p = Peak(s);
  if (p > 0) Scale(s, DbToGain(peakDb) / p);
}

void FadeEdges(Sound& snd, double inSec, double outSec) {
  size_t n = snd.s.size();
  size_t fi = std::min(n, static_cast<size_t>(inSec * snd.rate));
  size_t fo = std::min(n, static_cast<size_t>(outSec * snd.rate));
  // The first and last samples are scaled to zero. On a sound shorter than both fades together,
  // the two overlap and multiply.
  for (size_t i = 0; i < fi; ++i) snd.s[i] *= static_cast<float>(SmoothStep(double(i) / fi));
  for (size_t i = 0; i < fo; ++i)
    snd.s[n - 1 - i] *= static_cast<float>(SmoothStep(double(i) / fo));
}

// The floor is relative to the sound's own peak. The whole sound is scanned, so a quiet gap before
// a later loud part is kept. A silent sound shrinks to the padding alone.
void TrimTail(Sound& snd, double floorDb, double padSec) {
  float limit = Peak(snd.s) * static_cast<float>(DbToGain(floorDb));
  size_t last = 0;
  for (size_t i = 0; i < snd.s.size(); ++i)
    if (std::abs(snd.s[i]) > limit) last = i;
  size_t keep = std::min(snd.s.size(), last + static_cast<size_t>(padSec * snd.rate));
  snd.s.resize(keep);
}

}  // namespace content::synth

namespace content::synth {

void AddChime(Sound& snd, double start, double freq, double amp, double decay) {
  // Partials of a small metal bar; the inharmonic one gives the "ting" and fades fast.
  struct Partial {
    double ratio, level, decayShare;
  };
  static const Partial kPartials[] = {
      {1.0, 1.0, 1.0}, {2.0, 0.22, 0.45}, {3.0, 0.08, 0.3}, {4.17, 0.10, 0.12}};
  double len = decay * 7;
  snd.Add(start, len, [&](double t) {
    double v = 0;
    for (const auto& p : kPartials) {
      // Partials near half the sample rate would fold back as false tones. At 44100 Hz, a 5000 Hz
      // chime keeps its partial at 15000 Hz and drops the one at 20850 Hz.
      if (freq * p.ratio > 0.45 * snd.rate) continue;
      v += p.level * Perc(t, 0.0015, decay * p.decayShare) * Sine(freq * p.ratio * t);
    }
    return amp * v;
  });
}

void AddFmBell(Sound& snd, double start, double freq, double amp, double decay, double ratio,
               double index) {
  snd.Add(start, decay * 7, [&](double t) {
    return amp * Perc(t, 0.002, decay) * FmTone(t, freq, ratio, index, decay * 0.4);
  });
}

void AddThump(Sound& snd, double start, double f0, double f1, double sweep, double amp,
              double decay) {
  snd.Add(start, decay * 7, [&](double t) {
    // The phase, in cycles, is the integral of a frequency gliding from f0 to f1; multiplying the
    // momentary frequency by t would bend the pitch wrongly. From 190 to 75 Hz with a sweep of
    // 0.025, it has reached about 117 Hz after 0.025 s. f1 may also be the higher one.
    double phase = f1 * t + (f0 - f1) * sweep * (1 - std::exp(-t / sweep));
    return amp * Perc(t, 0.003, decay) * Sine(phase);
  });
}

void AddClick(Sound& snd, SoundRandom& rng, double start, double centreHz, double q, double amp,
              double decay) {
  Svf f;
  f.Set(centreHz, q, snd.rate);
  snd.Add(start, decay * 8, [&](double t) {
    // The filter carries its state from one call to the next, so the samples must be generated
    // once each and in time order.
    f.Process(static_cast<float>(rng.Bipolar()));
    return amp * Perc(t, 0.0004, decay) * f.Band() * 2.0;
  });
}

// Scatters count bells evenly at random over dur seconds from start, in no particular order, which
// is harmless as they are summed. notes must not be empty.
void AddSparkles(Sound& snd, SoundRandom& rng, double start, double dur, int count,
                 const std::vector<double>& notes, double amp) {
  for (int i = 0; i < count; ++i) {
    double t = start + dur * rng.Real();
    double note = notes[rng.Int(0, static_cast<int>(notes.size()) - 1)];
    double a = amp * rng.Real(0.4, 1.0);
    AddFmBell(snd, t, MidiToHz(note), a, rng.Real(0.08, 0.22), 3.0 + rng.Real(0.0, 1.0),
              rng.Real(0.8, 1.8));
  }
}

}  // namespace content::synth
