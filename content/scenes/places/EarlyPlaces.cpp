// Painters of the places of the first three episodes.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/Canvas.h"
#include "scenes/places/PlacePainters.h"
#include "scenes/places/SetPieces.h"

namespace content::scenes::places {

namespace {

// A board in a lighter or darker shade of its wood.
void Board(cairo_t* cr, double x, double y, double w, double h, Rgb c, double k) {
  // The qualified name reaches the shared six-argument Board, which this overload would otherwise
  // hide. The using declaration that follows puts both forms side by side, so the painters can
  // call either.
  places::Board(cr, x, y, w, h, Shade(c, k));
}
using places::Board;

// The corners go round the outline in order; swapping two of them gives a bow tie instead of a
// four-sided patch. k scales the colour and a is the opacity, so a see-through patch has to pass k
// as well, as the daylight patches do with 1.0.
void Quad(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
          double y3, Rgb c, double k = 1.0, double a = 1.0) {
  SetRgb(cr, c, k, a);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_line_to(cr, x3, y3);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Centred lettering: signs and numbered tags.
void Letters(cairo_t* cr, const std::string& s, double cx, double baseline, double size, Rgb c,
             bool serif = false) {
  cairo_select_font_face(cr, serif ? "DejaVu Serif" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, std::max(4.0, size));
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  SetRgb(cr, c);
  // Centres the ink rather than the pen position. With width 40 and bearing 2 around cx 100 the
  // pen starts at 78, and the ink covers 80 to 120.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, baseline);
  cairo_show_text(cr, s.c_str());
}

// A floor of tiles seen from standing height: rows deepen toward the viewer and the joints run
// to one vanishing point, which a flat chequer cannot suggest.
void TileFloor(cairo_t* cr, double x, double y, double w, double h, Rgb a, Rgb b, double vanishX,
               double tile) {
  // The columns reach well past the rectangle on both sides, so the drawing is clipped to it. The
  // restore at the end lifts the clip; without it later painting would be confined to the floor.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  FillRect(cr, x, y, w, h, a);
  // Gives the x of column edge j at depth t, 0 at the back and 1 at the front. Tiles are 0.45 of
  // their size at the back: with tile 70 they run from 31.5 to 70 wide, and edge 0 stays at
  // vanishX throughout.
  auto colX = [&](int j, double t) { return vanishX + j * tile * (0.45 + 0.55 * t); };
  int rows = std::max(3, static_cast<int>(h / (tile * 0.45)));
  // Counted at the narrow far width, where the most columns are needed. For w 1024 and tile 70
  // that is 32 + 4 = 36 on each side of vanishX.
  int cols = static_cast<int>(w / tile / 0.45) + 4;
  for (int k = 0; k < rows; ++k) {
    // The power makes rows deepen toward the viewer. With 5 rows the first ends at 0.12 of the
    // height and the last begins at 0.75. Row k ends exactly where row k + 1 starts, so no seam
    // opens between them.
    double t0 = std::pow(static_cast<double>(k) / rows, 1.3);
    double t1 = std::pow(static_cast<double>(k + 1) / rows, 1.3);
    for (int j = -cols; j < cols; ++j) {
      // j starts below zero, so 2 * cols is added to keep the sum from going negative; being even,
      // it leaves the parity alone. Skipped cells show the base colour a laid down first.
      if ((j + k + 2 * cols) % 2 == 0) continue;
      Quad(cr, colX(j, t0), y + t0 * h, colX(j + 1, t0), y + t0 * h, colX(j + 1, t1), y + t1 * h,
           colX(j, t1), y + t1 * h, b);
    }
  }
  cairo_restore(cr);
}

// Boards running away from the viewer toward vanishX, with a few butt joints.
void BoardFloor(cairo_t* cr, double x, double y, double w, double h, Rgb c, double vanishX,
                double board, SceneRandom& rng) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  VerticalGradient(cr, x, y, w, h, Shade(c, 0.7), c);
  // Boards are laid out on both sides of vanishX, with six spare because they narrow to 0.45 of
  // their width at the back. For w 1024 and board 60, n is 17 + 6 = 23, giving 47 boards, and the
  // clip cuts off the excess.
  int n = static_cast<int>(w / board) + 6;
  for (int j = -n; j <= n; ++j) {
    double xt = vanishX + j * board * 0.45, xb = vanishX + j * board;
    // Each board draws two numbers from rng, this shade and the joint position below. As the
    // generator is shared with the painter that calls this, an extra draw here would change what
    // comes after it.
    double k = rng.Real(0.85, 1.12);
    Quad(cr, xt, y, xt + board * 0.45, y, xb + board, y + h, xb, y + h, c, k * 0.95, 0.5);
    StrokeLine(cr, xt, y, xb, y + h, 1.5, c, 0.5);
    double t = rng.Real(0.1, 0.9);
    // The joint begins on the board's left seam at depth t and spans the width the board has
    // there: 0.725 of it at t 0.5.
    double jx = xt + (xb - xt) * t, jy = y + h * t;
    StrokeLine(cr, jx, jy, jx + board * (0.45 + 0.55 * t), jy, 1.2, c, 0.55);
  }
  cairo_restore(cr);
}

// A bank of small drawers, each with a card label and a knob.
void Drawers(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, Rgb wood,
             Rgb card, double knob) {
  Board(cr, x, y, w, h, Shade(wood, 0.8));
  // The gap is taken off once before dividing, so it shows at both ends and between drawers. For w
  // 300 and 6 columns the gap is 3 and the pitch 49.5; the faces are 46.5 wide and run from 3 to
  // 297.
  double gap = std::max(1.5, w / cols * 0.06);
  double dw = (w - gap) / cols, dh = (h - gap) / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      double dx = x + gap + c * dw, dy = y + gap + r * dh;
      Board(cr, dx, dy, dw - gap, dh - gap, Shade(wood, 1.0 + 0.04 * ((r * 3 + c) % 3)));
      FillRect(cr, dx + dw * 0.3, dy + dh * 0.18, dw * 0.4 - gap, dh * 0.28, card);
      FillEllipse(cr, dx + (dw - gap) / 2, dy + dh * 0.66, knob, knob, Rgb{0.78, 0.62, 0.3});
    }
}

// A reading lamp with a green glass shade, lighting the desk below.
void GreenLamp(cairo_t* cr, double cx, double baseY, double s, bool glow) {
  if (glow) Glow(cr, cx, baseY - s * 0.5, s * 4.5, Rgb{1.0, 0.85, 0.5}, 0.45);
  FillEllipse(cr, cx, baseY - s * 0.06, s * 0.5, s * 0.1, Rgb{0.72, 0.55, 0.25});
  FillRect(cr, cx - s * 0.05, baseY - s * 1.0, s * 0.1, s, Rgb{0.75, 0.6, 0.3});
  SetRgb(cr, Rgb{0.1, 0.45, 0.25});
  cairo_move_to(cr, cx - s * 0.75, baseY - s * 0.8);
  // A curve stays below its control points: this shade peaks about 1.14 s above the base, enough
  // to cover the post, which ends at 1.0 s.
  cairo_curve_to(cr, cx - s * 0.7, baseY - s * 1.25, cx + s * 0.7, baseY - s * 1.25, cx + s * 0.75,
                 baseY - s * 0.8);
  cairo_close_path(cr);
  cairo_fill(cr);
  FillRect(cr, cx - s * 0.75, baseY - s * 0.84, s * 1.5, s * 0.06, Rgb{0.8, 0.65, 0.3});
  if (glow) FillRect(cr, cx - s * 0.6, baseY - s * 0.78, s * 1.2, s * 0.05, Rgb{1, 0.95, 0.7});
}

// A flower pot with a tuft of leaves (not any flower the player is asked to find).
void PotPlant(cairo_t* cr, double cx, double baseY, double s, Rgb leaves, SceneRandom& rng) {
  // The leaves come before the pot, which then hides where they start, 0.55 s above the base and
  // just under the pot's rim. Angles spread 1.1 radians to either side of -pi/2, which is straight
  // up because y grows downward.
  for (int i = 0; i < 7; ++i) {
    double a = -M_PI / 2 + rng.Real(-1.1, 1.1);
    double len = s * rng.Real(0.7, 1.2);
    SetRgb(cr, leaves, rng.Real(0.75, 1.15));
    // Scaling a unit circle makes the tilted ellipse. The path survives the restore, since cairo
    // keeps it outside the saved state, and the colour does too because it was set before the
    // save. Setting it after the save would lose it before the fill.
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(a) * len * 0.5, baseY - s * 0.55 + std::sin(a) * len * 0.5);
    cairo_rotate(cr, a);
    cairo_scale(cr, len * 0.5, s * 0.16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  Quad(cr, cx - s * 0.32, baseY - s * 0.6, cx + s * 0.32, baseY - s * 0.6, cx + s * 0.24, baseY,
       cx - s * 0.24, baseY, Rgb{0.72, 0.38, 0.22});
  FillRect(cr, cx - s * 0.36, baseY - s * 0.66, s * 0.72, s * 0.12, Rgb{0.78, 0.44, 0.26});
}

// A trailing plant in a basket hung from above.
void HangingPlant(cairo_t* cr, double cx, double topY, double cordLen, double s, SceneRandom& rng) {
  StrokeLine(cr, cx, topY, cx - s * 0.4, topY + cordLen, 1.2, Rgb{0.3, 0.25, 0.2});
  StrokeLine(cr, cx, topY, cx + s * 0.4, topY + cordLen, 1.2, Rgb{0.3, 0.25, 0.2});
  double by = topY + cordLen;
  for (int i = 0; i < 9; ++i) {
    double vx = cx + rng.Real(-0.5, 0.5) * s, len = s * rng.Real(0.6, 1.6);
    for (double t = 0; t < len; t += s * 0.14)
      FillEllipse(cr, vx + std::sin(t * 0.08 + i) * s * 0.08, by + t, s * 0.1, s * 0.07,
                  Rgb{0.2, 0.55, 0.25}, rng.Real(0.8, 1.2));
  }
  FillEllipse(cr, cx, by, s * 0.5, s * 0.25, Rgb{0.55, 0.4, 0.22});
  FillEllipse(cr, cx, by - s * 0.15, s * 0.45, s * 0.2, Rgb{0.25, 0.5, 0.22});
}

// A hanging bare bulb with its cord.
void Bulb(cairo_t* cr, double cx, double y0, double y1, double s, double glow) {
  // The wide halo lies behind cord and bulb, and the small one at the end is laid over the glass.
  // With glow 0 both are left out and the bulb is drawn unlit.
  if (glow > 0) Glow(cr, cx, y1 + s * 0.5, s * 14, Rgb{1.0, 0.82, 0.45}, glow);
  StrokeLine(cr, cx, y0, cx, y1, std::max(1.0, s * 0.12), Rgb{0.08, 0.07, 0.06});
  FillRect(cr, cx - s * 0.22, y1, s * 0.44, s * 0.4, Rgb{0.25, 0.22, 0.2});
  FillEllipse(cr, cx, y1 + s * 0.8, s * 0.42, s * 0.5, Rgb{1.0, 0.95, 0.75});
  if (glow > 0) Glow(cr, cx, y1 + s * 0.8, s * 1.6, Rgb{1, 1, 0.85}, 0.9);
}

// Pressed specimen in a frame: a stem with paired leaves on pale card.
void PressedFrame(cairo_t* cr, double x, double y, double w, double h, Rgb frame, int kind) {
  // kind picks the variant: kind % 3 sets the leaf colour and 4, 5 or 6 pairs of leaves, and an
  // even kind adds a bloom at the tip. Kind 4 has the second colour, 5 pairs and a bloom. The
  // study passes 0 to 5.
  Board(cr, x, y, w, h, frame);
  double m = std::max(3.0, w * 0.1);
  FillRect(cr, x + m, y + m, w - 2 * m, h - 2 * m, Rgb{0.92, 0.89, 0.78});
  double cx = x + w / 2, by = y + h - m * 1.6, top = y + m * 1.6;
  Rgb leaf = kind % 3 == 0 ? Rgb{0.35, 0.5, 0.25}
                           : (kind % 3 == 1 ? Rgb{0.5, 0.55, 0.28} : Rgb{0.3, 0.42, 0.32});
  StrokeLine(cr, cx, by, cx + w * 0.05, top, std::max(1.0, w * 0.02), leaf, 0.7);
  int n = 4 + kind % 3;
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n, ly = by + (top - by) * t, lx = cx + w * 0.05 * t;
    double len = (w - 2 * m) * (0.34 - 0.18 * t);
    // One pass per side. The sign mirrors both the offset and the tilt, so the outer ends of both
    // leaves point up; it also makes the right leaf a little lighter than the left.
    for (int side : {-1, 1}) {
      SetRgb(cr, leaf, 1.0 + 0.1 * side);
      cairo_save(cr);
      cairo_translate(cr, lx + side * len * 0.5, ly - len * 0.15);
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

// A bistro parasol: a striped canopy on a pole.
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

// A small round cafe table with one slender leg.
void CafeTable(PlaceCanvas& pc, double cx, double topY, double r, double floorY, Rgb c) {
  cairo_t* cr = pc.cr();
  FillRect(cr, cx - r * 0.05, topY, r * 0.1, floorY - topY, Rgb{0.25, 0.25, 0.27});
  FillEllipse(cr, cx, floorY, r * 0.4, r * 0.08, Rgb{0.25, 0.25, 0.27});
  // A darker copy slightly lower shows as the thickness of the table top, so it has to be drawn
  // before the top itself.
  FillEllipse(cr, cx, topY + r * 0.06, r, r * 0.2, c, 0.7);
  FillEllipse(cr, cx, topY, r, r * 0.2, c);
  pc.Stand(cx - r * 0.85, cx + r * 0.85, topY + r * 0.08);
}

// A bistro chair seen from the front.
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

// A flower box with blooms in two colours.
void FlowerBox(cairo_t* cr, double x, double bottom, double w, double h, Rgb bloom,
               SceneRandom& rng) {
  // The number of blooms follows the size of the box: w 120 and h 30 give 120 / 10.5, so 11. The
  // floor of 3 keeps a tiny box from asking for a huge count.
  for (int i = 0; i < static_cast<int>(w / std::max(3.0, h * 0.35)); ++i) {
    double fx = x + rng.Real(0.05, 0.95) * w, fy = bottom - h - rng.Real(0.2, 0.9) * h;
    FillEllipse(cr, fx, fy + h * 0.3, h * 0.3, h * 0.2, Rgb{0.25, 0.5, 0.22});
    FillEllipse(cr, fx, fy, h * 0.2, h * 0.2, rng.Chance(0.5) ? bloom : Rgb{0.98, 0.85, 0.3});
  }
  Board(cr, x, bottom - h, w, h, Rgb{0.5, 0.32, 0.2});
}

// A rowing boat seen side-on: hull between the gunwale line and the keel.
void RowingBoat(cairo_t* cr, double x0, double x1, double gunwale, double keel, Rgb hull,
                Rgb stripe) {
  double w = x1 - x0, h = keel - gunwale;
  // Kept as a lambda because the outline is needed twice, for the fill and for the clip:
  // cairo_fill uses up the path. The path closes where it began, 0.15 h above gunwale on the left.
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
  cairo_pattern_t* p = cairo_pattern_create_linear(0, gunwale, 0, keel);
  cairo_pattern_add_color_stop_rgb(p, 0, hull.r, hull.g, hull.b);
  cairo_pattern_add_color_stop_rgb(p, 1, hull.r * 0.55, hull.g * 0.55, hull.b * 0.55);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  hullPath();
  cairo_clip(cr);
  for (int i = 1; i < 4; ++i)
    StrokeLine(cr, x0, gunwale + h * 0.22 * i, x1, gunwale + h * 0.22 * i - h * 0.12, 1.5, hull,
               0.6);
  // The clip trims this rectangle to the hull. It ends 0.13 h above gunwale while the hull's top
  // edge rises from 0.15 h on the left to 0.3 h on the right, so the stripe widens toward the
  // right end.
  FillRect(cr, x0, gunwale - h * 0.35, w, h * 0.22, stripe);
  cairo_restore(cr);
  StrokeLine(cr, x0, gunwale - h * 0.15, x1, gunwale - h * 0.3, std::max(2.0, h * 0.06),
             Rgb{0.5, 0.33, 0.18});
}

// A sawhorse under a hull.
void Trestle(cairo_t* cr, double cx, double topY, double floorY, double s, Rgb c) {
  StrokeLine(cr, cx - s * 0.5, floorY, cx - s * 0.1, topY, s * 0.12, c);
  StrokeLine(cr, cx + s * 0.5, floorY, cx + s * 0.1, topY, s * 0.12, c);
  Board(cr, cx - s * 0.55, topY - s * 0.08, s * 1.1, s * 0.14, c);
}

// An oar leaning or hung at an angle.
void Oar(cairo_t* cr, double x0, double y0, double x1, double y1, double s, Rgb c) {
  StrokeLine(cr, x0, y0, x1, y1, s * 0.1, c);
  // Turning the axes along the shaft lets the blade be drawn one way whatever the angle. It
  // extends s beyond (x1, y1), so the oar is longer than the distance between the two points.
  double a = std::atan2(y1 - y0, x1 - x0);
  cairo_save(cr);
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

// A fishing net hung in swags between pegs, with cork floats along its top.
void HungNet(cairo_t* cr, double x0, double x1, double y, double drop, double s) {
  Rgb twine{0.78, 0.7, 0.52};
  cairo_save(cr);
  cairo_move_to(cr, x0, y);
  // A stretch of 360 with s 100 gives 360 / 160, so 2 swags of 180 each; a short stretch still
  // gets one, which also keeps the division below away from zero.
  int swags = std::max(1, static_cast<int>((x1 - x0) / (s * 1.6)));
  double sw = (x1 - x0) / swags;
  // Each swag hangs to 0.75 of drop, as its control points lie at the full drop. The floats
  // further down use the same 0.75 to sit on the lowest point.
  for (int i = 0; i < swags; ++i)
    cairo_curve_to(cr, x0 + sw * (i + 0.2), y + drop, x0 + sw * (i + 0.8), y + drop,
                   x0 + sw * (i + 1), y);
  cairo_line_to(cr, x0, y);
  cairo_close_path(cr);
  cairo_clip(cr);
  SetRgb(cr, twine, 1.0, 0.75);
  cairo_set_line_width(cr, std::max(1.0, s * 0.02));
  double step = std::max(5.0, s * 0.14);
  // Starts two drops left of x0, so that the strands slanting right already cover the first swag.
  // All strands go into one path and one stroke; stroked singly, the 0.75 opacity would double up
  // and darken the crossings.
  for (double d = -drop * 2; d < x1 - x0 + drop; d += step) {
    cairo_move_to(cr, x0 + d, y);
    cairo_line_to(cr, x0 + d + drop * 1.2, y + drop * 1.2);
    cairo_move_to(cr, x0 + d, y);
    cairo_line_to(cr, x0 + d - drop * 1.2, y + drop * 1.2);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int i = 0; i <= swags; ++i) {
    FillEllipse(cr, x0 + sw * i, y, s * 0.1, s * 0.1, Rgb{0.25, 0.2, 0.15});
    if (i < swags) {
      FillEllipse(cr, x0 + sw * (i + 0.5), y + drop * 0.75, s * 0.14, s * 0.09,
                  Rgb{0.85, 0.55, 0.25});
      FillEllipse(cr, x0 + sw * (i + 0.25), y + drop * 0.55, s * 0.12, s * 0.08,
                  Rgb{0.8, 0.5, 0.22});
    }
  }
}

// A zinc watering can standing on `bottom`, its spout to the right.
void WateringCan(cairo_t* cr, double cx, double bottom, double s) {
  Rgb zinc{0.62, 0.68, 0.7};
  StrokeLine(cr, cx + s * 0.3, bottom - s * 0.3, cx + s * 0.85, bottom - s * 0.85, s * 0.09, zinc);
  FillEllipse(cr, cx + s * 0.88, bottom - s * 0.88, s * 0.1, s * 0.12, zinc, 1.1);
  SetRgb(cr, zinc, 0.8);
  cairo_set_line_width(cr, std::max(1.5, s * 0.07));
  cairo_arc(cr, cx, bottom - s * 0.62, s * 0.3, M_PI * 1.05, M_PI * 1.95);
  cairo_stroke(cr);
  HorizontalGradient(cr, cx - s * 0.38, bottom - s * 0.62, s * 0.76, s * 0.62, Shade(zinc, 0.8),
                     Shade(zinc, 1.2));
  FillRect(cr, cx - s * 0.4, bottom - s * 0.64, s * 0.8, s * 0.06, zinc, 1.25);
  FillRect(cr, cx - s * 0.4, bottom - s * 0.06, s * 0.8, s * 0.06, zinc, 0.7);
}

// A travelling trunk with a domed lid and straps.
void Trunk(cairo_t* cr, double x, double bottom, double w, double h, Rgb c) {
  // The lid takes 0.3 of the height, but its curve reaches just three quarters of that. A trunk
  // 100 high peaks at 92.5, a value to remember when choosing a Stand height on top of one.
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

// A dress form on its stand.
void DressForm(cairo_t* cr, double cx, double floorY, double h, Rgb cloth) {
  Rgb wood{0.3, 0.2, 0.12};
  StrokeLine(cr, cx, floorY - h * 0.45, cx, floorY - h * 0.03, h * 0.025, wood);
  for (int side : {-1, 1})
    StrokeLine(cr, cx, floorY - h * 0.08, cx + side * h * 0.14, floorY, h * 0.02, wood);
  SetRgb(cr, cloth);
  // The right side below repeats the left in reverse with the signs turned, which keeps the torso
  // symmetrical. A change to one control point needs its mirror image changed too.
  cairo_move_to(cr, cx - h * 0.12, floorY - h * 0.92);
  cairo_curve_to(cr, cx - h * 0.2, floorY - h * 0.85, cx - h * 0.16, floorY - h * 0.75,
                 cx - h * 0.12, floorY - h * 0.68);
  cairo_curve_to(cr, cx - h * 0.08, floorY - h * 0.6, cx - h * 0.17, floorY - h * 0.5,
                 cx - h * 0.14, floorY - h * 0.44);
  cairo_line_to(cr, cx + h * 0.14, floorY - h * 0.44);
  cairo_curve_to(cr, cx + h * 0.17, floorY - h * 0.5, cx + h * 0.08, floorY - h * 0.6,
                 cx + h * 0.12, floorY - h * 0.68);
  cairo_curve_to(cr, cx + h * 0.16, floorY - h * 0.75, cx + h * 0.2, floorY - h * 0.85,
                 cx + h * 0.12, floorY - h * 0.92);
  cairo_close_path(cr);
  cairo_fill(cr);
  FillRect(cr, cx - h * 0.025, floorY - h, h * 0.05, h * 0.08, wood);
  FillEllipse(cr, cx - h * 0.05, floorY - h * 0.75, h * 0.03, h * 0.12, Rgb{1, 1, 1}, 1.0, 0.15);
}

// An upholstered chair or sofa seen from the front; returns the seat's height.
double Armchair(cairo_t* cr, double x, double floorY, double w, double h, Rgb c) {
  Rgb leg{0.3, 0.18, 0.1};
  // Arms follow the width up to a limit set by the height, so a long sofa does not get swollen
  // arms: w 600 and h 200 give 60, not 120.
  double seatY = floorY - h * 0.42, arm = std::min(w * 0.2, h * 0.3);
  for (double lx : {x + arm * 0.4, x + w - arm * 0.4 - w * 0.04})
    FillRect(cr, lx, floorY - h * 0.08, w * 0.04, h * 0.08, leg);
  // The parts are stacked from back to front: back, seat front, cushion, then arms, each covering
  // the edge of the one before.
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
  for (double ax : {x, x + w - arm}) {
    RoundedRectPath(cr, ax, floorY - h * 0.62, arm, h * 0.55, arm * 0.35);
    SetRgb(cr, c, 1.02);
    cairo_fill(cr);
    FillEllipse(cr, ax + arm / 2, floorY - h * 0.6, arm * 0.55, h * 0.06, c, 1.15);
  }
  // Lies 0.01 h inside the cushion's upper edge, so what is put there touches the cushion. With
  // floorY 500 and h 200 the result is 398; the painters hand it on to Stand.
  return seatY - h * 0.09;
}

// A chair under a dust sheet.
void ShroudedChair(cairo_t* cr, double cx, double floorY, double h) {
  SetRgb(cr, Rgb{0.78, 0.76, 0.7});
  cairo_move_to(cr, cx - h * 0.35, floorY);
  cairo_curve_to(cr, cx - h * 0.3, floorY - h * 0.4, cx - h * 0.32, floorY - h * 0.9, cx - h * 0.2,
                 floorY - h);
  cairo_curve_to(cr, cx - h * 0.05, floorY - h * 1.05, cx + h * 0.15, floorY - h * 1.02,
                 cx + h * 0.2, floorY - h * 0.95);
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

// A steel rack of shelves carrying archive boxes, leaving a gap on each shelf.
void FileRack(PlaceCanvas& pc, double x, double top, double w, double floorY, int shelves,
              double light) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  Rgb steel{0.42 * light, 0.44 * light, 0.46 * light};
  double post = pc.S(10), sh = (floorY - top) / shelves;
  for (int i = 0; i < shelves; ++i) {
    double sy = top + (i + 1) * sh - pc.S(6);
    double gapFrom = x + w * rng.Real(0.15, 0.55), gapTo = gapFrom + w * 0.32;
    for (double bx = x + post + 2; bx < x + w - post - pc.S(30);) {
      double bw = pc.S(rng.Real(34, 48)), bh = sh * rng.Real(0.5, 0.72);
      // A box that would reach into the gap is not drawn, and the row goes on at gapTo. From there
      // the test fails, so the loop cannot jump twice. Its two random numbers are spent all the
      // same.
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
    // The free stretch of each shelf goes to Stand, 4 in from either end and stopping before the
    // right post.
    pc.Stand(gapFrom + 4, std::min(gapTo, x + w - post) - 4, sy + 1);
  }
  FillRect(cr, x, top, post, floorY - top, steel, 1.15);
  FillRect(cr, x + w - post, top, post, floorY - top, steel, 0.9);
}

}  // namespace

// Painted from back to front, as the other places are: what comes later covers what came before,
// so the order of the blocks is the depth order. The random draws run in that same order, and
// moving a block that uses them also changes the choices made after it.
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
  // Odd rows start 18 further right, against a pitch of 36, so each diamond sits between two of
  // the row above. The row counter lives in the loop as a double, hence the cast before the
  // remainder.
  for (double y = floorY + pc.S(10), row = 0; y < H; y += pc.S(22), ++row)
    for (double x = (static_cast<int>(row) % 2) * pc.S(18); x < W; x += pc.S(36)) {
      Quad(cr, x, y - pc.S(6), x + pc.S(9), y, x, y + pc.S(6), x - pc.S(9), y, carpet, 1.35);
    }
  VerticalGradient(cr, 0, floorY, W, pc.S(30), Shade(carpet, 0.4), carpet);

  // The glass entrance door, dusk outside and the road sign's glow.
  const double dx0 = pc.X(0.03), dx1 = pc.X(0.19), dy0 = pc.Y(0.02);
  Board(cr, dx0 - pc.S(10), dy0 - pc.S(10), dx1 - dx0 + pc.S(20), floorY - dy0 + pc.S(10), wood);
  VerticalGradient(cr, dx0, dy0, dx1 - dx0, floorY - dy0, Rgb{0.18, 0.16, 0.38},
                   Rgb{0.95, 0.52, 0.4});
  Hills(cr, dx0, pc.Y(0.62), dx1 - dx0, pc.S(40), Rgb{0.16, 0.12, 0.2}, rng);
  FillRect(cr, dx0, pc.Y(0.62), dx1 - dx0, floorY - pc.Y(0.62), Rgb{0.14, 0.12, 0.16});
  Glow(cr, pc.X(0.12), pc.Y(0.2), pc.S(90), Rgb{1.0, 0.3, 0.55}, 0.6);
  SetRgb(cr, Rgb{1.0, 0.55, 0.75});
  cairo_set_line_width(cr, std::max(1.5, pc.S(4)));
  cairo_rectangle(cr, pc.X(0.07), pc.Y(0.14), pc.X(0.1), pc.Y(0.24) - pc.Y(0.14));
  cairo_stroke(cr);
  Letters(cr, "MOTEL", pc.X(0.12), pc.Y(0.21), pc.S(22), Rgb{1.0, 0.7, 0.85});
  StrokeLine(cr, pc.X(0.12), pc.Y(0.24), pc.X(0.12), pc.Y(0.62), pc.S(5), Rgb{0.1, 0.1, 0.12});
  FillRect(cr, dx0, pc.Y(0.45), dx1 - dx0, pc.S(10), Rgb{0.75, 0.75, 0.72});
  FillRect(cr, dx0, pc.Y(0.68), dx1 - dx0, floorY - pc.Y(0.68), wood, 0.8);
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
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 7; ++c, ++number) {
      double hx = kx + kw * (c + 0.5) / 7, hy = ky + kh * (0.12 + r * 0.3);
      FillEllipse(cr, hx, hy, pc.S(3), pc.S(3), Rgb{0.8, 0.7, 0.4});
      // The hook is already drawn, and the number advances in the loop header, so an empty hook
      // keeps its number: with hook 5 bare, the next tag still reads 6.
      if (rng.Chance(0.25)) continue;  // a guest has this key
      StrokeLine(cr, hx, hy, hx, hy + pc.S(14), pc.S(3), Rgb{0.8, 0.68, 0.35});
      SetRgb(cr, tags[(r + c) % 4]);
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
      double cx = px + pc.S(6) + c * (pw - pc.S(12)) / 5,
             cy = py + pc.S(6) + r * (ph - pc.S(12)) / 4;
      // Holes are 4 smaller than their pitch, and the wood left between them forms the partitions.
      // A case 212 wide has a pitch of 40 and holes of 36.
      double cw = (pw - pc.S(12)) / 5 - pc.S(4), ch = (ph - pc.S(12)) / 4 - pc.S(4);
      FillRect(cr, cx, cy, cw, ch, Rgb{0.16, 0.09, 0.05});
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
  FillRect(cr, cx0, ctop + pc.S(60), W - cx0, pc.S(34), mint);
  Letters(cr, "O F F I C E", pc.X(0.65), ctop + pc.S(88), pc.S(28), Rgb{0.7, 0.5, 0.2});
  FillRect(cr, cx0, floorY - pc.S(8), W - cx0, pc.S(14), Rgb{0.7, 0.7, 0.72});
  Board(cr, cx0 - pc.S(10), ctop - pc.S(14), W - cx0 + pc.S(20), pc.S(18), wood, 1.1);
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

void PaintMarigoldDiner(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb marigold{0.96, 0.7, 0.22}, teal{0.16, 0.56, 0.56}, chrome{0.82, 0.84, 0.86},
      red{0.82, 0.18, 0.16};
  const double floorY = pc.Y(0.72);

  // Back wall: marigold above a teal dado.
  FillRect(cr, 0, 0, W, floorY, marigold);
  FillRect(cr, 0, pc.Y(0.5), W, floorY - pc.Y(0.5), teal);
  FillRect(cr, 0, pc.Y(0.5), W, pc.S(6), chrome);

  // Wide windows along the left: the street in full daylight.
  const double wx1 = pc.X(0.36);
  Window(cr, pc.X(0.0) + pc.S(8), pc.Y(0.0), wx1 - pc.S(16), pc.Y(0.46) - pc.Y(0.0),
         Rgb{0.85, 0.86, 0.88}, Outlook::Day, 3, 1);
  Glow(cr, pc.X(0.18), pc.Y(0.3), pc.S(380), Rgb{1, 1, 0.9}, 0.35);
  // Gingham cafe curtains over the lower panes.
  const double cy0 = pc.Y(0.27), cy1 = pc.Y(0.46) - pc.S(4);
  // The bands below start at 0 and run past the curtain's edges; the clip trims them to the cloth.
  cairo_save(cr);
  cairo_rectangle(cr, pc.S(8), cy0, wx1 - pc.S(16), cy1 - cy0);
  cairo_clip(cr);
  FillRect(cr, 0, cy0, wx1, cy1 - cy0, Rgb{0.97, 0.97, 0.95});
  const double check = pc.S(14);
  // Bands one check wide and two apart, at half opacity. Where the upright and level bands cross,
  // the tint builds up to 0.75, which gives gingham its three tones.
  for (double x = 0; x < wx1; x += check * 2)
    FillRect(cr, x, cy0, check, cy1 - cy0, teal, 1.2, 0.5);
  for (double y = cy0; y < cy1; y += check * 2) FillRect(cr, 0, y, wx1, check, teal, 1.2, 0.5);
  for (double x = pc.S(30); x < wx1; x += pc.S(60))
    FillRect(cr, x, cy0, pc.S(3), cy1 - cy0, Rgb{0, 0, 0}, 1.0, 0.12);
  cairo_restore(cr);
  StrokeLine(cr, 0, cy0, wx1, cy0, pc.S(5), Rgb{0.8, 0.8, 0.82});

  // Booth under the windows.
  Board(cr, 0, pc.Y(0.47), wx1 - pc.S(10), pc.Y(0.66) - pc.Y(0.47), red);
  for (double x = pc.S(30); x < wx1 - pc.S(20); x += pc.S(40))
    FillRect(cr, x, pc.Y(0.49), pc.S(3), pc.Y(0.64) - pc.Y(0.49), red, 0.8);
  Table(pc, pc.X(0.03), pc.Y(0.6), pc.X(0.3) - pc.X(0.03), floorY - pc.Y(0.6) + pc.S(30),
        Rgb{0.9, 0.9, 0.88});

  // Menu boards over the counter.
  for (int i = 0; i < 3; ++i) {
    double bx = pc.X(0.41 + i * 0.195), by = pc.Y(-0.03), bw = pc.X(0.18), bh = pc.Y(0.13) - by;
    Board(cr, bx, by, bw, bh, Rgb{0.14, 0.16, 0.16});
    Letters(cr, i == 0 ? "PIES" : (i == 1 ? "MENU" : "DRINKS"), bx + bw / 2, by + bh * 0.42,
            pc.S(20), Rgb{0.98, 0.8, 0.35});
    for (int l = 0; l < 3; ++l) {
      double ly = by + bh * (0.58 + l * 0.14);
      FillRect(cr, bx + bw * 0.1, ly, bw * rng.Real(0.4, 0.6), pc.S(3), Rgb{0.9, 0.9, 0.85});
      FillRect(cr, bx + bw * 0.78, ly, bw * 0.1, pc.S(3), Rgb{0.9, 0.9, 0.85});
    }
  }

  // Pass-through to the kitchen.
  const double hx0 = pc.X(0.44), hx1 = pc.X(0.74), hy0 = pc.Y(0.19), hy1 = pc.Y(0.4);
  Board(cr, hx0 - pc.S(10), hy0 - pc.S(10), hx1 - hx0 + pc.S(20), hy1 - hy0 + pc.S(10), chrome);
  VerticalGradient(cr, hx0, hy0, hx1 - hx0, hy1 - hy0, Rgb{0.3, 0.3, 0.3}, Rgb{0.12, 0.12, 0.12});
  Quad(cr, hx0 + pc.S(30), hy0, hx1 - pc.S(30), hy0, hx1 - pc.S(70), hy0 + pc.S(40), hx0 + pc.S(70),
       hy0 + pc.S(40), Rgb{0.55, 0.56, 0.58});
  Glow(cr, (hx0 + hx1) / 2, hy0 + pc.S(50), pc.S(100), Rgb{1, 0.9, 0.6}, 0.3);
  StrokeLine(cr, hx0, hy0 + pc.S(6), hx1, hy0 + pc.S(6), pc.S(3), chrome);
  for (int i = 0; i < 4; ++i)
    FillRect(cr, hx0 + pc.S(40) + i * pc.S(60), hy0 + pc.S(8), pc.S(24), pc.S(30),
             Rgb{0.98, 0.97, 0.9});
  Board(cr, hx0 - pc.S(16), hy1 - pc.S(2), hx1 - hx0 + pc.S(32), pc.S(12), chrome);
  pc.Stand(hx0 - pc.S(10), hx1 + pc.S(10), hy1);

  // Back counter and the glass pie case.
  Board(cr, pc.X(0.38), pc.Y(0.47), W - pc.X(0.38), pc.S(12), chrome);
  // Ends at 0.79 because the pie case begins at 0.8.
  pc.Stand(pc.X(0.39), pc.X(0.79), pc.Y(0.47) + 1);
  const double gx0 = pc.X(0.8), gx1 = pc.X(0.98), gy0 = pc.Y(0.12), gy1 = pc.Y(0.47);
  Board(cr, gx0 - pc.S(6), gy0 - pc.S(8), gx1 - gx0 + pc.S(12), pc.S(10), chrome);
  // The tinted pane comes before the shelves, so they stay at full strength; the bright streak at
  // the end lies over both.
  FillRect(cr, gx0, gy0, gx1 - gx0, gy1 - gy0, Rgb{0.75, 0.9, 0.92}, 1.0, 0.55);
  for (double f : {0.36, 0.68}) {
    double sy = gy0 + (gy1 - gy0) * f;
    Board(cr, gx0, sy, gx1 - gx0, pc.S(6), chrome);
    pc.Stand(gx0 + pc.S(4), gx1 - pc.S(4), sy + 1);
  }
  StrokeLine(cr, gx0, gy0, gx0, gy1, pc.S(4), chrome);
  StrokeLine(cr, gx1, gy0, gx1, gy1, pc.S(4), chrome);
  Quad(cr, gx0 + pc.S(10), gy1, gx0 + pc.S(50), gy0, gx0 + pc.S(70), gy0, gx0 + pc.S(30), gy1,
       Rgb{1, 1, 1}, 1.0, 0.25);

  // Chequered floor.
  TileFloor(cr, 0, floorY, W, H - floorY, Rgb{0.95, 0.94, 0.9}, Rgb{0.12, 0.13, 0.14}, pc.X(0.6),
            pc.S(70));
  VerticalGradient(cr, 0, floorY, W, pc.S(16), Rgb{0.3, 0.25, 0.2}, Rgb{0.6, 0.55, 0.5});

  // The long counter with its stools.
  const double cx0 = pc.X(0.38), ctop = pc.Y(0.64), cbot = pc.Y(0.86);
  VerticalGradient(cr, cx0, ctop, W - cx0, cbot - ctop, teal, Shade(teal, 0.7));
  for (double f : {0.25, 0.6})
    FillRect(cr, cx0, ctop + (cbot - ctop) * f, W - cx0, pc.S(5), chrome);
  FillRect(cr, cx0, cbot - pc.S(10), W - cx0, pc.S(10), Rgb{0.1, 0.1, 0.1});
  Board(cr, cx0 - pc.S(12), ctop - pc.S(16), W - cx0 + pc.S(24), pc.S(18), Rgb{0.95, 0.93, 0.88});
  pc.Stand(cx0, W - pc.S(6), ctop - pc.S(14));
  // Stools stand 120 apart until 20 before the picture's edge. Their base is at 1.02 and the seat
  // at 0.85, so they overlap the counter, which ends at 0.86, and must follow it.
  for (double x = cx0 + pc.S(60); x < W - pc.S(20); x += pc.S(120)) {
    double seat = pc.Y(0.85), base = pc.Y(1.02);
    FillRect(cr, x - pc.S(5), seat, pc.S(10), base - seat, chrome);
    FillEllipse(cr, x, base, pc.S(28), pc.S(7), chrome, 0.8);
    FillEllipse(cr, x, seat + pc.S(8), pc.S(36), pc.S(10), red, 0.6);
    FillEllipse(cr, x, seat, pc.S(36), pc.S(11), red);
  }

  // The floor is handed over in two parts: on the left it is free back to 0.78, but on the right
  // it starts at 0.9, in front of the counter.
  pc.Lie(pc.X(0.02), pc.X(0.36), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.78));
  pc.Lie(pc.X(0.36), pc.X(0.98), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.9));
}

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
  // The step is drawn afresh after each tree, so spacing varies from 70 to 130 and the number of
  // trees is not fixed. Their feet are 10 below the horizon, where the grass painted next covers
  // them.
  for (double x = pc.X(0.3); x < W; x += pc.S(rng.Real(70, 130)))
    LeafyTree(cr, x, horizon + pc.S(10), pc.S(rng.Real(70, 110)), Rgb{0.3, 0.55, 0.28});
  FillRect(cr, 0, horizon, W, deckY - horizon, Rgb{0.42, 0.62, 0.34});

  // Deck boards.
  BoardFloor(cr, 0, deckY, W, H - deckY, deck, pc.X(0.55), pc.S(60), rng);

  // Low railing at the deck's far edge with flower boxes on it.
  const double railY = pc.Y(0.36);
  for (double x = pc.X(0.21); x < W; x += pc.S(36))
    FillRect(cr, x, railY, pc.S(8), deckY - railY, Rgb{0.95, 0.95, 0.92});
  Board(cr, pc.X(0.2), railY - pc.S(10), W - pc.X(0.2), pc.S(14), Rgb{0.96, 0.96, 0.94});
  Board(cr, pc.X(0.2), deckY - pc.S(14), W - pc.X(0.2), pc.S(10), Rgb{0.9, 0.9, 0.88});
  // The Stand spans further down repeat these centres by hand. A box reaches 60 to each side and
  // the spans keep 64 away, which leaves 4 clear; moving a box means changing both.
  const double boxes[] = {0.3, 0.62, 0.92};
  for (double f : boxes)
    FlowerBox(cr, pc.X(f) - pc.S(60), railY - pc.S(8), pc.S(120), pc.S(30), Rgb{0.9, 0.25, 0.35},
              rng);
  pc.Stand(pc.X(0.21), pc.X(0.3) - pc.S(64), railY - pc.S(8));
  pc.Stand(pc.X(0.3) + pc.S(64), pc.X(0.62) - pc.S(64), railY - pc.S(8));
  pc.Stand(pc.X(0.62) + pc.S(64), pc.X(0.92) - pc.S(64), railY - pc.S(8));

  // The diner's side wall with its door, window and awning.
  const double wx = pc.X(0.2);
  // The wall is painted after deck and railing because it stands in front of them and covers the
  // left fifth from top to bottom.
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
  for (double f : tables) {
    // Chairs and shadow come first, then the table, then the parasol, whose pole ends at the
    // table's top. Drawn earlier, the pole's foot would be lost under the table.
    double cx = pc.X(f), top = pc.Y(0.7), floor = pc.Y(0.98);
    CafeChair(cr, cx - pc.S(95), pc.Y(0.8), pc.S(60), pc.Y(1.0), Rgb{0.2, 0.35, 0.38});
    CafeChair(cr, cx + pc.S(95), pc.Y(0.8), pc.S(60), pc.Y(1.0), Rgb{0.2, 0.35, 0.38});
    FillEllipse(cr, cx, floor, pc.S(90), pc.S(14), Rgb{0, 0, 0}, 1.0, 0.18);
    CafeTable(pc, cx, top, pc.S(75), floor, Rgb{0.95, 0.95, 0.93});
    Parasol(cr, cx, pc.Y(-0.02), top, pc.S(150), Rgb{0.96, 0.5, 0.2}, Rgb{0.98, 0.96, 0.9});
  }

  pc.Lie(pc.X(0.22), pc.X(0.99), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.55));
}

void PaintBoatShed(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb timber{0.3, 0.2, 0.13}, beam{0.24, 0.15, 0.09}, floorC{0.36, 0.26, 0.17};
  const double floorY = pc.Y(0.72);

  // The wall is planked across its full width, and the doorway is then painted over it as a patch
  // of outdoors rather than left open.
  PlankWall(cr, 0, 0, W, floorY, timber, pc.S(44), rng);

  // The big doors stand open onto the bright water.
  const double ox0 = pc.X(0.03), ox1 = pc.X(0.4), oy0 = pc.Y(0.06);
  VerticalGradient(cr, ox0, oy0, ox1 - ox0, floorY - oy0, Rgb{0.6, 0.8, 0.97},
                   Rgb{0.95, 0.96, 0.92});
  Clouds(cr, ox0, oy0 + pc.S(20), ox1 - ox0 - pc.S(80), pc.S(60), 2, rng, 0.9);
  Hills(cr, ox0, pc.Y(0.4), ox1 - ox0, pc.S(50), Rgb{0.45, 0.6, 0.55}, rng);
  Water(cr, ox0, pc.Y(0.4), ox1 - ox0, floorY - pc.Y(0.4), Rgb{0.45, 0.7, 0.85}, rng);
  Glow(cr, (ox0 + ox1) / 2, pc.Y(0.45), pc.S(330), Rgb{1, 1, 0.9}, 0.35);
  Board(cr, ox0 - pc.S(16), oy0 - pc.S(18), ox1 - ox0 + pc.S(32), pc.S(20), beam);
  FillRect(cr, ox0 - pc.S(16), oy0, pc.S(16), floorY - oy0, beam);
  FillRect(cr, ox1, oy0, pc.S(16), floorY - oy0, beam);
  // Door leaves swung inward.
  for (int side : {-1, 1}) {
    // side turns one set of sums into both leaves: the hinge is the outer edge of its post and the
    // free edge lies 0.09 further out, so the leaves fold back over the wall.
    double hinge = side < 0 ? ox0 - pc.S(16) : ox1 + pc.S(16);
    double edge = hinge + side * pc.X(0.09);
    SetRgb(cr, timber, 0.85);
    cairo_move_to(cr, hinge, oy0);
    cairo_line_to(cr, edge, oy0 + pc.S(30));
    cairo_line_to(cr, edge, floorY + pc.S(26));
    cairo_line_to(cr, hinge, floorY);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int i = 1; i < 5; ++i) {
      double x = hinge + (edge - hinge) * i / 5;
      // The leaf's upper edge drops 30 over five boards, so each line starts 6 lower than the
      // last; its lower edge drops 26, matched by about 5 a board.
      StrokeLine(cr, x, oy0 + pc.S(6) * i, x, floorY + pc.S(5) * i, pc.S(2), timber, 0.5);
    }
    StrokeLine(cr, hinge, oy0 + pc.S(40), edge, floorY - pc.S(40), pc.S(10), timber, 0.65);
  }

  // Roof trusses.
  Board(cr, 0, pc.Y(-0.02), W, pc.S(22), beam);
  StrokeLine(cr, W, pc.Y(0.22), pc.X(0.7), pc.Y(-0.07), pc.S(20), beam);

  // Floor planks and the slipway running down to the water.
  BoardFloor(cr, 0, floorY, W, H - floorY, floorC, (ox0 + ox1) / 2, pc.S(70), rng);
  const double sx0 = pc.X(0.12), sx1 = pc.X(0.3), bx0 = pc.X(-0.02), bx1 = pc.X(0.44);
  Quad(cr, sx0, floorY, sx1, floorY, bx1, H, bx0, H, Rgb{0.78, 0.7, 0.55});
  // Depth uses t * t, so cleats crowd together at the doors and spread toward the viewer: t 0.5
  // lies a quarter of the way down. The ends use the same square and therefore stay on the
  // slipway's slanting sides.
  for (double t = 0.05; t < 1; t += 0.09) {
    double y = floorY + (H - floorY) * t * t;
    double l = sx0 + (bx0 - sx0) * t * t, r = sx1 + (bx1 - sx1) * t * t;
    StrokeLine(cr, l, y, r, y, pc.S(2) + pc.S(3) * t, Rgb{0.45, 0.38, 0.28});
  }
  // Daylight falls through the doors across the boards.
  Quad(cr, ox0, floorY, ox1, floorY, pc.X(0.6), H, pc.X(-0.1), H, Rgb{1.0, 0.95, 0.8}, 1.0, 0.3);
  StrokeLine(cr, sx0, floorY, bx0, H, pc.S(8), Rgb{0.55, 0.45, 0.3});
  StrokeLine(cr, sx1, floorY, bx1, H, pc.S(8), Rgb{0.55, 0.45, 0.3});

  // Oars crossed on the wall and a shelf above the boat.
  Oar(cr, pc.X(0.46), pc.Y(0.05), pc.X(0.6), pc.Y(0.2), pc.S(90), Rgb{0.7, 0.55, 0.35});
  Oar(cr, pc.X(0.62), pc.Y(0.05), pc.X(0.48), pc.Y(0.2), pc.S(90), Rgb{0.66, 0.5, 0.32});
  Shelf(pc, pc.X(0.44), pc.X(0.62), pc.Y(0.4), Rgb{0.5, 0.35, 0.2});

  // A long window under the eaves, a net drying across it above where the crate sits.
  const double nx0 = pc.X(0.64), nx1 = pc.X(0.995), ny0 = pc.Y(0.01), ny1 = pc.Y(0.27);
  Window(cr, nx0, ny0, nx1 - nx0, ny1 - ny0, beam, Outlook::Water, 3, 1);
  Glow(cr, (nx0 + nx1) / 2, ny1, pc.S(260), Rgb{1, 0.97, 0.85}, 0.3);
  HungNet(cr, pc.X(0.63), pc.X(0.99), pc.Y(0.02), pc.S(120), pc.S(100));
  Quad(cr, nx0, floorY, nx1, floorY, W, H, pc.X(0.7), H, Rgb{1.0, 0.95, 0.8}, 1.0, 0.18);

  // Workbench the crate rests on.
  const double bench = pc.Y((400.0 - 40) / 585);
  FillRect(cr, pc.X(0.66), bench, pc.S(14), floorY + pc.S(30) - bench, beam);
  FillRect(cr, pc.X(0.985) - pc.S(14), bench, pc.S(14), floorY + pc.S(30) - bench, beam);
  Board(cr, pc.X(0.65), bench, pc.X(0.99) - pc.X(0.65), pc.S(18), Rgb{0.46, 0.32, 0.2});
  // Just 0.68 to 0.74 of a bench reaching 0.99 goes to Stand, which leaves the rest free for the
  // crate.
  pc.Stand(pc.X(0.68), pc.X(0.74), bench + 1);
  FillRect(cr, pc.X(0.66), floorY - pc.S(20), pc.X(0.98) - pc.X(0.66), pc.S(10), beam);

  // Barrel and crates by the bench, in front.
  Barrel(cr, pc.X(0.7), pc.Y(0.98), pc.S(80), pc.S(110), Rgb{0.5, 0.33, 0.18});
  // The crate's height is subtracted from 0.98 to set it on that line. The two Stand spans below
  // repeat the position and size of each crate with 4 taken off at either side, and have to be
  // changed with them.
  Crate(cr, pc.X(0.76), pc.Y(0.98) - pc.S(90), pc.S(110), pc.S(90), Rgb{0.55, 0.4, 0.24});
  Crate(cr, pc.X(0.87), pc.Y(0.98) - pc.S(70), pc.S(90), pc.S(70), Rgb{0.5, 0.36, 0.22});
  pc.Stand(pc.X(0.76) + pc.S(4), pc.X(0.76) + pc.S(106), pc.Y(0.98) - pc.S(90));
  pc.Stand(pc.X(0.87) + pc.S(4), pc.X(0.87) + pc.S(86), pc.Y(0.98) - pc.S(70));

  // The rowing boat up on trestles.
  Trestle(cr, pc.X(0.44), pc.Y(0.8), pc.Y(0.98), pc.S(90), beam);
  Trestle(cr, pc.X(0.6), pc.Y(0.8), pc.Y(0.98), pc.S(90), beam);
  RowingBoat(cr, pc.X(0.36), pc.X(0.67), pc.Y(0.64), pc.Y(0.82), Rgb{0.94, 0.93, 0.88},
             Rgb{0.2, 0.5, 0.56});
  // The gunwale slopes from 0.613 at the left end to 0.586 at the right, and 0.6 runs through the
  // middle of it.
  pc.Stand(pc.X(0.4), pc.X(0.64), pc.Y(0.6));

  pc.Lie(pc.X(0.02), pc.X(0.34), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.76));
  pc.Lie(pc.X(0.02), pc.X(0.98), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.86));
  Vignette(cr, W, H, 0.35);
}

void PaintPellamStudy(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb green{0.14, 0.26, 0.2}, mahogany{0.36, 0.16, 0.1}, gilt{0.72, 0.56, 0.28};

  // Damask walls in deep green, warmed by the lamp.
  FillRect(cr, 0, 0, W, H, green);
  for (double y = 0, row = 0; y < H; y += pc.S(40), ++row)
    for (double x = (static_cast<int>(row) % 2) * pc.S(30); x < W; x += pc.S(60))
      Quad(cr, x, y - pc.S(10), x + pc.S(7), y, x, y + pc.S(10), x - pc.S(7), y, green, 1.3);
  FillRect(cr, 0, pc.Y(0.52), W, H, mahogany, 0.75);
  for (double x = pc.X(0.26); x < W; x += pc.S(120))
    Board(cr, x + pc.S(10), pc.Y(0.56), pc.S(100), pc.Y(0.95) - pc.Y(0.56), mahogany, 0.85);
  Board(cr, 0, pc.Y(0.5), W, pc.S(12), mahogany, 1.1);

  // The explorer's map.
  const double mx = pc.X(0.29), my = pc.Y(0.04), mw = pc.X(0.24), mh = pc.Y(0.34) - my;
  Board(cr, mx - pc.S(8), my - pc.S(8), mw + pc.S(16), mh + pc.S(16), gilt);
  FillRect(cr, mx, my, mw, mh, Rgb{0.86, 0.78, 0.58});
  FillRect(cr, mx, my, mw, mh, Rgb{0.45, 0.6, 0.7}, 1.0, 0.35);
  for (int i = 1; i < 6; ++i) {
    StrokeLine(cr, mx + mw * i / 6, my, mx + mw * i / 6, my + mh, 1, Rgb{0.5, 0.45, 0.35}, 1.0,
               0.4);
    StrokeLine(cr, mx, my + mh * i / 6, mx + mw, my + mh * i / 6, 1, Rgb{0.5, 0.45, 0.35}, 1.0,
               0.4);
  }
  // Coasts: clusters of lobes, drawn twice for a darker shoreline.
  for (int i = 0; i < 3; ++i) {
    double ix = mx + mw * (0.2 + 0.3 * i), iy = my + mh * rng.Real(0.35, 0.65);
    // The lobes are kept in an array because they are drawn twice. Fresh random numbers in the
    // second pass would give discs that do not match their dark rims.
    double lobes[6][3];
    for (auto& l : lobes)
      l[0] = ix + mw * rng.Real(-0.1, 0.1), l[1] = iy + mh * rng.Real(-0.15, 0.15),
      l[2] = mw * rng.Real(0.04, 0.08);
    // The dark discs are finished before the light ones begin. Drawn in pairs, the rim of one lobe
    // would cut across its neighbour; in two passes the light discs merge and a shoreline of 3
    // remains around the whole cluster.
    for (const auto& l : lobes)
      FillEllipse(cr, l[0], l[1], l[2] + pc.S(3), l[2] * 0.8 + pc.S(3), Rgb{0.5, 0.4, 0.25});
    for (const auto& l : lobes)
      FillEllipse(cr, l[0], l[1], l[2], l[2] * 0.8, Rgb{0.84, 0.74, 0.52});
    FillEllipse(cr, ix, iy, mw * 0.03, mw * 0.02, Rgb{0.35, 0.5, 0.3}, 1.0, 0.6);
  }
  // Compass rose.
  const double rx = mx + mw * 0.86, ry = my + mh * 0.78, rr = mh * 0.14;
  Quad(cr, rx, ry - rr, rx + rr * 0.2, ry, rx, ry + rr, rx - rr * 0.2, ry, Rgb{0.3, 0.25, 0.2});
  Quad(cr, rx - rr, ry, rx, ry - rr * 0.2, rx + rr, ry, rx, ry + rr * 0.2, Rgb{0.3, 0.25, 0.2});
  SetRgb(cr, Rgb{0.7, 0.15, 0.1});
  double dash[] = {pc.S(5), pc.S(4)};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, std::max(1.0, pc.S(2)));
  cairo_move_to(cr, mx + mw * 0.15, my + mh * 0.8);
  cairo_curve_to(cr, mx + mw * 0.4, my + mh * 0.3, mx + mw * 0.6, my + mh * 0.9, mx + mw * 0.85,
                 my + mh * 0.25);
  cairo_stroke(cr);
  // The dash pattern stays on the context until it is changed, so it is cleared here; otherwise
  // the strokes that follow would come out dashed.
  cairo_set_dash(cr, nullptr, 0, 0);

  // Pressed plants in frames.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      PressedFrame(cr, pc.X(0.6 + c * 0.12), pc.Y(0.03 + r * 0.2), pc.X(0.1), pc.Y(0.17) - pc.Y(0),
                   gilt, r * 3 + c);
  // The two rows of frames above start at 0.03 and 0.23 and are 0.17 high. They end at 0.4, which
  // leaves the shelf free. Subtracting Y(0) there turns a position into a height.
  Shelf(pc, pc.X(0.58), pc.X(0.95), pc.Y(0.44), mahogany);

  // A bookcase the full height of the wall.
  Bookcase(pc, pc.X(0.0), pc.Y(0.0), pc.X(0.23), pc.Y(1.0) - pc.Y(0.0), mahogany);

  // The great desk, its leather top seen from above.
  const double dx0 = pc.X(0.27), dx1 = pc.X(0.97), dTop = pc.Y(0.58), dEdge = pc.Y(0.74);
  // The back edge is 30 shorter at each end than the front one, which tips the desk top toward the
  // viewer. The leather is inset in the same way, by 20 at the back corners and 24 in front.
  Quad(cr, dx0 + pc.S(30), dTop, dx1 - pc.S(30), dTop, dx1, dEdge, dx0, dEdge, mahogany, 1.1);
  Quad(cr, dx0 + pc.S(50), dTop + pc.S(10), dx1 - pc.S(50), dTop + pc.S(10), dx1 - pc.S(24),
       dEdge - pc.S(10), dx0 + pc.S(24), dEdge - pc.S(10), Rgb{0.2, 0.36, 0.24});
  Board(cr, dx0, dEdge, dx1 - dx0, pc.S(16), mahogany, 1.2);
  FillRect(cr, dx0, dEdge + pc.S(16), dx1 - dx0, H - dEdge, mahogany, 0.9);
  for (int i = 0; i < 3; ++i) {
    double bx = dx0 + pc.S(20) + i * (dx1 - dx0 - pc.S(40)) / 3;
    double bw = (dx1 - dx0 - pc.S(40)) / 3 - pc.S(14);
    Board(cr, bx, dEdge + pc.S(32), bw, pc.S(60), mahogany, 1.05);
    FillRect(cr, bx + bw / 2 - pc.S(16), dEdge + pc.S(58), pc.S(32), pc.S(6), gilt);
    Board(cr, bx, dEdge + pc.S(104), bw, pc.Y(1.0) - dEdge - pc.S(110), mahogany, 1.0);
  }
  pc.Lie(dx0 + pc.S(30), dx1 - pc.S(110), dEdge, dEdge - dTop);

  // The green lamp at the desk's back corner.
  Vignette(cr, W, H, 0.6);
  Glow(cr, pc.X(0.78), pc.Y(0.6), pc.S(320), Rgb{1.0, 0.75, 0.4}, 0.25);
  GreenLamp(cr, pc.X(0.88), dTop + pc.S(20), pc.S(95), true);
}

void PaintGreenhouse(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb white{0.95, 0.96, 0.94}, leaf{0.25, 0.55, 0.28};
  const double floorY = pc.Y(0.8), eave = pc.Y(0.12);

  // The garden seen through the glass.
  VerticalGradient(cr, 0, 0, W, floorY, Rgb{0.78, 0.92, 0.96}, Rgb{0.82, 0.92, 0.8});
  Hills(cr, 0, pc.Y(0.55), W, pc.S(120), Rgb{0.55, 0.72, 0.5}, rng);
  for (double x = 0; x < W; x += pc.S(rng.Real(60, 110)))
    LeafyTree(cr, x, pc.Y(0.6), pc.S(rng.Real(150, 220)), Rgb{0.45, 0.65, 0.42});
  FillRect(cr, 0, pc.Y(0.58), W, floorY - pc.Y(0.58), Rgb{0.55, 0.7, 0.48});
  // A pale wash at 0.25 sets the garden behind glass. It has to come before the glazing bars,
  // which would otherwise be tinted too.
  FillRect(cr, 0, 0, W, floorY, Rgb{0.85, 1.0, 0.9}, 1.0, 0.25);

  // Glazing bars: the pitched roof and the upright panes.
  const double bar = std::max(3.0, pc.S(10));
  SetRgb(cr, white);
  cairo_set_line_width(cr, bar);
  cairo_move_to(cr, 0, eave);
  cairo_line_to(cr, W / 2, pc.Y(-0.1));
  cairo_line_to(cr, W, eave);
  cairo_stroke(cr);
  cairo_set_line_width(cr, bar * 0.5);
  for (int i = 1; i < 8; ++i) {
    double f = i / 8.0, x = W * f;
    // Gives the height of the roof line above bar i, so that the uprights end on the slope. At f
    // 0.25 and 0.75 that is halfway from eave to ridge, and at 0.5 the ridge itself.
    double ry =
        f < 0.5 ? eave + (pc.Y(-0.1) - eave) * f * 2 : eave + (pc.Y(-0.1) - eave) * (1 - f) * 2;
    cairo_move_to(cr, x, ry);
    cairo_line_to(cr, x, floorY);
  }
  cairo_stroke(cr);
  for (double y = eave; y < floorY; y += pc.Y(0.17) - pc.Y(0)) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
  }
  cairo_stroke(cr);
  FillRect(cr, 0, eave - bar / 2, W, bar, white);
  FillRect(cr, 0, 0, bar * 1.5, floorY, white);
  FillRect(cr, W - bar * 1.5, 0, bar * 1.5, floorY, white);
  FillRect(cr, 0, pc.Y(0.04), W, pc.Y(0.12) - pc.Y(0.04), Rgb{1, 1, 1}, 1.0, 0.15);

  // Hanging baskets.
  HangingPlant(cr, pc.X(0.25), pc.Y(0.02), pc.S(80), pc.S(70), rng);
  HangingPlant(cr, pc.X(0.75), pc.Y(0.02), pc.S(60), pc.S(70), rng);

  // Upper staging with a row of pots.
  const double shelfY = pc.Y(0.38);
  Board(cr, 0, shelfY, W, pc.S(14), Rgb{0.6, 0.45, 0.3});
  for (double x : {pc.X(0.1), pc.X(0.9)})
    FillRect(cr, x, shelfY, pc.S(10), pc.Y(0.6) - shelfY, Rgb{0.5, 0.36, 0.22});
  // Positions advance by 110 to 150 whether or not a pot is drawn, so a pot left out shows as a
  // gap in the row.
  for (double x = pc.S(40); x < W; x += pc.S(rng.Real(110, 150)))
    if (rng.Chance(0.6)) PotPlant(cr, x, shelfY + 1, pc.S(90), leaf, rng);
  pc.Stand(pc.X(0.02), pc.X(0.98), shelfY + 1);

  // Potting bench.
  const double benchY = pc.Y(0.6);
  Board(cr, 0, benchY, W, pc.S(22), Rgb{0.62, 0.46, 0.3});
  for (double y = benchY + pc.S(22); y < benchY + pc.S(90); y += pc.S(23))
    Board(cr, 0, y, W, pc.S(21), Rgb{0.55, 0.4, 0.26});
  // The legs begin 22 down yet keep the full distance to the floor, so they overrun it by 22. The
  // brick path painted later covers the surplus.
  for (double x : {pc.X(0.05), pc.X(0.5), pc.X(0.93)})
    FillRect(cr, x, benchY + pc.S(22), pc.S(16), floorY - benchY, Rgb{0.48, 0.34, 0.2});
  Board(cr, 0, pc.Y(0.74), W, pc.S(12), Rgb{0.55, 0.4, 0.26});
  // Empty pots stacked upside down under the bench.
  for (double x = pc.X(0.1); x < pc.X(0.42); x += pc.S(70))
    for (int k = 0; k < 3; ++k) {
      // Pots are stacked 12 apart though each is 36 high. A later one hides the upper part of the
      // one below, and the wide end is at the bottom because they stand on their rims.
      double by = pc.Y(0.74) - k * pc.S(12);
      Quad(cr, x - pc.S(20), by, x + pc.S(20), by, x + pc.S(14), by - pc.S(36), x - pc.S(14),
           by - pc.S(36), Rgb{0.72, 0.38, 0.22}, 1.0 - 0.08 * k);
    }
  // Stops at 0.7, before the heap of soil that starts at 0.72.
  pc.Stand(pc.X(0.02), pc.X(0.7), benchY + 1);
  WateringCan(cr, pc.X(0.8), pc.Y(0.74), pc.S(110));
  pc.Stand(pc.X(0.48), pc.X(0.68), pc.Y(0.74) + 1);
  // A heap of potting soil and a trowel at the bench's end.
  SetRgb(cr, Rgb{0.3, 0.2, 0.12});
  cairo_move_to(cr, pc.X(0.72), benchY + 1);
  cairo_curve_to(cr, pc.X(0.76), benchY - pc.S(40), pc.X(0.88), benchY - pc.S(44), pc.X(0.96),
                 benchY + 1);
  cairo_close_path(cr);
  cairo_fill(cr);
  StrokeLine(cr, pc.X(0.8), benchY - pc.S(20), pc.X(0.9), benchY - pc.S(70), pc.S(8),
             Rgb{0.55, 0.35, 0.2});
  Quad(cr, pc.X(0.76), benchY - pc.S(2), pc.X(0.79), benchY - pc.S(30), pc.X(0.82),
       benchY - pc.S(24), pc.X(0.8), benchY - pc.S(2), Rgb{0.7, 0.72, 0.74});

  // Brick path.
  FillRect(cr, 0, floorY, W, H - floorY, Rgb{0.6, 0.32, 0.24});
  // A running bond: odd rows are shifted by 30, half of a brick's pitch of 60. Bricks are 58 by 20
  // in cells of 60 by 22, and the darker fill beneath shows through as mortar.
  for (double y = floorY, row = 0; y < H; y += pc.S(22), ++row)
    for (double x = (static_cast<int>(row) % 2) * pc.S(30); x < W; x += pc.S(60))
      Board(cr, x + 1, y + 1, pc.S(58), pc.S(20), Rgb{0.72, 0.4, 0.3});
  // Set at 1.05, so the pots are partly cut off by the bottom edge and appear close to the viewer.
  // The Lie span from 0.16 to 0.84 keeps between them.
  PotPlant(cr, pc.X(0.08), pc.Y(1.05), pc.S(150), Rgb{0.2, 0.5, 0.25}, rng);
  PotPlant(cr, pc.X(0.92), pc.Y(1.05), pc.S(130), Rgb{0.3, 0.55, 0.2}, rng);
  pc.Lie(pc.X(0.16), pc.X(0.84), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.84));
}

void PaintHerbarium(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb wall{0.86, 0.88, 0.8}, oak{0.78, 0.66, 0.46}, walnut{0.32, 0.2, 0.12},
      card{0.96, 0.94, 0.86};

  VerticalGradient(cr, 0, 0, W, H, wall, Shade(wall, 0.85));
  // A long skylight.
  VerticalGradient(cr, 0, 0, W, pc.Y(0.02), Rgb{0.62, 0.8, 0.97}, Rgb{0.9, 0.96, 1.0});
  for (double x = pc.S(60); x < W; x += pc.S(120))
    FillRect(cr, x, 0, pc.S(6), pc.Y(0.02), Rgb{0.95, 0.95, 0.93});
  FillRect(cr, 0, pc.Y(0.02), W, pc.S(10), wall, 0.75);

  // Rows of specimen cabinets: glazed cases above, small drawers below.
  const double cx0 = pc.X(0.01), cx1 = pc.X(0.7), caseTop = pc.Y(0.07), ledge = pc.Y(0.34),
               drawBot = pc.Y(0.64);
  for (int u = 0; u < 3; ++u) {
    double ux = cx0 + (cx1 - cx0) * u / 3, uw = (cx1 - cx0) / 3 - pc.S(8);
    Board(cr, ux - pc.S(4), caseTop - pc.S(14), uw + pc.S(8), pc.S(16), oak, 0.9);
    FillRect(cr, ux, caseTop, uw, ledge - caseTop, oak, 0.8);
    FillRect(cr, ux + pc.S(8), caseTop + pc.S(6), uw - pc.S(16), ledge - caseTop - pc.S(10),
             Rgb{0.7, 0.78, 0.74});
    double mid = caseTop + (ledge - caseTop) * 0.5;
    Board(cr, ux + pc.S(8), mid, uw - pc.S(16), pc.S(6), oak);
    pc.Stand(ux + pc.S(12), ux + uw - pc.S(12), mid + 1);
    for (int j = 0; j < 3; ++j) {
      // Jars sit near 0.2, 0.5 and 0.8 of the case, moved by up to 8 and of varying height. Sizes
      // are measured up from the ledge, so they stand level however tall they are.
      double jx = ux + uw * (0.2 + 0.3 * j) + pc.S(rng.Real(-8, 8));
      double jh = pc.S(rng.Real(28, 40));
      FillRect(cr, jx, ledge - pc.S(4) - jh, pc.S(26), jh, Rgb{0.85, 0.95, 0.9}, 1.0, 0.7);
      FillRect(cr, jx + pc.S(5), ledge - pc.S(4) - jh * 0.6, pc.S(16), jh * 0.5,
               Rgb{0.4, 0.55, 0.3});
      FillRect(cr, jx - pc.S(2), ledge - pc.S(6) - jh, pc.S(30), pc.S(5), Rgb{0.6, 0.5, 0.35});
    }
    FillRect(cr, ux + pc.S(8), caseTop + pc.S(6), uw * 0.2, ledge - caseTop - pc.S(10),
             Rgb{1, 1, 1}, 1.0, 0.15);
    Drawers(cr, ux, ledge + pc.S(12), uw, drawBot - ledge - pc.S(12), 5, 5, oak, card, pc.S(3));
    Board(cr, ux - pc.S(6), ledge, uw + pc.S(12), pc.S(12), oak, 1.1);
  }
  pc.Stand(cx0, cx1, ledge + 1);

  // Bunches of herbs drying upside down from a rail under the skylight.
  StrokeLine(cr, 0, pc.Y(0.03), cx1, pc.Y(0.03), pc.S(4), Rgb{0.45, 0.35, 0.25});
  for (double x = pc.X(0.06); x < cx1 - pc.S(30); x += pc.S(rng.Real(80, 120))) {
    double len = pc.S(rng.Real(50, 80)), top = pc.Y(0.03);
    StrokeLine(cr, x, top, x, top + pc.S(12), pc.S(2), Rgb{0.55, 0.4, 0.25});
    Rgb dried = rng.Chance(0.5) ? Rgb{0.45, 0.52, 0.3} : Rgb{0.55, 0.5, 0.32};
    for (int k = 0; k < 9; ++k) {
      // The angle is measured from straight down, hence sine for x and cosine for y. At most 0.35
      // to either side, about 20 degrees, keeps the bunch narrow.
      double a = rng.Real(-0.35, 0.35), l = len * rng.Real(0.7, 1.0);
      StrokeLine(cr, x, top + pc.S(12), x + std::sin(a) * l, top + pc.S(12) + std::cos(a) * l,
                 pc.S(2), dried, 0.7);
      FillEllipse(cr, x + std::sin(a) * l, top + pc.S(12) + std::cos(a) * l, pc.S(5), pc.S(8),
                  dried, rng.Real(0.85, 1.15));
    }
    // The tie covers the point at 12 below the rail where the stems meet.
    FillRect(cr, x - pc.S(5), top + pc.S(10), pc.S(10), pc.S(5), Rgb{0.8, 0.3, 0.25});
  }

  // The library ladder that reaches the high drawers.
  const double lx = pc.X(0.6);
  for (double off : {0.0, pc.S(56)})
    StrokeLine(cr, lx + off, pc.Y(0.04), lx + off + pc.S(60), pc.Y(0.8), pc.S(9),
               Rgb{0.5, 0.34, 0.2});
  for (double t = 0.08; t < 1; t += 0.09) {
    // x moves 60 over the same run of t that takes y from 0.04 to 0.8, just as the rails do, so
    // each rung starts on the left rail and ends on the right one.
    double y = pc.Y(0.04) + (pc.Y(0.8) - pc.Y(0.04)) * t, x = lx + pc.S(60) * t;
    StrokeLine(cr, x, y, x + pc.S(56), y, pc.S(6), Rgb{0.55, 0.38, 0.22});
  }

  // The tall locked cabinet at the right.
  const double lx0 = pc.X(745.0 / 1024), lx1 = pc.X(996.0 / 1024);
  const double ly0 = pc.Y((84.0 - 40) / 585), ly1 = pc.Y((500.0 - 40) / 585);
  Board(cr, lx0 - pc.S(10), ly0 - pc.S(22), lx1 - lx0 + pc.S(20), pc.S(24), walnut, 1.2);
  FillRect(cr, lx0, ly0, lx1 - lx0, ly1 - ly0, walnut);
  FillRect(cr, lx0 + pc.S(10), ly0 + pc.S(10), lx1 - lx0 - pc.S(20), ly1 - ly0 - pc.S(20), walnut,
           0.6);
  Board(cr, lx0 - pc.S(6), ly1, lx1 - lx0 + pc.S(12), pc.S(26), walnut, 0.9);
  FillRect(cr, lx0 - pc.S(6), ly1 + pc.S(26), lx1 - lx0 + pc.S(12), pc.Y(0.82) - ly1, walnut, 0.7);
  pc.Stand(lx0, lx1, ly1 + 1);

  // Stone floor.
  const double floorY = pc.Y(0.8);
  // The floor follows the cabinets because the tall one's base runs on below 0.8; what reaches
  // past the line is covered.
  TileFloor(cr, 0, floorY, W, H - floorY, Rgb{0.78, 0.76, 0.7}, Rgb{0.7, 0.68, 0.62}, pc.X(0.4),
            pc.S(110));

  // The long work table with the plant press at its end.
  const double tTop = pc.Y(0.62), tEdge = pc.Y(0.8);
  Quad(cr, pc.X(0.02), tTop, pc.X(0.68), tTop, pc.X(0.7), tEdge, pc.X(0.0), tEdge, oak, 1.05);
  for (int i = 1; i < 5; ++i) {
    double y = tTop + (tEdge - tTop) * i / 5;
    StrokeLine(cr, pc.X(0.01), y, pc.X(0.69), y, 1, oak, 0.85);
  }
  Board(cr, pc.X(0.0), tEdge, pc.X(0.7), pc.S(18), oak, 0.85);
  for (double x : {pc.X(0.02), pc.X(0.66)})
    FillRect(cr, x, tEdge + pc.S(18), pc.S(18), pc.Y(1.02) - tEdge, oak, 0.7);
  const double px0 = pc.X(0.52), px1 = pc.X(0.66);
  // The press is built from layers 14 thick that meet exactly: board at 50, card at 36 and board
  // at 22 above the table's edge. The screws reach from 80 to 8 and pass in front of all three.
  Board(cr, px0, tEdge - pc.S(50), px1 - px0, pc.S(14), walnut, 1.3);
  FillRect(cr, px0 + pc.S(4), tEdge - pc.S(36), px1 - px0 - pc.S(8), pc.S(14), card);
  Board(cr, px0, tEdge - pc.S(22), px1 - px0, pc.S(14), walnut, 1.3);
  for (double x : {px0 + pc.S(8), px1 - pc.S(14)}) {
    FillRect(cr, x, tEdge - pc.S(80), pc.S(6), pc.S(72), Rgb{0.55, 0.55, 0.58});
    FillRect(cr, x - pc.S(10), tEdge - pc.S(82), pc.S(26), pc.S(6), Rgb{0.6, 0.6, 0.62});
  }
  pc.Lie(pc.X(0.03), pc.X(0.5), tEdge - pc.S(2), tEdge - tTop - pc.S(2));
  pc.Lie(pc.X(0.72), pc.X(0.99), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.84));
}

void PaintAttic(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb rafter{0.2, 0.13, 0.08}, planks{0.45, 0.32, 0.2};
  // The apex lies above the picture, so the gable is cut off at the top and the slopes enter from
  // the upper edge.
  const double floorY = pc.Y(0.7), apexX = pc.X(0.5), apexY = pc.Y(-0.12);
  const double gl = pc.X(0.12), gr = pc.X(0.88);

  // The roof's underside on both sides, boards running down the slope.
  FillRect(cr, 0, 0, W, H, Rgb{0.09, 0.06, 0.04});
  for (int side : {-1, 1}) {
    double eaveX = side < 0 ? gl : gr;
    for (int i = 0; i < 9; ++i) {
      double t = i / 9.0;
      double x0 = apexX + (eaveX - apexX) * t, y0 = apexY + (floorY - apexY) * t;
      // Each board leaves the slope outward by 0.5 and upward by 0.2, far enough to reach the
      // picture's side. Adding Y(0) back makes the 0.2 a length instead of a position.
      double x1 = x0 + side * pc.X(0.5), y1 = y0 - pc.Y(0.2) + pc.Y(0);
      StrokeLine(cr, x0, y0, x1, y1, pc.S(14), rafter, 1.0 + 0.4 * (i % 2));
    }
    StrokeLine(cr, apexX, apexY, eaveX, floorY, pc.S(26), rafter, 1.5);
  }

  // The gable wall, lit by its round window.
  cairo_move_to(cr, apexX, apexY);
  cairo_line_to(cr, gr, floorY);
  cairo_line_to(cr, gl, floorY);
  cairo_close_path(cr);
  // The triangle is already the current path when the state is saved; cairo does not save paths,
  // so the clip can use it afterwards. Inside the clip the square plank wall and the glow are both
  // cut to the gable.
  cairo_save(cr);
  cairo_clip(cr);
  PlankWall(cr, gl, apexY, gr - gl, floorY - apexY, planks, pc.S(40), rng);
  const double wy = pc.Y(0.2), wr = pc.S(62);
  Glow(cr, apexX, wy, pc.S(320), Rgb{1.0, 0.9, 0.65}, 0.4);
  cairo_restore(cr);
  FillEllipse(cr, apexX, wy, wr + pc.S(10), wr + pc.S(10), rafter, 1.6);
  VerticalGradient(cr, apexX - wr, wy - wr, wr * 2, wr * 2, Rgb{0.7, 0.85, 1.0},
                   Rgb{0.98, 0.95, 0.85});
  // Only the pane is sky: mask the square back to the frame colour outside the circle.
  cairo_save(cr);
  cairo_rectangle(cr, apexX - wr, wy - wr, wr * 2, wr * 2);
  // With the even-odd rule the circle inside the rectangle counts twice and stays unpainted, which
  // leaves the corners between them to be filled. The rule is set between save and restore, so
  // later fills keep theirs.
  cairo_arc_negative(cr, apexX, wy, wr, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetRgb(cr, rafter, 1.6);
  cairo_fill(cr);
  cairo_restore(cr);
  StrokeLine(cr, apexX - wr, wy, apexX + wr, wy, pc.S(6), rafter, 1.6);
  StrokeLine(cr, apexX, wy - wr, apexX, wy + wr, pc.S(6), rafter, 1.6);
  // Dusty light falling from the window.
  Quad(cr, apexX - wr * 0.7, wy, apexX + wr * 0.7, wy, pc.X(0.5), pc.Y(1.0), pc.X(0.2), pc.Y(1.0),
       Rgb{1.0, 0.92, 0.7}, 1.0, 0.12);

  // Collar beam across the gable.
  const double collar = pc.Y(0.42);
  Board(cr, pc.X(0.2), collar, pc.X(0.6), pc.S(20), rafter, 1.9);
  pc.Stand(pc.X(0.22), pc.X(0.78), collar + 1);
  Shelf(pc, pc.X(0.16), pc.X(0.36), pc.Y(0.6), Rgb{0.4, 0.28, 0.16});
  Shelf(pc, pc.X(0.64), pc.X(0.84), pc.Y(0.6), Rgb{0.4, 0.28, 0.16});

  // Floor boards.
  BoardFloor(cr, 0, floorY, W, H - floorY, Rgb{0.33, 0.23, 0.15}, apexX, pc.S(60), rng);

  // The attic's odds and ends.
  DressForm(cr, pc.X(0.42), pc.Y(0.9), pc.S(230), Rgb{0.62, 0.5, 0.55});
  ShroudedChair(cr, pc.X(0.57), pc.Y(0.88), pc.S(160));
  Trunk(cr, pc.X(0.68), pc.Y(0.96), pc.X(0.26), pc.S(130), Rgb{0.36, 0.24, 0.16});
  // The smaller trunk covers 0.72 to 0.88, so of the large lid just the end from 0.88 to 0.94 is
  // handed to Stand. Its height there, 110 of 130, allows for the lid curving down.
  Trunk(cr, pc.X(0.72), pc.Y(0.96) - pc.S(130), pc.X(0.16), pc.S(70), Rgb{0.45, 0.18, 0.14});
  pc.Stand(pc.X(0.88), pc.X(0.94), pc.Y(0.96) - pc.S(110));
  // A trunk 70 high set 130 up tops out near 195 because of its dome, so 190 lies just inside the
  // lid.
  pc.Stand(pc.X(0.73), pc.X(0.87), pc.Y(0.96) - pc.S(190));
  // Each crate is 60 higher, 6 further right and 10 narrower than the one below. The top one
  // covers 12 to 82, and the Stand span after the loop, 14 to 80, has to follow if these steps
  // change.
  for (int i = 0; i < 3; ++i)
    Crate(cr, pc.X(0.02) + i * pc.S(6), pc.Y(0.78) - i * pc.S(60), pc.S(90) - i * pc.S(10),
          pc.S(60), Rgb{0.42, 0.3, 0.18});
  pc.Stand(pc.X(0.02) + pc.S(14), pc.X(0.02) + pc.S(80), pc.Y(0.78) - pc.S(120));

  pc.Lie(pc.X(0.02), pc.X(0.98), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.76));
  Vignette(cr, W, H, 0.55);
}

void PaintTownLibrary(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb stone{0.84, 0.78, 0.66}, oak{0.42, 0.26, 0.14}, parquet{0.62, 0.44, 0.26};
  const double gallery = pc.Y(0.38), floorY = pc.Y(0.72);

  FillRect(cr, 0, 0, W, floorY, stone);
  // High arched windows above the gallery.
  for (double f : {0.2, 0.5, 0.8}) {
    // An arch made from a half circle on a rectangle: the radius is half the width, so the
    // straight part begins ww / 2 below the top. The stone surround is the same shape 10 larger,
    // drawn first.
    double cx = pc.X(f), ww = pc.X(0.1), top = pc.Y(-0.02), bot = gallery - pc.S(40);
    Board(cr, cx - ww / 2 - pc.S(10), top + ww / 2, ww + pc.S(20), bot - top - ww / 2 + pc.S(10),
          Rgb{0.72, 0.66, 0.54});
    FillEllipse(cr, cx, top + ww / 2, ww / 2 + pc.S(10), ww / 2 + pc.S(10), Rgb{0.72, 0.66, 0.54});
    cairo_save(cr);
    // From pi to 2 pi the arc runs left to right over the top, because y grows downward; the two
    // lines then go down the right side and back to the left, and the clip keeps sky and bars
    // inside.
    cairo_arc(cr, cx, top + ww / 2, ww / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + ww / 2, bot);
    cairo_line_to(cr, cx - ww / 2, bot);
    cairo_close_path(cr);
    cairo_clip(cr);
    VerticalGradient(cr, cx - ww / 2, top, ww, bot - top, Rgb{0.7, 0.85, 1.0}, Rgb{1, 1, 0.95});
    for (double y = top + ww * 0.5; y < bot; y += pc.S(26))
      StrokeLine(cr, cx - ww / 2, y, cx + ww / 2, y, 1.5, Rgb{0.4, 0.38, 0.34});
    StrokeLine(cr, cx, top, cx, bot, pc.S(4), Rgb{0.4, 0.38, 0.34});
    cairo_restore(cr);
    Glow(cr, cx, (top + bot) / 2, pc.S(160), Rgb{1, 1, 0.9}, 0.25);
  }
  // Bookcases on the gallery between the windows.
  for (double f : {0.0, 0.3, 0.6, 0.9}) {
    // The first case touches the left edge and the last runs 20 past the right one; the others
    // fill the wall between windows, 0.33 to 0.4 for instance. Comparing f with == is sound here,
    // as f is a copy of the very literal it is compared with.
    double x0 = pc.X(f) + (f == 0.0 ? 0 : pc.X(0.03)),
           x1 = pc.X(f + 0.1) + (f == 0.9 ? pc.S(20) : 0);
    for (double y = pc.Y(-0.06); y < gallery - pc.S(20); y += pc.S(46)) {
      for (double x = x0; x < x1 - pc.S(8);) {
        // Books 8 to 14 wide follow each other until 8 or less is left, so their number varies
        // from shelf to shelf and so does the count of random draws.
        double bw = pc.S(rng.Real(8, 14));
        FillRect(cr, x, y + pc.S(rng.Real(4, 12)), bw, pc.S(36), Rgb{rng.Real(0.3, 0.7), 0.2, 0.15},
                 rng.Real(0.6, 1.0));
        x += bw + 1;
      }
      FillRect(cr, x0, y + pc.S(42), x1 - x0, pc.S(5), oak);
    }
  }
  // Gallery floor and railing.
  Board(cr, 0, gallery, W, pc.S(26), oak, 1.1);
  FillRect(cr, 0, gallery + pc.S(26), W, pc.S(10), oak, 0.5);
  Board(cr, 0, gallery - pc.S(62), W, pc.S(10), oak, 1.2);
  for (double x = pc.S(10); x < W; x += pc.S(24))
    FillRect(cr, x, gallery - pc.S(52), pc.S(7), pc.S(52), oak, 0.9);

  // Bookcases under the gallery.
  for (int i = 0; i < 4; ++i) {
    // Four cases stand a quarter of the width apart, and the columns at 0.25, 0.5 and 0.75 are
    // drawn afterwards over the gaps between them.
    double bx = pc.X(0.0) + i * pc.X(0.25);
    Bookcase(pc, bx + pc.S(4), gallery + pc.S(36), pc.X(0.25) - pc.S(8),
             floorY - gallery - pc.S(36), oak);
  }
  // Columns holding the gallery.
  for (double f : {0.25, 0.5, 0.75})
    Pillar(cr, pc.X(f) - pc.S(14), gallery + pc.S(36), pc.S(28), floorY - gallery - pc.S(36),
           Rgb{0.7, 0.64, 0.52});

  // Parquet floor.
  BoardFloor(cr, 0, floorY, W, H - floorY, parquet, pc.X(0.5), pc.S(50), rng);

  // Long reading table with green lamps.
  const double tTop = pc.Y(0.76), tEdge = pc.Y(0.9);
  Quad(cr, pc.X(0.06), tTop, pc.X(0.62), tTop, pc.X(0.64), tEdge, pc.X(0.04), tEdge, oak, 1.2);
  Board(cr, pc.X(0.04), tEdge, pc.X(0.6), pc.S(16), oak, 1.0);
  for (double x : {pc.X(0.06), pc.X(0.6)}) FillRect(cr, x, tEdge + pc.S(16), pc.S(16), H, oak, 0.7);
  GreenLamp(cr, pc.X(0.14), tTop + pc.S(14), pc.S(56), true);
  GreenLamp(cr, pc.X(0.54), tTop + pc.S(14), pc.S(56), true);
  // The free part of the table top between the lamps at 0.14 and 0.54.
  pc.Lie(pc.X(0.22), pc.X(0.46), tEdge, tEdge - tTop);
  pc.Stand(pc.X(0.06), pc.X(0.62), tTop + pc.S(4));

  // The card catalogue.
  const double kx = pc.X(0.72), kTop = pc.Y(0.7), kw = pc.X(0.24);
  Drawers(cr, kx, kTop, kw, pc.Y(0.98) - kTop, 6, 5, Rgb{0.5, 0.32, 0.16}, Rgb{0.95, 0.93, 0.85},
          pc.S(3));
  Board(cr, kx - pc.S(8), kTop - pc.S(14), kw + pc.S(16), pc.S(16), oak, 1.2);
  pc.Stand(kx, kx + kw, kTop - pc.S(12));

  pc.Lie(pc.X(0.02), pc.X(0.7), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.91));
}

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
  // Two nested patches make the rug: the smaller leaves the darker one showing as a border. Both
  // widen toward the bottom edge, in line with the floorboards.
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
  for (int i = 0; i < 5; ++i)
    Board(cr, pc.X(0.88) + pc.S(rng.Real(-6, 6)), pc.Y(1.0) - (i + 1) * pc.S(22), pc.S(90),
          pc.S(20), Rgb{rng.Real(0.3, 0.8), rng.Real(0.2, 0.5), rng.Real(0.15, 0.4)});

  // Armchair in the front left.
  const double ax = pc.X(0.0), aw = pc.X(0.46);
  FillEllipse(cr, ax + aw / 2, pc.Y(1.02), aw * 0.5, pc.S(16), Rgb{0, 0, 0}, 1.0, 0.25);
  // The chair is drawn by the helper, which also tells how high its seat came out. The span from
  // 0.25 to 0.75 then keeps off the arms, which take at most 0.2 of the width each.
  double seat = Armchair(cr, ax, pc.Y(1.02), aw, pc.S(420), velvet);
  pc.Stand(ax + aw * 0.25, ax + aw * 0.75, seat);

  pc.Lie(pc.X(0.1), pc.X(0.9), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.86));
}

void PaintArchiveCellar(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb stone{0.36, 0.33, 0.3}, dark{0.06, 0.05, 0.05};
  const double floorY = pc.Y(0.66);

  // Back wall and floor.
  StoneWall(cr, 0, 0, W, floorY, Shade(stone, 0.8), pc.S(70), pc.S(34), rng);
  TileFloor(cr, 0, floorY, W, H - floorY, Shade(stone, 0.7), Shade(stone, 0.6), pc.X(0.42),
            pc.S(120));
  VerticalGradient(cr, 0, floorY, W, pc.S(20), Shade(stone, 0.3), Shade(stone, 0.6));

  // A dark passage under a further arch.
  const double ax = pc.X(0.42), aw = pc.X(0.16), atop = pc.Y(0.18);
  SetRgb(cr, dark);
  // ax is the middle of the passage, not its left side. The arc runs over the top from left to
  // right with radius aw / 2, and cairo joins the lines for the sides to its ends.
  cairo_arc(cr, ax, atop + aw / 2, aw / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, ax + aw / 2, floorY);
  cairo_line_to(cr, ax - aw / 2, floorY);
  cairo_close_path(cr);
  cairo_fill(cr);

  // Racks of file boxes.
  FileRack(pc, pc.X(0.02), pc.Y(0.1), pc.X(0.3), pc.Y(0.86), 4, 0.9);
  FileRack(pc, pc.X(0.88), pc.Y(0.06), pc.X(0.14), pc.Y(0.9), 4, 0.7);

  // Desk under the bulb.
  Table(pc, pc.X(0.36), pc.Y(0.7), pc.X(0.2), pc.Y(0.92) - pc.Y(0.7), Rgb{0.4, 0.3, 0.2});

  // The vault over everything: the front arch frames the room.
  cairo_save(cr);
  // The rectangle and the arch together form the clip; under the even-odd rule what lies inside
  // both is left out, so the masonry lands just outside the arch. The restore afterwards lifts
  // both clip and fill rule.
  cairo_rectangle(cr, 0, 0, W, H);
  cairo_move_to(cr, pc.X(-0.02), pc.Y(0.7));
  // The crown reaches about 0.025: a quarter of 0.7 plus three quarters of -0.2. The sides stand
  // outside the picture, so stone shows just in the upper corners and along the top.
  cairo_curve_to(cr, pc.X(0.0), pc.Y(-0.2), pc.X(1.0), pc.Y(-0.2), pc.X(1.02), pc.Y(0.7));
  cairo_line_to(cr, pc.X(1.02), H);
  cairo_line_to(cr, pc.X(-0.02), H);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  StoneWall(cr, 0, 0, W, H, Shade(stone, 0.6), pc.S(50), pc.S(26), rng);
  cairo_restore(cr);
  SetRgb(cr, stone, 1.1);
  cairo_set_line_width(cr, pc.S(8));
  // Repeats the curve used for the clip, point for point, so the rim follows the masonry's edge;
  // the two have to be changed together.
  cairo_move_to(cr, pc.X(-0.02), pc.Y(0.7));
  cairo_curve_to(cr, pc.X(0.0), pc.Y(-0.2), pc.X(1.0), pc.Y(-0.2), pc.X(1.02), pc.Y(0.7));
  cairo_stroke(cr);
  Pipe(cr, 0, pc.Y(0.02), W, pc.Y(0.02), pc.S(16), Rgb{0.4, 0.4, 0.38});

  // One bare bulb, and the dark around it.
  Vignette(cr, W, H, 0.75);
  Bulb(cr, pc.X(0.33), pc.Y(-0.1), pc.Y(0.2), pc.S(20), 0.55);
  Glow(cr, pc.X(0.4), pc.Y(0.75), pc.S(260), Rgb{1, 0.8, 0.45}, 0.22);

  pc.Lie(pc.X(0.04), pc.X(0.96), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.78));
}

void PaintLisavetParlour(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb pink{0.95, 0.8, 0.82}, mint{0.72, 0.88, 0.8}, marble{0.96, 0.94, 0.92},
      gilt{0.85, 0.7, 0.4};
  const double dado = pc.Y(0.56), floorY = pc.Y(0.8);

  // Striped wallpaper with little sprigs.
  FillRect(cr, 0, 0, W, dado, pink);
  for (double x = 0; x < W; x += pc.S(56)) FillRect(cr, x, 0, pc.S(22), dado, Rgb{0.98, 0.9, 0.9});
  // Stripes take 22 of every 56, and the sprigs start at 40 with the same pitch, which sets them
  // in the plain bands between.
  for (double y = pc.S(20); y < dado; y += pc.S(50))
    for (double x = pc.S(40); x < W; x += pc.S(56))
      FillEllipse(cr, x, y, pc.S(4), pc.S(4), Rgb{0.85, 0.55, 0.62});
  FillRect(cr, 0, dado, W, floorY - dado, mint);
  for (double x = pc.S(20); x < W; x += pc.S(110))
    Board(cr, x, dado + pc.S(20), pc.S(90), floorY - dado - pc.S(36), mint, 1.05);
  Board(cr, 0, dado - pc.S(6), W, pc.S(12), Rgb{0.98, 0.97, 0.95});

  // Carpet.
  FillRect(cr, 0, floorY, W, H - floorY, Rgb{0.7, 0.78, 0.88});
  int row = 0;
  for (double y = floorY + pc.S(14); y < H; y += pc.S(30), ++row)
    for (double x = pc.S(10) + (row % 2) * pc.S(20); x < W; x += pc.S(40))
      FillEllipse(cr, x, y, pc.S(6), pc.S(4), Rgb{0.95, 0.85, 0.88});
  VerticalGradient(cr, 0, floorY, W, pc.S(20), Rgb{0.5, 0.55, 0.65}, Rgb{0.7, 0.78, 0.88});

  // Fireplace with a mantel and the mirror above.
  const double fx0 = pc.X(0.22), fx1 = pc.X(0.78), mantel = pc.Y(0.44);
  Board(cr, fx0, mantel, fx1 - fx0, floorY - mantel, marble);
  for (double x : {fx0 + pc.S(14), fx1 - pc.S(44)})
    Board(cr, x, mantel + pc.S(20), pc.S(30), floorY - mantel - pc.S(20), marble, 0.93);
  Board(cr, fx0 - pc.S(24), mantel - pc.S(18), fx1 - fx0 + pc.S(48), pc.S(22), marble, 0.97);
  const double ox0 = pc.X(0.36), ox1 = pc.X(0.64), oy0 = pc.Y(0.56);
  SetRgb(cr, Rgb{0.12, 0.1, 0.1});
  cairo_move_to(cr, ox0, floorY);
  // The straight side ends half the opening's width below its top, where the arc takes over, so
  // the arch meets the sides without a kink.
  cairo_line_to(cr, ox0, oy0 + (ox1 - ox0) / 2);
  cairo_arc(cr, (ox0 + ox1) / 2, oy0 + (ox1 - ox0) / 2, (ox1 - ox0) / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, ox1, floorY);
  cairo_close_path(cr);
  cairo_fill(cr);
  const double fcx = (ox0 + ox1) / 2;
  Glow(cr, fcx, floorY - pc.S(30), pc.S(110), Rgb{1, 0.6, 0.3}, 0.8);
  // Five tongues of flame, alternately yellow and orange, with random place and height. Their
  // bases lie 18 above the hearth, and the logs drawn after the loop cover them.
  for (int i = 0; i < 5; ++i) {
    double fx = fcx + pc.S(rng.Real(-40, 40)), fh = pc.S(rng.Real(30, 60));
    SetRgb(cr, i % 2 ? Rgb{1.0, 0.55, 0.2} : Rgb{1.0, 0.8, 0.35});
    cairo_move_to(cr, fx - pc.S(12), floorY - pc.S(18));
    cairo_curve_to(cr, fx - pc.S(10), floorY - fh * 0.6, fx, floorY - fh * 0.8, fx,
                   floorY - pc.S(18) - fh);
    cairo_curve_to(cr, fx + pc.S(4), floorY - fh * 0.7, fx + pc.S(12), floorY - fh * 0.5,
                   fx + pc.S(12), floorY - pc.S(18));
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  Board(cr, fcx - pc.S(60), floorY - pc.S(22), pc.S(120), pc.S(14), Rgb{0.4, 0.26, 0.16});
  Board(cr, fcx - pc.S(50), floorY - pc.S(12), pc.S(100), pc.S(12), Rgb{0.35, 0.22, 0.14});
  pc.Stand(fx0 - pc.S(14), fx1 + pc.S(14), mantel - pc.S(16));
  const double mcx = (fx0 + fx1) / 2, mcy = pc.Y(0.19), mrx = pc.X(0.17),
               mry = pc.Y(0.17) - pc.Y(0);
  // The frame is made of three ellipses on one centre, 16 and 8 larger than the glass and then the
  // glass itself, each leaving a ring of the one before.
  FillEllipse(cr, mcx, mcy, mrx + pc.S(16), mry + pc.S(16), gilt);
  FillEllipse(cr, mcx, mcy, mrx + pc.S(8), mry + pc.S(8), gilt, 0.8);
  FillEllipse(cr, mcx, mcy, mrx, mry, Rgb{0.8, 0.87, 0.9});
  FillEllipse(cr, mcx - mrx * 0.3, mcy - mry * 0.2, mrx * 0.22, mry * 0.6, Rgb{1, 1, 1}, 1.0, 0.35);
  for (int side : {-1, 1})
    FillEllipse(cr, mcx + side * (mrx + pc.S(10)), mcy + mry * 0.5, pc.S(12), pc.S(18), gilt, 1.1);
  FillEllipse(cr, mcx, mcy - mry - pc.S(14), pc.S(26), pc.S(16), gilt, 1.1);

  // A sofa at the left, a tea table with a cake stand at the right.
  const double sx = pc.X(-0.16), sw = pc.X(0.44);
  FillEllipse(cr, sx + sw / 2, pc.Y(1.04), sw * 0.5, pc.S(14), Rgb{0, 0, 0}, 1.0, 0.2);
  double seat = Armchair(cr, sx, pc.Y(1.04), sw, pc.S(300), Rgb{0.62, 0.8, 0.74});
  pc.Stand(pc.X(0.0) + pc.S(10), sx + sw * 0.8, seat);
  const double tx = pc.X(0.84), tTop = pc.Y(0.9);
  CafeTable(pc, tx, tTop, pc.S(120), pc.Y(1.12), Rgb{0.96, 0.95, 0.93});
  const double cs = tx + pc.S(40);
  StrokeLine(cr, cs, tTop - pc.S(170), cs, tTop, pc.S(6), gilt);
  FillEllipse(cr, cs, tTop - pc.S(176), pc.S(10), pc.S(10), gilt);
  for (int i = 0; i < 3; ++i) {
    double py = tTop - pc.S(8) - i * pc.S(58), pr = pc.S(70 - i * 14);
    for (int k = -2; k <= 2; ++k) {
      // Leaves out cakes that would hang over the plate. The two larger tiers keep all five, since
      // 44 is within 60 and 46; the smallest allows 32 and keeps the three in the middle.
      if (std::abs(k) * pc.S(22) > pr - pc.S(10)) continue;
      // k starts at -2, so the sum can be -1 or -2; its remainder is then negative and picks the
      // last of the three colours.
      Rgb cake = (k + i) % 3 == 0
                     ? Rgb{0.95, 0.65, 0.75}
                     : ((k + i) % 3 == 1 ? Rgb{0.75, 0.9, 0.72} : Rgb{0.98, 0.92, 0.7});
      FillEllipse(cr, cs + k * pc.S(22), py - pc.S(12), pc.S(12), pc.S(11), cake);
      FillEllipse(cr, cs + k * pc.S(22), py - pc.S(20), pc.S(5), pc.S(5), Rgb{0.9, 0.2, 0.3});
    }
    // The plate follows its cakes and covers their lower edges, so they appear to stand behind its
    // rim.
    FillEllipse(cr, cs, py, pr, pc.S(9), Rgb{0.98, 0.97, 0.96});
    FillEllipse(cr, cs, py + pc.S(3), pr, pc.S(5), gilt, 0.9);
  }

  // The free carpet between the sofa, which ends at 0.28, and the tea table around 0.84.
  pc.Lie(pc.X(0.3), pc.X(0.7), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.86));
}

}  // namespace content::scenes::places
