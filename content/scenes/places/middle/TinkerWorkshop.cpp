// Paints Tinker Workshop (scene 27).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// A tinkerer's den late in the day: pegboard and wire coils, a bench with a vice, a treadle lathe,
// brass lamps lit against the gloom and the low sun blazing through a round window.
void PaintTinkerWorkshop(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb wall{0.28, 0.2, 0.14}, copper{0.75, 0.42, 0.2}, brass{0.78, 0.62, 0.28};
  const double floorY = pc.Y(0.8);
  PlankWall(cr, 0, 0, W, floorY, wall, pc.S(56), rng);
  PerspectiveFloor(cr, 0, floorY, W, H - floorY, Rgb{0.42, 0.33, 0.24}, W * 0.5, pc.S(90), true);
  // Ceiling beam and copper pipes.
  FillRect(cr, 0, 0, W, pc.Y(0.02), Rgb{0.12, 0.08, 0.06});
  Pipe(cr, 0, pc.Y(0.04), W, pc.Y(0.04), pc.S(16), copper);
  Pipe(cr, pc.X(0.985), pc.Y(0.04), pc.X(0.985), floorY, pc.S(16), copper);
  Gauge(cr, pc.X(0.93), pc.Y(0.12), pc.S(24), 0.6);
  Pipe(cr, pc.X(0.93), pc.Y(0.04), pc.X(0.93), pc.Y(0.12) - pc.S(24), pc.S(8), brass);

  // The pegboard.
  Pegboard(cr, pc.X(0.04), pc.Y(0.1), pc.X(0.44), Dy(pc, 0.4), pc.S(1));
  // The round window high on the right, low sun blazing through it, and its beam.
  const double rwx = pc.X(0.76), rwy = pc.Y(0.2), rwr = Dy(pc, 0.19);
  Shaft(cr, {rwx - rwr * 0.7, rwy}, {rwx + rwr * 0.3, rwy + rwr * 0.8}, {pc.X(0.62), pc.Y(1.0)},
        {pc.X(0.36), pc.Y(0.95)}, Rgb{1.0, 0.85, 0.55}, 0.3);
  FillEllipse(cr, rwx, rwy, rwr + pc.S(18), rwr + pc.S(18), Rgb{0.3, 0.19, 0.1});
  cairo_pattern_t* sun =
      cairo_pattern_create_radial(rwx - rwr * 0.2, rwy + rwr * 0.2, rwr * 0.1, rwx, rwy, rwr);
  cairo_pattern_add_color_stop_rgb(sun, 0, 1.0, 0.97, 0.85);
  cairo_pattern_add_color_stop_rgb(sun, 1, 0.98, 0.72, 0.42);
  EllipsePath(cr, rwx, rwy, rwr, rwr);
  cairo_set_source(cr, sun);
  cairo_fill(cr);
  cairo_pattern_destroy(sun);
  // Rooftops beyond, and the iron tracery of the window.
  cairo_save(cr);
  EllipsePath(cr, rwx, rwy, rwr, rwr);
  cairo_clip(cr);
  for (int i = 0; i < 5; ++i) {
    double hx = rwx - rwr + i * rwr * 0.45, hh = rwr * (0.25 + 0.12 * (i % 3));
    Poly(cr,
         {{hx, rwy + rwr},
          {hx, rwy + rwr - hh},
          {hx + rwr * 0.2, rwy + rwr - hh - rwr * 0.15},
          {hx + rwr * 0.4, rwy + rwr - hh},
          {hx + rwr * 0.4, rwy + rwr}},
         Rgb{0.55, 0.35, 0.3});
  }
  cairo_restore(cr);
  SetRgb(cr, Rgb{0.25, 0.16, 0.09});
  cairo_set_line_width(cr, pc.S(7));
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 6;
    cairo_move_to(cr, rwx - std::cos(a) * rwr, rwy - std::sin(a) * rwr);
    cairo_line_to(cr, rwx + std::cos(a) * rwr, rwy + std::sin(a) * rwr);
  }
  cairo_stroke(cr);
  cairo_arc(cr, rwx, rwy, rwr * 0.45, 0, 2 * M_PI);
  cairo_stroke(cr);
  const double shelfY = pc.Y(0.44);
  Board(cr, pc.X(0.57), shelfY, pc.X(0.36), pc.S(12), Rgb{0.45, 0.3, 0.17});
  for (int i = 0; i < 4; ++i) {
    double jx = pc.X(0.58) + i * pc.S(36);
    FillRect(cr, jx, shelfY - pc.S(44), pc.S(30), pc.S(44), Rgb{0.7, 0.8, 0.8}, 1.0, 0.45);
    FillRect(cr, jx + pc.S(3), shelfY - pc.S(22), pc.S(24), pc.S(20), i % 2 ? brass : copper, 0.8);
    FillRect(cr, jx, shelfY - pc.S(50), pc.S(30), pc.S(7), Rgb{0.3, 0.3, 0.32});
  }
  pc.Stand(pc.X(0.58) + pc.S(150), pc.X(0.92), shelfY + 1);

  // The bench and its vice.
  const double benchTop = pc.Y(0.62);
  Workbench(pc, pc.X(0.03), pc.X(0.52), benchTop, floorY + pc.S(24), Rgb{0.5, 0.34, 0.18});
  Vice(cr, pc.X(0.05), benchTop, pc.S(80), pc.S(1));
  pc.Stand(pc.X(0.15), pc.X(0.51), benchTop + pc.S(4));

  // The lathe on its iron stand, worked by a treadle.
  const double lx = pc.X(0.6), lw = pc.X(0.34), lTop = pc.Y(0.64);
  const Rgb iron{0.22, 0.26, 0.26};
  for (double f : {0.06, 0.88})
    Poly(cr,
         {{lx + lw * f, lTop},
          {lx + lw * (f + 0.06), lTop},
          {lx + lw * (f + 0.1), floorY + pc.S(20)},
          {lx + lw * (f - 0.04), floorY + pc.S(20)}},
         iron);
  FillRect(cr, lx, lTop, lw, pc.S(22), iron, 1.3);
  FillRect(cr, lx, lTop, lw, pc.S(5), Rgb{0.6, 0.62, 0.62});
  FillRect(cr, lx + pc.S(6), lTop - pc.S(80), lw * 0.2, pc.S(80), iron, 1.5);
  FillRect(cr, lx + lw * 0.78, lTop - pc.S(56), lw * 0.16, pc.S(56), iron, 1.5);
  // The spindle being turned, held between the chuck and the tailstock centre.
  const double axis = lTop - pc.S(42);
  FillRect(cr, lx + lw * 0.2 + pc.S(6), axis - pc.S(10), lw * 0.58, pc.S(20), brass);
  FillRect(cr, lx + lw * 0.2 + pc.S(6), axis - pc.S(10), lw * 0.58, pc.S(5), brass, 1.3);
  for (double f : {0.38, 0.5, 0.62})
    FillEllipse(cr, lx + lw * f, axis, pc.S(7), pc.S(15), brass, 1.15);
  FillRect(cr, lx + lw * 0.2, axis - pc.S(22), pc.S(16), pc.S(44), Rgb{0.5, 0.52, 0.54});
  FillRect(cr, lx + lw * 0.2, axis - pc.S(22), pc.S(16), pc.S(6), Rgb{0.75, 0.76, 0.78});
  // The stepped pulley on the headstock, and the tailstock's handwheel.
  for (int i = 0; i < 3; ++i)
    FillRect(cr, lx + pc.S(14) + i * pc.S(8), lTop - pc.S(100) + i * pc.S(7),
             lw * 0.2 - pc.S(16 + 16 * i), pc.S(8), Rgb{0.45, 0.48, 0.5}, 1.0 + 0.1 * i);
  SetRgb(cr, iron, 1.8);
  cairo_set_line_width(cr, pc.S(4));
  cairo_arc(cr, lx + lw * 0.97, axis + pc.S(4), pc.S(18), 0, 2 * M_PI);
  cairo_stroke(cr);
  StrokeLine(cr, lx + lw * 0.97, axis + pc.S(4), lx + lw * 0.97 + pc.S(18),
             axis + pc.S(4) - pc.S(18), pc.S(3), iron, 1.8);
  // The tool rest.
  FillRect(cr, lx + lw * 0.45, axis + pc.S(14), lw * 0.14, pc.S(5), iron, 1.8);
  FillRect(cr, lx + lw * 0.51, axis + pc.S(14), pc.S(8), lTop - axis - pc.S(14), iron, 1.8);
  // Flywheel and belt.
  const double fwx = lx + lw * 0.18, fwy = floorY - pc.S(40), fwr = pc.S(62);
  StrokeLine(cr, lx + lw * 0.1, lTop - pc.S(40), fwx - fwr, fwy, pc.S(3), Rgb{0.15, 0.1, 0.08});
  StrokeLine(cr, lx + lw * 0.14, lTop - pc.S(40), fwx + fwr, fwy, pc.S(3), Rgb{0.15, 0.1, 0.08});
  SetRgb(cr, iron, 1.4);
  cairo_set_line_width(cr, pc.S(8));
  cairo_arc(cr, fwx, fwy, fwr, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, pc.S(4));
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3 + 0.3;
    cairo_move_to(cr, fwx, fwy);
    cairo_line_to(cr, fwx + std::cos(a) * fwr, fwy + std::sin(a) * fwr);
  }
  cairo_stroke(cr);
  StrokeLine(cr, fwx, fwy, lx + lw * 0.7, floorY + pc.S(14), pc.S(6), iron);
  // A lower tray between the legs.
  Board(cr, lx + lw * 0.36, floorY - pc.S(30), lw * 0.5, pc.S(10), Rgb{0.4, 0.28, 0.15});
  pc.Stand(lx + lw * 0.38, lx + lw * 0.84, floorY - pc.S(29));
  pc.Stand(lx + lw * 0.2, lx + lw * 0.76, lTop + 1);

  // Lamps and their light.
  for (double f : {0.2, 0.42}) {
    double drop = pc.Y(f == 0.42 ? 0.3 : 0.24) - pc.Y(0.04);
    LampCone(cr, pc.X(f), pc.Y(0.04) + drop + pc.S(30), H, pc.S(110), pc.S(420),
             Rgb{1.0, 0.85, 0.5}, 0.22);
    Glow(cr, pc.X(f), pc.Y(0.93), pc.S(160), Rgb{1.0, 0.9, 0.6}, 0.3);
    HangingLamp(cr, pc.X(f), pc.Y(0.04), drop, pc.S(110), f > 0.3 ? copper : brass);
  }
  pc.Lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - floorY - pc.S(30));
  Vignette(cr, W, H, 0.55);
}

}  // namespace content::scenes::places
