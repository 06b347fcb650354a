// One difference of a spot-the-difference board: its two patches and its line in the panel.
#pragma once

#include <string>

#include "platform/Image.h"

class SpotDiffType {
 public:
  static constexpr int SPOTDIFF_LIST_WIDTH = 235;
  static constexpr int SPOTDIFF_LIST_HEIGHT = 21;
  static constexpr int SPOTDIFF_LIST_X = 80;
  // The width a name may take: to the next column's number, short of it by a gap.
  static constexpr int SPOTDIFF_ENTRY_ROOM = SPOTDIFF_LIST_WIDTH - 50;
  static constexpr int SPOTDIFF_LIST_Y = 638;

  float ListX = 0;
  float ListY = 0;
  std::string FileName;
  std::string FileName2;
  std::string DisplayName;
  int Found = 0;
  plat::ImagePtr Image1;
  plat::ImagePtr Cropped1;
  float Image1X = 0;
  float Image1Y = 0;
  float Image1CenterX = 0;
  float Image1CenterY = 0;
  int Image1Mirrored = 0;
  plat::ImagePtr Image2;
  plat::ImagePtr Cropped2;
  float Image2X = 0;
  float Image2Y = 0;
  float Image2CenterX = 0;
  float Image2CenterY = 0;
  int Image2Mirrored = 0;

  virtual ~SpotDiffType() = default;
  // Puts the pair into list place i (four columns of three rows) and empties it.
  virtual void Clear(int i);
};
