// Paints Fire Lookout (scene 22).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// The cabin on top of a fire tower: windows all round over a sea of forest far below, the round
// fire-finder table in the middle, a narrow bunk and the sunlit floor.
void PaintFireLookout(PlaceCanvas& pc) {
  // Painted back to front: each layer covers what lies under it, so the view, windows, wall, floor
  // and furniture must keep this order.
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb pine{0.78, 0.6, 0.38}, frame{0.9, 0.88, 0.82};
  // The windows span wTop to sill, and the horizon sits high between them so that most of the
  // glass looks down on forest.
  const double wTop = pc.Y(0.03), sill = pc.Y(0.5), horizon = pc.Y(0.16);
  // The view: sky, far ridges and the forest sea.
  VerticalGradient(cr, 0, 0, W, horizon, Rgb{0.36, 0.6, 0.92}, Rgb{0.82, 0.9, 0.98});
  Clouds(cr, 0, pc.Y(0.02), W, pc.Y(0.06), 5, rng, 0.7);
  // The base is 2 units under the horizon, so the forest fill painted next overlaps it and no
  // strip of sky shows at the seam.
  Hills(cr, 0, horizon + 2, W, pc.S(36), Rgb{0.55, 0.65, 0.78}, rng);
  // A base coat under the trees: they are spaced at random, and without it the gaps between them
  // would show no forest colour.
  FillRect(cr, 0, horizon, W, sill - horizon, Rgb{0.5, 0.62, 0.6});
  const Rgb farTrees{0.52, 0.64, 0.64}, nearTrees{0.2, 0.44, 0.22};
  for (int row = 0; row < 11; ++row) {
    // t runs from 0 at the far row to 1 at the near one. Tree size goes from 5 units at t = 0
    // through 15 at t = 0.5 to 40 at t = 1. The last row stands at 1.08 of the band, below the
    // sill, where the wall painted later hides its feet.
    double t = row / 10.0;
    double y = horizon + (sill - horizon) * (0.08 + t);
    double size = pc.S(5 + 30 * t * t + 5 * t);
    Rgb c = Mix(farTrees, nearTrees, t);
    // Starts one tree left of the picture and ends one past the right, so the edges are not bare.
    for (double x = -size; x < W + size; x += size * rng.Real(0.7, 1.2)) {
      double k = rng.Real(0.85, 1.12);
      if (rng.Chance(0.55))
        Poly(cr, {{x - size * 0.45, y}, {x, y - size * 1.7}, {x + size * 0.45, y}}, c, k);
      else
        FillEllipse(cr, x, y - size * 0.6, size * 0.6, size * 0.7, c, k * 1.05);
    }
    // Painted between rows 3 and 4, so the nearer trees can overlap the lake.
    if (row == 3)  // a lake in the middle distance
      FillEllipse(cr, pc.X(0.3), y, pc.X(0.08), size * 0.8, Rgb{0.7, 0.84, 0.95});
  }
  // A thin smoke far off: the thing a lookout watches for.
  for (int i = 0; i < 6; ++i)
    FillEllipse(cr, pc.X(0.8) + pc.S(6 * i), horizon + pc.S(20) - pc.S(14 * i), pc.S(8 + 3 * i),
                pc.S(6 + 2 * i), Rgb{0.85, 0.85, 0.85}, 1.0, 0.5);
  // Roof edge and window frames all round.
  FillRect(cr, 0, 0, W, wTop, Rgb{0.4, 0.28, 0.16});
  Board(cr, 0, wTop - pc.S(6), W, pc.S(14), frame);
  const int panes = 8;
  // Eight panes need nine uprights, hence the <=. Each is centred on its pane boundary, so the
  // first and last lie half outside the picture. Uprights 2 and 6 are the cabin's corners, 30
  // units wide instead of 12.
  for (int i = 0; i <= panes; ++i) {
    double x = W * i / panes;
    bool corner = i == 2 || i == 6;
    double bw = pc.S(corner ? 30 : 12);
    Board(cr, x - bw / 2, wTop, bw, sill - wTop, corner ? Shade(pine, 0.8) : frame);
  }
  Board(cr, 0, pc.Y(0.14), W, pc.S(8), frame);
  // Glass sheen.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
  // A slanted band per pane, from 0.2 to 0.35 of the pane's width at the sill and from 0.55 to 0.7
  // at the top, so it stays 0.15 wide.
  for (int i = 0; i < panes; ++i) {
    double x = W * i / panes;
    cairo_move_to(cr, x + W / panes * 0.2, sill);
    cairo_line_to(cr, x + W / panes * 0.55, wTop);
    cairo_line_to(cr, x + W / panes * 0.7, wTop);
    cairo_line_to(cr, x + W / panes * 0.35, sill);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Sill and the wall below it.
  const double floorY = pc.Y(0.63);
  // Covers the trees of the nearest rows that hang below the sill.
  FillRect(cr, 0, sill, W, floorY - sill, pine, 0.8);
  for (double y = sill; y < floorY; y += pc.S(18)) FillRect(cr, 0, y, W, 1.5, pine, 0.55);
  Board(cr, 0, sill - pc.S(4), W, pc.S(16), frame);
  // One standing place per pane. The 20 unit inset clears the uprights, which reach at most 15
  // units into a pane.
  for (int i = 0; i < panes; ++i)
    pc.Stand(W * i / panes + pc.S(20), W * (i + 1) / panes - pc.S(20), sill - pc.S(3));
  // The floor, bright with sun.
  PerspectiveFloor(cr, 0, floorY, W, H - floorY, Rgb{0.86, 0.7, 0.48}, W * 0.5, pc.S(60), false);
  // Light patches that lean right and widen towards us: the first goes from 0.30-0.40 at the top
  // to 0.34-0.46 at the bottom edge.
  for (int i = 0; i < 3; ++i)
    Poly(cr,
         {{pc.X(0.3 + 0.2 * i), floorY + pc.S(20)},
          {pc.X(0.4 + 0.2 * i), floorY + pc.S(20)},
          {pc.X(0.46 + 0.2 * i), H},
          {pc.X(0.34 + 0.2 * i), H}},
         Rgb{1.0, 0.97, 0.85}, 1.0, 0.18);

  // The narrow bunk on the left.
  const double bunkY = pc.Y(0.8);
  FillRect(cr, pc.X(0.02), bunkY, pc.X(0.27), pc.S(40), Rgb{0.45, 0.3, 0.16});
  FillRect(cr, pc.X(0.02), bunkY - pc.S(60), pc.S(14), pc.S(110), Rgb{0.4, 0.26, 0.14});
  FillRect(cr, pc.X(0.29) - pc.S(14), bunkY - pc.S(30), pc.S(14), pc.S(80), Rgb{0.4, 0.26, 0.14});
  // The blanket fits between the two 14 unit bed posts, hence the 14 added on the left and the 28
  // taken off the width.
  Board(cr, pc.X(0.02) + pc.S(14), bunkY - pc.S(22), pc.X(0.27) - pc.S(28), pc.S(24),
        Rgb{0.7, 0.2, 0.18});
  for (int i = 0; i < 3; ++i)
    FillRect(cr, pc.X(0.08 + 0.07 * i), bunkY - pc.S(22), pc.S(8), pc.S(24), Rgb{0.2, 0.2, 0.22});
  Poly(cr,
       {{pc.X(0.02) + pc.S(16), bunkY - pc.S(22)},
        {pc.X(0.02) + pc.S(20), bunkY - pc.S(40)},
        {pc.X(0.02) + pc.S(78), bunkY - pc.S(42)},
        {pc.X(0.02) + pc.S(84), bunkY - pc.S(22)}},
       Rgb{0.95, 0.95, 0.9});
  pc.Stand(pc.X(0.09), pc.X(0.27), bunkY - pc.S(21));

  // The fire-finder: a round map on a pedestal with a sighting ring.
  const double fx = pc.X(0.52), fy = pc.Y(0.72), rx = pc.X(0.16), ry = pc.S(46);
  FillRect(cr, fx - pc.S(22), fy, pc.S(44), H - fy, Rgb{0.42, 0.28, 0.15});
  FillRect(cr, fx - pc.S(60), pc.Y(0.98), pc.S(120), pc.S(16), Rgb{0.35, 0.23, 0.12});
  // The same ellipse 10 units lower and darker gives the table top its thickness.
  FillEllipse(cr, fx, fy + pc.S(10), rx, ry, Rgb{0.38, 0.24, 0.12});
  FillEllipse(cr, fx, fy, rx, ry, Rgb{0.55, 0.36, 0.18});
  FillEllipse(cr, fx, fy, rx * 0.9, ry * 0.86, Rgb{0.88, 0.9, 0.78});
  // The clip keeps the map's drawing inside its rim. Green patches can reach a full rx from the
  // centre and the rays do too, while the map ends at 0.9 rx. The restore below must come before
  // the brass ring, which lies outside the clip.
  cairo_save(cr);
  EllipsePath(cr, fx, fy, rx * 0.9, ry * 0.86);
  cairo_clip(cr);
  for (int i = 0; i < 7; ++i)
    FillEllipse(cr, fx + rng.Real(-0.8, 0.8) * rx, fy + rng.Real(-0.7, 0.7) * ry, rx * 0.2,
                ry * 0.25, Rgb{0.55, 0.72, 0.48}, 1.0, 0.8);
  SetRgb(cr, Rgb{0.3, 0.5, 0.85});
  cairo_set_line_width(cr, pc.S(2.5));
  cairo_move_to(cr, fx - rx, fy + ry * 0.3);
  cairo_curve_to(cr, fx - rx * 0.3, fy - ry * 0.4, fx + rx * 0.2, fy + ry * 0.6, fx + rx,
                 fy - ry * 0.2);
  cairo_stroke(cr);
  SetRgb(cr, Rgb{0.3, 0.3, 0.3}, 1.0, 0.5);
  cairo_set_line_width(cr, 1);
  // Twelve rays 30 degrees apart. Scaling by rx and ry separately flattens them into the same
  // perspective as the table.
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx + std::cos(a) * rx, fy + std::sin(a) * ry);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  SetRgb(cr, Rgb{0.85, 0.68, 0.3});
  cairo_set_line_width(cr, pc.S(5));
  EllipsePath(cr, fx, fy, rx * 0.93, ry * 0.9);
  cairo_stroke(cr);
  // Two upright sights on opposite edges of the map, with a wire strung between them 24 units up.
  FillRect(cr, fx - rx * 0.9 - pc.S(4), fy - pc.S(34), pc.S(8), pc.S(34), Rgb{0.7, 0.55, 0.25});
  FillRect(cr, fx + rx * 0.9 - pc.S(4), fy - pc.S(34), pc.S(8), pc.S(34), Rgb{0.7, 0.55, 0.25});
  StrokeLine(cr, fx - rx * 0.9, fy - pc.S(24), fx + rx * 0.9, fy - pc.S(24), pc.S(1.5),
             Rgb{0.3, 0.25, 0.2});
  // The rectangle reaches 0.62 rx and 0.55 ry from the centre, so even its corners stay within the
  // map's ellipse.
  pc.Lie(fx - rx * 0.62, fx + rx * 0.62, fy + ry * 0.55, ry * 1.1);

  // A cabinet with drawers on the right.
  Counter(pc, pc.X(0.78), pc.Y(0.62), pc.X(0.2), pc.Y(0.9) - pc.Y(0.62), Rgb{0.55, 0.38, 0.2},
          Rgb{0.65, 0.46, 0.26});
  // Map drawers.
  for (int i = 0; i < 4; ++i) {
    // Drawers repeat every 0.065 of the height and are 0.055 tall, which leaves a gap of 0.01. The
    // fourth ends at 0.89, just inside the cabinet's 0.9.
    double dy = pc.Y(0.64) + i * Dy(pc, 0.065);
    Board(cr, pc.X(0.79), dy, pc.X(0.18), Dy(pc, 0.055), Rgb{0.62, 0.44, 0.24});
    FillRect(cr, pc.X(0.88) - pc.S(14), dy + Dy(pc, 0.022), pc.S(28), pc.S(6),
             Rgb{0.8, 0.68, 0.35});
  }
  // A stool.
  FillEllipse(cr, pc.X(0.72), pc.Y(0.84), pc.S(30), pc.S(9), Rgb{0.5, 0.34, 0.18});
  // Legs start at 0.6 of their foot offset, so they splay outwards.
  for (double f : {-22.0, 18.0})
    StrokeLine(cr, pc.X(0.72) + pc.S(f * 0.6), pc.Y(0.84), pc.X(0.72) + pc.S(f), pc.Y(0.96),
               pc.S(5), Rgb{0.4, 0.26, 0.14});

  pc.Lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - pc.Y(0.86));
}

}  // namespace content::scenes::places
