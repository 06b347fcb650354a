// The millisecond clock and the 60 Hz frame wait of the backend, and the game's one random
// generator.
#include "platform/Clock.h"

#include <random>

#include "platform/Backend.h"
#include "platform/PlatformState.h"

namespace plat {

int64_t Millis() {
  return detail::Current().Millis();
}

void WaitFrame() {
  detail::Current().WaitFrame();
}

namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 g{0x4b657373614432ULL};
  return g;
}
}  // namespace

void SeedRnd(uint64_t seed) {
  Generator().seed(seed);
}

double Rnd() {
  return static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740992.0);
}

double Rnd(double a, double b) {
  return a + (b - a) * Rnd();
}

int Rand(int a, int b) {
  if (a > b) std::swap(a, b);
  uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
  return static_cast<int>(a + static_cast<int64_t>(Generator()() % range));
}

}  // namespace plat
