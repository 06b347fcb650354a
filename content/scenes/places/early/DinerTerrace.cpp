// Paints Diner Terrace (scene 3).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

// Paints a terrace from back to front: sky, hills, trees and grass, then the deck and its railing,
// then the wall on the left, then the tables. Later layers hide the rough edges of earlier ones;
// the wall, for example, covers the deck's left end. Surfaces for objects are added along the way:
// by hand for the railing, the bench and the deck, while CafeTable adds its own.
void PaintDinerTerrace(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb marigold{0.96, 0.7, 0.22}, teal{0.16, 0.56, 0.56}, deck{0.72, 0.52, 0.32};
  const double horizon = pc.Y(0.42), deckY = pc.Y(0.5);

  VerticalGradient(cr, 0, 0, W, horizon, Rgb{0.35, 0.62, 0.92}, Rgb{0.78, 0.9, 0.98});
  Glow(cr, pc.X(0.9), pc.Y(0.0), pc.S(200), Rgb{1, 1, 0.85}, 0.8);
  Clouds(cr, pc.X(0.25), pc.Y(0.0), pc.X(0.6), pc.Y(0.15) - pc.Y(0.0), 4, rng, 0.85);
  Hills(cr, 0, horizon + pc.S(8), W, pc.S(70), Rgb{0.45, 0.62, 0.4}, rng);
  for (double x = pc.X(0.3); x < W; x += pc.S(rng.Real(70, 130)))
    LeafyTree(cr, x, horizon + pc.S(10), pc.S(rng.Real(70, 110)), Rgb{0.3, 0.55, 0.28});
  // The hills start S(8) and the trees S(10) below the horizon, so this strip must come after them
  // to bury their feet.
  FillRect(cr, 0, horizon, W, deckY - horizon, Rgb{0.42, 0.62, 0.34});

  // Deck boards.
  BoardFloor(cr, 0, deckY, W, H - deckY, deck, pc.X(0.55), pc.S(60), rng);

  // Low railing at the deck's far edge with flower boxes on it.
  const double railY = pc.Y(0.36);
  for (double x = pc.X(0.21); x < W; x += pc.S(36))
    FillRect(cr, x, railY, pc.S(8), deckY - railY, Rgb{0.95, 0.95, 0.92});
  Board(cr, pc.X(0.2), railY - pc.S(10), W - pc.X(0.2), pc.S(14), Rgb{0.96, 0.96, 0.94});
  Board(cr, pc.X(0.2), deckY - pc.S(14), W - pc.X(0.2), pc.S(10), Rgb{0.9, 0.9, 0.88});
  const double boxes[] = {0.3, 0.62, 0.92};
  for (double f : boxes)
    FlowerBox(cr, pc.X(f) - pc.S(60), railY - pc.S(8), pc.S(120), pc.S(30), Rgb{0.9, 0.25, 0.35},
              rng);
  // Each box reaches S(60) either side of its centre, so the free stretches stop at S(64), leaving
  // S(4) clear. They share the boxes' bottom line, S(2) below the rail's top edge.
  pc.Stand(pc.X(0.21), pc.X(0.3) - pc.S(64), railY - pc.S(8));
  pc.Stand(pc.X(0.3) + pc.S(64), pc.X(0.62) - pc.S(64), railY - pc.S(8));
  pc.Stand(pc.X(0.62) + pc.S(64), pc.X(0.92) - pc.S(64), railY - pc.S(8));

  // The diner's side wall with its door, window and awning.
  const double wx = pc.X(0.2);
  FillRect(cr, 0, 0, wx, H, marigold);
  for (double y = pc.S(18); y < H; y += pc.S(26)) FillRect(cr, 0, y, wx, pc.S(2), marigold, 0.85);
  Window(cr, pc.X(0.02), pc.Y(0.08), pc.X(0.08), pc.Y(0.36) - pc.Y(0.08), Rgb{0.95, 0.95, 0.92},
         Outlook::Day, 2, 2);
  Board(cr, pc.X(0.12), pc.Y(0.05), pc.X(0.07), pc.Y(0.75) - pc.Y(0.05), teal);
  FillEllipse(cr, pc.X(0.13), pc.Y(0.42), pc.S(6), pc.S(6), Rgb{0.9, 0.8, 0.4});
  Awning(cr, 0, pc.Y(-0.08), wx + pc.S(10), pc.S(60), Rgb{0.96, 0.96, 0.92}, teal);
  FillRect(cr, wx - pc.S(6), 0, pc.S(8), H, marigold, 0.7);
  Board(cr, pc.X(0.0), pc.Y(0.8), pc.X(0.115), pc.S(16), Rgb{0.55, 0.36, 0.2});
  FillRect(cr, pc.X(0.01), pc.Y(0.8) + pc.S(16), pc.S(10), pc.Y(0.95) - pc.Y(0.8),
           Rgb{0.4, 0.26, 0.14});
  FillRect(cr, pc.X(0.1), pc.Y(0.8) + pc.S(16), pc.S(10), pc.Y(0.95) - pc.Y(0.8),
           Rgb{0.4, 0.26, 0.14});
  pc.Stand(pc.X(0.0), pc.X(0.115), pc.Y(0.8) + 1);

  // Tables under parasols.
  const double tables[] = {0.38, 0.66};
  // Chairs come first so that the table overlaps them, and the parasol last, its pole ending at
  // the table top.
  for (double f : tables) {
    double cx = pc.X(f), top = pc.Y(0.7), floor = pc.Y(0.98);
    CafeChair(cr, cx - pc.S(95), pc.Y(0.8), pc.S(60), pc.Y(1.0), Rgb{0.2, 0.35, 0.38});
    CafeChair(cr, cx + pc.S(95), pc.Y(0.8), pc.S(60), pc.Y(1.0), Rgb{0.2, 0.35, 0.38});
    FillEllipse(cr, cx, floor, pc.S(90), pc.S(14), Rgb{0, 0, 0}, 1.0, 0.18);
    CafeTable(pc, cx, top, pc.S(75), floor, Rgb{0.95, 0.95, 0.93});
    Parasol(cr, cx, pc.Y(-0.02), top, pc.S(150), Rgb{0.96, 0.5, 0.2}, Rgb{0.98, 0.96, 0.9});
  }

  // The last argument is a length, not a y: the distance from Y(0.55) to Y(1.0), which stops short
  // of the deck's far edge at Y(0.5).
  pc.Lie(pc.X(0.22), pc.X(0.99), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.55));
}

}  // namespace content::scenes::places
