// Paints Herbarium (scene 9).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

// Lays out a room from the back wall forward: skylight, three cabinet units, drying herbs, ladder
// and tall cabinet, then the floor, and last the work table that overlaps them. The floor trims
// what hangs below it and the table hides the foot of the cabinets, so neither can move earlier.
// Jar sizes, herb spacing and stem angles come from the shared generator in drawing order.
// Surfaces left clear for objects are passed to pc.Stand as a span and a height, and the table top
// and open floor to pc.Lie as a span, a front edge and a depth.
void PaintHerbarium(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb wall{0.86, 0.88, 0.8}, oak{0.78, 0.66, 0.46}, walnut{0.32, 0.2, 0.12},
      card{0.96, 0.94, 0.86};

  VerticalGradient(cr, 0, 0, W, H, wall, Shade(wall, 0.85));
  // A long skylight.
  VerticalGradient(cr, 0, 0, W, pc.Y(0.02), Rgb{0.62, 0.8, 0.97}, Rgb{0.9, 0.96, 1.0});
  for (double x = pc.S(60); x < W; x += pc.S(120))
    FillRect(cr, x, 0, pc.S(6), pc.Y(0.02), Rgb{0.95, 0.95, 0.93});
  FillRect(cr, 0, pc.Y(0.02), W, pc.S(10), wall, 0.75);

  // Rows of specimen cabinets: glazed cases above, small drawers below.
  const double cx0 = pc.X(0.01), cx1 = pc.X(0.7), caseTop = pc.Y(0.07), ledge = pc.Y(0.34),
               drawBot = pc.Y(0.64);
  for (int u = 0; u < 3; ++u) {
    // Each unit is S(8) narrower than its third of the run. The cornice adds S(4) on both sides,
    // so neighbouring cornices just meet.
    double ux = cx0 + (cx1 - cx0) * u / 3, uw = (cx1 - cx0) / 3 - pc.S(8);
    Board(cr, ux - pc.S(4), caseTop - pc.S(14), uw + pc.S(8), pc.S(16), oak, 0.9);
    FillRect(cr, ux, caseTop, uw, ledge - caseTop, oak, 0.8);
    FillRect(cr, ux + pc.S(8), caseTop + pc.S(6), uw - pc.S(16), ledge - caseTop - pc.S(10),
             Rgb{0.7, 0.78, 0.74});
    double mid = caseTop + (ledge - caseTop) * 0.5;
    Board(cr, ux + pc.S(8), mid, uw - pc.S(16), pc.S(6), oak);
    pc.Stand(ux + pc.S(12), ux + uw - pc.S(12), mid + 1);
    for (int j = 0; j < 3; ++j) {
      // Jars centre their random shift of up to 8 on 0.2, 0.5 and 0.8 of the unit's width; the
      // position is drawn before the height.
      double jx = ux + uw * (0.2 + 0.3 * j) + pc.S(rng.Real(-8, 8));
      double jh = pc.S(rng.Real(28, 40));
      FillRect(cr, jx, ledge - pc.S(4) - jh, pc.S(26), jh, Rgb{0.85, 0.95, 0.9}, 1.0, 0.7);
      // The contents start at 0.6 of the jar's height and are 0.5 tall, leaving a tenth clear at
      // the bottom: in a jar of 40 they reach from 24 down to 4.
      FillRect(cr, jx + pc.S(5), ledge - pc.S(4) - jh * 0.6, pc.S(16), jh * 0.5,
               Rgb{0.4, 0.55, 0.3});
      FillRect(cr, jx - pc.S(2), ledge - pc.S(6) - jh, pc.S(30), pc.S(5), Rgb{0.6, 0.5, 0.35});
    }
    // The pale streak goes on after the jars so that it reads as a reflection on the glass in
    // front of them.
    FillRect(cr, ux + pc.S(8), caseTop + pc.S(6), uw * 0.2, ledge - caseTop - pc.S(10),
             Rgb{1, 1, 1}, 1.0, 0.15);
    Drawers(cr, ux, ledge + pc.S(12), uw, drawBot - ledge - pc.S(12), 5, 5, oak, card, pc.S(3));
    // Drawn last, the ledge covers the joint between case and drawers. It is S(4) wider than the
    // unit's pitch, so the three ledges form one unbroken surface for the Stand call after the
    // loop.
    Board(cr, ux - pc.S(6), ledge, uw + pc.S(12), pc.S(12), oak, 1.1);
  }
  pc.Stand(cx0, cx1, ledge + 1);

  // Bunches of herbs drying upside down from a rail under the skylight.
  StrokeLine(cr, 0, pc.Y(0.03), cx1, pc.Y(0.03), pc.S(4), Rgb{0.45, 0.35, 0.25});
  for (double x = pc.X(0.06); x < cx1 - pc.S(30); x += pc.S(rng.Real(80, 120))) {
    double len = pc.S(rng.Real(50, 80)), top = pc.Y(0.03);
    StrokeLine(cr, x, top, x, top + pc.S(12), pc.S(2), Rgb{0.55, 0.4, 0.25});
    Rgb dried = rng.Chance(0.5) ? Rgb{0.45, 0.52, 0.3} : Rgb{0.55, 0.5, 0.32};
    for (int k = 0; k < 9; ++k) {
      // The angle is measured from straight down, hence sine for x and cosine for y. At 0.35
      // radians a stem of 80 ends about 27 to the side and 75 down.
      double a = rng.Real(-0.35, 0.35), l = len * rng.Real(0.7, 1.0);
      StrokeLine(cr, x, top + pc.S(12), x + std::sin(a) * l, top + pc.S(12) + std::cos(a) * l,
                 pc.S(2), dried, 0.7);
      FillEllipse(cr, x + std::sin(a) * l, top + pc.S(12) + std::cos(a) * l, pc.S(5), pc.S(8),
                  dried, rng.Real(0.85, 1.15));
    }
    // The red tie is painted over the point where all nine stems meet.
    FillRect(cr, x - pc.S(5), top + pc.S(10), pc.S(10), pc.S(5), Rgb{0.8, 0.3, 0.25});
  }

  // The library ladder that reaches the high drawers.
  const double lx = pc.X(0.6);
  for (double off : {0.0, pc.S(56)})
    StrokeLine(cr, lx + off, pc.Y(0.04), lx + off + pc.S(60), pc.Y(0.8), pc.S(9),
               Rgb{0.5, 0.34, 0.2});
  for (double t = 0.08; t < 1; t += 0.09) {
    // The rungs follow the lean of the left rail, S(60) over its full height, and span the S(56)
    // between the rails. Stepping t from 0.08 by 0.09 gives eleven, the last at 0.98.
    double y = pc.Y(0.04) + (pc.Y(0.8) - pc.Y(0.04)) * t, x = lx + pc.S(60) * t;
    StrokeLine(cr, x, y, x + pc.S(56), y, pc.S(6), Rgb{0.55, 0.38, 0.22});
  }

  // The tall locked cabinet at the right.
  const double lx0 = pc.X(745.0 / 1024), lx1 = pc.X(996.0 / 1024);
  const double ly0 = pc.Y((84.0 - 40) / 585), ly1 = pc.Y((500.0 - 40) / 585);
  Board(cr, lx0 - pc.S(10), ly0 - pc.S(22), lx1 - lx0 + pc.S(20), pc.S(24), walnut, 1.2);
  FillRect(cr, lx0, ly0, lx1 - lx0, ly1 - ly0, walnut);
  FillRect(cr, lx0 + pc.S(10), ly0 + pc.S(10), lx1 - lx0 - pc.S(20), ly1 - ly0 - pc.S(20), walnut,
           0.6);
  Board(cr, lx0 - pc.S(6), ly1, lx1 - lx0 + pc.S(12), pc.S(26), walnut, 0.9);
  // The base reaches below the floor line on purpose of overlap; the tiles painted next cut it off
  // at 0.8.
  FillRect(cr, lx0 - pc.S(6), ly1 + pc.S(26), lx1 - lx0 + pc.S(12), pc.Y(0.82) - ly1, walnut, 0.7);
  pc.Stand(lx0, lx1, ly1 + 1);

  // Stone floor.
  const double floorY = pc.Y(0.8);
  TileFloor(cr, 0, floorY, W, H - floorY, Rgb{0.78, 0.76, 0.7}, Rgb{0.7, 0.68, 0.62}, pc.X(0.4),
            pc.S(110));

  // The long work table with the plant press at its end.
  const double tTop = pc.Y(0.62), tEdge = pc.Y(0.8);
  // The back edge is narrower than the front, which gives the table depth. At 0.62 it also
  // overlaps the drawers, which end at 0.64.
  Quad(cr, pc.X(0.02), tTop, pc.X(0.68), tTop, pc.X(0.7), tEdge, pc.X(0.0), tEdge, oak, 1.05);
  for (int i = 1; i < 5; ++i) {
    double y = tTop + (tEdge - tTop) * i / 5;
    StrokeLine(cr, pc.X(0.01), y, pc.X(0.69), y, 1, oak, 0.85);
  }
  Board(cr, pc.X(0.0), tEdge, pc.X(0.7), pc.S(18), oak, 0.85);
  for (double x : {pc.X(0.02), pc.X(0.66)})
    FillRect(cr, x, tEdge + pc.S(18), pc.S(18), pc.Y(1.02) - tEdge, oak, 0.7);
  const double px0 = pc.X(0.52), px1 = pc.X(0.66);
  // The press is three layers of S(14) stacked without gaps: board from 50 to 36 above the table
  // edge, card to 22, board to 8.
  Board(cr, px0, tEdge - pc.S(50), px1 - px0, pc.S(14), walnut, 1.3);
  FillRect(cr, px0 + pc.S(4), tEdge - pc.S(36), px1 - px0 - pc.S(8), pc.S(14), card);
  Board(cr, px0, tEdge - pc.S(22), px1 - px0, pc.S(14), walnut, 1.3);
  for (double x : {px0 + pc.S(8), px1 - pc.S(14)}) {
    // Both posts pass through the whole stack and stop at its underside. Each cap is 26 wide and
    // starts 10 to the left, which centres it on a post of 6.
    FillRect(cr, x, tEdge - pc.S(80), pc.S(6), pc.S(72), Rgb{0.55, 0.55, 0.58});
    FillRect(cr, x - pc.S(10), tEdge - pc.S(82), pc.S(26), pc.S(6), Rgb{0.6, 0.6, 0.62});
  }
  // The free area ends at 0.5, short of the press at 0.52, and its depth reaches back exactly to
  // tTop.
  pc.Lie(pc.X(0.03), pc.X(0.5), tEdge - pc.S(2), tEdge - tTop - pc.S(2));
  pc.Lie(pc.X(0.72), pc.X(0.99), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.84));
}

}  // namespace content::scenes::places
