// Paints Archive Cellar (scene 14).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

void PaintArchiveCellar(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb stone{0.36, 0.33, 0.3}, dark{0.06, 0.05, 0.05};
  const double floorY = pc.Y(0.66);

  // Back wall and floor.
  StoneWall(cr, 0, 0, W, floorY, Shade(stone, 0.8), pc.S(70), pc.S(34), rng);
  TileFloor(cr, 0, floorY, W, H - floorY, Shade(stone, 0.7), Shade(stone, 0.6), pc.X(0.42),
            pc.S(120));
  VerticalGradient(cr, 0, floorY, W, pc.S(20), Shade(stone, 0.3), Shade(stone, 0.6));

  // A dark passage under a further arch.
  const double ax = pc.X(0.42), aw = pc.X(0.16), atop = pc.Y(0.18);
  SetRgb(cr, dark);
  cairo_arc(cr, ax, atop + aw / 2, aw / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, ax + aw / 2, floorY);
  cairo_line_to(cr, ax - aw / 2, floorY);
  cairo_close_path(cr);
  cairo_fill(cr);

  // Racks of file boxes.
  FileRack(pc, pc.X(0.02), pc.Y(0.1), pc.X(0.3), pc.Y(0.86), 4, 0.9);
  FileRack(pc, pc.X(0.88), pc.Y(0.06), pc.X(0.14), pc.Y(0.9), 4, 0.7);

  // Desk under the bulb.
  Table(pc, pc.X(0.36), pc.Y(0.7), pc.X(0.2), pc.Y(0.92) - pc.Y(0.7), Rgb{0.4, 0.3, 0.2});

  // The vault over everything: the front arch frames the room.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, W, H);
  cairo_move_to(cr, pc.X(-0.02), pc.Y(0.7));
  cairo_curve_to(cr, pc.X(0.0), pc.Y(-0.2), pc.X(1.0), pc.Y(-0.2), pc.X(1.02), pc.Y(0.7));
  cairo_line_to(cr, pc.X(1.02), H);
  cairo_line_to(cr, pc.X(-0.02), H);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  StoneWall(cr, 0, 0, W, H, Shade(stone, 0.6), pc.S(50), pc.S(26), rng);
  cairo_restore(cr);
  SetRgb(cr, stone, 1.1);
  cairo_set_line_width(cr, pc.S(8));
  cairo_move_to(cr, pc.X(-0.02), pc.Y(0.7));
  cairo_curve_to(cr, pc.X(0.0), pc.Y(-0.2), pc.X(1.0), pc.Y(-0.2), pc.X(1.02), pc.Y(0.7));
  cairo_stroke(cr);
  Pipe(cr, 0, pc.Y(0.02), W, pc.Y(0.02), pc.S(16), Rgb{0.4, 0.4, 0.38});

  // One bare bulb, and the dark around it.
  Vignette(cr, W, H, 0.75);
  Bulb(cr, pc.X(0.33), pc.Y(-0.1), pc.Y(0.2), pc.S(20), 0.55);
  Glow(cr, pc.X(0.4), pc.Y(0.75), pc.S(260), Rgb{1, 0.8, 0.45}, 0.22);

  pc.Lie(pc.X(0.04), pc.X(0.96), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.78));
}

}  // namespace content::scenes::places
