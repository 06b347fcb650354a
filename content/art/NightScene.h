// The night landscape behind the main menu and the loading screen: sky, moon, clouds, town, motel.
#pragma once

#include "common/Canvas.h"

namespace content::art {

// Cloud cover over the sky, 0..1, at a pixel of the 1024 x 768 screen.
double CloudDensity(int x, int y);
// Paints the full 1024 x 768 night picture.
void PaintNightScene(Canvas& c);
// Where the lightning bolt strikes from and to (shared by the picture and the flash).
inline constexpr double kBoltTopX = 455, kBoltTopY = 40, kBoltEndX = 392, kBoltEndY = 448;

}  // namespace content::art
