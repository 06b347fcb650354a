// Paints the studio logo with its flash overlay, and the publisher logo shown at start-up.
#include <algorithm>
#include <cmath>

#include "art/ArtParts.h"
#include "art/ArtStyle.h"
#include "common/Emoji.h"
#include "common/Random.h"

namespace content::art {

namespace {

using namespace palette;

// A storm lantern standing on its base at (cx, baseY), `h` tall, lit.
void Lantern(cairo_t* cr, double cx, double baseY, double h) {
  // Widths scale with w and heights with h, so the lantern keeps its proportions at any size. For
  // h 120 and baseY 205, w is 66 and top is 85.
  double w = h * 0.55;
  double top = baseY - h;
  GlowSpot(cr, cx, baseY - h * 0.45, h * 0.9, {1.0, 0.75, 0.3, 0.55});
  // Handle.
  cairo_arc(cr, cx, top + h * 0.12, w * 0.32, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, h * 0.035);
  SetColor(cr, kGold);
  cairo_stroke(cr);
  // Cap.
  cairo_move_to(cr, cx - w * 0.18, top + h * 0.1);
  cairo_line_to(cr, cx + w * 0.18, top + h * 0.1);
  cairo_line_to(cr, cx + w * 0.48, top + h * 0.24);
  cairo_line_to(cr, cx - w * 0.48, top + h * 0.24);
  cairo_close_path(cr);
  FillWith(cr,
           LinearGradient(0, top + h * 0.1, 0, top + h * 0.24, {{0, kGoldLight}, {1, kGoldDark}}));
  // Glass with the flame.
  RoundedRectPath(cr, cx - w * 0.4, top + h * 0.24, w * 0.8, h * 0.58, w * 0.16);
  // The outermost stop is slightly transparent, so the glow painted first shines through the edge
  // of the glass.
  FillWith(cr,
           RadialGradient(cx, top + h * 0.55, 2, w * 0.6,
                          {{0, Hex(0xFFF6D8)}, {0.35, Hex(0xFFD070)}, {1, Hex(0xB8621E, 0.85)}}));
  cairo_move_to(cr, cx, top + h * 0.36);
  cairo_curve_to(cr, cx + w * 0.16, top + h * 0.5, cx + w * 0.1, top + h * 0.64, cx,
                 top + h * 0.66);
  cairo_curve_to(cr, cx - w * 0.1, top + h * 0.64, cx - w * 0.16, top + h * 0.5, cx,
                 top + h * 0.36);
  SetColor(cr, Hex(0xFFFFFF, 0.9));
  cairo_fill(cr);
  // Frame bars.
  for (double fx : {-0.4, 0.0, 0.4}) {
    // The bars are sub-paths of one path, drawn by a single stroke. They end at 0.82 h, where the
    // glass stops and the base starts.
    cairo_move_to(cr, cx + w * fx, top + h * 0.24);
    cairo_line_to(cr, cx + w * fx, top + h * 0.82);
  }
  cairo_set_line_width(cr, h * 0.03);
  SetColor(cr, kGoldDark, 0.9);
  cairo_stroke(cr);
  // Base.
  RoundedRectPath(cr, cx - w * 0.5, top + h * 0.82, w, h * 0.18, h * 0.04);
  FillWith(cr, LinearGradient(0, top + h * 0.82, 0, baseY,
                              {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
}

// Text filled with a gold gradient, outlined dark, with an optional outer glow.
void GoldText(cairo_t* cr, const std::string& text, double x, double baseline, double size,
              const char* font, double glow) {
  SetFont(cr, font, size);
  TextPath(cr, text, x, baseline);
  // The copy lets the outline and fill reuse the text shape after the glow. It is owned here and
  // has to be destroyed at the end.
  cairo_path_t* path = cairo_copy_path(cr);
  if (glow > 0) GlowStroke(cr, size * 0.12, size * 0.2, Hex(0xFFC860, glow));
  cairo_append_path(cr, path);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, std::max(2.0, size * 0.06));
  SetColor(cr, Hex(0x1A0E04));
  // The fill comes second on the same path and covers the inner half of this stroke. At size 92
  // the stroke is 5.52 px wide, so about 2.8 px of dark edge stays visible.
  cairo_stroke_preserve(cr);
  FillWith(cr, LinearGradient(
                   0, baseline - size * 0.8, 0, baseline + size * 0.1,
                   {{0, Hex(0xFFF4C8)}, {0.45, kGold}, {0.55, Hex(0xB8862E)}, {1, kGoldLight}}));
  cairo_path_destroy(path);
}

// Measures the text once at the wanted size and shrinks in proportion if it is too wide; it never
// enlarges. Text 400 px wide at size 92 with a limit of 300 gives 69. The context is left with the
// font at the unreduced size, so the caller must set the returned size itself, as GoldText does.
double FitFontSize(cairo_t* cr, const std::string& text, const char* font, double size,
                   double maxWidth) {
  SetFont(cr, font, size);
  double w = TextWidth(cr, text);
  return w > maxWidth ? size * maxWidth / w : size;
}

void PaintStudioLogo(Canvas& c) {
  cairo_t* cr = c.Cr();
  StudioEmblem(cr, 150, 150, 250);
  double size = FitFontSize(cr, "Wyndlemar", fontfile::kLobster, 92, 300);
  GoldText(cr, "Wyndlemar", 288, 160, size, fontfile::kLobster, 0.45);
  SetFont(cr, fontfile::kCantarellBold, 24);
  const std::string sub = "S T U D I O";
  // The width is needed for the two short rules: each starts 10 px beyond the text and is 30 px
  // long. The centre, 438, is the middle of the 300 px column that the name is fitted to.
  double w = TextWidth(cr, sub);
  CenteredText(cr, sub, 288 + 150, 205, kGlowTeal, Hex(0x02080C), 3);
  cairo_move_to(cr, 288 + 150 - w / 2 - 40, 197);
  cairo_line_to(cr, 288 + 150 - w / 2 - 10, 197);
  cairo_move_to(cr, 288 + 150 + w / 2 + 10, 197);
  cairo_line_to(cr, 288 + 150 + w / 2 + 40, 197);
  BrassStroke(cr, 2);
}

void StudioLogo(const std::string& dir) {
  Canvas logo(600, 300);
  PaintStudioLogo(logo);
  SavePng(dir, "media\\WyndlemarLogo.png", logo);
  // The flash: a bright bluish bloom of the logo and a bolt striking the lantern.
  Canvas flash(600, 300);
  cairo_t* cr = flash.Cr();
  {
    Canvas bloom(600, 300);
    SetColor(bloom.Cr(), {0.85, 0.92, 1.0, 1});
    // The logo serves only as a stencil here: its alpha lets the bluish colour through, so the
    // bloom is a plain silhouette without the logo's own colours.
    cairo_mask_surface(bloom.Cr(), logo.Surface(), 0, 0);
    bloom.Blur(16);
    cairo_set_source_surface(cr, bloom.Surface(), 0, 0);
    cairo_paint(cr);
    // The second paint strengthens the blurred bloom: an alpha of 0.5 becomes 0.75.
    cairo_paint(cr);
  }
  GlowSpot(cr, 150, 150, 140, {0.8, 0.9, 1.0, 0.7});
  ArtRandom rng(5);
  cairo_move_to(cr, 300, 0);
  double x = 300, y = 0;
  while (y < 105) {
    // The range leans left, by 10 px a step on average, which carries the bolt from x 300 toward
    // the emblem at x 150. With y growing 10 to 18 px, the loop ends after 6 to 11 steps.
    x += rng.Real(-28, 8);
    y += rng.Real(10, 18);
    cairo_line_to(cr, x, y);
  }
  cairo_path_t* bolt = cairo_copy_path(cr);
  GlowStroke(cr, 16, 14, {0.6, 0.75, 1.0, 0.9});
  cairo_append_path(cr, bolt);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_stroke(cr);
  cairo_path_destroy(bolt);
  SavePng(dir, "media\\WyndlemarLogoFlash.png", flash);
}

void PublisherLogo(const std::string& dir) {
  Canvas c(500, 250);
  cairo_t* cr = c.Cr();
  // A falling star streaking past a lantern.
  cairo_move_to(cr, 40, 30);
  cairo_curve_to(cr, 70, 60, 95, 80, 118, 96);
  cairo_path_t* trail = cairo_copy_path(cr);
  GlowStroke(cr, 10, 12, Hex(0x9AF2EA, 0.8));
  cairo_append_path(cr, trail);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Hex(0xE8FFFC));
  cairo_stroke(cr);
  cairo_path_destroy(trail);
  StarPath(cr, 122, 99, 9, 4, 5, 0.3);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  // Painted after the star, so the lantern's handle and glow overlap it.
  Lantern(cr, 105, 205, 120);
  double size = FitFontSize(cr, "Lanternfall", fontfile::kDancing, 84, 300);
  GoldText(cr, "Lanternfall", 180, 140, size, fontfile::kDancing, 0.35);
  SetFont(cr, fontfile::kCantarellBold, 26);
  CenteredText(cr, "G A M E S", 330, 190, kGlowTeal, Hex(0x02080C), 3);
  SavePng(dir, "Logos\\Lanternfall.png", c);
}

}  // namespace

// Paints from back to front: disc, stars, lantern, owl, then the rings, which cover the disc's
// rim. Nearly all measures follow from the size, so the logo (250) and the credits panel (210) can
// share it.
void StudioEmblem(cairo_t* cr, double cx, double cy, double size) {
  double r = size / 2;
  cairo_arc(cr, cx, cy, r - 3, 0, 2 * M_PI);
  FillWith(cr, RadialGradient(cx, cy + r * 0.1, r * 0.05, r,
                              {{0, Hex(0x3D6E72)}, {0.6, Hex(0x123843)}, {1, Hex(0x061A20)}}));
  // Stars in the ring's night.
  ArtRandom rng(404);
  for (int i = 0; i < 14; ++i) {
    double a = rng.Real(0, 2 * M_PI), d = rng.Real(r * 0.55, r * 0.85);
    double sx = cx + d * std::cos(a), sy = cy + d * std::sin(a);
    // Leaves the lower part, where the lantern's body stands, free of stars, so fewer than 14 may
    // appear. With cy 150 and r 125, anything below y 187.5 is dropped.
    if (sy > cy + r * 0.3) continue;
    StarPath(cr, sx, sy, r * 0.035, r * 0.014, 4);
    SetColor(cr, Hex(0xE8F4FF, rng.Real(0.5, 0.9)));
    cairo_fill(cr);
  }
  Lantern(cr, cx, cy + r * 0.62, r * 0.95);
  // The offset of 0.33 r is half the emoji's size, which centres it on cx.
  DrawEmoji(cr, U'\U0001F989', cx - r * 0.33, cy - r * 0.78, r * 0.66);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  // The minimum of 4 px takes effect for emblems smaller than about 114 px; at 250 the ring is
  // 8.75 px wide.
  BrassStroke(cr, std::max(4.0, size * 0.035));
  cairo_arc(cr, cx, cy, r - 4 - size * 0.05, 0, 2 * M_PI);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, kGold, 0.6);
  cairo_stroke(cr);
}

void PaintLogos(const std::string& gameDir) {
  StudioLogo(gameDir);
  PublisherLogo(gameDir);
}

}  // namespace content::art
