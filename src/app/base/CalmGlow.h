// The calm glow that stands in for a flash or a flicker when the player has turned flashes off.
#pragma once

#include <cstdint>

// The alpha of a glow that rises smoothly from nothing to `peak` and falls back, once, between
// `from` and `to` (milliseconds on the flash's own clock); 0 outside that span. Slow and soft
// enough that no frame is much brighter than the one before.
float CalmGlowAlpha(int64_t t, int64_t from, int64_t to, float peak);
