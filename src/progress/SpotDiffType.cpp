// One difference of a spot-the-difference board: its two patches and its line in the panel.
#include "progress/SpotDiffType.h"

void SpotDiffType::Clear(int i) {
  ListX = static_cast<float>((i / 3) * SPOTDIFF_LIST_WIDTH + SPOTDIFF_LIST_X);
  ListY = static_cast<float>((i % 3) * SPOTDIFF_LIST_HEIGHT + SPOTDIFF_LIST_Y);
  FileName.clear();
  FileName2.clear();
  DisplayName.clear();
  Found = 0;
  Image1.reset();
  Cropped1.reset();
  Image2.reset();
  Cropped2.reset();
  Image1X = Image1Y = Image2X = Image2Y = 0;
  Image1CenterX = Image1CenterY = Image2CenterX = Image2CenterY = 0;
  Image1Mirrored = Image2Mirrored = 0;
}
