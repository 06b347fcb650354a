// Paints Machine Hall (scene 45).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

void PaintMachineHall(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb iron{0.2, 0.22, 0.25}, brass{0.78, 0.6, 0.28}, copper{0.72, 0.4, 0.22};
  const double floorLine = pc.Y(0.74), walk = pc.Y(0.42);
  // Riveted iron plates, soot-dark, with tall windows far up letting in a grey light: the brass
  // and the fire are the only warm things here.
  for (double y = 0; y < floorLine; y += pc.S(90))
    for (double x = 0; x < W; x += pc.S(120)) {
      FillRect(cr, x + 1, y + 1, pc.S(118), pc.S(88), iron, rng.Real(0.85, 1.1));
      for (double rx = x + pc.S(8); rx < x + pc.S(118); rx += pc.S(20))
        FillEllipse(cr, rx, y + pc.S(6), pc.S(2.2), pc.S(2.2), iron, 1.6);
    }
  for (double fx : {0.45, 0.62, 0.79}) {
    double x = pc.X(fx), y = pc.Y(-0.06), w = pc.X(0.1), h = pc.Y(0.3) - y;
    LightShaft(cr, x, x + w, y + h, x - pc.X(0.08), x + w - pc.X(0.08), floorLine,
               Rgb{0.8, 0.85, 0.9}, 0.15);
    VerticalGradient(cr, x, y, w, h, Rgb{0.65, 0.7, 0.75}, Rgb{0.45, 0.5, 0.55});
    SetRgb(cr, iron, 0.7);
    cairo_set_line_width(cr, pc.S(4));
    for (int i = 1; i < 3; ++i) {
      cairo_move_to(cr, x + w * i / 3, y);
      cairo_line_to(cr, x + w * i / 3, y + h);
    }
    for (int i = 1; i < 5; ++i) {
      cairo_move_to(cr, x, y + h * i / 5);
      cairo_line_to(cr, x + w, y + h * i / 5);
    }
    cairo_stroke(cr);
  }
  // The floor: chequer plate.
  VerticalGradient(cr, 0, floorLine, W, H - floorLine, Rgb{0.18, 0.18, 0.2}, Rgb{0.3, 0.3, 0.32});
  for (double y = floorLine + pc.S(8); y < H; y += pc.S(16))
    for (double x = (static_cast<int>(y) % 2) * pc.S(10); x < W; x += pc.S(20)) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, 0.7);
      cairo_rectangle(cr, -pc.S(4), -pc.S(1), pc.S(8), pc.S(2));
      cairo_restore(cr);
      cairo_set_source_rgba(cr, 0.6, 0.6, 0.62, 0.35);
      cairo_fill(cr);
    }
  // The great wheels, turning the whole hall.
  Gear(cr, pc.X(0.16), pc.Y(0.3), pc.S(200), 28, brass, 0.1);
  Gear(cr, pc.X(0.16) + pc.S(250), pc.Y(0.3) + pc.S(100), pc.S(80), 12, copper, 0.2);
  Gear(cr, pc.X(0.03), pc.Y(0.72), pc.S(90), 14, Shade(brass, 0.8), 0.0);
  // Pipes overhead and down the right wall, with steam escaping at a joint.
  Pipe(cr, -pc.S(10), pc.Y(0.0), W + pc.S(10), pc.Y(0.0), pc.S(34), copper);
  Pipe(cr, pc.X(0.4), pc.Y(0.0), pc.X(0.4), walk, pc.S(26), copper);
  Pipe(cr, pc.X(0.955), pc.Y(0.0), pc.X(0.955), floorLine, pc.S(40), Shade(copper, 0.9));
  Pipe(cr, pc.X(0.6), pc.Y(0.12), W, pc.Y(0.12), pc.S(22), brass);
  auto steam = [&](double x, double y, double rise) {
    for (int i = 0; i < 6; ++i)
      Glow(cr, x + pc.S(rng.Real(-12, 12)) + i * pc.S(6), y - rise * i / 6, pc.S(24 + i * 9),
           Rgb{0.92, 0.94, 0.96}, 0.55 - i * 0.06);
  };
  steam(pc.X(0.4), pc.Y(0.01), pc.S(70));
  steam(pc.X(0.88), pc.Y(0.12), pc.S(60));
  steam(pc.X(0.2), pc.Y(0.62), pc.S(90));
  // A gauge board under the windows.
  {
    double x = pc.X(0.46), y = pc.Y(0.32), w = pc.X(0.34), h = pc.S(70);
    FillRect(cr, x, y, w, h, Rgb{0.12, 0.13, 0.15});
    FillRect(cr, x, y, w, pc.S(4), brass, 0.8);
    for (int i = 0; i < 5; ++i)
      Gauge(cr, x + w * (i + 0.5) / 5, y + h / 2, pc.S(26), rng.Real(0.1, 0.9));
  }
  // The walkway: a grating on brackets, a railing, a ladder down to the floor.
  {
    double x0 = pc.X(0.42), x1 = W;
    FillRect(cr, x0, walk, x1 - x0, pc.S(14), Rgb{0.35, 0.36, 0.38});
    for (double gx = x0; gx < x1; gx += pc.S(12))
      FillRect(cr, gx, walk + pc.S(3), pc.S(6), pc.S(8), Rgb{0.12, 0.12, 0.14});
    for (double bx = x0 + pc.S(40); bx < x1; bx += pc.S(160)) {
      cairo_move_to(cr, bx, walk + pc.S(14));
      cairo_line_to(cr, bx + pc.S(60), walk + pc.S(70));
      SetRgb(cr, Rgb{0.3, 0.3, 0.33});
      cairo_set_line_width(cr, pc.S(7));
      cairo_stroke(cr);
    }
    SetRgb(cr, brass, 0.85);
    cairo_set_line_width(cr, pc.S(5));
    cairo_move_to(cr, x0, walk - pc.S(70));
    cairo_line_to(cr, x1, walk - pc.S(70));
    cairo_move_to(cr, x0, walk - pc.S(36));
    cairo_line_to(cr, x1, walk - pc.S(36));
    for (double sx = x0 + pc.S(4); sx < x1; sx += pc.S(90)) {
      cairo_move_to(cr, sx, walk);
      cairo_line_to(cr, sx, walk - pc.S(74));
    }
    cairo_stroke(cr);
    pc.Stand(x0 + 4, x1 - pc.S(50), walk + 2);
    double lx = pc.X(0.44);
    SetRgb(cr, Rgb{0.55, 0.55, 0.58});
    cairo_set_line_width(cr, pc.S(5));
    cairo_move_to(cr, lx, walk);
    cairo_line_to(cr, lx, floorLine + pc.S(30));
    cairo_move_to(cr, lx + pc.S(44), walk);
    cairo_line_to(cr, lx + pc.S(44), floorLine + pc.S(30));
    for (double ry = walk + pc.S(24); ry < floorLine + pc.S(30); ry += pc.S(26)) {
      cairo_move_to(cr, lx, ry);
      cairo_line_to(cr, lx + pc.S(44), ry);
    }
    cairo_stroke(cr);
  }
  // The boiler with its fire door, squat under the wheel.
  {
    double x = pc.X(0.06), w = pc.X(0.3), top = pc.Y(0.56), b = pc.Y(0.93);
    HorizontalGradient(cr, x, top, w, b - top, Rgb{0.3, 0.2, 0.15}, Rgb{0.12, 0.1, 0.1});
    FillEllipse(cr, x + w / 2, top, w / 2, pc.S(18), Rgb{0.35, 0.25, 0.18});
    for (int i = 1; i < 4; ++i) FillRect(cr, x, top + (b - top) * i / 4, w, pc.S(5), brass, 0.7);
    double fx = x + w * 0.35, fy = top + (b - top) * 0.45;
    Glow(cr, fx + w * 0.15, fy + pc.S(30), pc.S(160), Rgb{1.0, 0.45, 0.1}, 0.55);
    VerticalGradient(cr, fx, fy, w * 0.3, pc.S(60), Rgb{1.0, 0.8, 0.3}, Rgb{0.9, 0.25, 0.05});
    FillRect(cr, fx - pc.S(6), fy - pc.S(6), w * 0.3 + pc.S(12), pc.S(6), Rgb{0.1, 0.1, 0.1});
    pc.Stand(x + pc.S(20), x + w - pc.S(20), top - pc.S(12));
  }
  // A workbench under the walkway for the fitters; the strong box stands on the floor beside it.
  Counter(pc, pc.X(0.48), pc.Y(0.7), pc.X(0.18), pc.Y(0.9) - pc.Y(0.7), Rgb{0.25, 0.22, 0.2},
          Rgb{0.45, 0.35, 0.22});
  pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.8));
  Vignette(cr, W, H, 0.45);
}

}  // namespace content::scenes::places
