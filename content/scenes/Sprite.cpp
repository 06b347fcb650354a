// Pixel helpers for scene art: cairo surfaces to straight RGBA, trimming, compositing, masks.
#include "scenes/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace content::scenes {

// Moves pictures between cairo, which stores colour premultiplied by alpha, and RgbaImage, which
// keeps straight colour, and edits the latter. A CairoCanvas owns its surface and context from
// construction to destruction; drawing goes onto the context and ToRgba copies the result out. The
// free functions work on RgbaImage alone, apart from SurfaceFromRgba, and return new images, while
// BlitOver changes its target in place.
CairoCanvas::CairoCanvas(int width, int height) : width_(width), height_(height) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
}

CairoCanvas::~CairoCanvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

formats::RgbaImage CairoCanvas::ToRgba() {
  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(surface_);
  formats::RgbaImage out(width_, height_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    // Rows are found by stride, since cairo may pad them. A pixel is a native-endian 32-bit word,
    // so the shifts below work on any byte order.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    uint8_t* o = out.At(0, y);
    for (int x = 0; x < width_; ++x, o += 4) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      // Clear pixels hold no colour, and the division below needs a nonzero alpha.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      // Undoes the premultiplying, with a / 2 added to round to nearest. A stored red of 64 at
      // alpha 128 gives (16320 + 64) / 128 = 128.
      o[0] = static_cast<uint8_t>(std::min<uint32_t>(255, (r * 255 + a / 2) / a));
      o[1] = static_cast<uint8_t>(std::min<uint32_t>(255, (g * 255 + a / 2) / a));
      o[2] = static_cast<uint8_t>(std::min<uint32_t>(255, (b * 255 + a / 2) / a));
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return out;
}

// Premultiplies the colours for cairo: red 200 at alpha 128 becomes (25600 + 127) / 255 = 100. The
// caller owns the returned surface and must destroy it.
cairo_surface_t* SurfaceFromRgba(const formats::RgbaImage& img) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    const uint8_t* p = &img.rgba[static_cast<size_t>(y) * img.width * 4];
    for (int x = 0; x < img.width; ++x, p += 4) {
      uint32_t a = p[3];
      uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // Tells cairo that the pixels were changed behind its back.
  cairo_surface_mark_dirty(s);
  return s;
}

void CairoCanvas::DrawImage(const formats::RgbaImage& img, double x, double y, double s, double a) {
  cairo_surface_t* src = SurfaceFromRgba(img);
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, s, s);
  // Set after the translate and scale, so the image's corner lands at x, y and its size follows s.
  cairo_set_source_surface(cr_, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr_, a);
  cairo_restore(cr_);
  cairo_surface_destroy(src);
}

Box VisibleBox(const formats::RgbaImage& img) {
  int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
  for (int y = 0; y < img.height; ++y) {
    const uint8_t* p = &img.rgba[static_cast<size_t>(y) * img.width * 4];
    for (int x = 0; x < img.width; ++x)
      if (p[x * 4 + 3] != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  // No visible pixel was found, so x1 kept its start value; the result is an empty box.
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

formats::RgbaImage Crop(const formats::RgbaImage& img, const Box& b) {
  formats::RgbaImage out(b.w, b.h);
  for (int y = 0; y < b.h; ++y) {
    int sy = b.y + y;
    if (sy < 0 || sy >= img.height) continue;
    for (int x = 0; x < b.w; ++x) {
      int sx = b.x + x;
      if (sx < 0 || sx >= img.width) continue;
      std::memcpy(out.At(x, y), &img.rgba[(static_cast<size_t>(sy) * img.width + sx) * 4], 4);
    }
  }
  return out;
}

// The offsets tell where the cut-out lay in the original, and either pointer may be null. A fully
// clear image gives offsets 0, 0 and a 0 x 0 result.
formats::RgbaImage Trim(const formats::RgbaImage& img, int* offX, int* offY) {
  Box b = VisibleBox(img);
  if (offX) *offX = b.x;
  if (offY) *offY = b.y;
  return Crop(img, b);
}

formats::RgbaImage FlipHorizontal(const formats::RgbaImage& img) {
  formats::RgbaImage out(img.width, img.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      std::memcpy(out.At(img.width - 1 - x, y),
                  &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4], 4);
  return out;
}

void BlitOver(formats::RgbaImage& dst, const formats::RgbaImage& src, int x, int y, double alpha) {
  // Scaled to 256 so that alpha 1.0 leaves the source alpha unchanged after the shift by 8. Alpha
  // is expected in 0 to 1.
  int ia = static_cast<int>(alpha * 256);
  for (int sy = 0; sy < src.height; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst.height) continue;
    for (int sx = 0; sx < src.width; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst.width) continue;
      const uint8_t* s = &src.rgba[(static_cast<size_t>(sy) * src.width + sx) * 4];
      int sa = s[3] * ia >> 8;
      if (sa == 0) continue;
      uint8_t* d = dst.At(dx, dy);
      int da = d[3];
      // Source-over blending on straight colour, so the sum is divided by the new alpha. Source
      // 200 at alpha 128 over an opaque 100 gives alpha 255 and colour (25600 + 12700) / 255 =
      // 150.
      int oa = sa + da * (255 - sa) / 255;
      if (oa == 0) continue;
      for (int c = 0; c < 3; ++c)
        d[c] = static_cast<uint8_t>((s[c] * sa + d[c] * da * (255 - sa) / 255) / oa);
      d[3] = static_cast<uint8_t>(oa);
    }
  }
}

int SolidCount(const formats::RgbaImage& img) {
  int n = 0;
  for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] >= 128;
  return n;
}

formats::RgbaImage HueShift(const formats::RgbaImage& img, double degrees, double saturation) {
  formats::RgbaImage out = img;
  // Rotation about the grey axis in RGB space: cheap and good enough for recolouring.
  double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  double k = 1.0 / 3.0, q = std::sqrt(k);
  double m[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = (i == j ? c : 0) + k * (1 - c);
  m[0][1] -= q * s, m[0][2] += q * s, m[1][0] += q * s;
  m[1][2] -= q * s, m[2][0] -= q * s, m[2][1] += q * s;
  for (size_t i = 0; i < out.rgba.size(); i += 4) {
    if (out.rgba[i + 3] == 0) continue;
    double r = out.rgba[i], g = out.rgba[i + 1], b = out.rgba[i + 2];
    double v[3];
    for (int j = 0; j < 3; ++j) v[j] = m[j][0] * r + m[j][1] * g + m[j][2] * b;
    // The rotation keeps the sum of the channels, so this mean is the pixel's own grey level.
    // Saturation 0 leaves only grey, 1 keeps the rotated colour.
    double grey = (v[0] + v[1] + v[2]) / 3;
    for (int j = 0; j < 3; ++j) {
      double x = grey + (v[j] - grey) * saturation;
      out.rgba[i + j] = static_cast<uint8_t>(std::clamp(x, 0.0, 255.0));
    }
  }
  return out;
}

formats::RgbaImage Tint(const formats::RgbaImage& img, double r, double g, double b) {
  formats::RgbaImage out = img;
  double f[3] = {r, g, b};
  for (size_t i = 0; i < out.rgba.size(); i += 4)
    for (int j = 0; j < 3; ++j)
      out.rgba[i + j] = static_cast<uint8_t>(std::clamp(out.rgba[i + j] * f[j], 0.0, 255.0));
  return out;
}

formats::RgbaImage WithShadow(const formats::RgbaImage& img, int dx, int dy, double strength) {
  // The border leaves at least 4 pixels around the shifted shadow, more than the blur's reach of
  // 2, so nothing is cut off. With dx 3 and dy 5 the pad is 9: the result grows by 18 each way and
  // the object starts at 9, 9.
  int pad = 4 + std::max(std::abs(dx), std::abs(dy));
  formats::RgbaImage out(img.width + 2 * pad, img.height + 2 * pad);
  // Shadow: the object's alpha, shifted and blurred by a small box filter.
  std::vector<int> sh(static_cast<size_t>(out.width) * out.height, 0);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      sh[static_cast<size_t>(y + pad + dy) * out.width + x + pad + dx] =
          img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3];
  std::vector<int> tmp(sh.size(), 0);
  const int r = 2;
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      int s = 0, n = 0;
      for (int k = -r; k <= r; ++k)
        if (x + k >= 0 && x + k < out.width)
          s += sh[static_cast<size_t>(y) * out.width + x + k], ++n;
      // Divides by the samples inside the image, so edges don't darken or fade from a short
      // window. The second pass does the same down the columns.
      tmp[static_cast<size_t>(y) * out.width + x] = s / n;
    }
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      int s = 0, n = 0;
      for (int k = -r; k <= r; ++k)
        if (y + k >= 0 && y + k < out.height)
          s += tmp[static_cast<size_t>(y + k) * out.width + x], ++n;
      uint8_t* o = out.At(x, y);
      o[0] = o[1] = 20;
      o[2] = 10;
      o[3] = static_cast<uint8_t>(s / n * strength);
    }
  // The object goes on last, so it covers its own shadow.
  BlitOver(out, img, pad, pad);
  return out;
}

}  // namespace content::scenes
