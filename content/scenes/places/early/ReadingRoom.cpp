// Paints Reading Room (scene 13).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

// Paints the room from the wall forward: striped paper, window with its seat, bookcase, floor and
// rug, then lamp, side table, books and armchair, each covering what lies behind. The floor boards
// draw from the random generator before the book stack does, so a change to the floor's draws also
// changes the books. The seats and the open floor are passed to pc.Stand and pc.Lie in the
// coordinates used for painting.
void PaintReadingRoom(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb ochre{0.78, 0.52, 0.34}, wood{0.45, 0.28, 0.16}, velvet{0.2, 0.42, 0.34};
  const double floorY = pc.Y(0.78);

  VerticalGradient(cr, 0, 0, W, floorY, Shade(ochre, 0.8), ochre);
  for (double x = pc.S(16); x < W; x += pc.S(32)) FillRect(cr, x, 0, pc.S(4), floorY, ochre, 0.92);

  // Tall window with a window seat.
  const double wx0 = pc.X(0.56), wx1 = pc.X(0.94), wy0 = pc.Y(0.02), wy1 = pc.Y(0.52);
  Window(cr, wx0, wy0, wx1 - wx0, wy1 - wy0, Rgb{0.92, 0.9, 0.84}, Outlook::Forest, 2, 3);
  Glow(cr, (wx0 + wx1) / 2, (wy0 + wy1) / 2, pc.S(300), Rgb{1, 0.95, 0.8}, 0.25);
  for (int side : {-1, 1}) {
    // A curtain is centred pc.S(20) outside the window edge with a half width of pc.S(26) at the
    // top, so it overlaps the glass by pc.S(6) there. It narrows to a half width of pc.S(18) at
    // the bottom and just clears it.
    double cx = side < 0 ? wx0 - pc.S(20) : wx1 + pc.S(20);
    Quad(cr, cx - pc.S(26), pc.Y(-0.03), cx + pc.S(26), pc.Y(-0.03), cx + pc.S(18), pc.Y(0.58),
         cx - pc.S(18), pc.Y(0.58), Rgb{0.62, 0.2, 0.18});
  }
  Board(cr, wx0 - pc.S(30), pc.Y(0.6), wx1 - wx0 + pc.S(60), pc.Y(0.78) - pc.Y(0.6), wood);
  Board(cr, wx0 - pc.S(26), pc.Y(0.56), wx1 - wx0 + pc.S(52), pc.S(34), Rgb{0.85, 0.78, 0.6});
  pc.Stand(wx0, wx1, pc.Y(0.56) + 1);

  // Bookcase on the left wall.
  Bookcase(pc, pc.X(0.02), pc.Y(0.0), pc.X(0.4), floorY - pc.Y(0.0), wood);

  // Floor with a rug.
  BoardFloor(cr, 0, floorY, W, H - floorY, Rgb{0.5, 0.32, 0.2}, pc.X(0.5), pc.S(50), rng);
  // Wider at the front than at the back, so the rug seems to lie flat. The second, smaller shape
  // leaves the first showing as a border.
  Quad(cr, pc.X(0.2), floorY + pc.S(20), pc.X(0.9), floorY + pc.S(20), pc.X(1.0), H, pc.X(0.1), H,
       Rgb{0.55, 0.2, 0.25});
  Quad(cr, pc.X(0.25), floorY + pc.S(36), pc.X(0.85), floorY + pc.S(36), pc.X(0.93), H, pc.X(0.17),
       H, Rgb{0.75, 0.55, 0.35});

  // Standard lamp.
  const double lx = pc.X(0.5);
  Glow(cr, lx, pc.Y(0.3), pc.S(240), Rgb{1, 0.85, 0.5}, 0.35);
  FillRect(cr, lx - pc.S(4), pc.Y(0.3), pc.S(8), pc.Y(0.92) - pc.Y(0.3), Rgb{0.7, 0.55, 0.3});
  FillEllipse(cr, lx, pc.Y(0.92), pc.S(40), pc.S(10), Rgb{0.6, 0.45, 0.25});
  Quad(cr, lx - pc.S(40), pc.Y(0.2), lx + pc.S(40), pc.Y(0.2), lx + pc.S(60), pc.Y(0.32),
       lx - pc.S(60), pc.Y(0.32), Rgb{0.98, 0.88, 0.6});

  // Side table with a stack of books beside it.
  Table(pc, pc.X(0.6), pc.Y(0.82), pc.X(0.24), pc.Y(1.0) - pc.Y(0.82), wood);
  // The stack grows upward in steps of pc.S(22) with books pc.S(20) thick; the fifth has its top
  // pc.S(110) above pc.Y(1.0). The random shift sideways makes it look uneven.
  for (int i = 0; i < 5; ++i)
    Board(cr, pc.X(0.88) + pc.S(rng.Real(-6, 6)), pc.Y(1.0) - (i + 1) * pc.S(22), pc.S(90),
          pc.S(20), Rgb{rng.Real(0.3, 0.8), rng.Real(0.2, 0.5), rng.Real(0.15, 0.4)});

  // Armchair in the front left.
  const double ax = pc.X(0.0), aw = pc.X(0.46);
  // The shadow is painted before the chair so that the chair stands on it.
  FillEllipse(cr, ax + aw / 2, pc.Y(1.02), aw * 0.5, pc.S(16), Rgb{0, 0, 0}, 1.0, 0.25);
  // Armchair paints the chair and returns the height of its seat, which pc.Stand needs, so the
  // painting has to come first. Only the middle half of the width is passed on.
  double seat = Armchair(cr, ax, pc.Y(1.02), aw, pc.S(420), velvet);
  pc.Stand(ax + aw * 0.25, ax + aw * 0.75, seat);

  pc.Lie(pc.X(0.1), pc.X(0.9), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.86));
}

}  // namespace content::scenes::places
