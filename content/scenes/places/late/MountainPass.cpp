// Paints Mountain Pass (scene 36).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

void PaintMountainPass(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  // Thin air: the sky is nearly night blue overhead, which also makes the snow the brightest
  // band of the picture.
  VerticalGradient(cr, 0, 0, W, pc.Y(0.5), Rgb{0.03, 0.08, 0.26}, Rgb{0.32, 0.52, 0.82});
  FillRect(cr, 0, pc.Y(0.5), W, H - pc.Y(0.5), Rgb{0.32, 0.52, 0.82});
  // The sun stands just out of the picture, over the right-hand peak.
  Glow(cr, pc.X(1.02), pc.Y(-0.1), pc.S(260), Rgb{1.0, 0.98, 0.88}, 0.8);
  // Peaks on both sides of the saddle, the far one paler.
  Peak(cr, pc.X(0.5), pc.Y(0.12), pc.Y(0.55), pc.X(0.2), Rgb{0.5, 0.55, 0.66}, 0.45, rng);
  Peak(cr, pc.X(0.2), pc.Y(-0.06), pc.Y(0.6), pc.X(0.3), Rgb{0.36, 0.38, 0.45}, 0.4, rng);
  Peak(cr, pc.X(0.83), pc.Y(0.0), pc.Y(0.6), pc.X(0.28), Rgb{0.38, 0.38, 0.44}, 0.38, rng);
  Peak(cr, pc.X(1.02), pc.Y(0.2), pc.Y(0.6), pc.X(0.15), Rgb{0.42, 0.42, 0.5}, 0.3, rng);
  Clouds(cr, pc.X(0.3), pc.Y(0.3), pc.X(0.35), pc.S(30), 3, rng, 0.35);
  // The near slopes, dark rock with snow lying in the hollows.
  cairo_move_to(cr, 0, pc.Y(0.38));
  cairo_curve_to(cr, pc.X(0.2), pc.Y(0.4), pc.X(0.35), pc.Y(0.5), pc.X(0.5), pc.Y(0.52));
  cairo_curve_to(cr, pc.X(0.65), pc.Y(0.5), pc.X(0.8), pc.Y(0.36), W, pc.Y(0.34));
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.3, 0.28, 0.28});
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    double sx = rng.Real(0.02, 0.98), sy = rng.Real(0.44, 0.6);
    if (std::fabs(sx - 0.5) < 0.08) continue;
    FillEllipse(cr, pc.X(sx), pc.Y(sy), pc.S(rng.Real(30, 80)), pc.S(rng.Real(6, 12)),
                Rgb{0.9, 0.93, 0.98}, 1.0, 0.9);
  }
  // Scree in the foreground, lighter where the sun reaches.
  cairo_move_to(cr, 0, pc.Y(0.6));
  cairo_curve_to(cr, pc.X(0.3), pc.Y(0.58), pc.X(0.7), pc.Y(0.66), W, pc.Y(0.6));
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  FillPathVertically(cr, pc.Y(0.6), H, Rgb{0.5, 0.47, 0.44}, Rgb{0.62, 0.57, 0.5});
  for (int i = 0; i < 260; ++i) {
    double fy = rng.Real(0.6, 1.2);
    double r = pc.S(rng.Real(2, 7)) * (0.5 + fy);
    double k = rng.Real(0.6, 1.2);
    FillEllipse(cr, rng.Real(0, W), pc.Y(fy), r * 1.4, r, Rgb{0.48 * k, 0.45 * k, 0.42 * k});
  }
  // The path: worn pale, narrowing up to the saddle.
  cairo_move_to(cr, pc.X(0.4), H);
  cairo_curve_to(cr, pc.X(0.45), pc.Y(0.85), pc.X(0.62), pc.Y(0.72), pc.X(0.5), pc.Y(0.52));
  cairo_curve_to(cr, pc.X(0.6), pc.Y(0.7), pc.X(0.56), pc.Y(0.85), pc.X(0.58), H);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.78, 0.72, 0.62});
  cairo_fill(cr);
  // Flat-topped boulders: out here they are the only shelves.
  auto boulder = [&](double x0, double x1, double top, double h) {
    double w = x1 - x0;
    cairo_move_to(cr, x0 - pc.S(6), top + h);
    cairo_curve_to(cr, x0 - pc.S(14), top + h * 0.6, x0 + w * 0.02, top + h * 0.2, x0 + w * 0.12,
                   top + pc.S(3));
    cairo_line_to(cr, x0 + w * 0.45, top - pc.S(2));
    cairo_line_to(cr, x1 - w * 0.15, top + pc.S(2));
    cairo_curve_to(cr, x1 + pc.S(4), top + h * 0.1, x1 + pc.S(14), top + h * 0.5, x1 + pc.S(6),
                   top + h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, top, x1, top + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.58, 0.55, 0.52);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.26, 0.24, 0.25);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.6);
    cairo_set_line_width(cr, pc.S(2));
    cairo_stroke(cr);
    // Cracks and the snow left on the flat top.
    cairo_move_to(cr, x0 + w * 0.3, top + h * 0.3);
    cairo_line_to(cr, x0 + w * 0.38, top + h * 0.6);
    cairo_line_to(cr, x0 + w * 0.33, top + h * 0.9);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x0 + w * 0.14, top + pc.S(3));
    cairo_line_to(cr, x0 + w * 0.45, top - pc.S(2));
    cairo_line_to(cr, x1 - w * 0.17, top + pc.S(2));
    cairo_curve_to(cr, x1 - w * 0.3, top + pc.S(12), x0 + w * 0.3, top + pc.S(10), x0 + w * 0.14,
                   top + pc.S(3));
    cairo_set_source_rgb(cr, 0.92, 0.94, 0.98);
    cairo_fill(cr);
    pc.Stand(x0 + w * 0.14, x1 - w * 0.17, top + 2);
  };
  boulder(pc.X(0.02), pc.X(0.24), pc.Y(0.66), pc.S(110));
  boulder(pc.X(0.7), pc.X(0.95), pc.Y(0.62), pc.S(100));
  boulder(pc.X(0.68), pc.X(0.84), pc.Y(0.84), pc.S(70));
  boulder(pc.X(0.16), pc.X(0.33), pc.Y(0.86), pc.S(60));
  // A cairn marks the way, prayer flags run from it to a pole.
  double cairnX = pc.X(0.3), cairnB = pc.Y(0.68), cairnH = pc.S(190);
  double poleX = pc.X(0.64), poleTop = pc.Y(0.3), poleB = pc.Y(0.62);
  FillRect(cr, poleX - pc.S(4), poleTop, pc.S(8), poleB - poleTop, Rgb{0.4, 0.28, 0.16});
  Cairn(cr, cairnX, cairnB, cairnH, rng);
  FillRect(cr, cairnX - pc.S(3), cairnB - cairnH - pc.S(20), pc.S(6), pc.S(40),
           Rgb{0.4, 0.28, 0.16});
  FlagLine(cr, cairnX, cairnB - cairnH - pc.S(18), poleX, poleTop + pc.S(4), pc.S(50), 12,
           pc.S(24));
  FlagLine(cr, poleX, poleTop + pc.S(4), W + pc.S(20), pc.Y(0.2), pc.S(30), 9, pc.S(22));
  // A signpost for those who come up from the other side.
  {
    double sx = pc.X(0.9), sb = pc.Y(0.62), sh = pc.S(150);
    FillRect(cr, sx - pc.S(5), sb - sh, pc.S(10), sh, Rgb{0.42, 0.3, 0.18});
    for (int i = 0; i < 2; ++i) {
      double ay = sb - sh + pc.S(12) + i * pc.S(34), dir = i ? -1 : 1;
      double ax0 = sx - dir * pc.S(10), ax1 = sx + dir * pc.S(70);
      cairo_move_to(cr, ax0, ay);
      cairo_line_to(cr, ax1, ay);
      cairo_line_to(cr, ax1 + dir * pc.S(12), ay + pc.S(11));
      cairo_line_to(cr, ax1, ay + pc.S(22));
      cairo_line_to(cr, ax0, ay + pc.S(22));
      cairo_close_path(cr);
      SetRgb(cr, Rgb{0.7, 0.52, 0.3});
      cairo_fill(cr);
    }
  }
  pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.72));
  Vignette(cr, W, H, 0.25);
}

}  // namespace content::scenes::places
