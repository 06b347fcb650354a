// Paints Seed Vault (scene 32).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

// Paints a frosted concrete room from back to front, so later shapes cover earlier ones: wall and
// floor, lights, round door, two cabinets, table, hazard stripes and a closing vignette. One rng
// runs through the frost, drawers and packets in turn, so adding or moving a draw changes what is
// painted after it. Stand and Lie tell pc where objects can be placed, using the same coordinates
// as the painted surfaces, so a shape and its call must move together.
void PaintSeedVault(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb concrete{0.6, 0.63, 0.67}, steel{0.7, 0.74, 0.78}, cabinet{0.42, 0.5, 0.56};
  const double floorLine = pc.Y(0.76);
  // Poured concrete, the board marks still in it; the floor sealed and frosted.
  FillRect(cr, 0, 0, W, floorLine, concrete);
  for (double y = pc.S(30); y < floorLine; y += pc.S(60))
    FillRect(cr, 0, y, W, pc.S(2), concrete, 0.85);
  VerticalGradient(cr, 0, floorLine, W, H - floorLine, Rgb{0.5, 0.54, 0.58}, Rgb{0.75, 0.8, 0.85});
  Frost(cr, 0, floorLine, W, H - floorLine, 120, rng);
  // Tube lights in cages along the ceiling.
  for (double fx : {0.25, 0.75}) {
    Glow(cr, pc.X(fx), pc.Y(0.0), pc.S(260), Rgb{0.8, 0.92, 1.0}, 0.6);
    FillRect(cr, pc.X(fx) - pc.S(110), pc.Y(0.0), pc.S(220), pc.S(14), Rgb{0.96, 1.0, 1.0});
    FillRect(cr, pc.X(fx) - pc.S(118), pc.Y(0.0) - pc.S(6), pc.S(236), pc.S(6),
             Rgb{0.35, 0.38, 0.42});
  }
  // The vault door, round and bolted, in the back wall.
  {
    // Subtracting Y(0.0) turns a position into a length. The smaller of the two lengths keeps the
    // door round and within both limits on any canvas shape.
    double cx = pc.X(0.5), cy = pc.Y(0.3), r = std::min(pc.X(0.2), pc.Y(0.22) - pc.Y(0.0));
    FillEllipse(cr, cx, cy, r * 1.12, r * 1.12, concrete, 0.7);
    // The small inner circle sits up and left of the door's centre, which puts the highlight
    // there. It lies wholly inside the outer circle, so the gradient covers the full disc.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.9, 0.92, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.54, 0.58);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one made here.
    cairo_pattern_destroy(g);
    for (int i = 0; i < 16; ++i) {
      double a = i * M_PI / 8;
      FillEllipse(cr, cx + r * 0.88 * std::cos(a), cy + r * 0.88 * std::sin(a), r * 0.045,
                  r * 0.045, steel, 0.6);
    }
    SetRgb(cr, Rgb{0.3, 0.32, 0.36});
    cairo_set_line_width(cr, std::max(2.0, r * 0.06));
    cairo_arc(cr, cx, cy, r * 0.35, 0, 2 * M_PI);
    // Three lines through the centre give six spoke ends, 60 degrees apart. They reach 0.45r, past
    // the ring at 0.35r, and share its stroke; each move_to keeps a line from joining the previous
    // shape.
    for (int i = 0; i < 3; ++i) {
      double a = i * M_PI / 3 + 0.3;
      cairo_move_to(cr, cx + r * 0.45 * std::cos(a), cy + r * 0.45 * std::sin(a));
      cairo_line_to(cr, cx - r * 0.45 * std::cos(a), cy - r * 0.45 * std::sin(a));
    }
    cairo_stroke(cr);
    FillEllipse(cr, cx, cy, r * 0.1, r * 0.1, Rgb{0.3, 0.32, 0.36});
    Frost(cr, cx - r * 0.8, cy + r * 0.5, 1.6 * r, r * 0.45, 40, rng);
  }
  // Cabinets of seed drawers on both walls, two open shelves in each.
  const Rgb packets[] = {
      {0.9, 0.75, 0.3}, {0.85, 0.45, 0.3}, {0.55, 0.75, 0.4}, {0.9, 0.9, 0.85}, {0.6, 0.5, 0.8}};
  auto cabinetAt = [&](double x0, double x1) {
    double top = pc.Y(0.04), bottom = floorLine + pc.S(16);
    Board(cr, x0 - pc.S(8), top - pc.S(8), x1 - x0 + pc.S(16), bottom - top + pc.S(8), cabinet);
    pc.Stand(x0, x1, top - pc.S(7));
    std::vector<double> shelves = {pc.Y(0.3), pc.Y(0.56)};
    double y = top;
    // y is the top of the next drawer bank. Each pass fills from y down to the opening, paints the
    // opening and its shelf, then moves y below the shelf board.
    for (double sy : shelves) {
      double open = sy - pc.S(120);
      // Rows are about S(60) high, rounded down: a bank of S(200) gets 3. The floor of 1 keeps a
      // bank shorter than S(60) from having no rows.
      DrawerWall(cr, x0, y, x1 - x0, open - y, 3,
                 std::max(1, static_cast<int>((open - y) / pc.S(60))), cabinet,
                 packets[rng.Int(0, 4)], rng);
      FillRect(cr, x0, open, x1 - x0, sy - open, cabinet, 0.35);
      // Seed packets stacked on end in the open shelf, with room beside them.
      for (double px = x0 + pc.S(10); px < x0 + (x1 - x0) * 0.35; px += pc.S(16))
        FillRect(cr, px, sy - pc.S(60), pc.S(13), pc.S(60), packets[rng.Int(0, 4)]);
      Board(cr, x0, sy, x1 - x0, pc.S(12), Shade(cabinet, 1.3));
      // Standing room begins at the 35% mark, where the loop stops starting new packets.
      pc.Stand(x0 + (x1 - x0) * 0.35, x1 - 4, sy + 1);
      y = sy + pc.S(12);
    }
    DrawerWall(cr, x0, y, x1 - x0, bottom - y, 3, 3, cabinet, packets[rng.Int(0, 4)], rng);
  };
  cabinetAt(pc.X(0.03), pc.X(0.29));
  cabinetAt(pc.X(0.71), pc.X(0.97));
  // A steel table in the aisle, trays of seed on it.
  {
    double x = pc.X(0.32), w = pc.X(0.36), y = pc.Y(0.66);
    // The legs end S(60) below the floor line, which brings the table forward from the back wall.
    // The top is painted after them and covers their upper ends.
    FillRect(cr, x + pc.S(10), y, pc.S(12), floorLine + pc.S(60) - y, steel, 0.7);
    FillRect(cr, x + w - pc.S(22), y, pc.S(12), floorLine + pc.S(60) - y, steel, 0.7);
    Board(cr, x, y, w, pc.S(14), steel);
    FillRect(cr, x + pc.S(6), y + pc.S(60), w - pc.S(12), pc.S(8), steel, 0.8);
    pc.Stand(x + 4, x + w - 4, y + 1);
  }
  Frost(cr, 0, floorLine - pc.S(60), W, pc.S(60), 60, rng);
  Glow(cr, 0, floorLine, pc.S(300), Rgb{0.9, 0.96, 1.0}, 0.3);
  Glow(cr, W, floorLine, pc.S(300), Rgb{0.9, 0.96, 1.0}, 0.3);
  // Hazard stripes where the door swings.
  cairo_save(cr);
  cairo_rectangle(cr, pc.X(0.3), floorLine + pc.S(6), pc.X(0.4), pc.S(16));
  cairo_clip(cr);
  FillRect(cr, 0, 0, W, H, Rgb{0.95, 0.78, 0.15});
  // Each stripe is S(14) wide and leans S(16) to the right, at a pitch of S(28), so black and
  // yellow are equal. Starting S(20) early and running past the strip's end at X(0.7) leaves no
  // bare corner; the clip trims the excess.
  for (double x = pc.X(0.3) - pc.S(20); x < pc.X(0.72); x += pc.S(28)) {
    cairo_move_to(cr, x, floorLine + pc.S(22));
    cairo_line_to(cr, x + pc.S(14), floorLine + pc.S(22));
    cairo_line_to(cr, x + pc.S(30), floorLine + pc.S(6));
    cairo_line_to(cr, x + pc.S(16), floorLine + pc.S(6));
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
  cairo_fill(cr);
  // Dropping the clip here matters: the vignette below would otherwise darken only the striped
  // strip.
  cairo_restore(cr);
  pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.8));
  Vignette(cr, W, H, 0.3);
}

}  // namespace content::scenes::places
