// RGBA pictures in memory: the one pixel buffer of the game, its generator, the checker and tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace formats {

// Leaves bytes it makes room for as they come, for a buffer that is written whole at once: clearing
// megabytes only to overwrite them costs a decoder as much again.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnclearedAllocator<U>;
  };
  UnclearedAllocator() = default;
  template <class U>
  UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
using PixelBytes = std::vector<uint8_t, UnclearedAllocator<uint8_t>>;

// Straight (not premultiplied) RGBA8 pixels, row by row, without padding.
struct RgbaImage {
  int width = 0, height = 0;
  PixelBytes rgba;

  RgbaImage() = default;
  // Transparent black.
  RgbaImage(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  // Of undefined pixels, for a decoder to write every one of.
  static RgbaImage Uncleared(int w, int h) {
    RgbaImage pm;
    pm.width = w;
    pm.height = h;
    pm.rgba.resize(static_cast<size_t>(w) * h * 4);
    return pm;
  }

  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  // A picture with pixels whose buffer holds exactly width x height of them: what encoders and
  // textures can take.
  bool Whole() const {
    return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * height * 4;
  }
};

}  // namespace formats
