// What a picture's pixels amount to when drawn, surveyed a band of rows at a time as they come.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace plat {

class CoverageSurvey {
 public:
  // `traceCover` false leaves the visible part untraced (Cover then says false), for a caller that
  // asks only the other two.
  CoverageSurvey(int width, int height, bool traceCover = true);
  // The next `rows` rows of RGBA, from row `y` on; bands come top to bottom.
  void Add(int y, int rows, const uint8_t* rgba);
  // Once every row was added. True, with the colour, when every pixel is the same.
  bool Uniform(SDL_Color& colour) const;
  // True when every pixel is opaque: blending the picture over anything is a plain copy.
  bool Opaque() const;
  // True when the visible part is much smaller than the picture: `rects` then hold every pixel
  // that is not fully transparent with a pixel of margin (all a filtered draw reads), and may be
  // empty for a picture with nothing to see.
  bool Cover(std::vector<SDL_Rect>& rects) const;

 private:
  int w_, h_;
  bool any_ = false;
  bool uniform_ = true, opaque_ = true;
  uint8_t first_[4] = {0, 0, 0, 0};
  int gw_ = 0, gh_ = 0;
  // Per row of blocks, the columns with something visible in it or a pixel above or below it;
  // empty for a picture too small to be drawn in parts.
  std::vector<uint8_t> rowSeen_;
};

}  // namespace plat
