// Shared cairo drawing helpers for generated art: canvases, colours, noise, textures, blur, text.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/ContentWriter.h"

namespace content {

// A colour with straight alpha, components 0..1.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};
// 0xRRGGBB with an alpha.
constexpr Rgba Hex(uint32_t rgb, double a = 1.0) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}
Rgba Mix(const Rgba& x, const Rgba& y, double t);
void SetColor(cairo_t* cr, const Rgba& c);
void SetColor(cairo_t* cr, const Rgba& c, double alphaFactor);
// A colour stop of a gradient, its alpha scaled by alphaFactor.
void AddStop(cairo_pattern_t* p, double offset, const Rgba& c, double alphaFactor = 1.0);

// An ARGB32 cairo image with its drawing context. Owns both.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Straight-alpha RGBA pixels, as the PNG and JPEG writers take them.
  formats::RgbaImage ToImage() const;
  // Blurs the whole canvas in place (three box passes ~ a gaussian of the given radius).
  void Blur(double radius, bool wrapX = false);
  // Multiplies every pixel's alpha (and premultiplied colour) by f.
  void Fade(double f);
  void Clear();

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Blurs an ARGB32 image surface in place.
void BlurSurface(cairo_surface_t* surface, double radius, bool wrapX = false);

// Smooth value noise in [0, 1]; repeats every periodX cells across x when periodX > 0.
double ValueNoise(double x, double y, uint32_t seed, int periodX = 0);
// Several octaves of value noise in [0, 1]. With periodX > 0 the result tiles across x
// every periodX units of the first octave.
double Fbm(double x, double y, int octaves, uint32_t seed, int periodX = 0);

// Paths.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
// A five-pointed (or n-pointed) star centred at (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = 0);

// Gradients (the caller owns the pattern).
cairo_pattern_t* LinearGradient(double x0, double y0, double x1, double y1,
                                const std::vector<std::pair<double, Rgba>>& stops);
cairo_pattern_t* RadialGradient(double cx, double cy, double r0, double r1,
                                const std::vector<std::pair<double, Rgba>>& stops);
// Fills the current path with a pattern and releases it.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve = false);

// Textures as image surfaces (the caller destroys them).
cairo_surface_t* ParchmentTexture(int w, int h, uint32_t seed);
cairo_surface_t* WoodTexture(int w, int h, uint32_t seed);
// A dark, slightly mottled teal used for panels.
cairo_surface_t* NightTexture(int w, int h, uint32_t seed);
// Fills the current path with a texture placed at (x, y).
void FillWithTexture(cairo_t* cr, cairo_surface_t* tex, double x, double y, bool preserve = false);

// A soft radial light spot (additive-friendly: colour fading to transparent).
void GlowSpot(cairo_t* cr, double cx, double cy, double radius, const Rgba& c);
// Draws the current path's stroke blurred beneath as a glow, then clears the path.
void GlowStroke(cairo_t* cr, double lineWidth, double blur, const Rgba& c);
// A soft drop shadow of a rounded rectangle.
void DropShadow(cairo_t* cr, double x, double y, double w, double h, double r, double blur,
                double alpha, double dx = 0, double dy = 4);

// Brass trim: strokes the current path as a bevelled gold band and clears the path.
void BrassStroke(cairo_t* cr, double width);

// Text with fonts loaded from files (cairo-ft; thread-safe, faces cached for the process).
void SetFont(cairo_t* cr, const std::string& fontFile, double size);
double TextWidth(cairo_t* cr, const std::string& utf8);
// Adds the text outline to the current path with the baseline at y.
void TextPath(cairo_t* cr, const std::string& utf8, double x, double y);
// Filled text with an optional dark outline, baseline at y, centred on cx.
void CenteredText(cairo_t* cr, const std::string& utf8, double cx, double y, const Rgba& fill,
                  const Rgba& outline, double outlineWidth);

// Font files used for lettering in the art.
namespace fontfile {
inline constexpr const char* kLobster = "/usr/share/fonts/opentype/lobster/lobster.otf";
inline constexpr const char* kDancing =
    "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf";
inline constexpr const char* kCantarellBold =
    "/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf";
inline constexpr const char* kLibertineBold =
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf";
inline constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace fontfile

}  // namespace content
