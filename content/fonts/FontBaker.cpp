// Bakes one TrueType/OpenType font into the three-layer bitmap glyphs of an .fmf file.
#include "fonts/FontBaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/ContentWriter.h"
#include "formats/Fmf.h"

namespace content {
namespace {

// Windows text files put quotes, dashes and a few letters at 0x80-0x9F; drawing them is kinder
// than a hole when a text file was saved that way. 0 marks codes that have no character.
constexpr std::array<uint32_t, 32> kHighControlCodes = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

uint32_t CodePointOf(int code) {
  if (code == 127) return 0;
  if (code >= 128 && code < 160) return kHighControlCodes[static_cast<size_t>(code - 128)];
  if (code == 160) return 0x20;  // a no-break space looks like a space
  return static_cast<uint32_t>(code);
}

// One rasterised glyph: coverage bitmap and its place relative to the pen and the baseline.
struct Glyph {
  bool ink = false;
  int advance = 0;        // pixels
  int left = 0, top = 0;  // bitmap's left edge from the pen, top edge above the baseline
  int width = 0, rows = 0;
  std::vector<uint8_t> coverage;
};

struct FtLibrary {
  FT_Library lib = nullptr;
  FtLibrary() {
    if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType did not start");
  }
  ~FtLibrary() { FT_Done_FreeType(lib); }
};

struct FtFace {
  FT_Face face = nullptr;
  FtFace(FT_Library lib, const char* path) {
    if (FT_New_Face(lib, path, 0, &face))
      throw std::runtime_error(std::string("cannot open font ") + path);
  }
  ~FtFace() { FT_Done_Face(face); }
};

Glyph Rasterise(FT_Face face, uint32_t cp, float embolden) {
  Glyph g;
  if (cp == 0) return g;
  FT_UInt index = FT_Get_Char_Index(face, cp);
  if (index == 0) return g;
  // Unhinted outlines keep the shapes of script faces; at this size hinting buys nothing.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return g;
  FT_GlyphSlot slot = face->glyph;
  float extra = 0;
  if (embolden > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(embolden * 64));
    extra = embolden;
  }
  g.advance = static_cast<int>(std::lround(slot->advance.x / 64.0 + extra));
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return g;
  const FT_Bitmap& bm = slot->bitmap;
  g.width = static_cast<int>(bm.width);
  g.rows = static_cast<int>(bm.rows);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.coverage.resize(static_cast<size_t>(g.width) * g.rows);
  for (int y = 0; y < g.rows; ++y)
    for (int x = 0; x < g.width; ++x)
      g.coverage[static_cast<size_t>(y) * g.width + x] = bm.buffer[y * bm.pitch + x];
  g.ink = std::any_of(g.coverage.begin(), g.coverage.end(), [](uint8_t a) { return a > 0; });
  return g;
}

// An alpha plane with its position in the common frame (face image top-left = pen = 0, 0).
struct Plane {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<float> a;
  Plane(int px, int py, int pw, int ph) : x(px), y(py), w(pw), h(ph), a(size_t(pw) * ph, 0.f) {}
  float& At(int i, int j) { return a[static_cast<size_t>(j) * w + i]; }
  float Get(int i, int j) const {
    return (i < 0 || j < 0 || i >= w || j >= h) ? 0.f : a[static_cast<size_t>(j) * w + i];
  }
};

// Grows the shape by a round pen of the given radius, with a soft edge.
Plane Dilate(const Plane& src, int radius) {
  Plane out(src.x - radius, src.y - radius, src.w + 2 * radius, src.h + 2 * radius);
  std::vector<std::pair<int, int>> offs;
  std::vector<float> weight;
  for (int dy = -radius - 1; dy <= radius + 1; ++dy)
    for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
      float w = std::clamp(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.f, 1.f);
      if (w > 0) {
        offs.emplace_back(dx, dy);
        weight.push_back(w);
      }
    }
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) {
      float a = src.Get(i, j);
      if (a <= 0) continue;
      for (size_t k = 0; k < offs.size(); ++k) {
        float& d = out.At(i + radius + offs[k].first, j + radius + offs[k].second);
        d = std::max(d, a * weight[k]);
      }
    }
  return out;
}

// Two box-blur passes each way: close enough to a Gaussian for a soft drop shadow.
Plane Blur(const Plane& src, int radius) {
  const int pad = 2 * radius;
  Plane out(src.x - pad, src.y - pad, src.w + 2 * pad, src.h + 2 * pad);
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) out.At(i + pad, j + pad) = src.Get(i, j);
  if (radius <= 0) return out;
  std::vector<float> line;
  const float norm = 1.f / float(2 * radius + 1);
  for (int pass = 0; pass < 2; ++pass) {
    for (int j = 0; j < out.h; ++j) {  // horizontal
      line.assign(out.a.begin() + j * out.w, out.a.begin() + (j + 1) * out.w);
      for (int i = 0; i < out.w; ++i) {
        float s = 0;
        for (int k = -radius; k <= radius; ++k)
          if (i + k >= 0 && i + k < out.w) s += line[static_cast<size_t>(i + k)];
        out.At(i, j) = s * norm;
      }
    }
    for (int i = 0; i < out.w; ++i) {  // vertical
      line.resize(static_cast<size_t>(out.h));
      for (int j = 0; j < out.h; ++j) line[static_cast<size_t>(j)] = out.At(i, j);
      for (int j = 0; j < out.h; ++j) {
        float s = 0;
        for (int k = -radius; k <= radius; ++k)
          if (j + k >= 0 && j + k < out.h) s += line[static_cast<size_t>(j + k)];
        out.At(i, j) = s * norm;
      }
    }
  }
  return out;
}

Rgb Mix(Rgb a, Rgb b, float t) {
  auto m = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(x + (float(y) - float(x)) * t));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// Crops a plane to its visible pixels and paints it in one colour. Returns the image and its
// top-left corner in the common frame; an invisible plane becomes one clear pixel at the pen.
formats::RgbaImage PaintCropped(const Plane& p, Rgb colour, float alpha, int& outX, int& outY) {
  int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
  for (int j = 0; j < p.h; ++j)
    for (int i = 0; i < p.w; ++i)
      if (ToByte(p.Get(i, j) * alpha) > 0) {
        x0 = std::min(x0, i), y0 = std::min(y0, j), x1 = std::max(x1, i), y1 = std::max(y1, j);
      }
  if (x1 < 0) {
    outX = outY = 0;
    return formats::RgbaImage(1, 1);
  }
  formats::RgbaImage img(x1 - x0 + 1, y1 - y0 + 1);
  for (int j = 0; j < img.height; ++j)
    for (int i = 0; i < img.width; ++i) {
      uint8_t* px = img.At(i, j);
      px[0] = colour.r, px[1] = colour.g, px[2] = colour.b;
      px[3] = ToByte(p.Get(x0 + i, y0 + j) * alpha);
    }
  outX = p.x + x0;
  outY = p.y + y0;
  return img;
}

std::array<Glyph, 256> RasteriseAll(FT_Face face, FT_Face fallback, const FontStyle& style) {
  std::array<Glyph, 256> glyphs;
  for (int code = 32; code < 256; ++code) {
    uint32_t cp = CodePointOf(code);
    Glyph g = Rasterise(face, cp, style.embolden);
    // A character the chosen face lacks is better drawn in a plain face than left out.
    if (cp != 0 && cp != 0x20 && !g.ink && FT_Get_Char_Index(face, cp) == 0)
      g = Rasterise(fallback, cp, style.embolden);
    glyphs[static_cast<size_t>(code)] = std::move(g);
  }
  return glyphs;
}

// Ink extent of all glyphs above and below the baseline.
void InkExtent(const std::array<Glyph, 256>& glyphs, int& top, int& bottom, int& minLeft) {
  top = 1, bottom = 0, minLeft = 0;
  for (const Glyph& g : glyphs)
    if (g.ink) {
      top = std::max(top, g.top);
      bottom = std::min(bottom, g.top - g.rows);
      minLeft = std::min(minLeft, g.left);
    }
}

}  // namespace

std::string BakeFont(const FontStyle& style) {
  FtLibrary ft;
  FtFace face(ft.lib, style.sourcePath);
  FtFace fallback(ft.lib, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

  // Pick the pixel size whose full line (highest accent to lowest descender) has the wanted
  // height: a first pass at a trial size tells how tall this face runs.
  const int trial = 48;
  FT_Set_Pixel_Sizes(face.face, 0, trial);
  FT_Set_Pixel_Sizes(fallback.face, 0, trial);
  std::array<Glyph, 256> glyphs = RasteriseAll(face.face, fallback.face, style);
  int top, bottom, minLeft;
  InkExtent(glyphs, top, bottom, minLeft);
  const int size = std::max(
      8, static_cast<int>(std::lround(trial * double(style.lineHeight - 2) / (top - bottom))));
  FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(size));
  FT_Set_Pixel_Sizes(fallback.face, 0, static_cast<FT_UInt>(size));
  glyphs = RasteriseAll(face.face, fallback.face, style);
  InkExtent(glyphs, top, bottom, minLeft);

  // Every face image is one full line tall with the baseline at the same row, so glyphs drawn
  // from the top of the line line up. Glyphs that reach left of the pen are shifted right by a
  // common margin, because a face image cannot start before the pen.
  const int lineHeight = top - bottom + 2;
  const int baseline = top + 1;
  const int margin = -minLeft;
  const int spaceAdvance = std::max(1, glyphs[32].advance);

  // A font file is a bare sequence of records, one per character code and layer; each record's
  // draw size is its picture's size.
  std::string fmf;
  auto add = [&fmf](int code, const char* layer, const formats::RgbaImage& image, int offsetX,
                    int offsetY, int charWidth) {
    if (image.width <= 0 || image.height <= 0) throw std::runtime_error("empty glyph image");
    formats::AppendFmfRecord(fmf, {code, layer, PngBytes(image, 6), offsetX, offsetY, image.width,
                                   image.height, charWidth});
  };
  for (int code = 32; code < 256; ++code) {
    const Glyph& g = glyphs[static_cast<size_t>(code)];
    const int advance = code == 160 ? spaceAdvance : g.advance;
    const int faceWidth = g.ink ? std::max(1, margin + g.left + g.width) : std::max(1, advance);
    Plane cover(0, 0, faceWidth, lineHeight);
    if (g.ink)
      for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.width; ++x) {
          int i = margin + g.left + x, j = baseline - g.top + y;
          if (i >= 0 && i < faceWidth && j >= 0 && j < lineHeight)
            cover.At(i, j) = g.coverage[static_cast<size_t>(y) * g.width + x] / 255.f;
        }

    formats::RgbaImage faceImg(faceWidth, lineHeight);
    for (int j = 0; j < lineHeight; ++j) {
      float t = float(j) / float(lineHeight - 1);
      const Rgb c = Mix(style.faceTop, style.faceBottom, t);
      for (int i = 0; i < faceWidth; ++i) {
        uint8_t* px = faceImg.At(i, j);
        px[0] = c.r, px[1] = c.g, px[2] = c.b;
        px[3] = ToByte(cover.At(i, j));
      }
    }

    Plane outline = Dilate(cover, style.borderRadius);
    Plane shadow = Blur(outline, style.shadowBlur);
    shadow.x += style.shadowOffset;
    shadow.y += style.shadowOffset;
    int bx, by, sx, sy;
    formats::RgbaImage borderImg = PaintCropped(outline, style.border, style.borderAlpha, bx, by);
    formats::RgbaImage shadowImg = PaintCropped(shadow, style.shadow, style.shadowAlpha, sx, sy);

    add(code, formats::kFmfShadow, shadowImg, sx, sy, advance);
    add(code, formats::kFmfBorder, borderImg, bx, by, advance);
    add(code, formats::kFmfFace, faceImg, 0, 0, advance);
  }
  return fmf;
}

}  // namespace content
