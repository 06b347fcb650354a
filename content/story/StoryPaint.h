// Small cairo and FreeType helpers of the story art: canvases, fonts from files, emoji, text
// layout.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/ContentWriter.h"

namespace content::story {

// A cairo ARGB32 surface with its drawing context.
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
  // Straight (not premultiplied) RGBA, as the PNG and JPEG writers expect.
  RgbaImage ToRgba() const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

struct Rgb {
  double r, g, b;
};
constexpr Rgb Hex(uint32_t v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// The story palette: parchment, ink, brass, auburn and the teal of the night scenes.
namespace palette {
constexpr Rgb kParchment = Hex(0xF3E4C4);
constexpr Rgb kParchmentDark = Hex(0xD9BE8C);
constexpr Rgb kParchmentEdge = Hex(0xB48A55);
constexpr Rgb kInk = Hex(0x3B2819);
constexpr Rgb kInkSoft = Hex(0x6B4A30);
constexpr Rgb kBrass = Hex(0xB98A3C);
constexpr Rgb kBrassLight = Hex(0xF0D08A);
constexpr Rgb kBrassDark = Hex(0x6E4D1C);
constexpr Rgb kAuburn = Hex(0xA3472A);
constexpr Rgb kTealNight = Hex(0x0F3338);
constexpr Rgb kTealDeep = Hex(0x0A2227);
constexpr Rgb kTeal = Hex(0x1E5F63);
constexpr Rgb kTealLight = Hex(0x4E9A98);
constexpr Rgb kWine = Hex(0x7A2630);
constexpr Rgb kLampGlow = Hex(0xFFD98A);
}  // namespace palette

enum class Font {
  Hand,  // handwriting
  HandBold,
  Print,  // book print
  PrintItalic,
  PrintBold,
  Sans,  // clear labels
  SansBold,
  Title,  // decorative titles
  Comic,  // small friendly notes
  ComicBold,
};

void SetFont(cairo_t* cr, Font font, double size);
double TextWidth(cairo_t* cr, const std::string& utf8);
enum class Align { Left, Center, Right };
// Draws one line with its baseline at y, in the current source colour.
void DrawText(cairo_t* cr, const std::string& utf8, double x, double y, Align align = Align::Left);
// Splits text into lines no wider than maxWidth in the current font ("\n" forces a break).
std::vector<std::string> WrapText(cairo_t* cr, const std::string& utf8, double maxWidth);
// Draws wrapped lines from baseline y on, returns the baseline after the last line.
double DrawParagraph(cairo_t* cr, const std::string& utf8, double x, double y, double maxWidth,
                     double lineHeight, Align align = Align::Left);
// Largest font size (at most maxSize) whose wrapped text fits in maxLines lines of maxWidth.
double FitFontSize(cairo_t* cr, Font font, const std::string& utf8, double maxWidth, int maxLines,
                   double maxSize, double minSize);

// Draws the colour emoji of one code point centred on (cx, cy), size pixels across.
void DrawEmoji(cairo_t* cr, char32_t codePoint, double cx, double cy, double size,
               double rotationDeg = 0.0, double alpha = 1.0);

// Shapes.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A parchment sheet filling the current path, with a warm vignette and stains.
void FillParchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
// A brass frame stroked along a rounded rectangle.
void BrassFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width);
// A hand-drawn arrow from (x0, y0) to (x1, y1) with a slight bow.
void InkArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bow, Rgb color,
              double width);
// Adds film grain to the pixels of a surface (deterministic), stronger where alpha is high.
void AddGrain(cairo_surface_t* surface, double strength, uint32_t seed);

// A small deterministic random source for textures.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() % 100000) / 100000.0; }

 private:
  uint32_t state_;
};

}  // namespace content::story
