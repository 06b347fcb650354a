// Everyday objects for the scenes, rendered from the Noto colour emoji font.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "common/ContentWriter.h"

namespace content::scenes {

// Loads the bitmap emoji font once and renders glyphs at any size (scaled with cairo).
class EmojiSource {
 public:
  EmojiSource();
  ~EmojiSource();
  EmojiSource(const EmojiSource&) = delete;
  EmojiSource& operator=(const EmojiSource&) = delete;
  bool Has(uint32_t codepoint);
  // The glyph scaled so that its larger side is `size` pixels, trimmed to its visible pixels.
  formats::RgbaImage Render(uint32_t codepoint, int size);

 private:
  const formats::RgbaImage& Strike(uint32_t codepoint);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::map<uint32_t, formats::RgbaImage> strikes_;
};

}  // namespace content::scenes
