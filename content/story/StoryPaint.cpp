// Small cairo and FreeType helpers of the story art: canvases, fonts from files, emoji, text
// layout.
#include "story/StoryPaint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>

namespace content::story {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo canvas failed");
  // Unhinted outlines keep the text shapes the same at every size and on every machine.
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr_, opts);
  cairo_font_options_destroy(opts);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

RgbaImage Canvas::ToRgba() const {
  cairo_surface_flush(surface_);
  RgbaImage img(width_, height_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      uint8_t* o = img.At(x, y);
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      // Undo cairo's premultiplication, rounding to the nearest value.
      auto un = [a](uint32_t c) {
        return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
      };
      o[0] = un((p >> 16) & 255);
      o[1] = un((p >> 8) & 255);
      o[2] = un(p & 255);
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return img;
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
void SetColor(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

namespace {

// FreeType faces are opened once per run and shared by the story generators; cairo keeps
// a face alive through its user data, which closes the FreeType face when cairo lets go.
struct FontStore {
  std::mutex mutex;
  FT_Library library = nullptr;
  std::map<Font, cairo_font_face_t*> faces;
  FT_Face emojiFace = nullptr;
  std::map<char32_t, cairo_surface_t*> emoji;
};

FontStore& Store() {
  // Never destroyed: cairo's font caches may outlive any static destructor order.
  static FontStore* store = new FontStore;
  return *store;
}

const char* FontFile(Font font) {
  switch (font) {
    case Font::Hand:
      return "/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf";
    case Font::HandBold:
      return "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf";
    case Font::Print:
      return "/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf";
    case Font::PrintItalic:
      return "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RI.otf";
    case Font::PrintBold:
      return "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf";
    case Font::Sans:
      return "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf";
    case Font::SansBold:
      return "/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf";
    case Font::Title:
      return "/usr/share/fonts/opentype/lobster/lobster.otf";
    case Font::Comic:
      return "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";
    case Font::ComicBold:
      return "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
  }
  return "";
}

const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

FT_Library Library(FontStore& s) {
  if (!s.library && FT_Init_FreeType(&s.library) != 0)
    throw std::runtime_error("FreeType could not start");
  return s.library;
}

const cairo_user_data_key_t kFaceKey{};

cairo_font_face_t* FaceFor(Font font) {
  FontStore& s = Store();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.faces.find(font);
  if (it != s.faces.end()) return it->second;
  FT_Face ft = nullptr;
  if (FT_New_Face(Library(s), FontFile(font), 0, &ft) != 0)
    throw std::runtime_error(std::string("cannot open font ") + FontFile(font));
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  cairo_font_face_set_user_data(face, &kFaceKey, ft,
                                [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
  s.faces[font] = face;
  return face;
}

// The emoji font holds one bitmap strike; its glyphs become premultiplied cairo surfaces.
cairo_surface_t* EmojiSurface(char32_t cp) {
  FontStore& s = Store();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.emoji.find(cp);
  if (it != s.emoji.end()) return it->second;
  if (!s.emojiFace) {
    if (FT_New_Face(Library(s), kEmojiFile, 0, &s.emojiFace) != 0)
      throw std::runtime_error(std::string("cannot open ") + kEmojiFile);
    if (s.emojiFace->num_fixed_sizes < 1 || FT_Select_Size(s.emojiFace, 0) != 0)
      throw std::runtime_error("the emoji font has no bitmap strike");
  }
  FT_UInt index = FT_Get_Char_Index(s.emojiFace, cp);
  if (index == 0 || FT_Load_Glyph(s.emojiFace, index, FT_LOAD_COLOR) != 0)
    throw std::runtime_error("emoji missing from the font: U+" + std::to_string(cp));
  const FT_Bitmap& bm = s.emojiFace->glyph->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_BGRA) throw std::runtime_error("emoji is not a colour bitmap");
  int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(surf);
  unsigned char* dst = cairo_image_surface_get_data(surf);
  int stride = cairo_image_surface_get_stride(surf);
  // FreeType's BGRA is premultiplied, byte for byte what cairo's ARGB32 is on little-endian.
  for (int y = 0; y < h; ++y) {
    const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    unsigned char* d = dst + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < w; ++x) {
      uint32_t px = static_cast<uint32_t>(src[4 * x]) |
                    (static_cast<uint32_t>(src[4 * x + 1]) << 8) |
                    (static_cast<uint32_t>(src[4 * x + 2]) << 16) |
                    (static_cast<uint32_t>(src[4 * x + 3]) << 24);
      std::memcpy(d + 4 * x, &px, 4);
    }
  }
  cairo_surface_mark_dirty(surf);
  s.emoji[cp] = surf;
  return surf;
}

}  // namespace

void SetFont(cairo_t* cr, Font font, double size) {
  cairo_set_font_face(cr, FaceFor(font));
  cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8.c_str(), &ext);
  return ext.x_advance;
}

void DrawText(cairo_t* cr, const std::string& utf8, double x, double y, Align align) {
  double w = TextWidth(cr, utf8);
  if (align == Align::Center) x -= w / 2;
  if (align == Align::Right) x -= w;
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, utf8.c_str());
  cairo_new_path(cr);
}

std::vector<std::string> WrapText(cairo_t* cr, const std::string& utf8, double maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t nl = utf8.find('\n', start);
    std::string para = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
      size_t sp = para.find(' ', i);
      std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && TextWidth(cr, candidate) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      if (sp == std::string::npos) break;
      i = sp + 1;
    }
    lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

double DrawParagraph(cairo_t* cr, const std::string& utf8, double x, double y, double maxWidth,
                     double lineHeight, Align align) {
  double ax = align == Align::Center ? x + maxWidth / 2 : align == Align::Right ? x + maxWidth : x;
  for (const auto& line : WrapText(cr, utf8, maxWidth)) {
    DrawText(cr, line, ax, y, align);
    y += lineHeight;
  }
  return y;
}

double FitFontSize(cairo_t* cr, Font font, const std::string& utf8, double maxWidth, int maxLines,
                   double maxSize, double minSize) {
  for (double size = maxSize; size > minSize; size -= 0.5) {
    SetFont(cr, font, size);
    auto lines = WrapText(cr, utf8, maxWidth);
    bool fits = static_cast<int>(lines.size()) <= maxLines;
    for (const auto& l : lines) fits = fits && TextWidth(cr, l) <= maxWidth;
    if (fits) return size;
  }
  SetFont(cr, font, minSize);
  return minSize;
}

void DrawEmoji(cairo_t* cr, char32_t codePoint, double cx, double cy, double size,
               double rotationDeg, double alpha) {
  cairo_surface_t* surf = EmojiSurface(codePoint);
  int w = cairo_image_surface_get_width(surf), h = cairo_image_surface_get_height(surf);
  double k = size / std::max(w, h);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rotationDeg * M_PI / 180.0);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, surf, -w / 2.0, -h / 2.0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void FillParchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  using namespace palette;
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Base: light in the middle, toasted towards the edges.
  cairo_pattern_t* base =
      cairo_pattern_create_radial(x + w * 0.5, y + h * 0.45, std::min(w, h) * 0.15, x + w * 0.5,
                                  y + h * 0.5, std::max(w, h) * 0.72);
  AddStop(base, 0.0, Hex(0xF8ECD1));
  AddStop(base, 0.6, kParchment);
  AddStop(base, 1.0, kParchmentDark);
  cairo_set_source(cr, base);
  cairo_fill(cr);
  cairo_pattern_destroy(base);
  // Soft stains and fibres.
  Rng rng(seed);
  for (int i = 0; i < 18; ++i) {
    double cx = x + rng.Uniform(0, w), cy = y + rng.Uniform(0, h);
    double r = rng.Uniform(20, std::max(30.0, std::min(w, h) * 0.25));
    cairo_pattern_t* blot = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(blot, 0.0, kParchmentEdge, rng.Uniform(0.03, 0.08));
    AddStop(blot, 1.0, kParchmentEdge, 0.0);
    cairo_set_source(cr, blot);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(blot);
  }
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < 60; ++i) {
    double fx = x + rng.Uniform(0, w), fy = y + rng.Uniform(0, h);
    double len = rng.Uniform(8, 40), ang = rng.Uniform(-0.4, 0.4);
    SetColor(cr, kParchmentEdge, rng.Uniform(0.05, 0.14));
    cairo_move_to(cr, fx, fy);
    cairo_rel_curve_to(cr, len * 0.3, std::sin(ang) * len * 0.3 + 1.5, len * 0.7,
                       std::sin(ang) * len * 0.7 - 1.5, len * std::cos(ang), len * std::sin(ang));
    cairo_stroke(cr);
  }
  // Edge burn.
  cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x, y + h);
  AddStop(edge, 0.0, kParchmentEdge, 0.25);
  AddStop(edge, 0.06, kParchmentEdge, 0.0);
  AddStop(edge, 0.94, kParchmentEdge, 0.0);
  AddStop(edge, 1.0, kParchmentEdge, 0.3);
  cairo_set_source(cr, edge);
  cairo_paint(cr);
  cairo_pattern_destroy(edge);
  edge = cairo_pattern_create_linear(x, y, x + w, y);
  AddStop(edge, 0.0, kParchmentEdge, 0.25);
  AddStop(edge, 0.05, kParchmentEdge, 0.0);
  AddStop(edge, 0.95, kParchmentEdge, 0.0);
  AddStop(edge, 1.0, kParchmentEdge, 0.25);
  cairo_set_source(cr, edge);
  cairo_paint(cr);
  cairo_pattern_destroy(edge);
  cairo_restore(cr);
  cairo_new_path(cr);
}

void BrassFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width) {
  using namespace palette;
  cairo_save(cr);
  // Dark seat, then the metal with a diagonal sheen, then a fine highlight inside.
  RoundedRect(cr, x, y, w, h, r);
  cairo_set_line_width(cr, width + 3);
  SetColor(cr, kBrassDark);
  cairo_stroke(cr);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(x, y, x + w * 0.6, y + h);
  AddStop(sheen, 0.0, kBrassLight);
  AddStop(sheen, 0.35, kBrass);
  AddStop(sheen, 0.55, Hex(0xE2BC6C));
  AddStop(sheen, 0.8, Hex(0x94692A));
  AddStop(sheen, 1.0, kBrass);
  RoundedRect(cr, x, y, w, h, r);
  cairo_set_source(cr, sheen);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_pattern_destroy(sheen);
  RoundedRect(cr, x + width * 0.25, y + width * 0.25, w - width * 0.5, h - width * 0.5,
              std::max(0.0, r - width * 0.25));
  SetColor(cr, Hex(0xFFF1C8), 0.55);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void InkArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bow, Rgb color,
              double width) {
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  if (len < 1) return;
  double nx = -dy / len, ny = dx / len;
  double mx = (x0 + x1) / 2 + nx * bow, my = (y0 + y1) / 2 + ny * bow;
  cairo_save(cr);
  SetColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx, my, mx, my, x1, y1);
  cairo_stroke(cr);
  // Head along the direction of the curve's end.
  double ex = x1 - mx, ey = y1 - my, el = std::hypot(ex, ey);
  ex /= el;
  ey /= el;
  double hs = 6 + width * 2.5;
  cairo_move_to(cr, x1 + ex * 2, y1 + ey * 2);
  cairo_line_to(cr, x1 - ex * hs - ey * hs * 0.55, y1 - ey * hs + ex * hs * 0.55);
  cairo_line_to(cr, x1 - ex * hs * 0.7, y1 - ey * hs * 0.7);
  cairo_line_to(cr, x1 - ex * hs + ey * hs * 0.55, y1 - ey * hs - ex * hs * 0.55);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void AddGrain(cairo_surface_t* surface, double strength, uint32_t seed) {
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  Rng rng(seed);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      int a = static_cast<int>(p >> 24);
      if (a == 0) continue;
      // Premultiplied: the noise is scaled by alpha so colours never exceed it.
      int n =
          static_cast<int>((static_cast<int>(rng.Next() % 1001) - 500) * strength * a / 500 / 255);
      auto ch = [&](int shift) {
        int c = static_cast<int>((p >> shift) & 255) + n;
        return static_cast<uint32_t>(std::clamp(c, 0, a)) << shift;
      };
      row[x] = (p & 0xFF000000u) | ch(16) | ch(8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace content::story
