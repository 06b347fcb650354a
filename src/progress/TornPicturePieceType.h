// One piece of a torn-picture puzzle: its image, where it lies, its turn and where it belongs.
#pragma once

#include <string>

#include "platform/Image.h"

class TornPicturePieceType {
 public:
  std::string Name;
  plat::ImagePtr Image;  // handle at its centre
  int Width = 0;
  int Height = 0;
  int CurrX = 0;  // centre as it lies now
  int CurrY = 0;
  int Angle = 0;  // 0, 90, 180 or 270 degrees
  int Placed = 0;
  int PlacedX = 0;  // centre in the solved picture
  int PlacedY = 0;
  int PlacedFlash = 0;  // frames left of the red flash after snapping in

  // Back to the state of a piece that was never read.
  void Clear();
};
