// The generator's random numbers: one family of seeded sources, the same numbers on every machine.
#pragma once

#include <cstdint>

namespace content {

// Which part of the generator draws: for the same seed each part has numbers of its own, so a
// draw added to the art never moves a scene's objects or a sound's noise.
enum class RandomStream : uint64_t {
  Art = 0x632BE59BD9B4E019ull,
  Scenes = 0x1234567ull,
  Sounds = 0x2545F4914F6CDD1Dull,
};

// splitmix64: tiny, fast and the same everywhere, unlike rand(). The pictures and the scenes draw
// from it; a whole number is the remainder of a draw.
class SplitMix64 {
 public:
  static constexpr bool SCALED_WHOLE_NUMBERS = false;
  SplitMix64(uint64_t seed, RandomStream stream)
      : state_(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(stream)) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  uint64_t state_;
};

// xorshift64*, whose top 32 bits are a draw: the sounds were made with it, and their bytes stay
// as they are. A whole number scales a draw over the range.
class XorShift64Star {
 public:
  static constexpr bool SCALED_WHOLE_NUMBERS = true;
  XorShift64Star(uint64_t seed, RandomStream stream)
      : state_(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(stream)) {
    if (state_ == 0) state_ = 1;
  }
  uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return ((state_ * 0x2545F4914F6CDD1Dull) >> 32) << 32;
  }

 private:
  uint64_t state_;
};

// A seeded source of numbers over one of the engines above.
template <typename Engine>
class Random {
 public:
  Random(uint64_t seed, RandomStream stream) : engine_(seed, stream) {}

  uint64_t Next64() { return engine_.Next(); }
  // [0, 1), from the top 53 bits of a draw.
  double Real() { return static_cast<double>(Next64() >> 11) * (1.0 / 9007199254740992.0); }
  // [lo, hi).
  double Real(double lo, double hi) { return lo + (hi - lo) * Real(); }
  // [-1, 1).
  double Bipolar() { return Real() * 2.0 - 1.0; }
  bool Chance(double p) { return Real() < p; }
  // A whole number from lo to hi, both included.
  int Int(int lo, int hi) {
    if constexpr (Engine::SCALED_WHOLE_NUMBERS) {
      return lo + static_cast<int>(Real() * (hi - lo + 1));
    } else {
      if (hi <= lo) return lo;
      return lo + static_cast<int>(Next64() % static_cast<uint64_t>(hi - lo + 1));
    }
  }

 private:
  Engine engine_;
};

// The sources of the art, the scenes and the sounds.
class ArtRandom : public Random<SplitMix64> {
 public:
  explicit ArtRandom(uint64_t seed) : Random(seed, RandomStream::Art) {}
};
class SceneRandom : public Random<SplitMix64> {
 public:
  explicit SceneRandom(uint64_t seed) : Random(seed, RandomStream::Scenes) {}
};
class SoundRandom : public Random<XorShift64Star> {
 public:
  explicit SoundRandom(uint64_t seed) : Random(seed, RandomStream::Sounds) {}
};

}  // namespace content
