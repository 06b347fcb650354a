// One glyph of one layer of a bitmap font: its image, placement and pen advance.
#pragma once

#include <cstdint>

#include "platform/Image.h"

class TBitMapChar {
 public:
  int32_t DrawOffsetX = 0;
  int32_t DrawOffsetY = 0;
  int32_t DrawWidth = 0;
  int32_t DrawHeight = 0;
  int32_t Charwidth = 0;
  plat::ImagePtr Image;
};
