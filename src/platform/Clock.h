// Millisecond clock, the 60 Hz frame timer and the game's one random generator.
#pragma once

#include <cstdint>

namespace plat {

// Monotonic milliseconds (the manual clock in headless tests).
int64_t Millis();
// Blocks until the next 60 Hz tick (in tests: advances the manual clock by
// 1000/60 ms and calls the frame hook).
void WaitFrame();

// Random numbers from one generator.
void SeedRnd(uint64_t seed);
double Rnd();                    // [0, 1)
double Rnd(double a, double b);  // [a, b)
int Rand(int a, int b);          // inclusive, bounds in either order

}  // namespace plat
