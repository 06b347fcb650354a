// The application icon: Kessa with her magnifying glass, or the glass alone where pixels are few.
#include "icons/AppIcon.h"

#include <cmath>
#include <string>

#include "common/Canvas.h"
#include "story/StoryArtParts.h"
#include "story/StoryPaint.h"

namespace content {
namespace {

using namespace story::palette;

// Below this a face turns into a smudge, so the small icons show one bold shape instead.
constexpr int kSmallestPortrait = 48;

// The night-teal tile that every size stands on, so the icon reads on light and dark panels.
void TilePath(cairo_t* cr, double size) {
  double inset = size >= 64 ? size * 0.04 : 0.5;
  RoundedRectPath(cr, inset, inset, size - 2 * inset, size - 2 * inset, size * 0.18);
}

void PaintTile(cairo_t* cr, double size) {
  TilePath(cr, size);
  cairo_pattern_t* sky = RadialGradient(size * 0.62, size * 0.3, 0, size * 0.95,
                                        {{0.0, kTealLight}, {0.45, kTeal}, {1.0, kTealDeep}});
  FillWith(cr, sky);
}

void FrameTile(cairo_t* cr, double size) {
  if (size >= 64) {
    double inset = size * 0.04, band = std::max(2.0, size * 0.035);
    story::BrassFrame(cr, inset + band / 2, inset + band / 2, size - 2 * inset - band,
                      size - 2 * inset - band, size * 0.16, band);
    return;
  }
  // A single crisp line: a bevelled frame would only blur the edge at this size.
  TilePath(cr, size);
  SetColor(cr, kBrassDark);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// The same glass Kessa holds, drawn large and bold: brass rim, pale lens, dark handle.
void PaintMagnifier(cairo_t* cr, double size) {
  const double cx = size * 0.42, cy = size * 0.42, r = size * 0.25;
  const double rim = std::max(2.0, size * 0.11);
  const double ink = std::max(1.0, size * 0.045);
  const double hx0 = cx + (r + rim * 0.3) * M_SQRT1_2, hy0 = cy + (r + rim * 0.3) * M_SQRT1_2;
  const double hx1 = size * 0.86, hy1 = size * 0.86;
  const double handle = std::max(2.5, size * 0.15);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, hx0, hy0);
  cairo_line_to(cr, hx1, hy1);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, handle + 2 * ink);
  cairo_stroke(cr);
  cairo_move_to(cr, hx0, hy0);
  cairo_line_to(cr, hx1, hy1);
  SetColor(cr, Hex(0x8A4A24));
  cairo_set_line_width(cr, handle);
  cairo_stroke(cr);

  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* lens =
      RadialGradient(cx - r * 0.35, cy - r * 0.35, 0, r * 1.3,
                     {{0.0, Hex(0xFFFFFF)}, {0.6, Hex(0xCFEDEA)}, {1.0, Hex(0x8CC4BF)}});
  FillWith(cr, lens);
  if (size >= 24) {
    // A find glinting in the lens, the game's reward sparkle.
    StarPath(cr, cx + r * 0.12, cy + r * 0.12, r * 0.55, r * 0.22, 4);
    SetColor(cr, Hex(0xE9B83C));
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, rim + 2 * ink);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* brass = LinearGradient(cx - r, cy - r, cx + r, cy + r,
                                          {{0.0, kBrassLight}, {0.5, kBrass}, {1.0, kBrassDark}});
  cairo_set_source(cr, brass);
  cairo_set_line_width(cr, rim);
  cairo_stroke(cr);
  cairo_pattern_destroy(brass);
}

// Head and shoulders of the heroine, her raised glass beside her face, framed like a portrait.
void PaintPortrait(cairo_t* cr, double size) {
  // The part of her 260 x 420 picture that holds the hair, face, scarf and the glass.
  constexpr double kCropX = 72, kCropY = 32, kCropSide = 190;
  cairo_save(cr);
  TilePath(cr, size);
  cairo_clip(cr);
  GlowSpot(cr, size * 0.45, size * 0.4, size * 0.45, Mix(kLampGlow, kTealLight, 0.4));
  double scale = size / kCropSide;
  cairo_translate(cr, 0, size * 0.04);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -kCropX, -kCropY);
  story::DrawHeroine(cr);
  cairo_restore(cr);
}

}  // namespace

void GenerateAppIcons(const OutputDirs& out) {
  for (int size : kIconSizes) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    PaintTile(cr, size);
    if (size >= kSmallestPortrait) {
      PaintPortrait(cr, size);
    } else {
      cairo_save(cr);
      TilePath(cr, size);
      cairo_clip(cr);
      PaintMagnifier(cr, size);
      cairo_restore(cr);
    }
    FrameTile(cr, size);
    std::string dir = std::to_string(size) + "x" + std::to_string(size);
    WritePng(DiskPath(out.icons, dir + "\\apps\\" KESSA2_APP_ID ".png"), canvas.ToImage(), 9);
  }
}

}  // namespace content
