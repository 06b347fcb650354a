// Paints Boat Shed (scene 4).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

void PaintBoatShed(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb timber{0.3, 0.2, 0.13}, beam{0.24, 0.15, 0.09}, floorC{0.36, 0.26, 0.17};
  const double floorY = pc.Y(0.72);

  PlankWall(cr, 0, 0, W, floorY, timber, pc.S(44), rng);

  // The big doors stand open onto the bright water.
  const double ox0 = pc.X(0.03), ox1 = pc.X(0.4), oy0 = pc.Y(0.06);
  VerticalGradient(cr, ox0, oy0, ox1 - ox0, floorY - oy0, Rgb{0.6, 0.8, 0.97},
                   Rgb{0.95, 0.96, 0.92});
  Clouds(cr, ox0, oy0 + pc.S(20), ox1 - ox0 - pc.S(80), pc.S(60), 2, rng, 0.9);
  Hills(cr, ox0, pc.Y(0.4), ox1 - ox0, pc.S(50), Rgb{0.45, 0.6, 0.55}, rng);
  Water(cr, ox0, pc.Y(0.4), ox1 - ox0, floorY - pc.Y(0.4), Rgb{0.45, 0.7, 0.85}, rng);
  Glow(cr, (ox0 + ox1) / 2, pc.Y(0.45), pc.S(330), Rgb{1, 1, 0.9}, 0.35);
  Board(cr, ox0 - pc.S(16), oy0 - pc.S(18), ox1 - ox0 + pc.S(32), pc.S(20), beam);
  FillRect(cr, ox0 - pc.S(16), oy0, pc.S(16), floorY - oy0, beam);
  FillRect(cr, ox1, oy0, pc.S(16), floorY - oy0, beam);
  // Door leaves swung inward.
  for (int side : {-1, 1}) {
    double hinge = side < 0 ? ox0 - pc.S(16) : ox1 + pc.S(16);
    double edge = hinge + side * pc.X(0.09);
    SetRgb(cr, timber, 0.85);
    cairo_move_to(cr, hinge, oy0);
    cairo_line_to(cr, edge, oy0 + pc.S(30));
    cairo_line_to(cr, edge, floorY + pc.S(26));
    cairo_line_to(cr, hinge, floorY);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int i = 1; i < 5; ++i) {
      double x = hinge + (edge - hinge) * i / 5;
      StrokeLine(cr, x, oy0 + pc.S(6) * i, x, floorY + pc.S(5) * i, pc.S(2), timber, 0.5);
    }
    StrokeLine(cr, hinge, oy0 + pc.S(40), edge, floorY - pc.S(40), pc.S(10), timber, 0.65);
  }

  // Roof trusses.
  Board(cr, 0, pc.Y(-0.02), W, pc.S(22), beam);
  StrokeLine(cr, W, pc.Y(0.22), pc.X(0.7), pc.Y(-0.07), pc.S(20), beam);

  // Floor planks and the slipway running down to the water.
  BoardFloor(cr, 0, floorY, W, H - floorY, floorC, (ox0 + ox1) / 2, pc.S(70), rng);
  const double sx0 = pc.X(0.12), sx1 = pc.X(0.3), bx0 = pc.X(-0.02), bx1 = pc.X(0.44);
  Quad(cr, sx0, floorY, sx1, floorY, bx1, H, bx0, H, Rgb{0.78, 0.7, 0.55});
  for (double t = 0.05; t < 1; t += 0.09) {
    double y = floorY + (H - floorY) * t * t;
    double l = sx0 + (bx0 - sx0) * t * t, r = sx1 + (bx1 - sx1) * t * t;
    StrokeLine(cr, l, y, r, y, pc.S(2) + pc.S(3) * t, Rgb{0.45, 0.38, 0.28});
  }
  // Daylight falls through the doors across the boards.
  Quad(cr, ox0, floorY, ox1, floorY, pc.X(0.6), H, pc.X(-0.1), H, Rgb{1.0, 0.95, 0.8}, 1.0, 0.3);
  StrokeLine(cr, sx0, floorY, bx0, H, pc.S(8), Rgb{0.55, 0.45, 0.3});
  StrokeLine(cr, sx1, floorY, bx1, H, pc.S(8), Rgb{0.55, 0.45, 0.3});

  // Oars crossed on the wall and a shelf above the boat.
  Oar(cr, pc.X(0.46), pc.Y(0.05), pc.X(0.6), pc.Y(0.2), pc.S(90), Rgb{0.7, 0.55, 0.35});
  Oar(cr, pc.X(0.62), pc.Y(0.05), pc.X(0.48), pc.Y(0.2), pc.S(90), Rgb{0.66, 0.5, 0.32});
  Shelf(pc, pc.X(0.44), pc.X(0.62), pc.Y(0.4), Rgb{0.5, 0.35, 0.2});

  // A long window under the eaves, a net drying across it above where the crate sits.
  const double nx0 = pc.X(0.64), nx1 = pc.X(0.995), ny0 = pc.Y(0.01), ny1 = pc.Y(0.27);
  Window(cr, nx0, ny0, nx1 - nx0, ny1 - ny0, beam, Outlook::Water, 3, 1);
  Glow(cr, (nx0 + nx1) / 2, ny1, pc.S(260), Rgb{1, 0.97, 0.85}, 0.3);
  HungNet(cr, pc.X(0.63), pc.X(0.99), pc.Y(0.02), pc.S(120), pc.S(100));
  Quad(cr, nx0, floorY, nx1, floorY, W, H, pc.X(0.7), H, Rgb{1.0, 0.95, 0.8}, 1.0, 0.18);

  // Workbench the crate rests on.
  const double bench = pc.Y((400.0 - 40) / 585);
  FillRect(cr, pc.X(0.66), bench, pc.S(14), floorY + pc.S(30) - bench, beam);
  FillRect(cr, pc.X(0.985) - pc.S(14), bench, pc.S(14), floorY + pc.S(30) - bench, beam);
  Board(cr, pc.X(0.65), bench, pc.X(0.99) - pc.X(0.65), pc.S(18), Rgb{0.46, 0.32, 0.2});
  pc.Stand(pc.X(0.68), pc.X(0.74), bench + 1);
  FillRect(cr, pc.X(0.66), floorY - pc.S(20), pc.X(0.98) - pc.X(0.66), pc.S(10), beam);

  // Barrel and crates by the bench, in front.
  Barrel(cr, pc.X(0.7), pc.Y(0.98), pc.S(80), pc.S(110), Rgb{0.5, 0.33, 0.18});
  Crate(cr, pc.X(0.76), pc.Y(0.98) - pc.S(90), pc.S(110), pc.S(90), Rgb{0.55, 0.4, 0.24});
  Crate(cr, pc.X(0.87), pc.Y(0.98) - pc.S(70), pc.S(90), pc.S(70), Rgb{0.5, 0.36, 0.22});
  pc.Stand(pc.X(0.76) + pc.S(4), pc.X(0.76) + pc.S(106), pc.Y(0.98) - pc.S(90));
  pc.Stand(pc.X(0.87) + pc.S(4), pc.X(0.87) + pc.S(86), pc.Y(0.98) - pc.S(70));

  // The rowing boat up on trestles.
  Trestle(cr, pc.X(0.44), pc.Y(0.8), pc.Y(0.98), pc.S(90), beam);
  Trestle(cr, pc.X(0.6), pc.Y(0.8), pc.Y(0.98), pc.S(90), beam);
  RowingBoat(cr, pc.X(0.36), pc.X(0.67), pc.Y(0.64), pc.Y(0.82), Rgb{0.94, 0.93, 0.88},
             Rgb{0.2, 0.5, 0.56});
  pc.Stand(pc.X(0.4), pc.X(0.64), pc.Y(0.6));

  pc.Lie(pc.X(0.02), pc.X(0.34), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.76));
  pc.Lie(pc.X(0.02), pc.X(0.98), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.86));
  Vignette(cr, W, H, 0.35);
}

}  // namespace content::scenes::places
