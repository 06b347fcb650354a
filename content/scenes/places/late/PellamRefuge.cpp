// Paints Pellam Refuge (scene 46).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

// The room is painted back to front on one cairo surface: walls and floor, door frame, window with
// its view, shelves, desk, floor plants, ivy and hanging pots. Whatever is drawn later covers what
// came before, so moving a block changes what hides what. Along the way Stand and Lie are handed
// the sill and floor ranges. One random generator feeds the scattered details in drawing order, so
// an added or removed draw shifts the random values after it.
void PaintPellamRefuge(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb wall{0.96, 0.9, 0.78}, wood{0.55, 0.36, 0.2}, leaf{0.3, 0.55, 0.25};
  // Room heights are given as (y - 40) / 585 and door widths as x / 1024. The decimal point
  // matters: 440.0 / 585 is about 0.752, while whole numbers would divide to 0.
  const double floorLine = pc.Y((480.0 - 40) / 585);
  // Limewashed walls in morning sun, scrubbed pale boards underfoot.
  FillRect(cr, 0, 0, W, floorLine, wall);
  HorizontalGradient(cr, 0, 0, W, floorLine, Rgb{0.86, 0.78, 0.66}, Rgb{0.98, 0.94, 0.84});
  PerspectiveFloor(cr, 0, floorLine, W, H - floorLine, Rgb{0.85, 0.72, 0.55}, W * 0.3, pc.S(60),
                   false);
  Board(cr, 0, pc.Y(-0.08), W, pc.S(20), wood);
  // The door frame only: the door with its missing knob is laid over it later.
  Board(cr, pc.X(38.0 / 1024), pc.Y((66.0 - 40) / 585), pc.X(184.0 / 1024),
        floorLine - pc.Y((66.0 - 40) / 585) + pc.S(4), Shade(wood, 0.8));
  // The dark opening leaves 12 of the 1024 units of frame showing on each side (38 to 50, 210 to
  // 222) and 14 of the 585 on top.
  FillRect(cr, pc.X(50.0 / 1024), pc.Y((80.0 - 40) / 585), pc.X(160.0 / 1024),
           floorLine - pc.Y((80.0 - 40) / 585), Rgb{0.3, 0.2, 0.12});
  // The big window onto the valley is the morning light of the room; the shaft it throws crosses
  // the floor towards the desk.
  {
    // The width uses X(0.34) directly, which holds only while X(0) is 0; the height is a
    // difference of two Y values, so an offset in Y would cancel out.
    double x = pc.X(0.6), y = pc.Y(0.02), w = pc.X(0.34), h = pc.Y(0.46) - y;
    LightShaft(cr, x, x + w, y + h, pc.X(0.2), pc.X(0.62), pc.Y(1.05), Rgb{1.0, 0.95, 0.7}, 0.3);
    Board(cr, x - pc.S(14), y - pc.S(14), w + pc.S(28), h + pc.S(28), Rgb{0.92, 0.9, 0.85});
    VerticalGradient(cr, x, y, w, h * 0.5, Rgb{0.62, 0.8, 0.95}, Rgb{0.95, 0.93, 0.8});
    Glow(cr, x + w * 0.8, y + h * 0.2, w * 0.3, Rgb{1.0, 0.98, 0.85}, 0.8);
    Hills(cr, x, y + h * 0.58, w, h * 0.2, Rgb{0.45, 0.62, 0.45}, rng);
    // Painted after the hills, this field hides whatever of them reaches below 0.55 of the window
    // height.
    FillRect(cr, x, y + h * 0.55, w, h * 0.45, Rgb{0.42, 0.65, 0.3});
    Hills(cr, x, y + h * 0.8, w, h * 0.2, Rgb{0.32, 0.55, 0.25}, rng);
    FillRect(cr, x, y + h * 0.78, w, h * 0.22, Rgb{0.3, 0.52, 0.22});
    cairo_move_to(cr, x + w * 0.3, y + h);
    cairo_curve_to(cr, x + w * 0.5, y + h * 0.8, x + w * 0.35, y + h * 0.65, x + w * 0.6,
                   y + h * 0.56);
    cairo_set_source_rgba(cr, 0.75, 0.88, 1.0, 0.9);
    cairo_set_line_width(cr, pc.S(8));
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i)
      LeafyTree(cr, x + w * rng.Real(0.05, 0.95), y + h * rng.Real(0.7, 0.95), h * 0.22,
                Rgb{0.22, 0.45, 0.2});
    // The haze goes over the view but under the glazing bars, which keep their full colour.
    Veil(cr, x, y, w, h, Rgb{1, 1, 1}, 0.0, 0.15);
    // Bars at one and two thirds make three panes; half of the S(8) width is subtracted to centre
    // each on its line.
    for (int i = 1; i < 3; ++i)
      Board(cr, x + w * i / 3 - pc.S(4), y, pc.S(8), h, Rgb{0.92, 0.9, 0.85});
    Board(cr, x, y + h * 0.4, w, pc.S(8), Rgb{0.92, 0.9, 0.85});
    Board(cr, x - pc.S(24), y + h + pc.S(10), w + pc.S(48), pc.S(14), Shade(wood, 1.2));
    // The standing range stops S(4) short of each end of the sill.
    pc.Stand(x - pc.S(20), x + w + pc.S(20), y + h + pc.S(11));
    PottedPlant(cr, x + w * 0.08, y + h + pc.S(10), pc.S(70), Rgb{0.75, 0.4, 0.25}, leaf, rng);
    PottedPlant(cr, x + w * 0.92, y + h + pc.S(10), pc.S(60), Rgb{0.7, 0.5, 0.35}, leaf, rng);
  }
  // Shelves of seedlings and notebooks between the door and the window, notes pinned below.
  for (double sy : {pc.Y(0.14), pc.Y(0.32)}) {
    Shelf(pc, pc.X(0.26), pc.X(0.55), sy, wood);
    PottedPlant(cr, pc.X(0.28), sy, pc.S(50), Rgb{0.75, 0.4, 0.25}, leaf, rng);
    // Spines S(9) wide at steps of S(10) leave a thin gap between neighbours.
    for (int b = 0; b < 5; ++b)
      FillRect(cr, pc.X(0.5) + b * pc.S(10), sy - pc.S(40), pc.S(9), pc.S(40),
               Rgb{rng.Real(0.3, 0.7), rng.Real(0.25, 0.5), rng.Real(0.2, 0.4)});
  }
  for (int i = 0; i < 6; ++i) {
    double nx = pc.X(0.28 + 0.045 * i) + pc.S(rng.Real(-6, 6)),
           ny = pc.Y(0.39) + pc.S(rng.Real(0, 22));
    cairo_save(cr);
    cairo_translate(cr, nx, ny);
    // The note turns about its top left corner, not its pin, by at most 0.12 radians, about 7
    // degrees.
    cairo_rotate(cr, rng.Real(-0.12, 0.12));
    FillRect(cr, 0, 0, pc.S(38), pc.S(46), Rgb{0.98, 0.96, 0.88});
    for (int l = 0; l < 4; ++l)
      FillRect(cr, pc.S(5), pc.S(10 + l * 8), pc.S(28), pc.S(2), Rgb{0.4, 0.4, 0.5});
    FillEllipse(cr, pc.S(19), pc.S(4), pc.S(3), pc.S(3), Rgb{0.8, 0.2, 0.2});
    cairo_restore(cr);
  }
  // The desk with its loose notes and ink, and big plants on the floor.
  Table(pc, pc.X(0.27), pc.Y(0.6), pc.X(0.3), floorLine - pc.Y(0.6) + pc.S(50), wood);
  {
    double y = pc.Y(0.6);
    for (int i = 0; i < 4; ++i) {
      double px = pc.X(0.3) + i * pc.S(22);
      cairo_save(cr);
      cairo_translate(cr, px, y);
      // Scaling is set before rotation, so each sheet is first turned in its own plane and then
      // flattened to 0.28 of its height, as if lying on the desk. The other order would tilt an
      // already flattened sheet.
      cairo_scale(cr, 1, 0.28);
      cairo_rotate(cr, 0.2 * i - 0.3);
      FillRect(cr, -pc.S(20), -pc.S(26), pc.S(40), pc.S(52), Rgb{0.98, 0.96, 0.9});
      cairo_restore(cr);
    }
    FillRect(cr, pc.X(0.53), y - pc.S(14), pc.S(16), pc.S(14), Rgb{0.15, 0.15, 0.25});
    FillRect(cr, pc.X(0.53) + pc.S(4), y - pc.S(18), pc.S(8), pc.S(4), Rgb{0.3, 0.3, 0.35});
  }
  PottedPlant(cr, pc.X(0.64), pc.Y(0.92), pc.S(200), Rgb{0.7, 0.38, 0.22}, leaf, rng);
  PottedPlant(cr, pc.X(0.97), pc.Y(0.96), pc.S(240), Rgb{0.6, 0.45, 0.3}, Rgb{0.25, 0.5, 0.3}, rng);
  PottedPlant(cr, pc.X(0.8), pc.Y(0.9), pc.S(150), Rgb{0.8, 0.55, 0.35}, Rgb{0.35, 0.6, 0.28}, rng);
  // Ivy trailing along the beam and down the wall.
  for (double x = 0; x < W; x += pc.S(14)) {
    // Strand length runs from S(20) to S(80) in scallops repeating about every 242 units of x; a
    // strand of S(20) gets three leaves, at 0, S(9) and S(18).
    double hang = pc.S(20) + pc.S(40) * std::fabs(std::sin(x * 0.013)) + pc.S(rng.Real(0, 20));
    for (double y = pc.Y(-0.06); y < pc.Y(-0.06) + hang; y += pc.S(9))
      FillEllipse(cr, x + pc.S(rng.Real(-4, 4)), y, pc.S(6), pc.S(4), leaf, rng.Real(0.7, 1.2));
  }
  // Hanging pots from the ceiling beam.
  for (double hx : {0.58, 0.98}) {
    SetRgb(cr, Rgb{0.4, 0.3, 0.2});
    cairo_set_line_width(cr, pc.S(2));
    cairo_move_to(cr, pc.X(hx), pc.Y(-0.06));
    cairo_line_to(cr, pc.X(hx), pc.Y(0.02));
    cairo_stroke(cr);
    PottedPlant(cr, pc.X(hx), pc.Y(0.08), pc.S(60), Rgb{0.78, 0.5, 0.3}, Rgb{0.35, 0.6, 0.3}, rng);
  }
  pc.Lie(pc.X(0.22), pc.X(0.9), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.82));
  // The vignette comes last so that it falls over the whole picture.
  Vignette(cr, W, H, 0.25);
}

}  // namespace content::scenes::places
