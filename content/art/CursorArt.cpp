// Paints the mouse pointer, its one-pixel-exact click probe and the spot-the-difference twin
// cursor.
#include <cmath>

#include "art/ArtParts.h"
#include "art/ArtStyle.h"

namespace content::art {

namespace {

using namespace palette;

// A classic adventure pointer: a brass arrow whose tip is exactly at (0, 0).
void Pointer(const std::string& dir) {
  Canvas c(40, 40);
  cairo_t* cr = c.Cr();
  auto shape = [&](double dx, double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0 + dx, 0 + dy);
    cairo_line_to(cr, 0 + dx, 27 + dy);
    cairo_line_to(cr, 7 + dx, 21 + dy);
    cairo_line_to(cr, 12.5 + dx, 33 + dy);
    cairo_line_to(cr, 18 + dx, 30.5 + dy);
    cairo_line_to(cr, 12.5 + dx, 19 + dy);
    cairo_line_to(cr, 21 + dx, 18 + dy);
    cairo_close_path(cr);
  };
  shape(2.5, 3);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  c.Blur(3);
  shape(0, 0);
  FillWith(
      cr,
      LinearGradient(0, 0, 18, 30,
                     {{0, Hex(0xFFF5C8)}, {0.35, kGold}, {0.75, Hex(0xA87A2C)}, {1, kGoldDark}}),
      true);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_width(cr, 1.6);
  SetColor(cr, Hex(0x2A1606));
  cairo_stroke(cr);
  cairo_move_to(cr, 2.2, 5);
  cairo_line_to(cr, 2.2, 22);
  cairo_set_line_width(cr, 1.2);
  cairo_set_source_rgba(cr, 1, 1, 0.9, 0.7);
  cairo_stroke(cr);
  // The tip pixel itself must be solid for the eye to match the probe.
  cairo_rectangle(cr, 0, 0, 2, 2);
  SetColor(cr, Hex(0x2A1606));
  cairo_fill(cr);
  SavePng(dir, "media\\MousePointer.png", c);
}

// The click probe: a 3 x 3 solid block at the top-left; the rest is clear so hit tests are
// exact to the pointer's tip.
void Tip(const std::string& dir) {
  Canvas c(8, 8);
  cairo_rectangle(c.Cr(), 0, 0, 3, 3);
  SetColor(c.Cr(), Hex(0x2A1606));
  cairo_fill(c.Cr());
  SavePng(dir, "media\\MousePointerTip.png", c);
}

// The mirrored second cursor: a ring with cross hairs, centred.
void TwinCursor(const std::string& dir) {
  Canvas c(60, 60);
  cairo_t* cr = c.Cr();
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_arc(cr, 30, 30, 17, 0, 2 * M_PI);
    for (int k = 0; k < 4; ++k) {
      double a = k * M_PI / 2;
      cairo_move_to(cr, 30 + 9 * std::cos(a), 30 + 9 * std::sin(a));
      cairo_line_to(cr, 30 + 27 * std::cos(a), 30 + 27 * std::sin(a));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, pass == 0 ? 5 : 2.4);
    if (pass == 0)
      cairo_set_source_rgba(cr, 0.03, 0.08, 0.1, 0.75);
    else
      SetColor(cr, kGlowTeal);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 30, 30, 2.2, 0, 2 * M_PI);
  SetColor(cr, kGoldLight);
  cairo_fill(cr);
  SavePng(dir, "media\\SpotDiffMouse2.png", c);
}

}  // namespace

void PaintCursors(const std::string& gameDir) {
  Pointer(gameDir);
  Tip(gameDir);
  TwinCursor(gameDir);
}

}  // namespace content::art
