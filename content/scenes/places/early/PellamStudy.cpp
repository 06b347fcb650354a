// Paints Pellam Study (scene 7).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

// Paints the study from the wall forward: damask and panelling, the map, the framed plants and
// shelf, the bookcase, then the desk in front. The vignette comes before the lamp and its glow, so
// the darkening does not dull the light. Random numbers shape only the land on the map. No floor
// is painted; the desk front runs down to the bottom edge, and pc.Lie is given the desk top
// instead.
void PaintPellamStudy(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb green{0.14, 0.26, 0.2}, mahogany{0.36, 0.16, 0.1}, gilt{0.72, 0.56, 0.28};

  // Damask walls in deep green, warmed by the lamp.
  FillRect(cr, 0, 0, W, H, green);
  for (double y = 0, row = 0; y < H; y += pc.S(40), ++row)
    for (double x = (static_cast<int>(row) % 2) * pc.S(30); x < W; x += pc.S(60))
      Quad(cr, x, y - pc.S(10), x + pc.S(7), y, x, y + pc.S(10), x - pc.S(7), y, green, 1.3);
  FillRect(cr, 0, pc.Y(0.52), W, H, mahogany, 0.75);
  // Panels are pc.S(100) wide at a step of pc.S(120), leaving pc.S(20) between them. They start at
  // 0.26, just right of the bookcase, which ends at 0.23.
  for (double x = pc.X(0.26); x < W; x += pc.S(120))
    Board(cr, x + pc.S(10), pc.Y(0.56), pc.S(100), pc.Y(0.95) - pc.Y(0.56), mahogany, 0.85);
  Board(cr, 0, pc.Y(0.5), W, pc.S(12), mahogany, 1.1);

  // The explorer's map.
  const double mx = pc.X(0.29), my = pc.Y(0.04), mw = pc.X(0.24), mh = pc.Y(0.34) - my;
  Board(cr, mx - pc.S(8), my - pc.S(8), mw + pc.S(16), mh + pc.S(16), gilt);
  FillRect(cr, mx, my, mw, mh, Rgb{0.86, 0.78, 0.58});
  // A thin blue wash over the paper colour, so the sea still looks like old paper.
  FillRect(cr, mx, my, mw, mh, Rgb{0.45, 0.6, 0.7}, 1.0, 0.35);
  // Runs from 1 to 5, cutting the map into six parts each way and leaving the borders to the
  // frame. mw * i is already a double, so dividing by 6 does not truncate.
  for (int i = 1; i < 6; ++i) {
    StrokeLine(cr, mx + mw * i / 6, my, mx + mw * i / 6, my + mh, 1, Rgb{0.5, 0.45, 0.35}, 1.0,
               0.4);
    StrokeLine(cr, mx, my + mh * i / 6, mx + mw, my + mh * i / 6, 1, Rgb{0.5, 0.45, 0.35}, 1.0,
               0.4);
  }
  // Coasts: clusters of lobes, drawn twice for a darker shoreline.
  for (int i = 0; i < 3; ++i) {
    double ix = mx + mw * (0.2 + 0.3 * i), iy = my + mh * rng.Real(0.35, 0.65);
    // Holds centre x, centre y and radius for six lobes. They are stored because both passes below
    // need the same random values.
    double lobes[6][3];
    for (auto& l : lobes)
      l[0] = ix + mw * rng.Real(-0.1, 0.1), l[1] = iy + mh * rng.Real(-0.15, 0.15),
      l[2] = mw * rng.Real(0.04, 0.08);
    // All the dark, slightly larger lobes go down before any land. The land then hides the dark
    // rims inside the cluster and only the outer coast stays; finishing one lobe at a time would
    // leave rims across the land.
    for (const auto& l : lobes)
      FillEllipse(cr, l[0], l[1], l[2] + pc.S(3), l[2] * 0.8 + pc.S(3), Rgb{0.5, 0.4, 0.25});
    for (const auto& l : lobes)
      FillEllipse(cr, l[0], l[1], l[2], l[2] * 0.8, Rgb{0.84, 0.74, 0.52});
    FillEllipse(cr, ix, iy, mw * 0.03, mw * 0.02, Rgb{0.35, 0.5, 0.3}, 1.0, 0.6);
  }
  // Compass rose.
  const double rx = mx + mw * 0.86, ry = my + mh * 0.78, rr = mh * 0.14;
  // Two slim diamonds, each a fifth as wide as it is long, cross to form the four points.
  Quad(cr, rx, ry - rr, rx + rr * 0.2, ry, rx, ry + rr, rx - rr * 0.2, ry, Rgb{0.3, 0.25, 0.2});
  Quad(cr, rx - rr, ry, rx, ry - rr * 0.2, rx + rr, ry, rx, ry + rr * 0.2, Rgb{0.3, 0.25, 0.2});
  SetRgb(cr, Rgb{0.7, 0.15, 0.1});
  double dash[] = {pc.S(5), pc.S(4)};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, std::max(1.0, pc.S(2)));
  cairo_move_to(cr, mx + mw * 0.15, my + mh * 0.8);
  cairo_curve_to(cr, mx + mw * 0.4, my + mh * 0.3, mx + mw * 0.6, my + mh * 0.9, mx + mw * 0.85,
                 my + mh * 0.25);
  cairo_stroke(cr);
  // The dash pattern stays in the cairo context, so it is switched off here; otherwise later
  // strokes would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);

  // Pressed plants in frames.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      PressedFrame(cr, pc.X(0.6 + c * 0.12), pc.Y(0.03 + r * 0.2), pc.X(0.1), pc.Y(0.17) - pc.Y(0),
                   gilt, r * 3 + c);
  // The lower frames start at 0.23 and are 0.17 high, so they end at 0.4, clear of this shelf.
  Shelf(pc, pc.X(0.58), pc.X(0.95), pc.Y(0.44), mahogany);

  // A bookcase the full height of the wall.
  Bookcase(pc, pc.X(0.0), pc.Y(0.0), pc.X(0.23), pc.Y(1.0) - pc.Y(0.0), mahogany);

  // The great desk, its leather top seen from above.
  const double dx0 = pc.X(0.27), dx1 = pc.X(0.97), dTop = pc.Y(0.58), dEdge = pc.Y(0.74);
  // The back edge is inset by pc.S(30) at both ends, so the top narrows with distance.
  Quad(cr, dx0 + pc.S(30), dTop, dx1 - pc.S(30), dTop, dx1, dEdge, dx0, dEdge, mahogany, 1.1);
  Quad(cr, dx0 + pc.S(50), dTop + pc.S(10), dx1 - pc.S(50), dTop + pc.S(10), dx1 - pc.S(24),
       dEdge - pc.S(10), dx0 + pc.S(24), dEdge - pc.S(10), Rgb{0.2, 0.36, 0.24});
  Board(cr, dx0, dEdge, dx1 - dx0, pc.S(16), mahogany, 1.2);
  FillRect(cr, dx0, dEdge + pc.S(16), dx1 - dx0, H - dEdge, mahogany, 0.9);
  for (int i = 0; i < 3; ++i) {
    // The width inside the margins is split in three, and each drawer is pc.S(14) narrower than
    // its share to leave a gap.
    double bx = dx0 + pc.S(20) + i * (dx1 - dx0 - pc.S(40)) / 3;
    double bw = (dx1 - dx0 - pc.S(40)) / 3 - pc.S(14);
    Board(cr, bx, dEdge + pc.S(32), bw, pc.S(60), mahogany, 1.05);
    FillRect(cr, bx + bw / 2 - pc.S(16), dEdge + pc.S(58), pc.S(32), pc.S(6), gilt);
    // Starts pc.S(12) below the upper drawer and ends pc.S(6) above pc.Y(1.0).
    Board(cr, bx, dEdge + pc.S(104), bw, pc.Y(1.0) - dEdge - pc.S(110), mahogany, 1.0);
  }
  // Stops further in at the right than at the left, on the side where the lamp stands.
  pc.Lie(dx0 + pc.S(30), dx1 - pc.S(110), dEdge, dEdge - dTop);

  // The green lamp at the desk's back corner.
  Vignette(cr, W, H, 0.6);
  Glow(cr, pc.X(0.78), pc.Y(0.6), pc.S(320), Rgb{1.0, 0.75, 0.4}, 0.25);
  GreenLamp(cr, pc.X(0.88), dTop + pc.S(20), pc.S(95), true);
}

}  // namespace content::scenes::places
