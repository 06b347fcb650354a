// The calm glow that stands in for a flash or a flicker when the player has turned flashes off.
#include "app/base/CalmGlow.h"

#include <cmath>

float CalmGlowAlpha(int64_t t, int64_t from, int64_t to, float peak) {
  if (to <= from || t <= from || t >= to) return 0;
  // A squared sine: it starts and ends with no slope, so the glow has no edge in time either.
  const double x = double(t - from) / double(to - from);
  const double s = std::sin(M_PI * x);
  return float(peak * s * s);
}
