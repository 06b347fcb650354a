// Internal view of the TrueType image font: glyph metrics and the glyph atlas image.
#pragma once

#include <array>

#include "platform/Graphics.h"
#include "platform/ImageAccess.h"

namespace plat {

class ImageFontImpl : public ImageFont {
 public:
  struct Glyph {
    int atlasX = 0, atlasY = 0, w = 0, h = 0;
    int left = 0, top = 0, advance = 0;
    bool present = false;
  };

  int Height() const override { return height_; }
  int Width(const std::string& latin1) const override;
  int Ascent() const { return ascent_; }
  const Glyph* GlyphFor(unsigned char c) const {
    return glyphs_[c].present ? &glyphs_[c] : nullptr;
  }
  ImageImpl& Atlas() { return ImageAccess::Impl(*atlas_); }

 private:
  friend ImageFontPtr LoadImageFont(const std::string&, int, bool);
  std::array<Glyph, 256> glyphs_{};
  int height_ = 0, ascent_ = 0;
  ImagePtr atlas_;
};

}  // namespace plat
