// Millisecond clock, the 60 Hz frame timer and the game's one random generator.
#pragma once

#include <cstdint>

namespace plat {

// Monotonic milliseconds.
int64_t Millis();
// Blocks until the next tick of the 60 Hz frame timer.
void WaitFrame();

// Random numbers from one generator.
void SeedRnd(uint64_t seed);
double Rnd();                    // [0, 1)
double Rnd(double a, double b);  // [a, b)
int Rand(int a, int b);          // inclusive, bounds in either order

}  // namespace plat
