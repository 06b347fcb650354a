// The plain TrueType image font: Latin-1 glyphs rasterised once by FreeType into one atlas image.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/Files.h"
#include "platform/ImageFontImpl.h"

namespace plat {

int ImageFontImpl::Width(const std::string& latin1) const {
  int w = 0;
  // Iterating as unsigned char keeps bytes 128 to 255 as valid table indexes instead of negative
  // ones. A character without a glyph adds nothing to the width.
  for (unsigned char c : latin1)
    if (glyphs_[c].present) w += glyphs_[c].advance;
  return w;
}

namespace {

struct Bitmap {
  int w = 0, h = 0;
  std::vector<uint8_t> coverage;
};

}  // namespace

ImageFontPtr LoadImageFont(const std::string& path, int pixelSize, bool smooth) {
  if (pixelSize <= 0 || pixelSize > 512) return nullptr;
  StreamPtr s = OpenRead(path);
  if (!s || s->Size() == 0) return nullptr;
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return nullptr;
  FT_Face face = nullptr;
  // FreeType reads the face from this memory without copying it, so the stream must stay alive
  // until FT_Done_Face.
  if (FT_New_Memory_Face(lib, s->Data(), static_cast<FT_Long>(s->Size()), 0, &face) != 0) {
    FT_Done_FreeType(lib);
    return nullptr;
  }
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return nullptr;
  }
  auto font = std::make_shared<ImageFontImpl>();
  // Metrics come in 1/64 pixel, and adding 63 before the shift rounds up: 708 gives 771 >> 6 = 12.
  // The descender is negative below the baseline, hence the sign change.
  font->ascent_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
  int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
  font->height_ = std::max(font->ascent_ + descent, pixelSize);

  // Glyph pixels wait here because the atlas height is known only after packing, and each load
  // overwrites FreeType's single glyph slot.
  std::array<Bitmap, 256> bitmaps;
  FT_Int32 loadFlags = FT_LOAD_RENDER | (smooth ? FT_LOAD_TARGET_NORMAL
                                                : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME));
  for (int c = 32; c < 256; ++c) {
    if (c >= 127 && c < 160) continue;  // control codes have no glyphs
    // A character the face lacks loads its glyph 0 and still counts as present; only a failed load
    // leaves the entry absent.
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), loadFlags) != 0) continue;
    FT_GlyphSlot slot = face->glyph;
    ImageFontImpl::Glyph& g = font->glyphs_[static_cast<size_t>(c)];
    g.present = true;
    // Rounds to the nearest pixel: 416/64 = 6.5 becomes 7.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    const FT_Bitmap& bm = slot->bitmap;
    Bitmap& out = bitmaps[static_cast<size_t>(c)];
    out.w = static_cast<int>(bm.width);
    out.h = static_cast<int>(bm.rows);
    out.coverage.assign(static_cast<size_t>(out.w) * out.h, 0);
    for (int y = 0; y < out.h; ++y) {
      const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      for (int x = 0; x < out.w; ++x) {
        // Monochrome rows pack eight pixels a byte, leftmost in the high bit: x = 10 is byte 1
        // shifted right by 5.
        uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO
                        ? (((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0)
                        : row[x];
        out.coverage[static_cast<size_t>(y) * out.w + x] = v;
      }
    }
    g.w = out.w;
    g.h = out.h;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);

  // Shelf packing into a 512-wide atlas, one pixel apart so filtering never bleeds.
  const int atlasW = 512;
  int penX = 1, penY = 1, shelfH = 0;
  for (int c = 0; c < 256; ++c) {
    ImageFontImpl::Glyph& g = font->glyphs_[static_cast<size_t>(c)];
    // A blank glyph such as a space keeps its advance but takes no room in the atlas.
    if (!g.present || g.w == 0 || g.h == 0) continue;
    // With penX at 500, a glyph 11 wide still fits and leaves column 511 free; one 12 wide starts
    // a new shelf.
    if (penX + g.w + 1 > atlasW) {
      penX = 1;
      penY += shelfH + 1;
      shelfH = 0;
    }
    g.atlasX = penX;
    g.atlasY = penY;
    penX += g.w + 1;
    shelfH = std::max(shelfH, g.h);
  }
  formats::RgbaImage atlas(atlasW, std::max(penY + shelfH + 1, 1));
  for (int c = 0; c < 256; ++c) {
    const ImageFontImpl::Glyph& g = font->glyphs_[static_cast<size_t>(c)];
    const Bitmap& bm = bitmaps[static_cast<size_t>(c)];
    if (!g.present) continue;
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) {
        uint8_t* p = atlas.At(g.atlasX + x, g.atlasY + y);
        // Colour is white even where coverage is partial, so only alpha shapes the glyph's edge.
        p[0] = p[1] = p[2] = 255;
        p[3] = bm.coverage[static_cast<size_t>(y) * bm.w + x];
      }
  }
  font->atlas_ = CreateImageFromPixels(std::move(atlas), smooth ? FILTEREDIMAGE : 0);
  if (!font->atlas_) return nullptr;
  return font;
}

}  // namespace plat
