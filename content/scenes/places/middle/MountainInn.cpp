// Paints Mountain Inn (scene 30).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// The main room of a mountain inn at night: a big stone fireplace ablaze, heavy beams, the bar
// with its tankards, and snowy peaks under the moon through the window.
void PaintMountainInn(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  // The room is drawn with the hearth on the left and then seen in a mirror, so that the fire
  // sits on the right-hand side; surfaces are mirrored to match.
  auto stand = [&](double x0, double x1, double y) { pc.Stand(W - x1, W - x0, y); };
  auto lie = [&](double x0, double x1, double y, double d) { pc.Lie(W - x1, W - x0, y, d); };
  cairo_save(cr);
  cairo_translate(cr, W, 0);
  cairo_scale(cr, -1, 1);
  const Rgb plaster{0.42, 0.3, 0.22}, timber{0.2, 0.12, 0.07};
  const double floorY = pc.Y(0.8);
  VerticalGradient(cr, 0, 0, W, floorY, Shade(plaster, 0.6), plaster);
  PerspectiveFloor(cr, 0, floorY, W, H - floorY, Rgb{0.3, 0.19, 0.11}, W * 0.35, pc.S(70), false);

  // The window onto the snowy range.
  const double wx = pc.X(0.58), wy = pc.Y(0.07), ww = pc.X(0.3), wh = pc.Y(0.33) - wy;
  Board(cr, wx - pc.S(16), wy - pc.S(16), ww + pc.S(32), wh + pc.S(32), timber);
  VerticalGradient(cr, wx, wy, ww, wh, Rgb{0.04, 0.06, 0.18}, Rgb{0.18, 0.22, 0.4});
  cairo_save(cr);
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_clip(cr);
  Stars(cr, wx, wy, ww, wh * 0.5, 20, rng);
  FillEllipse(cr, wx + ww * 0.8, wy + wh * 0.2, pc.S(14), pc.S(14), Rgb{0.98, 0.97, 0.88});
  SnowPeaks(cr, wx - ww * 0.1, ww * 1.2, wy + wh, wh * 0.8, Rgb{0.3, 0.36, 0.5},
            Rgb{0.88, 0.92, 1.0}, rng);
  FillRect(cr, wx, wy + wh * 0.88, ww, wh * 0.12, Rgb{0.8, 0.85, 0.95});
  for (int i = 0; i < 8; ++i) Pine(cr, wx + ww * (0.05 + 0.13 * i), wy + wh, wh * 0.3, 0.45);
  cairo_restore(cr);
  for (int i = 1; i < 3; ++i) Board(cr, wx + ww * i / 3 - pc.S(4), wy, pc.S(8), wh, timber);
  Board(cr, wx, wy + wh / 2 - pc.S(4), ww, pc.S(8), timber);
  Board(cr, wx - pc.S(24), wy + wh + pc.S(14), ww + pc.S(48), pc.S(14), Rgb{0.35, 0.22, 0.12});
  stand(wx - pc.S(18), wx + ww + pc.S(18), wy + wh + pc.S(15));
  // Crossed snowshoes between the chimney and the window.
  for (double a : {-0.4, 0.4}) {
    cairo_save(cr);
    cairo_translate(cr, pc.X(0.52), pc.Y(0.22));
    cairo_rotate(cr, a);
    SetRgb(cr, Rgb{0.55, 0.4, 0.22});
    cairo_set_line_width(cr, pc.S(5));
    EllipsePath(cr, 0, 0, pc.S(22), pc.S(62));
    cairo_stroke(cr);
    SetRgb(cr, Rgb{0.75, 0.65, 0.45}, 1.0, 0.7);
    cairo_set_line_width(cr, 1);
    for (double y = -pc.S(50); y < pc.S(50); y += pc.S(10)) {
      cairo_move_to(cr, -pc.S(18), y);
      cairo_line_to(cr, pc.S(18), y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }

  // The stone fireplace and its chimney breast.
  const double fx0 = pc.X(0.08), fx1 = pc.X(0.46);
  StoneWall(cr, fx0, 0, fx1 - fx0, floorY + pc.S(10), Rgb{0.55, 0.5, 0.46}, pc.S(64), pc.S(38),
            rng);
  // Firelight reaches only the foot of the chimney breast.
  cairo_pattern_t* dim = cairo_pattern_create_linear(0, 0, 0, pc.Y(0.6));
  cairo_pattern_add_color_stop_rgba(dim, 0, 0.05, 0.03, 0.02, 0.7);
  cairo_pattern_add_color_stop_rgba(dim, 1, 0.05, 0.03, 0.02, 0.0);
  cairo_rectangle(cr, fx0, 0, fx1 - fx0, pc.Y(0.6));
  cairo_set_source(cr, dim);
  cairo_fill(cr);
  cairo_pattern_destroy(dim);
  const double hx0 = pc.X(0.13), hx1 = pc.X(0.41), hTop = pc.Y(0.52);
  cairo_move_to(cr, hx0, floorY);
  cairo_line_to(cr, hx0, hTop + pc.S(40));
  cairo_curve_to(cr, hx0, hTop, hx1, hTop, hx1, hTop + pc.S(40));
  cairo_line_to(cr, hx1, floorY);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.08, 0.05, 0.04});
  cairo_fill(cr);
  const double fireX = (hx0 + hx1) / 2;
  Glow(cr, fireX, floorY - pc.S(40), pc.S(420), Rgb{1.0, 0.55, 0.2}, 0.5);
  StrokeLine(cr, fireX - pc.S(80), floorY - pc.S(6), fireX + pc.S(70), floorY - pc.S(26), pc.S(18),
             Rgb{0.3, 0.18, 0.1});
  StrokeLine(cr, fireX + pc.S(80), floorY - pc.S(6), fireX - pc.S(70), floorY - pc.S(26), pc.S(18),
             Rgb{0.35, 0.2, 0.12});
  Flames(cr, fireX, floorY - pc.S(14), pc.S(150), pc.S(150), rng);
  Glow(cr, fireX, floorY - pc.S(50), pc.S(120), Rgb{1.0, 0.9, 0.5}, 0.5);
  // Hearth stone.
  Board(cr, fx0 - pc.S(20), floorY, fx1 - fx0 + pc.S(40), pc.S(26), Rgb{0.5, 0.46, 0.42});
  stand(fx0 - pc.S(10), hx0 - pc.S(4), floorY + pc.S(2));
  stand(hx1 + pc.S(4), fx1 + pc.S(10), floorY + pc.S(2));
  // The mantel beam.
  const double mantel = pc.Y(0.44);
  Board(cr, fx0 - pc.S(30), mantel, fx1 - fx0 + pc.S(60), pc.S(30), Rgb{0.32, 0.2, 0.11});
  stand(fx0 - pc.S(20), fx1 + pc.S(20), mantel + 1);

  // Heavy ceiling beams.
  FillRect(cr, 0, 0, W, pc.Y(0.03), timber);
  for (int i = 0; i < 7; ++i)
    FillRect(cr, W * i / 6.0 - pc.S(24), 0, pc.S(48), pc.Y(0.06), timber, 1.3);
  FillRect(cr, pc.X(0.5), pc.Y(0.03), pc.S(28), floorY - pc.Y(0.03), timber, 1.2);

  // Back-bar shelf with tankards hanging under it.
  const double shelfY = pc.Y(0.48);
  Board(cr, pc.X(0.56), shelfY, pc.X(0.43), pc.S(14), Rgb{0.35, 0.22, 0.12});
  for (int i = 0; i < 7; ++i) {
    double mx = pc.X(0.58) + i * pc.S(50);
    const Rgb body = i % 2 ? Rgb{0.62, 0.62, 0.64} : Rgb{0.55, 0.35, 0.18};
    const double my = shelfY + pc.S(24);
    StrokeLine(cr, mx + pc.S(15), shelfY + pc.S(12), mx + pc.S(15), my, pc.S(2),
               Rgb{0.1, 0.1, 0.1});
    HorizontalGradient(cr, mx, my, pc.S(30), pc.S(36), Shade(body, 0.6), Shade(body, 1.2));
    for (double f : {0.15, 0.75}) FillRect(cr, mx, my + pc.S(36) * f, pc.S(30), pc.S(3), body, 0.5);
    FillRect(cr, mx - pc.S(2), my + pc.S(34), pc.S(34), pc.S(4), body, 0.8);
    SetRgb(cr, body, 0.8);
    cairo_set_line_width(cr, pc.S(4));
    cairo_arc(cr, mx + pc.S(32), my + pc.S(18), pc.S(10), -M_PI / 2, M_PI / 2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 3; ++i)
    Barrel(cr, pc.X(0.9) + i * pc.S(34) - pc.S(30), shelfY, pc.S(32), pc.S(44),
           Rgb{0.5, 0.32, 0.18});
  stand(pc.X(0.57), pc.X(0.84), shelfY + 1);
  // The bar counter.
  const double barTop = pc.Y(0.7);
  FillRect(cr, pc.X(0.56), barTop, pc.X(0.44), floorY + pc.S(10) - barTop, Rgb{0.3, 0.18, 0.1});
  for (double x = pc.X(0.56); x < W; x += pc.S(40))
    FillRect(cr, x, barTop + pc.S(20), 2, floorY - barTop - pc.S(16), Rgb{0.15, 0.09, 0.05});
  Board(cr, pc.X(0.54), barTop - pc.S(14), pc.X(0.46), pc.S(18), Rgb{0.45, 0.28, 0.15});
  stand(pc.X(0.56), pc.X(0.99), barTop - pc.S(12));

  // Firelight across the room.
  Glow(cr, fireX, floorY, pc.S(700), Rgb{1.0, 0.6, 0.3}, 0.22);
  lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - floorY - pc.S(30));
  cairo_restore(cr);
  Vignette(cr, W, H, 0.5);
}

}  // namespace content::scenes::places
