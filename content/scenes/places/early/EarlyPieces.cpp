// Set pieces that only the places of the first three episodes are made of.
#include "scenes/places/early/EarlyPieces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Canvas.h"

namespace content::scenes::places::early {

// Builds furniture, plants, floors and boat gear from cairo paths and the shared shapes. A piece
// hangs from an anchor, often the line it stands on, and its parts are mostly fractions of one
// size, so it scales as a whole; y grows downwards, so "above" is a subtraction. Parts are painted
// back to front, and moving a call changes what hides what. CafeTable and FileRack also add
// surfaces to the PlaceCanvas, and Armchair returns a height for its caller to use; the other
// pieces only draw. Pieces that take a SceneRandom draw from it as they paint, so adding or
// reordering draws changes what follows.
void Board(cairo_t* cr, double x, double y, double w, double h, Rgb c, double k) {
  // The outer function is named in full so that the call cannot resolve to this overload.
  places::Board(cr, x, y, w, h, Shade(c, k));
}

// The corners must go round the shape in order, as TileFloor does with top left, top right, bottom
// right, bottom left; swapping two neighbours would give a crossed bow tie. The path isn't reset
// first, so a path the caller left unfinished would be filled too.
void Quad(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
          double y3, Rgb c, double k, double a) {
  SetRgb(cr, c, k, a);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_line_to(cr, x3, y3);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Centres the inked width on cx, while `baseline` is used as it is. The font and size must be set
// before the text is measured, since the extents depend on them.
void Letters(cairo_t* cr, const std::string& s, double cx, double baseline, double size, Rgb c,
             bool serif) {
  cairo_select_font_face(cr, serif ? "DejaVu Serif" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, std::max(4.0, size));
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  SetRgb(cr, c);
  // x_bearing is the distance from the pen to the first ink. With cx 100, width 40 and bearing 2
  // the pen starts at 78 and the ink runs from 80 to 120.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, baseline);
  cairo_show_text(cr, s.c_str());
}

// Fakes perspective without a projection: columns narrow to 0.45 of their width at the far edge,
// and rows get shallower towards it. The floor is first filled with `a`, then every other tile is
// painted in `b`.
void TileFloor(cairo_t* cr, double x, double y, double w, double h, Rgb a, Rgb b, double vanishX,
               double tile) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  FillRect(cr, x, y, w, h, a);
  // The x of column edge j at depth t, where 0 is the far edge and 1 the near one. With vanishX
  // 400 and tile 100, edge 2 lies at 490 far away and at 600 up close.
  auto colX = [&](int j, double t) { return vanishX + j * tile * (0.45 + 0.55 * t); };
  int rows = std::max(3, static_cast<int>(h / (tile * 0.45)));
  // Counted at the narrow far edge, where the most columns are needed, and used on both sides, so
  // the width is covered wherever vanishX lies within it. The clip cuts off the surplus.
  int cols = static_cast<int>(w / tile / 0.45) + 4;
  for (int k = 0; k < rows; ++k) {
    // The power of 1.3 squeezes the far rows. With h 300 and 5 rows the first is about 37 high and
    // the last about 76.
    double t0 = std::pow(static_cast<double>(k) / rows, 1.3);
    double t1 = std::pow(static_cast<double>(k + 1) / rows, 1.3);
    for (int j = -cols; j < cols; ++j) {
      // Tiles with j + k even keep colour `a`, so neighbours in a row and between rows differ.
      // Adding 2 * cols, an even number, keeps the sum positive without changing the pattern.
      if ((j + k + 2 * cols) % 2 == 0) continue;
      Quad(cr, colX(j, t0), y + t0 * h, colX(j + 1, t0), y + t0 * h, colX(j + 1, t1), y + t1 * h,
           colX(j, t1), y + t1 * h, b);
    }
  }
  cairo_restore(cr);
}

// Boards fan out from 0.45 of their width at the far edge to full width at the near one. They are
// laid half opaque over a gradient that darkens with distance, so the random tint of each board
// doesn't hide the depth.
void BoardFloor(cairo_t* cr, double x, double y, double w, double h, Rgb c, double vanishX,
                double board, SceneRandom& rng) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  VerticalGradient(cr, x, y, w, h, Shade(c, 0.7), c);
  int n = static_cast<int>(w / board) + 6;
  for (int j = -n; j <= n; ++j) {
    double xt = vanishX + j * board * 0.45, xb = vanishX + j * board;
    double k = rng.Real(0.85, 1.12);
    Quad(cr, xt, y, xt + board * 0.45, y, xb + board, y + h, xb, y + h, c, k * 0.95, 0.5);
    StrokeLine(cr, xt, y, xb, y + h, 1.5, c, 0.5);
    // One butt joint per board at depth t. It starts on the board's left seam and is as long as
    // the board is wide there: with board 60 and t 0.5, 60 * 0.725 = 43.5.
    double t = rng.Real(0.1, 0.9);
    double jx = xt + (xb - xt) * t, jy = y + h * t;
    StrokeLine(cr, jx, jy, jx + board * (0.45 + 0.55 * t), jy, 1.2, c, 0.55);
  }
  cairo_restore(cr);
}

void Drawers(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, Rgb wood,
             Rgb card, double knob) {
  Board(cr, x, y, w, h, Shade(wood, 0.8));
  double gap = std::max(1.5, w / cols * 0.06);
  // Taking one gap off before dividing leaves equal gaps at both ends and between drawers. With w
  // 200 and 4 columns the gap is 3 and the pitch 49.25, so each drawer is 46.25 wide.
  double dw = (w - gap) / cols, dh = (h - gap) / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      double dx = x + gap + c * dw, dy = y + gap + r * dh;
      Board(cr, dx, dy, dw - gap, dh - gap, Shade(wood, 1.0 + 0.04 * ((r * 3 + c) % 3)));
      FillRect(cr, dx + dw * 0.3, dy + dh * 0.18, dw * 0.4 - gap, dh * 0.28, card);
      FillEllipse(cr, dx + (dw - gap) / 2, dy + dh * 0.66, knob, knob, Rgb{0.78, 0.62, 0.3});
    }
}

// The halo goes down first so that it lies behind the lamp. The lit strip at the end starts
// exactly where the metal rim stops, 0.78 s above the base.
void GreenLamp(cairo_t* cr, double cx, double baseY, double s, bool glow) {
  if (glow) Glow(cr, cx, baseY - s * 0.5, s * 4.5, Rgb{1.0, 0.85, 0.5}, 0.45);
  FillEllipse(cr, cx, baseY - s * 0.06, s * 0.5, s * 0.1, Rgb{0.72, 0.55, 0.25});
  FillRect(cr, cx - s * 0.05, baseY - s * 1.0, s * 0.1, s, Rgb{0.75, 0.6, 0.3});
  SetRgb(cr, Rgb{0.1, 0.45, 0.25});
  cairo_move_to(cr, cx - s * 0.75, baseY - s * 0.8);
  cairo_curve_to(cr, cx - s * 0.7, baseY - s * 1.25, cx + s * 0.7, baseY - s * 1.25, cx + s * 0.75,
                 baseY - s * 0.8);
  cairo_close_path(cr);
  cairo_fill(cr);
  FillRect(cr, cx - s * 0.75, baseY - s * 0.84, s * 1.5, s * 0.06, Rgb{0.8, 0.65, 0.3});
  if (glow) FillRect(cr, cx - s * 0.6, baseY - s * 0.78, s * 1.2, s * 0.05, Rgb{1, 0.95, 0.7});
}

void PotPlant(cairo_t* cr, double cx, double baseY, double s, Rgb leaves, SceneRandom& rng) {
  for (int i = 0; i < 7; ++i) {
    // Minus a quarter of a full turn points straight up, and the spread is about 63 degrees to
    // either side.
    double a = -M_PI / 2 + rng.Real(-1.1, 1.1);
    double len = s * rng.Real(0.7, 1.2);
    SetRgb(cr, leaves, rng.Real(0.75, 1.15));
    cairo_save(cr);
    // The centre is moved out by half the leaf's length, so every leaf starts from the same point
    // just inside the pot, which is painted afterwards and hides the join.
    cairo_translate(cr, cx + std::cos(a) * len * 0.5, baseY - s * 0.55 + std::sin(a) * len * 0.5);
    cairo_rotate(cr, a);
    cairo_scale(cr, len * 0.5, s * 0.16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring drops the stretch and rotation but keeps the path, which is not part of cairo's
    // saved state. The colour survives because it was set before the save.
    cairo_restore(cr);
    cairo_fill(cr);
  }
  Quad(cr, cx - s * 0.32, baseY - s * 0.6, cx + s * 0.32, baseY - s * 0.6, cx + s * 0.24, baseY,
       cx - s * 0.24, baseY, Rgb{0.72, 0.38, 0.22});
  FillRect(cr, cx - s * 0.36, baseY - s * 0.66, s * 0.72, s * 0.12, Rgb{0.78, 0.44, 0.26});
}

void HangingPlant(cairo_t* cr, double cx, double topY, double cordLen, double s, SceneRandom& rng) {
  StrokeLine(cr, cx, topY, cx - s * 0.4, topY + cordLen, 1.2, Rgb{0.3, 0.25, 0.2});
  StrokeLine(cr, cx, topY, cx + s * 0.4, topY + cordLen, 1.2, Rgb{0.3, 0.25, 0.2});
  double by = topY + cordLen;
  for (int i = 0; i < 9; ++i) {
    double vx = cx + rng.Real(-0.5, 0.5) * s, len = s * rng.Real(0.6, 1.6);
    // A trail has 5 to 12 leaves depending on its random length, and each leaf draws a tint, so
    // this piece takes a varying number of draws from rng.
    for (double t = 0; t < len; t += s * 0.14)
      FillEllipse(cr, vx + std::sin(t * 0.08 + i) * s * 0.08, by + t, s * 0.1, s * 0.07,
                  Rgb{0.2, 0.55, 0.25}, rng.Real(0.8, 1.2));
  }
  FillEllipse(cr, cx, by, s * 0.5, s * 0.25, Rgb{0.55, 0.4, 0.22});
  FillEllipse(cr, cx, by - s * 0.15, s * 0.45, s * 0.2, Rgb{0.25, 0.5, 0.22});
}

// y1 is where the cord ends, not the glass: the bulb reaches 1.3 s lower, which is 26 for s 20. A
// glow of 0 or less leaves out both the wide halo behind and the tight one in front.
void Bulb(cairo_t* cr, double cx, double y0, double y1, double s, double glow) {
  if (glow > 0) Glow(cr, cx, y1 + s * 0.5, s * 14, Rgb{1.0, 0.82, 0.45}, glow);
  StrokeLine(cr, cx, y0, cx, y1, std::max(1.0, s * 0.12), Rgb{0.08, 0.07, 0.06});
  FillRect(cr, cx - s * 0.22, y1, s * 0.44, s * 0.4, Rgb{0.25, 0.22, 0.2});
  FillEllipse(cr, cx, y1 + s * 0.8, s * 0.42, s * 0.5, Rgb{1.0, 0.95, 0.75});
  if (glow > 0) Glow(cr, cx, y1 + s * 0.8, s * 1.6, Rgb{1, 1, 0.85}, 0.9);
}

// The variety comes from `kind` alone, with no random draws, so the same number gives the same
// plant. Colour and leaf count follow kind % 3 and the flower kind % 2, so the looks repeat every
// six: kind 4 has the second colour, five pairs of leaves and a flower.
void PressedFrame(cairo_t* cr, double x, double y, double w, double h, Rgb frame, int kind) {
  Board(cr, x, y, w, h, frame);
  double m = std::max(3.0, w * 0.1);
  FillRect(cr, x + m, y + m, w - 2 * m, h - 2 * m, Rgb{0.92, 0.89, 0.78});
  double cx = x + w / 2, by = y + h - m * 1.6, top = y + m * 1.6;
  Rgb leaf = kind % 3 == 0 ? Rgb{0.35, 0.5, 0.25}
                           : (kind % 3 == 1 ? Rgb{0.5, 0.55, 0.28} : Rgb{0.3, 0.42, 0.32});
  StrokeLine(cr, cx, by, cx + w * 0.05, top, std::max(1.0, w * 0.02), leaf, 0.7);
  int n = 4 + kind % 3;
  for (int i = 0; i < n; ++i) {
    // Taking the middle of each step keeps leaves off both ends of the stem, and lx follows the
    // stem's slight lean.
    double t = (i + 0.5) / n, ly = by + (top - by) * t, lx = cx + w * 0.05 * t;
    double len = (w - 2 * m) * (0.34 - 0.18 * t);
    for (int side : {-1, 1}) {
      SetRgb(cr, leaf, 1.0 + 0.1 * side);
      cairo_save(cr);
      cairo_translate(cr, lx + side * len * 0.5, ly - len * 0.15);
      // The sign flips with the side so that both outer tips point up; one angle for both would
      // make the pair a slanted line.
      cairo_rotate(cr, side * -0.4);
      cairo_scale(cr, len * 0.5, len * 0.2);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_fill(cr);
    }
  }
  if (kind % 2 == 0) FillEllipse(cr, cx + w * 0.05, top, w * 0.07, w * 0.07, Rgb{0.75, 0.45, 0.5});
  FillRect(cr, x + w * 0.3, y + h - m * 1.3, w * 0.4, m * 0.6, Rgb{0.8, 0.76, 0.62});
}

// Eight wedges share the tip and split the rim evenly, so with r 150 each is 37.5 wide. The pole
// is drawn first so that the canopy hides its upper end.
void Parasol(cairo_t* cr, double cx, double topY, double poleBottom, double r, Rgb a, Rgb b) {
  StrokeLine(cr, cx, topY, cx, poleBottom, std::max(1.5, r * 0.05), Rgb{0.85, 0.85, 0.82});
  int n = 8;
  double rim = topY + r * 0.38;
  for (int i = 0; i < n; ++i) {
    double x0 = cx - r + 2 * r * i / n, x1 = cx - r + 2 * r * (i + 1) / n;
    SetRgb(cr, i % 2 ? b : a);
    cairo_move_to(cr, cx, topY);
    cairo_line_to(cr, x0, rim);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, rim + r * 0.08, x0 + (x1 - x0) * 0.7, rim + r * 0.08,
                   x1, rim);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  FillEllipse(cr, cx, topY - r * 0.03, r * 0.05, r * 0.05, Rgb{0.9, 0.9, 0.86});
}

void CafeTable(PlaceCanvas& pc, double cx, double topY, double r, double floorY, Rgb c) {
  cairo_t* cr = pc.cr();
  FillRect(cr, cx - r * 0.05, topY, r * 0.1, floorY - topY, Rgb{0.25, 0.25, 0.27});
  FillEllipse(cr, cx, floorY, r * 0.4, r * 0.08, Rgb{0.25, 0.25, 0.27});
  // A darker copy slightly lower shows below the top as its edge.
  FillEllipse(cr, cx, topY + r * 0.06, r, r * 0.2, c, 0.7);
  FillEllipse(cr, cx, topY, r, r * 0.2, c);
  // Set in front of the disc's centre line so that objects stand on the top, not at its back rim.
  // With r 75 the line is 6 below centre, and at its ends the disc still reaches 7.9 down.
  pc.Stand(cx - r * 0.85, cx + r * 0.85, topY + r * 0.08);
}

// `s` sets the width and the back, but the legs run to floorY whatever it is. The seat goes on
// last to cover the joints.
void CafeChair(cairo_t* cr, double cx, double seatY, double s, double floorY, Rgb c) {
  double lw = std::max(1.5, s * 0.06);
  StrokeLine(cr, cx - s * 0.35, seatY, cx - s * 0.42, floorY, lw, c);
  StrokeLine(cr, cx + s * 0.35, seatY, cx + s * 0.42, floorY, lw, c);
  StrokeLine(cr, cx - s * 0.35, seatY, cx - s * 0.32, seatY - s * 0.8, lw, c);
  StrokeLine(cr, cx + s * 0.35, seatY, cx + s * 0.32, seatY - s * 0.8, lw, c);
  for (double f : {0.8, 0.6, 0.4})
    StrokeLine(cr, cx - s * 0.33, seatY - s * f, cx + s * 0.33, seatY - s * f, lw, c);
  FillEllipse(cr, cx, seatY, s * 0.42, s * 0.1, c, 1.1);
}

void FlowerBox(cairo_t* cr, double x, double bottom, double w, double h, Rgb bloom,
               SceneRandom& rng) {
  // The floor of 3 keeps a very low box from getting a huge number of flowers, or a division by
  // zero. A box 120 wide and 30 high gets 120 / 10.5, so 11.
  for (int i = 0; i < static_cast<int>(w / std::max(3.0, h * 0.35)); ++i) {
    double fx = x + rng.Real(0.05, 0.95) * w, fy = bottom - h - rng.Real(0.2, 0.9) * h;
    FillEllipse(cr, fx, fy + h * 0.3, h * 0.3, h * 0.2, Rgb{0.25, 0.5, 0.22});
    FillEllipse(cr, fx, fy, h * 0.2, h * 0.2, rng.Chance(0.5) ? bloom : Rgb{0.98, 0.85, 0.3});
  }
  // Painted after the flowers so that it hides the lower leaves.
  Board(cr, x, bottom - h, w, h, Rgb{0.5, 0.32, 0.2});
}

void RowingBoat(cairo_t* cr, double x0, double x1, double gunwale, double keel, Rgb hull,
                Rgb stripe) {
  double w = x1 - x0, h = keel - gunwale;
  // The outline is needed twice, once to fill and once as a clip, and both must match or the
  // stripe would spill over the hull. It rises above `gunwale`, by 0.15 h at x0 and 0.3 h at x1.
  auto hullPath = [&] {
    cairo_move_to(cr, x0, gunwale - h * 0.15);
    cairo_line_to(cr, x1, gunwale - h * 0.3);
    cairo_curve_to(cr, x1 - w * 0.05, gunwale + h * 0.5, x1 - w * 0.2, keel, x1 - w * 0.35, keel);
    cairo_line_to(cr, x0 + w * 0.15, keel);
    cairo_curve_to(cr, x0 + w * 0.04, keel - h * 0.1, x0, gunwale + h * 0.3, x0,
                   gunwale - h * 0.15);
    cairo_close_path(cr);
  };
  hullPath();
  FillPathVertically(cr, gunwale, keel, hull, Shade(hull, 0.55));
  cairo_save(cr);
  hullPath();
  cairo_clip(cr);
  for (int i = 1; i < 4; ++i)
    StrokeLine(cr, x0, gunwale + h * 0.22 * i, x1, gunwale + h * 0.22 * i - h * 0.12, 1.5, hull,
               0.6);
  // A level band cut by the sloping outline: about 0.02 h of it shows at x0 and 0.17 h near x1.
  FillRect(cr, x0, gunwale - h * 0.35, w, h * 0.22, stripe);
  cairo_restore(cr);
  // Drawn after the clip is lifted, since a line centred on the outline would otherwise lose its
  // outer half.
  StrokeLine(cr, x0, gunwale - h * 0.15, x1, gunwale - h * 0.3, std::max(2.0, h * 0.06),
             Rgb{0.5, 0.33, 0.18});
}

void Trestle(cairo_t* cr, double cx, double topY, double floorY, double s, Rgb c) {
  StrokeLine(cr, cx - s * 0.5, floorY, cx - s * 0.1, topY, s * 0.12, c);
  StrokeLine(cr, cx + s * 0.5, floorY, cx + s * 0.1, topY, s * 0.12, c);
  // The beam's upper edge is 0.08 s above topY, where the legs end.
  Board(cr, cx - s * 0.55, topY - s * 0.08, s * 1.1, s * 0.14, c);
}

// (x1, y1) is where the blade begins, not the tip: the blade reaches a further `s` along the same
// line.
void Oar(cairo_t* cr, double x0, double y0, double x1, double y1, double s, Rgb c) {
  StrokeLine(cr, x0, y0, x1, y1, s * 0.1, c);
  double a = std::atan2(y1 - y0, x1 - x0);
  cairo_save(cr);
  // Moving before rotating turns the blade about the end of the shaft; the other order would swing
  // it around the picture's origin.
  cairo_translate(cr, x1, y1);
  cairo_rotate(cr, a);
  SetRgb(cr, c, 1.1);
  cairo_move_to(cr, -s * 0.1, -s * 0.05);
  cairo_curve_to(cr, s * 0.3, -s * 0.22, s * 0.9, -s * 0.2, s * 1.0, 0);
  cairo_curve_to(cr, s * 0.9, s * 0.2, s * 0.3, s * 0.22, -s * 0.1, s * 0.05);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void HungNet(cairo_t* cr, double x0, double x1, double y, double drop, double s) {
  Rgb twine{0.78, 0.7, 0.52};
  cairo_save(cr);
  cairo_move_to(cr, x0, y);
  // At least one swag, each about 1.6 s wide or more: a width of 400 with s 100 gives 2 swags of
  // 200.
  int swags = std::max(1, static_cast<int>((x1 - x0) / (s * 1.6)));
  double sw = (x1 - x0) / swags;
  for (int i = 0; i < swags; ++i)
    cairo_curve_to(cr, x0 + sw * (i + 0.2), y + drop, x0 + sw * (i + 0.8), y + drop,
                   x0 + sw * (i + 1), y);
  cairo_line_to(cr, x0, y);
  cairo_close_path(cr);
  // Clipping uses up the swag outline, so the mesh lines below start on an empty path.
  cairo_clip(cr);
  SetRgb(cr, twine, 1.0, 0.75);
  cairo_set_line_width(cr, std::max(1.0, s * 0.02));
  double step = std::max(5.0, s * 0.14);
  // Starts left of the net and ends right of it so that the slanting lines fill both lower
  // corners. The minimum step of 5 keeps the line count down for a tiny s.
  for (double d = -drop * 2; d < x1 - x0 + drop; d += step) {
    cairo_move_to(cr, x0 + d, y);
    cairo_line_to(cr, x0 + d + drop * 1.2, y + drop * 1.2);
    cairo_move_to(cr, x0 + d, y);
    cairo_line_to(cr, x0 + d - drop * 1.2, y + drop * 1.2);
  }
  // One stroke for the whole mesh: stroking each line by itself would make the crossings of the
  // translucent twine darker or denser.
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int i = 0; i <= swags; ++i) {
    FillEllipse(cr, x0 + sw * i, y, s * 0.1, s * 0.1, Rgb{0.25, 0.2, 0.15});
    if (i < swags) {
      // A curve with both control points at `drop` sags only three quarters of the way, so 0.75
      // puts this float on the net's lower edge.
      FillEllipse(cr, x0 + sw * (i + 0.5), y + drop * 0.75, s * 0.14, s * 0.09,
                  Rgb{0.85, 0.55, 0.25});
      FillEllipse(cr, x0 + sw * (i + 0.25), y + drop * 0.55, s * 0.12, s * 0.08,
                  Rgb{0.8, 0.5, 0.22});
    }
  }
}

void WateringCan(cairo_t* cr, double cx, double bottom, double s) {
  Rgb zinc{0.62, 0.68, 0.7};
  StrokeLine(cr, cx + s * 0.3, bottom - s * 0.3, cx + s * 0.85, bottom - s * 0.85, s * 0.09, zinc);
  FillEllipse(cr, cx + s * 0.88, bottom - s * 0.88, s * 0.1, s * 0.12, zinc, 1.1);
  SetRgb(cr, zinc, 0.8);
  cairo_set_line_width(cr, std::max(1.5, s * 0.07));
  // Angles grow clockwise because y points down, so this range is the upper half of the circle,
  // trimmed a little at both ends.
  cairo_arc(cr, cx, bottom - s * 0.62, s * 0.3, M_PI * 1.05, M_PI * 1.95);
  cairo_stroke(cr);
  HorizontalGradient(cr, cx - s * 0.38, bottom - s * 0.62, s * 0.76, s * 0.62, Shade(zinc, 0.8),
                     Shade(zinc, 1.2));
  FillRect(cr, cx - s * 0.4, bottom - s * 0.64, s * 0.8, s * 0.06, zinc, 1.25);
  FillRect(cr, cx - s * 0.4, bottom - s * 0.06, s * 0.8, s * 0.06, zinc, 0.7);
}

// The curved lid peaks at three quarters of its height, so the top is lower than bottom - h: by
// 9.75 for h 130. A caller that stands things on the trunk must allow for that.
void Trunk(cairo_t* cr, double x, double bottom, double w, double h, Rgb c) {
  double lid = h * 0.3;
  Board(cr, x, bottom - h + lid, w, h - lid, c);
  SetRgb(cr, c, 1.15);
  cairo_move_to(cr, x, bottom - h + lid);
  cairo_curve_to(cr, x, bottom - h, x + w, bottom - h, x + w, bottom - h + lid);
  cairo_close_path(cr);
  cairo_fill(cr);
  Rgb band{0.3, 0.22, 0.14};
  for (double f : {0.2, 0.8})
    FillRect(cr, x + w * f - w * 0.04, bottom - h + lid * 0.3, w * 0.08, h - lid * 0.3, band);
  FillRect(cr, x, bottom - h + lid, w, h * 0.05, band);
  FillRect(cr, x + w * 0.45, bottom - h + lid * 0.9, w * 0.1, h * 0.16, Rgb{0.78, 0.62, 0.3});
}

void DressForm(cairo_t* cr, double cx, double floorY, double h, Rgb cloth) {
  Rgb wood{0.3, 0.2, 0.12};
  StrokeLine(cr, cx, floorY - h * 0.45, cx, floorY - h * 0.03, h * 0.025, wood);
  for (int side : {-1, 1})
    StrokeLine(cr, cx, floorY - h * 0.08, cx + side * h * 0.14, floorY, h * 0.02, wood);
  SetRgb(cr, cloth);
  cairo_move_to(cr, cx - h * 0.12, floorY - h * 0.92);
  cairo_curve_to(cr, cx - h * 0.2, floorY - h * 0.85, cx - h * 0.16, floorY - h * 0.75,
                 cx - h * 0.12, floorY - h * 0.68);
  cairo_curve_to(cr, cx - h * 0.08, floorY - h * 0.6, cx - h * 0.17, floorY - h * 0.5,
                 cx - h * 0.14, floorY - h * 0.44);
  cairo_line_to(cr, cx + h * 0.14, floorY - h * 0.44);
  // The right side mirrors the left one, walked upwards, so a change to one set of offsets must be
  // made in the other in reverse order.
  cairo_curve_to(cr, cx + h * 0.17, floorY - h * 0.5, cx + h * 0.08, floorY - h * 0.6,
                 cx + h * 0.12, floorY - h * 0.68);
  cairo_curve_to(cr, cx + h * 0.16, floorY - h * 0.75, cx + h * 0.2, floorY - h * 0.85,
                 cx + h * 0.12, floorY - h * 0.92);
  cairo_close_path(cr);
  cairo_fill(cr);
  FillRect(cr, cx - h * 0.025, floorY - h, h * 0.05, h * 0.08, wood);
  FillEllipse(cr, cx - h * 0.05, floorY - h * 0.75, h * 0.03, h * 0.12, Rgb{1, 1, 1}, 1.0, 0.15);
}

// Returns the y for something placed on the seat, 0.51 h above floorY. That is 0.01 h below the
// cushion's upper edge, so for h 200 it is 102 up against the cushion's 104, and the object
// overlaps the cushion.
double Armchair(cairo_t* cr, double x, double floorY, double w, double h, Rgb c) {
  Rgb leg{0.3, 0.18, 0.1};
  // The second limit keeps the arms of a wide, low chair from growing too fat: w 300 and h 160
  // give 48 instead of 60.
  double seatY = floorY - h * 0.42, arm = std::min(w * 0.2, h * 0.3);
  for (double lx : {x + arm * 0.4, x + w - arm * 0.4 - w * 0.04})
    FillRect(cr, lx, floorY - h * 0.08, w * 0.04, h * 0.08, leg);
  RoundedRectPath(cr, x + arm * 0.6, floorY - h, w - arm * 1.2, h * 0.7, arm * 0.6);
  SetRgb(cr, c, 0.92);
  cairo_fill(cr);
  for (int i = 1; i < 4; ++i)
    FillEllipse(cr, x + w * i / 4.0, floorY - h * 0.78, h * 0.015, h * 0.015, c, 0.6);
  RoundedRectPath(cr, x + arm * 0.5, seatY - h * 0.08, w - arm, h * 0.34, h * 0.05);
  SetRgb(cr, c, 0.8);
  cairo_fill(cr);
  RoundedRectPath(cr, x + arm * 0.7, seatY - h * 0.1, w - arm * 1.4, h * 0.14, h * 0.05);
  SetRgb(cr, c, 1.15);
  cairo_fill(cr);
  // The arms come last because the cushion reaches under them, from 0.7 of an arm's width inwards.
  for (double ax : {x, x + w - arm}) {
    RoundedRectPath(cr, ax, floorY - h * 0.62, arm, h * 0.55, arm * 0.35);
    SetRgb(cr, c, 1.02);
    cairo_fill(cr);
    FillEllipse(cr, ax + arm / 2, floorY - h * 0.6, arm * 0.55, h * 0.06, c, 1.15);
  }
  return seatY - h * 0.09;
}

void ShroudedChair(cairo_t* cr, double cx, double floorY, double h) {
  SetRgb(cr, Rgb{0.78, 0.76, 0.7});
  cairo_move_to(cr, cx - h * 0.35, floorY);
  cairo_curve_to(cr, cx - h * 0.3, floorY - h * 0.4, cx - h * 0.32, floorY - h * 0.9, cx - h * 0.2,
                 floorY - h);
  cairo_curve_to(cr, cx - h * 0.05, floorY - h * 1.05, cx + h * 0.15, floorY - h * 1.02,
                 cx + h * 0.2, floorY - h * 0.95);
  // The right side steps out at half height, so the cloth seems to fall from a tall back on the
  // left over a lower front.
  cairo_curve_to(cr, cx + h * 0.24, floorY - h * 0.7, cx + h * 0.2, floorY - h * 0.55,
                 cx + h * 0.36, floorY - h * 0.5);
  cairo_curve_to(cr, cx + h * 0.45, floorY - h * 0.3, cx + h * 0.38, floorY - h * 0.1,
                 cx + h * 0.42, floorY);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (double f : {-0.2, 0.0, 0.2})
    StrokeLine(cr, cx + h * f, floorY - h * 0.45, cx + h * (f * 1.3), floorY, h * 0.015,
               Rgb{0.5, 0.48, 0.44});
}

// Fills each shelf with boxes but leaves one random gap, which becomes a surface for objects.
// `light` scales the steel, the boxes and their labels, so a rack can sit deeper in the dark.
void FileRack(PlaceCanvas& pc, double x, double top, double w, double floorY, int shelves,
              double light) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  Rgb steel{0.42 * light, 0.44 * light, 0.46 * light};
  double post = pc.S(10), sh = (floorY - top) / shelves;
  for (int i = 0; i < shelves; ++i) {
    double sy = top + (i + 1) * sh - pc.S(6);
    // The gap is 0.32 w wide and starts at 0.15 to 0.55 of the width: for w 300 and a draw of 0.4
    // it runs from 120 to 216.
    double gapFrom = x + w * rng.Real(0.15, 0.55), gapTo = gapFrom + w * 0.32;
    for (double bx = x + post + 2; bx < x + w - post - pc.S(30);) {
      double bw = pc.S(rng.Real(34, 48)), bh = sh * rng.Real(0.5, 0.72);
      // A box that would touch the gap is dropped and the row resumes at the gap's far end. From
      // there bx < gapTo is false, so the jump happens at most once per shelf.
      if (bx + bw > gapFrom && bx < gapTo) {
        bx = gapTo;
        continue;
      }
      Rgb card{0.62 * light, 0.5 * light, 0.34 * light};
      Board(cr, bx, sy - bh, bw, bh, Shade(card, rng.Real(0.85, 1.1)));
      FillRect(cr, bx + bw * 0.2, sy - bh * 0.7, bw * 0.6, bh * 0.22, Rgb{0.85, 0.82, 0.74}, light);
      FillEllipse(cr, bx + bw / 2, sy - bh * 0.25, bw * 0.12, bw * 0.08, Rgb{0.1, 0.08, 0.06});
      bx += bw + pc.S(3);
    }
    Board(cr, x, sy, w, pc.S(8), steel);
    // Kept 4 pixels inside the gap and, on a narrow rack, short of the right post.
    pc.Stand(gapFrom + 4, std::min(gapTo, x + w - post) - 4, sy + 1);
  }
  // The posts go on after the boxes and shelves so that they cover their ends.
  FillRect(cr, x, top, post, floorY - top, steel, 1.15);
  FillRect(cr, x + w - post, top, post, floorY - top, steel, 0.9);
}

}  // namespace content::scenes::places::early
