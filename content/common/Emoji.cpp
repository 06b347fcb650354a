// Noto Color Emoji glyphs as cairo images, for everyday objects and symbols in generated art.
#include "common/Emoji.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace content {

namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// FreeType objects are not shared between threads: each thread that draws emoji keeps its
// own library, face and rendered glyphs.
class EmojiCache {
 public:
  EmojiCache() {
    if (FT_Init_FreeType(&lib_) != 0) throw std::runtime_error("FreeType initialisation failed");
    if (FT_New_Face(lib_, kEmojiFont, 0, &face_) != 0)
      throw std::runtime_error(std::string("cannot load ") + kEmojiFont);
    // A bitmap font with fixed strikes: pick the largest one.
    if (face_->num_fixed_sizes < 1) throw std::runtime_error("emoji font has no bitmap strike");
    int best = 0;
    for (int i = 1; i < face_->num_fixed_sizes; ++i)
      if (face_->available_sizes[i].height > face_->available_sizes[best].height) best = i;
    if (FT_Select_Size(face_, best) != 0) throw std::runtime_error("emoji strike not selectable");
  }
  ~EmojiCache() {
    for (auto& [cp, s] : glyphs_)
      if (s) cairo_surface_destroy(s);
    FT_Done_Face(face_);
    FT_Done_FreeType(lib_);
  }
  EmojiCache(const EmojiCache&) = delete;
  EmojiCache& operator=(const EmojiCache&) = delete;

  cairo_surface_t* Get(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    cairo_surface_t* s = Render(cp);
    glyphs_[cp] = s;
    return s;
  }

 private:
  cairo_surface_t* Render(char32_t cp) {
    FT_UInt index = FT_Get_Char_Index(face_, cp);
    if (index == 0) return nullptr;
    if (FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0) return nullptr;
    if (face_->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0)
      return nullptr;
    const FT_Bitmap& bm = face_->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0 || bm.rows == 0) return nullptr;
    int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(s);
    unsigned char* dst = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // FreeType's BGRA is premultiplied, byte order B, G, R, A: the same as cairo's ARGB32 on a
    // little-endian machine; copy byte by byte through a 32-bit value to stay endian-neutral.
    for (int y = 0; y < h; ++y) {
      const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      uint32_t* row = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * stride);
      for (int x = 0; x < w; ++x) {
        const unsigned char* p = src + x * 4;
        row[x] = (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[2]) << 16) |
                 (static_cast<uint32_t>(p[1]) << 8) | p[0];
      }
    }
    cairo_surface_mark_dirty(s);
    return s;
  }

  FT_Library lib_ = nullptr;
  FT_Face face_ = nullptr;
  std::map<char32_t, cairo_surface_t*> glyphs_;
};

EmojiCache& Cache() {
  thread_local EmojiCache cache;
  return cache;
}

}  // namespace

cairo_surface_t* EmojiImage(char32_t codePoint) {
  return Cache().Get(codePoint);
}

void DrawEmoji(cairo_t* cr, char32_t codePoint, double x, double y, double size, double alpha) {
  cairo_surface_t* img = EmojiImage(codePoint);
  if (!img) throw std::runtime_error("no emoji glyph for U+" + std::to_string(codePoint));
  int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
  double scale = size / std::max(w, h);
  cairo_save(cr);
  cairo_translate(cr, x + (size - w * scale) / 2, y + (size - h * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void DrawEmojiCentred(cairo_t* cr, char32_t codePoint, double cx, double cy, double size,
                      double rotationDeg, double alpha) {
  cairo_surface_t* img = EmojiImage(codePoint);
  if (!img) throw std::runtime_error("no emoji glyph for U+" + std::to_string(codePoint));
  int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
  double k = size / std::max(w, h);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rotationDeg * M_PI / 180.0);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, img, -w / 2.0, -h / 2.0);
  // The pictures drawn this way are small and often turned; the good filter is plenty there.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace content
