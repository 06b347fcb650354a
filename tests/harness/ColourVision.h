// How a frame looks to a player who sees no colour or has one of the common colour-vision
// deficiencies, and how bright a frame is: for tests that what the game tells does not hang on
// colour or flash.
#pragma once

#include <string>
#include <vector>

#include "formats/RgbaImage.h"

namespace harness {

enum class Vision { Greyscale, Protanopia, Deuteranopia, Tritanopia };

struct VisionCase {
  Vision vision;
  const char* name;
};
// Every simulated way of seeing, with a name fit for a file.
const std::vector<VisionCase>& AllVisions();

// The picture as seen that way: the dichromacies by the simulation of Machado, Oliveira and
// Fernandes (2009) at full severity, applied in linear RGB; greyscale as the relative luminance.
formats::RgbaImage SeenAs(const formats::RgbaImage& picture, Vision vision);

// Relative luminance (0..255, from sRGB) of one pixel and the mean over a rectangle, clipped to
// the picture; the whole picture when w or h is 0.
double Luminance(const formats::RgbaImage& picture, int x, int y);
double MeanLuminance(const formats::RgbaImage& picture, int x = 0, int y = 0, int w = 0, int h = 0);

// The mean luma (0..255) of a whole frame's sRGB bytes: its brightness as a glance takes it.
double MeanBrightness(const formats::RgbaImage& frame);

// How much each frame's mean luminance moved from the frame before, as a share of the earlier
// frame's; the largest such step over a run of frames.
class BrightnessSteps {
 public:
  void Add(const formats::RgbaImage& frame);
  double Largest() const { return largest_; }
  // The frame (counted from 0) that made the largest step.
  int LargestAt() const { return largestAt_; }
  int Frames() const { return frames_; }

 private:
  double last_ = -1, largest_ = 0;
  int frames_ = 0, largestAt_ = -1;
};

}  // namespace harness
