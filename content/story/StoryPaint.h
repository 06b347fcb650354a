// The story art's own look over the shared canvas: palette, fonts, text, parchment, brass, ink.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/Canvas.h"
#include "common/ContentWriter.h"
#include "common/Emoji.h"

namespace content::story {

// The story palette: parchment, ink, brass, auburn and the teal of the night scenes.
namespace palette {
constexpr Rgba kParchment = Hex(0xF3E4C4);
constexpr Rgba kParchmentDark = Hex(0xD9BE8C);
constexpr Rgba kParchmentEdge = Hex(0xB48A55);
constexpr Rgba kInk = Hex(0x3B2819);
constexpr Rgba kInkSoft = Hex(0x6B4A30);
constexpr Rgba kBrass = Hex(0xB98A3C);
constexpr Rgba kBrassLight = Hex(0xF0D08A);
constexpr Rgba kBrassDark = Hex(0x6E4D1C);
constexpr Rgba kAuburn = Hex(0xA3472A);
constexpr Rgba kTealNight = Hex(0x0F3338);
constexpr Rgba kTealDeep = Hex(0x0A2227);
constexpr Rgba kTeal = Hex(0x1E5F63);
constexpr Rgba kTealLight = Hex(0x4E9A98);
constexpr Rgba kWine = Hex(0x7A2630);
constexpr Rgba kLampGlow = Hex(0xFFD98A);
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

// Shapes.
// A parchment sheet filling the current path, with a warm vignette and stains.
void FillParchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
// A brass frame stroked along a rounded rectangle.
void BrassFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width);
// A hand-drawn arrow from (x0, y0) to (x1, y1) with a slight bow.
void InkArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bow, Rgba color,
              double width);
// Adds film grain to the pixels of a surface (deterministic), stronger where alpha is high.
void AddGrain(cairo_surface_t* surface, double strength, uint32_t seed);

}  // namespace content::story
