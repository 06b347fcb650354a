// Paints Attic (scene 11).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

void PaintAttic(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb rafter{0.2, 0.13, 0.08}, planks{0.45, 0.32, 0.2};
  const double floorY = pc.Y(0.7), apexX = pc.X(0.5), apexY = pc.Y(-0.12);
  const double gl = pc.X(0.12), gr = pc.X(0.88);

  // The roof's underside on both sides, boards running down the slope.
  FillRect(cr, 0, 0, W, H, Rgb{0.09, 0.06, 0.04});
  for (int side : {-1, 1}) {
    double eaveX = side < 0 ? gl : gr;
    for (int i = 0; i < 9; ++i) {
      double t = i / 9.0;
      double x0 = apexX + (eaveX - apexX) * t, y0 = apexY + (floorY - apexY) * t;
      double x1 = x0 + side * pc.X(0.5), y1 = y0 - pc.Y(0.2) + pc.Y(0);
      StrokeLine(cr, x0, y0, x1, y1, pc.S(14), rafter, 1.0 + 0.4 * (i % 2));
    }
    StrokeLine(cr, apexX, apexY, eaveX, floorY, pc.S(26), rafter, 1.5);
  }

  // The gable wall, lit by its round window.
  cairo_move_to(cr, apexX, apexY);
  cairo_line_to(cr, gr, floorY);
  cairo_line_to(cr, gl, floorY);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  PlankWall(cr, gl, apexY, gr - gl, floorY - apexY, planks, pc.S(40), rng);
  const double wy = pc.Y(0.2), wr = pc.S(62);
  Glow(cr, apexX, wy, pc.S(320), Rgb{1.0, 0.9, 0.65}, 0.4);
  cairo_restore(cr);
  FillEllipse(cr, apexX, wy, wr + pc.S(10), wr + pc.S(10), rafter, 1.6);
  VerticalGradient(cr, apexX - wr, wy - wr, wr * 2, wr * 2, Rgb{0.7, 0.85, 1.0},
                   Rgb{0.98, 0.95, 0.85});
  // Only the pane is sky: mask the square back to the frame colour outside the circle.
  cairo_save(cr);
  cairo_rectangle(cr, apexX - wr, wy - wr, wr * 2, wr * 2);
  cairo_arc_negative(cr, apexX, wy, wr, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetRgb(cr, rafter, 1.6);
  cairo_fill(cr);
  cairo_restore(cr);
  StrokeLine(cr, apexX - wr, wy, apexX + wr, wy, pc.S(6), rafter, 1.6);
  StrokeLine(cr, apexX, wy - wr, apexX, wy + wr, pc.S(6), rafter, 1.6);
  // Dusty light falling from the window.
  Quad(cr, apexX - wr * 0.7, wy, apexX + wr * 0.7, wy, pc.X(0.5), pc.Y(1.0), pc.X(0.2), pc.Y(1.0),
       Rgb{1.0, 0.92, 0.7}, 1.0, 0.12);

  // Collar beam across the gable.
  const double collar = pc.Y(0.42);
  Board(cr, pc.X(0.2), collar, pc.X(0.6), pc.S(20), rafter, 1.9);
  pc.Stand(pc.X(0.22), pc.X(0.78), collar + 1);
  Shelf(pc, pc.X(0.16), pc.X(0.36), pc.Y(0.6), Rgb{0.4, 0.28, 0.16});
  Shelf(pc, pc.X(0.64), pc.X(0.84), pc.Y(0.6), Rgb{0.4, 0.28, 0.16});

  // Floor boards.
  BoardFloor(cr, 0, floorY, W, H - floorY, Rgb{0.33, 0.23, 0.15}, apexX, pc.S(60), rng);

  // The attic's odds and ends.
  DressForm(cr, pc.X(0.42), pc.Y(0.9), pc.S(230), Rgb{0.62, 0.5, 0.55});
  ShroudedChair(cr, pc.X(0.57), pc.Y(0.88), pc.S(160));
  Trunk(cr, pc.X(0.68), pc.Y(0.96), pc.X(0.26), pc.S(130), Rgb{0.36, 0.24, 0.16});
  Trunk(cr, pc.X(0.72), pc.Y(0.96) - pc.S(130), pc.X(0.16), pc.S(70), Rgb{0.45, 0.18, 0.14});
  pc.Stand(pc.X(0.88), pc.X(0.94), pc.Y(0.96) - pc.S(110));
  pc.Stand(pc.X(0.73), pc.X(0.87), pc.Y(0.96) - pc.S(190));
  for (int i = 0; i < 3; ++i)
    Crate(cr, pc.X(0.02) + i * pc.S(6), pc.Y(0.78) - i * pc.S(60), pc.S(90) - i * pc.S(10),
          pc.S(60), Rgb{0.42, 0.3, 0.18});
  pc.Stand(pc.X(0.02) + pc.S(14), pc.X(0.02) + pc.S(80), pc.Y(0.78) - pc.S(120));

  pc.Lie(pc.X(0.02), pc.X(0.98), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.76));
  Vignette(cr, W, H, 0.55);
}

}  // namespace content::scenes::places
