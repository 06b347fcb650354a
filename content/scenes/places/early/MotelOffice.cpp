// Paints Motel Office (scene 1).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

// Paints the office at dusk in layers from the wall forward: carpet, door with the view outside,
// key board, pigeon holes, back desk, then the counter and its lamp, with a vignette over
// everything. floorY is the line where wall, door and counter meet the carpet. Hills, plant, keys
// and letters draw from one random generator in turn, so adding or removing a draw changes the
// look of everything random after it. The pc.Stand and pc.Lie calls repeat the painted surfaces'
// coordinates and must move with them.
void PaintMotelOffice(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb wall{0.2, 0.36, 0.36}, wood{0.42, 0.25, 0.14}, cream{0.94, 0.86, 0.68},
      mint{0.55, 0.78, 0.7}, carpet{0.42, 0.14, 0.12};
  const double floorY = pc.Y(0.8);

  // Panelled wall, darker toward the ceiling: the evening light comes from the lamps.
  VerticalGradient(cr, 0, 0, W, floorY, Shade(wall, 0.45), wall);
  for (double x = pc.S(20); x < W; x += pc.S(46)) FillRect(cr, x, 0, pc.S(3), floorY, wall, 0.6);
  FillRect(cr, 0, pc.Y(0.48), W, pc.S(8), wood, 0.9);

  // Carpet with a diamond weave.
  FillRect(cr, 0, floorY, W, H - floorY, carpet);
  // row shares y's double declaration, hence the cast before the remainder. Odd rows start
  // pc.S(18) in, half the column step, so the diamonds are staggered.
  for (double y = floorY + pc.S(10), row = 0; y < H; y += pc.S(22), ++row)
    for (double x = (static_cast<int>(row) % 2) * pc.S(18); x < W; x += pc.S(36)) {
      Quad(cr, x, y - pc.S(6), x + pc.S(9), y, x, y + pc.S(6), x - pc.S(9), y, carpet, 1.35);
    }
  // Ends in the plain carpet colour so that the shadow under the wall has no visible lower edge.
  VerticalGradient(cr, 0, floorY, W, pc.S(30), Shade(carpet, 0.4), carpet);

  // The glass entrance door, dusk outside and the road sign's glow.
  const double dx0 = pc.X(0.03), dx1 = pc.X(0.19), dy0 = pc.Y(0.02);
  // The frame is wider on both sides and higher at the top, but the extra height only makes up for
  // the raised start, so it still ends at floorY.
  Board(cr, dx0 - pc.S(10), dy0 - pc.S(10), dx1 - dx0 + pc.S(20), floorY - dy0 + pc.S(10), wood);
  VerticalGradient(cr, dx0, dy0, dx1 - dx0, floorY - dy0, Rgb{0.18, 0.16, 0.38},
                   Rgb{0.95, 0.52, 0.4});
  Hills(cr, dx0, pc.Y(0.62), dx1 - dx0, pc.S(40), Rgb{0.16, 0.12, 0.2}, rng);
  FillRect(cr, dx0, pc.Y(0.62), dx1 - dx0, floorY - pc.Y(0.62), Rgb{0.14, 0.12, 0.16});
  Glow(cr, pc.X(0.12), pc.Y(0.2), pc.S(90), Rgb{1.0, 0.3, 0.55}, 0.6);
  SetRgb(cr, Rgb{1.0, 0.55, 0.75});
  // The lower limit of 1.5 keeps the sign's outline visible when the picture is painted small.
  cairo_set_line_width(cr, std::max(1.5, pc.S(4)));
  // From 0.07 and 0.1 wide, the sign is centred on 0.12, the position that the glow, the letters
  // and the post also use.
  cairo_rectangle(cr, pc.X(0.07), pc.Y(0.14), pc.X(0.1), pc.Y(0.24) - pc.Y(0.14));
  cairo_stroke(cr);
  Letters(cr, "MOTEL", pc.X(0.12), pc.Y(0.21), pc.S(22), Rgb{1.0, 0.7, 0.85});
  StrokeLine(cr, pc.X(0.12), pc.Y(0.24), pc.X(0.12), pc.Y(0.62), pc.S(5), Rgb{0.1, 0.1, 0.12});
  // The push bar and the lower panel belong to the door, so they come after the view outside and
  // cover it.
  FillRect(cr, dx0, pc.Y(0.45), dx1 - dx0, pc.S(10), Rgb{0.75, 0.75, 0.72});
  FillRect(cr, dx0, pc.Y(0.68), dx1 - dx0, floorY - pc.Y(0.68), wood, 0.8);
  // A faint slanted reflection. Both ends of the band are 0.1 high, 0.4 to 0.5 at the left and 0.1
  // to 0.2 at the right, so its edges run parallel.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
  cairo_move_to(cr, dx0, pc.Y(0.4));
  cairo_line_to(cr, dx1, pc.Y(0.1));
  cairo_line_to(cr, dx1, pc.Y(0.2));
  cairo_line_to(cr, dx0, pc.Y(0.5));
  cairo_fill(cr);

  // A coat stand and a little shelf between the door and the counter.
  Shelf(pc, pc.X(0.205), pc.X(0.3), pc.Y(0.3), wood);
  PotPlant(cr, pc.X(0.245), floorY + pc.S(10), pc.S(90), Rgb{0.2, 0.45, 0.25}, rng);

  // Key board: rows of hooks with numbered tags.
  const double kx = pc.X(0.33), ky = pc.Y(0.05), kw = pc.X(0.27), kh = pc.Y(0.36) - ky;
  Board(cr, kx, ky, kw, kh, wood, 1.0);
  FillRect(cr, kx + pc.S(8), ky + pc.S(8), kw - pc.S(16), kh - pc.S(16), Rgb{0.3, 0.17, 0.1});
  const Rgb tags[] = {{0.85, 0.25, 0.2}, {0.25, 0.55, 0.75}, {0.9, 0.75, 0.3}, {0.3, 0.65, 0.4}};
  int number = 1;
  // Three rows of seven give 21 hooks. The number advances in the loop header, so a hook skipped
  // by the continue below still uses up its number and the other tags keep theirs.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 7; ++c, ++number) {
      // Adding 0.5 centres each hook in its seventh of the board; the rows fall at 0.12, 0.42 and
      // 0.72 of the height.
      double hx = kx + kw * (c + 0.5) / 7, hy = ky + kh * (0.12 + r * 0.3);
      FillEllipse(cr, hx, hy, pc.S(3), pc.S(3), Rgb{0.8, 0.7, 0.4});
      // Tested after the hook is painted, so a missing key leaves a bare hook.
      if (rng.Chance(0.25)) continue;  // a guest has this key
      StrokeLine(cr, hx, hy, hx, hy + pc.S(14), pc.S(3), Rgb{0.8, 0.68, 0.35});
      // Row plus column gives tags next to each other, across or down, different colours: row 1,
      // column 3 wraps to index 0, and column 4 takes index 1.
      SetRgb(cr, tags[(r + c) % 4]);
      // The tag starts pc.S(2) above the key's lower end so that the two join.
      cairo_move_to(cr, hx, hy + pc.S(12));
      cairo_line_to(cr, hx + pc.S(11), hy + pc.S(30));
      cairo_line_to(cr, hx, hy + pc.S(48));
      cairo_line_to(cr, hx - pc.S(11), hy + pc.S(30));
      cairo_close_path(cr);
      cairo_fill(cr);
      Letters(cr, std::to_string(number), hx, hy + pc.S(34), pc.S(11), Rgb{1, 1, 0.95});
    }

  // Pigeon holes for the guests' letters.
  const double px = pc.X(0.64), py = pc.Y(0.04), pw = pc.X(0.24), ph = pc.Y(0.34) - py;
  Board(cr, px, py, pw, ph, wood, 1.1);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) {
      // The pitch is a fifth of the inner width and a quarter of the inner height; a cell is
      // pc.S(4) smaller than its pitch, and the wood left showing forms the dividers.
      double cx = px + pc.S(6) + c * (pw - pc.S(12)) / 5,
             cy = py + pc.S(6) + r * (ph - pc.S(12)) / 4;
      double cw = (pw - pc.S(12)) / 5 - pc.S(4), ch = (ph - pc.S(12)) / 4 - pc.S(4);
      FillRect(cr, cx, cy, cw, ch, Rgb{0.16, 0.09, 0.05});
      // A letter covers the cell from 0.45 of its height to the bottom, so it appears to rest
      // there. Its shade is drawn only if there is a letter, so the number of random draws varies.
      if (rng.Chance(0.45))
        FillRect(cr, cx + cw * 0.1, cy + ch * 0.45, cw * 0.8, ch * 0.55, cream,
                 rng.Real(0.85, 1.0));
    }

  // Back desk behind the counter.
  FillRect(cr, pc.X(0.3), pc.Y(0.44), pc.X(0.98) - pc.X(0.3), pc.Y(0.6) - pc.Y(0.44), wood, 0.7);
  Board(cr, pc.X(0.29), pc.Y(0.42), pc.X(0.99) - pc.X(0.29), pc.S(12), wood, 1.2);
  pc.Stand(pc.X(0.31), pc.X(0.97), pc.Y(0.42) + 1);

  // Reception counter with a ribbed front and brass letters.
  const double cx0 = pc.X(0.3), ctop = pc.Y(0.56);
  VerticalGradient(cr, cx0, ctop, W - cx0, floorY + pc.S(6) - ctop, cream, Shade(cream, 0.75));
  for (double x = cx0 + pc.S(14); x < W; x += pc.S(22))
    FillRect(cr, x, ctop + pc.S(16), pc.S(4), floorY - ctop - pc.S(26), cream, 0.82);
  // Painted after the ribs so that it interrupts them and gives the letters a plain ground.
  FillRect(cr, cx0, ctop + pc.S(60), W - cx0, pc.S(34), mint);
  Letters(cr, "O F F I C E", pc.X(0.65), ctop + pc.S(88), pc.S(28), Rgb{0.7, 0.5, 0.2});
  FillRect(cr, cx0, floorY - pc.S(8), W - cx0, pc.S(14), Rgb{0.7, 0.7, 0.72});
  Board(cr, cx0 - pc.S(10), ctop - pc.S(14), W - cx0 + pc.S(20), pc.S(18), wood, 1.1);
  // Starts at 0.38, although the counter starts at 0.3, because the lamp stands at 0.34.
  pc.Stand(pc.X(0.38), pc.X(0.99), ctop - pc.S(12));

  // A table lamp at the end of the counter and a pendant over the keys.
  Glow(cr, pc.X(0.34), ctop - pc.S(80), pc.S(260), Rgb{1.0, 0.75, 0.4}, 0.45);
  FillRect(cr, pc.X(0.34) - pc.S(4), ctop - pc.S(70), pc.S(8), pc.S(56), Rgb{0.7, 0.55, 0.3});
  FillEllipse(cr, pc.X(0.34), ctop - pc.S(14), pc.S(20), pc.S(5), Rgb{0.7, 0.55, 0.3});
  Quad(cr, pc.X(0.34) - pc.S(22), ctop - pc.S(110), pc.X(0.34) + pc.S(22), ctop - pc.S(110),
       pc.X(0.34) + pc.S(38), ctop - pc.S(64), pc.X(0.34) - pc.S(38), ctop - pc.S(64),
       Rgb{0.98, 0.85, 0.55});
  Glow(cr, pc.X(0.72), pc.Y(0.02), pc.S(220), Rgb{1.0, 0.8, 0.5}, 0.25);

  // Floor by the door.
  pc.Lie(pc.X(0.02), pc.X(0.98), pc.Y(1.0), pc.Y(1.0) - floorY - pc.S(6));
  Vignette(cr, W, H, 0.45);
}

}  // namespace content::scenes::places
