// Internal view of images for the drawing code: GPU textures made on demand, frame cells, writable
// pixels.
#pragma once

#include <SDL.h>

#include "platform/Image.h"

namespace plat {

// The one concrete image: a strip of pixels plus textures made lazily for the current renderer.
class ImageImpl : public Image {
 public:
  ImageImpl(formats::RgbaImage pm, int cellW, int cellH, int first, int count, int flags);
  ~ImageImpl() override;
  ImageImpl(const ImageImpl&) = delete;
  ImageImpl& operator=(const ImageImpl&) = delete;

  // Top-left pixel of a frame's cell in the strip; false when the frame does not exist.
  bool CellOrigin(int frame, int& x, int& y) const;
  // The texture for the current renderer; `alphaTested` gives the 0-or-255 alpha version used by
  // MASKBLEND. Null without a renderer.
  SDL_Texture* Texture(bool alphaTested);
  // Pixels may be rewritten (screen captures); textures are then rebuilt on next use.
  formats::RgbaImage& MutablePixels() {
    dirty_ = true;
    return pixels_;
  }
  uint8_t AlphaAtImpl(int frame, int x, int y) const;

 private:
  void DropTextures();
  int first_ = 0;
  int columns_ = 1;
  SDL_Texture* tex_[2] = {nullptr, nullptr};
  unsigned generation_ = 0;
  bool dirty_ = false;
};

struct ImageAccess {
  static ImageImpl& Impl(Image& i) { return static_cast<ImageImpl&>(i); }
  static const ImageImpl& Impl(const Image& i) { return static_cast<const ImageImpl&>(i); }
};

}  // namespace plat
