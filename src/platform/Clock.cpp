// The millisecond clock (real or manual), the 60 Hz frame wait and the game's one random generator.
#include "platform/Clock.h"

#include <chrono>
#include <random>

#include "platform/PlatformState.h"

namespace plat {

using detail::State;

int64_t Millis() {
  if (detail::Headless()) return State().manualMillis;
  if (State().initialised) return static_cast<int64_t>(SDL_GetTicks64());
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

void WaitFrame() {
  auto& st = State();
  if (detail::Headless()) {
    // Exactly 1000/60 ms per frame on average: 16, 17, 17, ...
    st.frameRemainderMs60 += 1000;
    st.manualMillis += st.frameRemainderMs60 / 60;
    st.frameRemainderMs60 %= 60;
    if (st.frameHook) {
      auto hook = st.frameHook;  // the hook may replace itself
      hook();
    }
    return;
  }
  // A fixed 60 Hz schedule, so rounding of single waits never adds up to drift.
  static double nextTick = 0;
  constexpr double kFrame = 1000.0 / 60.0;
  double now = static_cast<double>(Millis());
  if (nextTick == 0 || now - nextTick > 5 * kFrame) nextTick = now;  // far behind: resync
  nextTick += kFrame;
  while (true) {
    now = static_cast<double>(Millis());
    if (now >= nextTick) break;
    double wait = nextTick - now;
    SDL_Delay(wait > 2 ? static_cast<Uint32>(wait - 1) : 1);
  }
  // Benchmarks observe real frames through the same hook that tests use.
  if (st.frameHook) {
    auto hook = st.frameHook;
    hook();
  }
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
