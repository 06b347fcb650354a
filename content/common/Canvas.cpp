// Shared cairo drawing helpers for generated art: canvases, colours, noise, textures, blur, text.
#include "common/Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

namespace content {

// Blends all four channels in a straight line: t 0 gives x, 1 gives y. t is not clamped, so values
// outside 0..1 extrapolate past the two colours.
Rgba Mix(const Rgba& x, const Rgba& y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

void SetColor(cairo_t* cr, const Rgba& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}
// alphaFactor multiplies the colour's own alpha instead of replacing it, so a colour with alpha
// 0.5 and a factor of 0.4 paints at 0.2.
void SetColor(cairo_t* cr, const Rgba& c, double alphaFactor) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alphaFactor);
}
void AddStop(cairo_pattern_t* p, double offset, const Rgba& c, double alphaFactor) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a * alphaFactor);
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create a drawing surface");
  cr_ = cairo_create(surface_);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// The CLEAR operator ignores the source and sets pixels to transparent. The save/restore pair
// keeps it from staying active for later drawing.
void Canvas::Clear() {
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

// Copies the surface into an image with straight alpha. The flush must come first, because the
// pixels are then read directly from cairo's memory.
formats::RgbaImage Canvas::ToImage() const {
  cairo_surface_flush(surface_);
  formats::RgbaImage img(width_, height_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    // Rows are found through the byte stride, as cairo may pad them beyond width * 4. A pixel is
    // one native-endian uint32 with alpha in the top byte.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      uint8_t* o = img.At(x, y);
      // Leaves early because the conversion below divides by alpha.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      // Cairo keeps colour premultiplied; the image files want it straight.
      auto un = [a](uint32_t c) {
        // Adding a / 2 rounds to nearest. With a = 128 and a stored 64 this gives (16320 + 64) /
        // 128 = 128; the cap keeps the result within a byte.
        return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
      };
      o[0] = un((p >> 16) & 0xFF);
      o[1] = un((p >> 8) & 0xFF);
      o[2] = un(p & 0xFF);
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return img;
}

void Canvas::Blur(double radius, bool wrapX) {
  cairo_surface_flush(surface_);
  BlurSurface(surface_, radius, wrapX);
}

// DEST_IN multiplies what is already drawn by the source alpha, so f = 0.5 halves the opacity and
// f = 1 changes nothing. The black of the source never shows.
void Canvas::Fade(double f) {
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source_rgba(cr_, 0, 0, 0, f);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

namespace {

// One box pass over n samples of 4 channels, `stride` uint32 apart; outside is transparent
// unless wrap is set.
void BoxLine(uint32_t* p, int n, int stride, int h, bool wrap, std::vector<uint32_t>& tmp) {
  tmp.resize(n);
  // Results are written back over p, yet the sliding window still needs original samples behind
  // and ahead of i, so it reads from this copy.
  for (int i = 0; i < n; ++i) tmp[i] = p[static_cast<size_t>(i) * stride];
  auto at = [&](int i) -> uint32_t {
    // The double modulo brings negative indexes into range: with n = 10, i = -1 becomes 9.
    if (wrap) return tmp[((i % n) + n) % n];
    return (i < 0 || i >= n) ? 0u : tmp[i];
  };
  // One running sum per byte channel. The first loop fills the window around sample 0; after that
  // a step adds one sample and drops one, so the cost does not grow with h.
  uint32_t sum[4] = {0, 0, 0, 0};
  for (int i = -h; i <= h; ++i) {
    uint32_t v = at(i);
    for (int c = 0; c < 4; ++c) sum[c] += (v >> (8 * c)) & 0xFF;
  }
  // The divisor stays the full window size at the ends too, so without wrap, edges fade towards
  // transparent.
  int div = 2 * h + 1;
  for (int i = 0; i < n; ++i) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) out |= ((sum[c] + div / 2) / div) << (8 * c);
    p[static_cast<size_t>(i) * stride] = out;
    uint32_t add = at(i + h + 1), sub = at(i - h);
    // The difference may be negative and wrap around in unsigned arithmetic, but the sum comes out
    // right because the window total itself is never below zero.
    for (int c = 0; c < 4; ++c) sum[c] += ((add >> (8 * c)) & 0xFF) - ((sub >> (8 * c)) & 0xFF);
  }
}

}  // namespace

// Blurs in place with three rounds of box averaging, which come close to a Gaussian. It works on
// premultiplied pixels, so transparent ones add no colour of their own. The surface must be a
// 32-bit image surface.
void BlurSurface(cairo_surface_t* surface, double radius, bool wrapX) {
  if (radius <= 0.5) return;
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface);
  int h = cairo_image_surface_get_height(surface);
  // Converted from bytes to uint32 steps, since the column pass moves from row to row by this
  // amount.
  int stride = cairo_image_surface_get_stride(surface) / 4;
  uint32_t* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  // Half-width of the box. A radius of 10 gives 5, so 11 pixels are averaged and three rounds
  // spread colour up to 15 pixels.
  int box = std::max(1, static_cast<int>(std::lround(radius / 2)));
  std::vector<uint32_t> tmp;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y)
      BoxLine(data + static_cast<size_t>(y) * stride, w, 1, box, wrapX, tmp);
    // Columns never wrap, so wrapX makes a picture tile sideways only.
    for (int x = 0; x < w; ++x) BoxLine(data + x, h, stride, box, false, tmp);
  }
  // Tells cairo that the pixels changed behind its back; direct writes need this before further
  // drawing.
  cairo_surface_mark_dirty(surface);
}

namespace {
// Gives a repeatable pseudo-random value for a grid point. The arithmetic is unsigned so that
// overflow and negative coordinates wrap in a defined way. The low 24 bits are scaled to 0..1,
// both ends included.
double Hash2(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777215.0;
}
// Eases 0..1 with a flat slope at both ends, which hides the grid lines in the noise: 0.25 becomes
// 0.15625, 0.5 stays 0.5.
double Smooth(double t) {
  return t * t * (3 - 2 * t);
}
}  // namespace

// Blends the hashed values of the four surrounding grid points, so the result stays in 0..1. A
// positive periodX makes the pattern repeat after that many grid cells in x; 0 turns this off.
double ValueNoise(double x, double y, uint32_t seed, int periodX) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  // The fractions must be taken before x0 is wrapped below, or they would no longer lie in 0..1.
  double fx = Smooth(x - x0), fy = Smooth(y - y0);
  int x1 = x0 + 1;
  if (periodX > 0) {
    // With a period of 8, cell -1 becomes 7 and its right neighbour 0, so both sides of the seam
    // share the same grid values.
    x0 = ((x0 % periodX) + periodX) % periodX;
    x1 = ((x1 % periodX) + periodX) % periodX;
  }
  double a = Hash2(x0, y0, seed), b = Hash2(x1, y0, seed);
  double c = Hash2(x0, y0 + 1, seed), d = Hash2(x1, y0 + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Sums noise layers, halving the strength and doubling the frequency each time. Needs at least one
// octave, since the sum is divided by the total strength.
double Fbm(double x, double y, int octaves, uint32_t seed, int periodX) {
  double sum = 0, amp = 0.5, norm = 0, f = 1;
  for (int o = 0; o < octaves; ++o) {
    // The period grows with the frequency: x * f covers f times as many cells, so the layers all
    // repeat over the same distance in x.
    int period = periodX > 0 ? periodX * static_cast<int>(f) : 0;
    sum += amp * ValueNoise(x * f, y * f, seed + o * 1013u, period);
    norm += amp;
    amp *= 0.5;
    f *= 2;
  }
  return sum / norm;
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side so the corner arcs cannot overlap: a 170 x 20 box
  // asked for radius 30 gets 10 and round ends.
  r = std::min({r, w / 2, h / 2});
  // Starts a separate subpath, so no line is drawn from an earlier point. Shapes can thus be
  // combined, as HintWindow does to cut its window out with the even-odd rule.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate at half steps; five points give ten corners 36 degrees apart. The
    // quarter turn back puts the first tip at the top when rotation is 0.
    double a = rotation - M_PI / 2 + i * M_PI / points;
    double r = (i % 2 == 0) ? outer : inner;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The caller owns the returned pattern. Handing it to FillWith passes that ownership on; otherwise
// it must be destroyed, as BrassStroke does.
cairo_pattern_t* LinearGradient(double x0, double y0, double x1, double y1,
                                const std::vector<std::pair<double, Rgba>>& stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const auto& [o, c] : stops) cairo_pattern_add_color_stop_rgba(p, o, c.r, c.g, c.b, c.a);
  return p;
}

cairo_pattern_t* RadialGradient(double cx, double cy, double r0, double r1,
                                const std::vector<std::pair<double, Rgba>>& stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  for (const auto& [o, c] : stops) cairo_pattern_add_color_stop_rgba(p, o, c.r, c.g, c.b, c.a);
  return p;
}

// Consumes the pattern, so it must not be used or destroyed afterwards. With preserve the path
// stays for another fill or a stroke.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve) {
  cairo_set_source(cr, pattern);
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

namespace {
// Builds a surface by calling pixel for each position; the caller must destroy it. A plain
// function pointer takes only lambdas without captures, which is why the seed is passed as an
// argument.
cairo_surface_t* PixelTexture(int w, int h, uint32_t (*pixel)(int, int, uint32_t), uint32_t seed) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) row[x] = pixel(x, y, seed);
  }
  cairo_surface_mark_dirty(s);
  return s;
}
// Clamps and rounds the channels, so 0.5 becomes 128. With alpha at 255, premultiplied and
// straight colour are the same and no conversion is needed.
uint32_t Opaque(double r, double g, double b) {
  auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}
}  // namespace

cairo_surface_t* ParchmentTexture(int w, int h, uint32_t seed) {
  return PixelTexture(
      w, h,
      [](int x, int y, uint32_t s) {
        double n = Fbm(x / 90.0, y / 90.0, 5, s);
        double fine = ValueNoise(x / 2.5, y / 2.5, s + 7);
        // The scales differ strongly, 40 pixels across and 1.8 down, which stretches the noise
        // into thin horizontal fibres.
        double fibre = ValueNoise(x / 40.0, y / 1.8, s + 11);
        double t = 0.55 * n + 0.12 * fine + 0.12 * fibre;
        double r = 0.80 + 0.16 * t, g = 0.70 + 0.15 * t, b = 0.50 + 0.12 * t;
        return Opaque(r, g, b);
      },
      seed);
}

cairo_surface_t* WoodTexture(int w, int h, uint32_t seed) {
  return PixelTexture(
      w, h,
      [](int x, int y, uint32_t s) {
        double warp = Fbm(x / 160.0, y / 25.0, 4, s) * 6.0;
        // The sine repeats about every 20 pixels in y (2 pi * 3.2), giving horizontal bands; the
        // warp shifts its phase by up to 18 radians, so they bend.
        double grain = 0.5 + 0.5 * std::sin(y / 3.2 + warp * 3.0);
        double streak = ValueNoise(x / 120.0, y / 1.5, s + 3);
        double t = 0.6 * grain + 0.4 * streak;
        return Opaque(0.30 + 0.16 * t, 0.17 + 0.10 * t, 0.08 + 0.05 * t);
      },
      seed);
}

cairo_surface_t* NightTexture(int w, int h, uint32_t seed) {
  return PixelTexture(
      w, h,
      [](int x, int y, uint32_t s) {
        double n = Fbm(x / 70.0, y / 70.0, 5, s);
        double fine = ValueNoise(x / 2.0, y / 2.0, s + 5);
        // The weights add up to 1, so t stays in 0..1 and red, for example, stays between 0.05 and
        // 0.11.
        double t = 0.8 * n + 0.2 * fine;
        return Opaque(0.05 + 0.06 * t, 0.16 + 0.09 * t, 0.20 + 0.10 * t);
      },
      seed);
}

// Places the texture's top left corner at (x, y) in user space. Unlike FillWith it leaves
// ownership with the caller, who may destroy the texture right after because the context holds its
// own reference.
void FillWithTexture(cairo_t* cr, cairo_surface_t* tex, double x, double y, bool preserve) {
  cairo_set_source_surface(cr, tex, x, y);
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
}

void GlowSpot(cairo_t* cr, double cx, double cy, double radius, const Rgba& c) {
  cairo_pattern_t* p = RadialGradient(cx, cy, 0, radius,
                                      {{0.0, c},
                                       {0.35, {c.r, c.g, c.b, c.a * 0.45}},
                                       {0.7, {c.r, c.g, c.b, c.a * 0.12}},
                                       {1.0, {c.r, c.g, c.b, 0}}});
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Strokes the current path on a scratch canvas, blurs that and paints it back, using up the path.
// The target must be an image surface, as its size is read to make the scratch match.
void GlowStroke(cairo_t* cr, double lineWidth, double blur, const Rgba& c) {
  cairo_surface_t* target = cairo_get_target(cr);
  int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  Canvas tmp(w, h);
  cairo_path_t* path = cairo_copy_path(cr);
  // The copy is in user space: give the scratch canvas the same transformation.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_set_matrix(tmp.Cr(), &m);
  cairo_append_path(tmp.Cr(), path);
  cairo_set_line_width(tmp.Cr(), lineWidth);
  cairo_set_line_cap(tmp.Cr(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(tmp.Cr(), CAIRO_LINE_JOIN_ROUND);
  SetColor(tmp.Cr(), c);
  cairo_stroke(tmp.Cr());
  tmp.Blur(blur);
  cairo_path_destroy(path);
  cairo_new_path(cr);
  cairo_save(cr);
  // The scratch already holds device pixels, so it is painted without the transformation, which
  // would otherwise apply twice. The blur radius is therefore in device pixels too.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, tmp.Surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Draws only the shadow, shifted by (dx, dy), so call it before painting the box itself. The
// scratch canvas is as big as the target, leaving room for the blur to spread.
void DropShadow(cairo_t* cr, double x, double y, double w, double h, double r, double blur,
                double alpha, double dx, double dy) {
  cairo_surface_t* target = cairo_get_target(cr);
  int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
  Canvas tmp(tw, th);
  RoundedRectPath(tmp.Cr(), x + dx, y + dy, w, h, r);
  cairo_set_source_rgba(tmp.Cr(), 0, 0, 0, alpha);
  cairo_fill(tmp.Cr());
  tmp.Blur(blur);
  cairo_set_source_surface(cr, tmp.Surface(), 0, 0);
  cairo_paint(cr);
}

// Strokes the current path three times, from wide to narrow, and clears it with the last stroke.
// The extents are read first because the gold gradient spans the path's height.
void BrassStroke(cairo_t* cr, double width) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  // A dark under-band, a gold band lit from above, then a thin highlight line.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width + 2.5);
  cairo_set_source_rgba(cr, 0.16, 0.10, 0.03, 0.95);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  // The margin of one width keeps the gradient from collapsing on a horizontal line: at y 27 and
  // width 2.5 it runs from 24.5 to 29.5.
  cairo_pattern_t* gold = LinearGradient(0, y1 - width, 0, y2 + width,
                                         {{0.0, Hex(0xF6DE92)},
                                          {0.18, Hex(0xD9AE52)},
                                          {0.5, Hex(0x9C6F26)},
                                          {0.82, Hex(0xD3A44B)},
                                          {1.0, Hex(0x7A5419)}});
  cairo_set_source(cr, gold);
  cairo_stroke_preserve(cr);
  cairo_pattern_destroy(gold);
  // Widths below about 3.6 get the 0.8 minimum, so the highlight stays visible on thin strokes.
  cairo_set_line_width(cr, std::max(0.8, width * 0.22));
  cairo_set_source_rgba(cr, 1.0, 0.95, 0.75, 0.55);
  cairo_stroke(cr);
}

namespace {
std::mutex& FontMutex() {
  static std::mutex m;
  return m;
}
FT_Library SharedLibrary() {
  // Kept for the whole run: cairo may use faces until the process ends.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) throw std::runtime_error("FreeType initialisation failed");
    return l;
  }();
  return lib;
}
}  // namespace

// Selects a font and size for the text helpers below, so call it before them. Faces are cached by
// file path and kept for the whole run.
void SetFont(cairo_t* cr, const std::string& fontFile, double size) {
  static std::map<std::string, cairo_font_face_t*> faces;
  cairo_font_face_t* face = nullptr;
  {
    // The lock covers lookup and loading together, protecting both the map and the shared FreeType
    // library, and stops two threads from loading the same file twice.
    std::lock_guard<std::mutex> lock(FontMutex());
    auto it = faces.find(fontFile);
    if (it == faces.end()) {
      FT_Face ft = nullptr;
      if (FT_New_Face(SharedLibrary(), fontFile.c_str(), 0, &ft) != 0)
        throw std::runtime_error("cannot load font " + fontFile);
      face = cairo_ft_font_face_create_for_ft_face(ft, 0);
      faces[fontFile] = face;
    } else {
      face = it->second;
    }
  }
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  // Without hinting, glyph shapes and advances are not snapped to whole pixels, so measured widths
  // scale evenly with the size.
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}

double TextWidth(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8.c_str(), &ext);
  // The advance rather than the inked width, so side bearings and trailing spaces count.
  return ext.x_advance;
}

void TextPath(cairo_t* cr, const std::string& utf8, double x, double y) {
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, utf8.c_str());
}

// Centres the text on cx with its baseline at y. The fill goes on last and covers the inner half
// of the outline, so with an opaque fill a width of 4 shows about 2 outside the letters.
void CenteredText(cairo_t* cr, const std::string& utf8, double cx, double y, const Rgba& fill,
                  const Rgba& outline, double outlineWidth) {
  TextPath(cr, utf8, cx - TextWidth(cr, utf8) / 2, y);
  if (outlineWidth > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outlineWidth);
    SetColor(cr, outline);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
}

}  // namespace content
