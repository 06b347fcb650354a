// Paints Pine Forest (scene 19).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// Deep in the pines: trunks at many depths in a hazy green light, shafts of sun falling onto a
// mossy clearing with ferns and a fallen log.
void PaintPineForest(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  VerticalGradient(cr, 0, 0, W, H, Rgb{0.62, 0.74, 0.62}, Rgb{0.3, 0.42, 0.26});
  const double ground = pc.Y(0.62);
  // Distant trunks in the haze, then nearer and darker ones.
  for (int layer = 0; layer < 3; ++layer) {
    double k = 0.85 - layer * 0.22;
    int n = 16 - layer * 4;
    for (int i = 0; i < n; ++i) {
      double x = W * (i + rng.Real(0.1, 0.9)) / n;
      double w = pc.S(10 + layer * 14) * rng.Real(0.8, 1.3);
      Trunk(cr, x, ground + Dy(pc, 0.04) * layer - pc.S(4), w, Rgb{0.42 * k, 0.4 * k, 0.3 * k});
    }
    // Low boughs of the layer.
    for (int i = 0; i < n / 2; ++i) {
      double x = rng.Real(0, W), y = rng.Real(0, pc.Y(0.25));
      double bw = pc.S(140 + layer * 60);
      Poly(cr, {{x - bw / 2, y + pc.S(30)}, {x, y - pc.S(10)}, {x + bw / 2, y + pc.S(30)}},
           Rgb{0.16 * k, 0.34 * k, 0.2 * k}, 1.0, 0.85);
    }
  }
  // The forest floor and the clearing.
  cairo_move_to(cr, 0, ground);
  cairo_curve_to(cr, W * 0.3, ground - pc.S(20), W * 0.6, ground + pc.S(10), W, ground - pc.S(10));
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  FillPathVertically(cr, ground, H, Rgb{0.36, 0.46, 0.22}, Rgb{0.2, 0.3, 0.14});
  FillEllipse(cr, W * 0.5, pc.Y(0.8), W * 0.28, pc.Y(0.16) - pc.Y(0), Rgb{0.55, 0.68, 0.3}, 1.0,
              0.6);
  // Near trunks framing the clearing.
  for (double f : {0.04, 0.2, 0.84, 0.95})
    Trunk(cr, W * f, ground + Dy(pc, 0.1) * (f < 0.5 ? 1.0 : 0.8), pc.S(60 + 30 * (f == 0.04)),
          Rgb{0.3, 0.22, 0.15});
  // Sun shafts.
  for (double f : {0.35, 0.55, 0.7})
    Shaft(cr, {W * f, 0}, {W * f + pc.S(70), 0}, {W * (f - 0.08) + pc.S(120), ground + pc.S(60)},
          {W * (f - 0.08), ground + pc.S(60)}, Rgb{1.0, 0.97, 0.75}, 0.32);
  // A fallen log and a rock in the clearing, stumps and ferns around it.
  const double logTop = pc.Y(0.72);
  LyingLog(cr, W * 0.28, logTop, W * 0.22, pc.S(48), Rgb{0.42, 0.3, 0.18});
  FillEllipse(cr, W * 0.35, logTop + pc.S(2), W * 0.05, pc.S(6), Rgb{0.45, 0.65, 0.25}, 1.0, 0.8);
  pc.Stand(W * 0.29, W * 0.49, logTop + pc.S(3));
  Boulder(cr, W * 0.68, pc.Y(0.8) + pc.S(30), W * 0.11, pc.S(120), Rgb{0.5, 0.5, 0.46}, true);
  pc.Stand(W * 0.65, W * 0.71, pc.Y(0.8) + pc.S(30) - pc.S(112));
  FillRect(cr, W * 0.12, pc.Y(0.68), W * 0.06, pc.Y(0.78) - pc.Y(0.68), Rgb{0.45, 0.32, 0.2});
  FillEllipse(cr, W * 0.15, pc.Y(0.68), W * 0.03, pc.S(8), Rgb{0.8, 0.66, 0.45});
  pc.Stand(W * 0.12, W * 0.18, pc.Y(0.68) + 1);
  for (int i = 0; i < 7; ++i)
    Fern(cr, W * (0.03 + 0.15 * i) + rng.Real(-0.03, 0.03) * W, H + pc.S(10),
         pc.S(rng.Real(110, 150)), rng.Real(0.8, 1.2), rng);
  pc.Lie(W * 0.02, W * 0.98, pc.bottom() - 2, pc.bottom() - ground - pc.S(20));
  Vignette(cr, W, H, 0.35);
}

}  // namespace content::scenes::places
