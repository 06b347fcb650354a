// Everyday objects for the scenes, rendered from the Noto colour emoji font.
#include "scenes/EmojiSource.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "scenes/Sprite.h"

namespace content::scenes {

namespace {
// Turns a code point into a picture in two steps: Strike decodes the font's own bitmap once and
// keeps it in strikes_, and Render scales from that kept copy on each call. The constructor must
// have opened the face and selected its strike before either can work. Failures to open, select or
// decode surface as exceptions.
const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
}

struct EmojiSource::Impl {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
};

EmojiSource::EmojiSource() : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->lib)) throw std::runtime_error("FreeType init failed");
  if (FT_New_Face(impl_->lib, kEmojiFont, 0, &impl_->face))
    throw std::runtime_error(std::string("cannot open ") + kEmojiFont);
  // The colour font holds one bitmap strike; select it instead of a pixel size.
  if (FT_Select_Size(impl_->face, 0)) throw std::runtime_error("emoji font: no bitmap strike");
}

// The face goes first because closing the library also frees its faces.
EmojiSource::~EmojiSource() {
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->lib) FT_Done_FreeType(impl_->lib);
}

bool EmojiSource::Has(uint32_t codepoint) {
  return FT_Get_Char_Index(impl_->face, codepoint) != 0;
}

// The reference stays valid as the cache grows, since map entries do not move.
const formats::RgbaImage& EmojiSource::Strike(uint32_t codepoint) {
  auto it = strikes_.find(codepoint);
  if (it != strikes_.end()) return it->second;
  // Has is asked first because loading an unmapped character would quietly give the font's
  // missing-glyph picture.
  if (!Has(codepoint) || FT_Load_Char(impl_->face, codepoint, FT_LOAD_COLOR))
    throw std::runtime_error("emoji font lacks U+" + std::to_string(codepoint));
  const FT_Bitmap& bm = impl_->face->glyph->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_BGRA) throw std::runtime_error("emoji glyph is not colour");
  formats::RgbaImage img(static_cast<int>(bm.width), static_cast<int>(bm.rows));
  for (int y = 0; y < img.height; ++y) {
    const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = row + x * 4;  // premultiplied B, G, R, A
      uint8_t* o = img.At(x, y);
      int a = p[3];
      if (a == 0) continue;
      // Undoes the premultiplication and swaps to R, G, B: a stored 64 at alpha 128 becomes 127.
      o[0] = static_cast<uint8_t>(std::min(255, p[2] * 255 / a));
      o[1] = static_cast<uint8_t>(std::min(255, p[1] * 255 / a));
      o[2] = static_cast<uint8_t>(std::min(255, p[0] * 255 / a));
      o[3] = static_cast<uint8_t>(a);
    }
  }
  // Trimmed before caching, so Render measures visible pixels and not the strike's empty margin.
  return strikes_.emplace(codepoint, Trim(img)).first->second;
}

formats::RgbaImage EmojiSource::Render(uint32_t codepoint, int size) {
  const formats::RgbaImage& src = Strike(codepoint);
  double s = static_cast<double>(size) / std::max(src.width, src.height);
  // The spare 2 pixels leave a border for soft edges: 100 x 80 at size 50 gets a 52 x 42 canvas.
  int w = std::max(1, static_cast<int>(std::ceil(src.width * s)) + 2);
  int h = std::max(1, static_cast<int>(std::ceil(src.height * s)) + 2);
  CairoCanvas c(w, h);
  c.DrawImage(src, 1, 1, s);
  return Trim(c.ToRgba());
}

}  // namespace content::scenes
