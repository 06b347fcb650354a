// RGBA pictures in memory: the one pixel buffer of the game, its generator, the checker and tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace formats {

// Straight (not premultiplied) RGBA8 pixels, row by row, without padding.
struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  RgbaImage() = default;
  // Transparent black.
  RgbaImage(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  // A picture with pixels whose buffer holds exactly width x height of them: what encoders and
  // textures can take.
  bool Whole() const {
    return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * height * 4;
  }
};

}  // namespace formats
