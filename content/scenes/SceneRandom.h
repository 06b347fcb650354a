// Seeded random numbers for the scene generator: the same seed always paints the same scene.
#pragma once

#include <cstdint>

namespace content::scenes {

// splitmix64: tiny, fast and identical on every platform, unlike rand().
class SceneRandom {
 public:
  explicit SceneRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Whole number in [lo, hi], bounds included.
  int Int(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
  }
  // Real number in [lo, hi).
  double Real(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
  }
  bool Chance(double p) { return Real(0, 1) < p; }

 private:
  uint64_t state_;
};

}  // namespace content::scenes
