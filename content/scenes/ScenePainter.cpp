// Paints the rooms and yards made from a kit of furniture: the tutorial's motel room, whose help
// arrows point into its layout, and the backdrops of the odd-one-out boards.
#include "scenes/ScenePainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "scenes/Sprite.h"
#include "scenes/Vocabulary.h"
#include "scenes/places/SetPieces.h"

namespace content::scenes {

namespace {

using places::Board;
using places::Pine;
using places::SetRgb;
using places::VerticalGradient;

// Builds a backdrop from a theme, layer by layer from the far wall or sky to the nearest
// furniture, and records where things may be laid on it. PaintPlace leads: it picks the outdoor or
// indoor branch, calls the painters in depth order, then shades and grains the result. Painters
// that make something to stand things on add a surface with its left end, right end and height;
// the ground entry, added last, also carries a depth. One random stream feeds them all, so both
// the drawing order and the number of draws are part of the resulting layout.
const Rgb kWood{0.52, 0.34, 0.18};

// Fills down to the horizon, then lays the pattern over the gradient. The last row of stones or
// tiles may hang below the horizon, so the floor has to be painted afterwards to cover it. Only
// planks and stone use random draws, for uneven brightness.
void PaintWall(cairo_t* cr, const Theme& t, int w, int horizon, SceneRandom& rng) {
  VerticalGradient(cr, 0, 0, w, horizon, t.wall,
                   Rgb{t.wall.r * 0.8, t.wall.g * 0.8, t.wall.b * 0.8});
  switch (t.wallPattern) {
    case Pattern::Stripes:
      for (int x = 0; x < w; x += 48) {
        SetRgb(cr, t.wall2, 1.0, 0.45);
        cairo_rectangle(cr, x, 0, 18, horizon);
        cairo_fill(cr);
      }
      break;
    case Pattern::Dots:
      for (int y = 20; y < horizon; y += 40)
        for (int x = (y / 40 % 2) * 20 + 10; x < w; x += 40) {
          SetRgb(cr, t.wall2, 1.0, 0.5);
          cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
          cairo_fill(cr);
        }
      break;
    case Pattern::Planks:
      // A 62 pixel board and a 2 pixel dark gap make up the 64 pixel step.
      for (int x = 0; x < w; x += 64) {
        SetRgb(cr, t.wall2, rng.Real(0.85, 1.1));
        cairo_rectangle(cr, x, 0, 62, horizon);
        cairo_fill(cr);
        SetRgb(cr, t.wall2, 0.55);
        cairo_rectangle(cr, x + 62, 0, 2, horizon);
        cairo_fill(cr);
      }
      break;
    case Pattern::Stone:
      // Odd rows start 45 pixels to the left, half a block, so the joints are staggered as in real
      // masonry. Starting before the edge avoids a hole there. Each 90 by 44 cell leaves a 2 pixel
      // joint round its stone.
      for (int y = 0, row = 0; y < horizon; y += 44, ++row)
        for (int x = -(row % 2) * 45; x < w; x += 90) {
          SetRgb(cr, t.wall2, rng.Real(0.8, 1.1));
          cairo_rectangle(cr, x + 2, y + 2, 86, 40);
          cairo_fill(cr);
        }
      break;
    case Pattern::Tiles:
      for (int y = 0; y < horizon; y += 32)
        for (int x = 0; x < w; x += 32) {
          // Column plus row decides the colour, which gives a chequerboard: the tile at (0, 0)
          // takes the first wall colour and its neighbours the second.
          SetRgb(cr, (x / 32 + y / 32) % 2 ? t.wall2 : t.wall, 1.0);
          cairo_rectangle(cr, x + 1, y + 1, 30, 30);
          cairo_fill(cr);
        }
      break;
    case Pattern::Plain:
      break;
  }
  // Skirting board along the floor line.
  Board(cr, 0, horizon - 14, w, 14, Rgb{t.wall2.r * 0.6, t.wall2.g * 0.55, t.wall2.b * 0.5});
}

// Darker at the back and full colour in front, which gives depth. Planks, tiles and stone add
// lines; other patterns leave the plain gradient.
void PaintFloor(cairo_t* cr, const Theme& t, int w, int h, int horizon, SceneRandom& rng) {
  VerticalGradient(cr, 0, horizon, w, h - horizon,
                   Rgb{t.floor.r * 0.8, t.floor.g * 0.8, t.floor.b * 0.8}, t.floor);
  double cx = w / 2.0;
  if (t.floorPattern == Pattern::Planks) {
    // Boards converge on a vanishing point above the room's centre.
    cairo_set_line_width(cr, 2);
    // Spacing grows from 30 at the horizon to 110 at the bottom edge, so the lines would meet
    // above the horizon at 3/8 of the floor's depth.
    for (int i = -12; i <= 12; ++i) {
      SetRgb(cr, t.floor, 0.6);
      cairo_move_to(cr, cx + i * 30, horizon);
      cairo_line_to(cr, cx + i * 110, h);
      cairo_stroke(cr);
    }
    // Short level strokes at random places suggest the ends of boards. They start at least 10
    // pixels below the horizon, clear of the wall.
    for (int i = 0; i < 30; ++i) {
      double y = horizon + rng.Real(10, h - horizon);
      SetRgb(cr, t.floor, 0.7, 0.5);
      double x = rng.Real(0, w);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + rng.Real(20, 60), y);
      cairo_stroke(cr);
    }
  } else if (t.floorPattern == Pattern::Tiles || t.floorPattern == Pattern::Stone) {
    cairo_set_line_width(cr, 2);
    SetRgb(cr, t.floor, 0.65);
    for (int i = -12; i <= 12; ++i) {
      cairo_move_to(cr, cx + i * 40, horizon);
      cairo_line_to(cr, cx + i * 140, h);
      cairo_stroke(cr);
    }
    // Rows widen by a quarter each time, so cross lines fall at 0, 12, 27 and 45.75 below the
    // horizon, and nearer tiles look deeper.
    for (double y = horizon, step = 12; y < h; y += step, step *= 1.25) {
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, w, y);
      cairo_stroke(cr);
    }
  }
}

// The rectangle is the glass alone. The frame adds 10 pixels round it and the curtains reach 24
// pixels past it at the sides, so a caller must leave that much room.
void PaintWindow(cairo_t* cr, double x, double y, double w, double h, bool night) {
  Board(cr, x - 10, y - 10, w + 20, h + 20, kWood);
  VerticalGradient(cr, x, y, w, h, night ? Rgb{0.05, 0.08, 0.22} : Rgb{0.45, 0.7, 0.95},
                   night ? Rgb{0.15, 0.18, 0.35} : Rgb{0.8, 0.9, 1.0});
  // Far hills in the window.
  cairo_set_source_rgb(cr, night ? 0.08 : 0.35, night ? 0.15 : 0.55, night ? 0.12 : 0.35);
  cairo_move_to(cr, x, y + h * 0.75);
  cairo_curve_to(cr, x + w * 0.3, y + h * 0.5, x + w * 0.6, y + h * 0.9, x + w, y + h * 0.65);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_fill(cr);
  // The moon goes in before the crossbars, so they pass in front of it.
  if (night) {
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.8);
    cairo_arc(cr, x + w * 0.7, y + h * 0.25, 10, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  Board(cr, x + w / 2 - 4, y, 8, h, kWood);
  Board(cr, x, y + h / 2 - 4, w, 8, kWood);
  // Curtains.
  cairo_set_source_rgba(cr, 0.7, 0.15, 0.15, 0.9);
  // Both curtains share one shape. The direction flips its sign for the right side, mirroring each
  // horizontal offset about the frame's edge.
  for (int side = 0; side < 2; ++side) {
    double cx0 = side ? x + w + 10 : x - 10;
    double dir = side ? -1 : 1;
    cairo_move_to(cr, cx0 - dir * 14, y - 16);
    cairo_line_to(cr, cx0 + dir * 40, y - 16);
    cairo_curve_to(cr, cx0 + dir * 10, y + h * 0.4, cx0 + dir * 30, y + h * 0.8, cx0 + dir * 20,
                   y + h + 20);
    cairo_line_to(cr, cx0 - dir * 14, y + h + 20);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void PaintBookcase(cairo_t* cr, double x, double y, double w, double h, SceneRandom& rng,
                   std::vector<Surface>& surfaces) {
  Board(cr, x, y, w, h, Rgb{0.38, 0.22, 0.12});
  cairo_set_source_rgb(cr, 0.2, 0.11, 0.06);
  cairo_rectangle(cr, x + 10, y + 10, w - 20, h - 20);
  cairo_fill(cr);
  // Shelves are about 95 pixels apart, with at least two. A case 300 high gets 3, and the inner
  // 280 pixels are split evenly between them.
  int rows = std::max(2, static_cast<int>(h / 95));
  double rh = (h - 20) / rows;
  for (int r = 0; r < rows; ++r) {
    double sy = y + 10 + (r + 1) * rh;
    // Book spines fill part of each shelf; the rest stays free for objects.
    double bx = x + 12;
    // Books take a quarter to three fifths of the shelf, chosen afresh for each row. The surface
    // recorded below begins just after this point.
    double freeFrom = x + 12 + (w - 24) * rng.Real(0.25, 0.6);
    while (bx < freeFrom) {
      double bw = rng.Real(9, 18), bh = rh * rng.Real(0.55, 0.85);
      cairo_set_source_rgb(cr, rng.Real(0.2, 0.8), rng.Real(0.1, 0.5), rng.Real(0.1, 0.5));
      cairo_rectangle(cr, bx, sy - 8 - bh, bw, bh);
      cairo_fill(cr);
      cairo_set_source_rgba(cr, 1, 0.9, 0.5, 0.6);
      cairo_rectangle(cr, bx + 2, sy - 8 - bh * 0.8, bw - 4, 2);
      cairo_fill(cr);
      bx += bw + 1;
    }
    // The books' feet end exactly where this board begins. The recorded height is one pixel lower
    // than its top, so a thing placed there touches the wood without a gap.
    Board(cr, x + 6, sy - 8, w - 12, 10, Rgb{0.45, 0.27, 0.14});
    surfaces.push_back(
        {static_cast<int>(freeFrom + 4), static_cast<int>(x + w - 14), static_cast<int>(sy - 7)});
  }
}

// x and y are the top left corner of the table top. The legs end 124 pixels below y at any picture
// scale, and they are drawn first so the top hides their upper ends.
void PaintTable(cairo_t* cr, double x, double y, double w, Rgb c) {
  SetRgb(cr, c, 0.7);
  cairo_rectangle(cr, x + 12, y + 14, 14, 110);
  cairo_rectangle(cr, x + w - 26, y + 14, 14, 110);
  cairo_fill(cr);
  Board(cr, x, y, w, 18, c);
  // Table cloth edge.
  cairo_set_source_rgba(cr, 0.95, 0.92, 0.85, 0.85);
  cairo_move_to(cr, x - 6, y + 2);
  // Sampling the sine every 24 units gives an uneven hem between 24 and 36 pixels below y. The
  // cloth overhangs the top by 6 pixels at each end.
  for (double px = x - 6; px <= x + w + 6; px += 24)
    cairo_line_to(cr, px, y + 30 + 6 * std::sin(px));
  cairo_line_to(cr, x + w + 6, y + 2);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Reads the indoor fields of the theme in an outdoor sense: windows turn on mountains, each
// bookcase means ten pines, the rug is a river, shelves are rocks and the table is a bench. The
// sky and ground fill the whole canvas, while top and bottom bound the band in which the scene is
// laid out.
void PaintOutdoor(cairo_t* cr, const Theme& t, int w, int h, int top, int bottom, SceneRandom& rng,
                  std::vector<Surface>& surfaces) {
  // With a band from 0 to 600 the horizon is at 270. PaintPlace repeats this sum to stand the
  // landmarks on the ground, so both must change together.
  int horizon = top + (bottom - top) * 45 / 100;
  VerticalGradient(cr, 0, 0, w, horizon, t.wall, t.wall2);
  if (!t.night) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    for (int i = 0; i < 4; ++i) {
      double cx = rng.Real(0, w), cy = rng.Real(top, horizon * 0.5);
      // Four overlapping puffs, 22 pixels apart with radii 18, 23, 28 and 18, make one cloud. Each
      // is filled separately, so the overlaps are denser.
      for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, cx + k * 22, cy + (k % 2) * 6, 18 + (k % 3) * 5, 0, 2 * M_PI);
        cairo_fill(cr);
      }
    }
  }
  if (t.windows > 0) {  // distant mountains
    cairo_set_source_rgb(cr, 0.45, 0.5, 0.62);
    cairo_move_to(cr, 0, horizon);
    // One random peak at each sixth of the width, 60 to 160 pixels high, or half that on a canvas
    // 400 high or less. The line after the loop brings the ridge down to the horizon before the
    // shape is closed.
    for (double x = 0; x <= w; x += w / 6.0)
      cairo_line_to(cr, x, horizon - rng.Real(60, 160) * (h > 400 ? 1 : 0.5));
    cairo_line_to(cr, w, horizon);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  VerticalGradient(cr, 0, horizon, w, h - horizon,
                   Rgb{t.floor.r * 0.75, t.floor.g * 0.75, t.floor.b * 0.75}, t.floor);
  // Equals 1 for a band 600 high and 0.5 for one of 300, keeping trees, river and rocks in
  // proportion on smaller pictures.
  double treeScale = (bottom - top) / 600.0;
  for (int i = 0; i < t.bookcases * 10; ++i)
    Pine(cr, rng.Real(-20, w + 20), horizon + rng.Real(0, 20), rng.Real(90, 180) * treeScale,
         rng.Real(0.6, 0.9));
  if (t.rug) {  // a river across the lower ground
    double ry = horizon + (h - horizon) * 0.28;
    cairo_set_source_rgb(cr, 0.25, 0.45, 0.7);
    // The upper bank runs left to right and the lower one back again, so closing the path gives a
    // ribbon of water rather than two crossing lines.
    cairo_move_to(cr, 0, ry);
    cairo_curve_to(cr, w * 0.3, ry - 20, w * 0.6, ry + 30, w, ry);
    cairo_line_to(cr, w, ry + 50 * treeScale);
    cairo_curve_to(cr, w * 0.6, ry + 80 * treeScale, w * 0.3, ry + 30 * treeScale, 0,
                   ry + 55 * treeScale);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    for (int i = 0; i < 12; ++i) {
      double x = rng.Real(0, w), y = ry + rng.Real(8, 40) * treeScale;
      cairo_rectangle(cr, x, y, rng.Real(10, 30), 2);
      cairo_fill(cr);
    }
  }
  // A trodden path.
  cairo_set_source_rgba(cr, 0.75, 0.62, 0.42, 0.8);
  // Widens from a twentieth of the width at the horizon to two fifths at the bottom, which makes
  // it recede. It is painted after the river and so passes over it.
  cairo_move_to(cr, w * 0.45, horizon);
  cairo_curve_to(cr, w * 0.4, horizon + 80, w * 0.2, h - 100, w * 0.15, h);
  cairo_line_to(cr, w * 0.55, h);
  cairo_curve_to(cr, w * 0.55, h - 120, w * 0.5, horizon + 60, w * 0.5, horizon);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Grass tufts.
  for (int i = 0; i < 160; ++i) {
    double x = rng.Real(0, w), y = rng.Real(horizon + 10, h);
    cairo_set_source_rgba(cr, 0.2, rng.Real(0.4, 0.6), 0.15, 0.7);
    cairo_set_line_width(cr, 2);
    // Three blades from one root, leaning 4 pixels left, upright and 4 pixels right.
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + k * 4, y - rng.Real(6, 12));
    }
    cairo_stroke(cr);
  }
  for (int i = 0; i < t.shelves; ++i) {  // rocks and stumps to lay things on
    double x = rng.Real(40, w - 200), y = rng.Real(horizon + 60, bottom - 30);
    // At full scale a rock is 130 to 190 wide, and since x stops at w - 200 its right end stays
    // inside the picture.
    double rw = rng.Real(90, 150) * treeScale + 40;
    cairo_set_source_rgb(cr, 0.5, 0.48, 0.45);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x, y - 50, x + rw, y - 55, x + rw, y);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
    cairo_arc(cr, x + rw * 0.35, y - 28, 10, 0, 2 * M_PI);
    cairo_fill(cr);
    // The curve is lowest at its ends, so the usable stretch is drawn in by 10 on each side, and
    // its height is set a little below the crest so things rest on the stone.
    surfaces.push_back(
        {static_cast<int>(x + 10), static_cast<int>(x + rw - 10), static_cast<int>(y - 30)});
  }
  if (t.table) {  // a wooden bench
    double bx = rng.Real(w * 0.55, w * 0.75), by = horizon + (bottom - horizon) * 0.45;
    double bw = std::min(260.0, w * 0.3);
    PaintTable(cr, bx, by, bw, kWood);
    surfaces.push_back(
        {static_cast<int>(bx + 10), static_cast<int>(bx + bw - 10), static_cast<int>(by + 4)});
  }
  // The fourth number is how far up from bottom - 4 things may lie, reaching 40 pixels below the
  // horizon. For a band from 0 to 600 that is 596 - 310 = 286. It is added whatever the theme
  // holds, so the list is never empty.
  surfaces.push_back({10, w - 10, bottom - 4, bottom - 4 - (horizon + 40)});
}

}  // namespace

// Adds the same offset to red, green and blue, so the noise changes brightness but not hue, and
// leaves alpha alone. The image must hold four bytes per pixel.
void AddGrain(formats::RgbaImage& img, SceneRandom& rng, int amount) {
  uint64_t bits = 0;
  int left = 0;
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    // One 64-bit draw serves eight pixels, a byte each. The number of draws therefore depends on
    // the image size, and so does what a caller gets from the stream afterwards.
    if (left == 0) bits = rng.Next64(), left = 8;
    // Maps a byte to a range about zero: with amount 10, 0 gives -5 and 255 gives 5.
    int n = static_cast<int>(bits & 255) * amount / 255 - amount / 2;
    bits >>= 8, --left;
    // Without the clamp, 253 + 5 would wrap to 2 and leave a dark speck in a bright area.
    for (int c = 0; c < 3; ++c)
      img.rgba[i + c] = static_cast<uint8_t>(std::clamp(img.rgba[i + c] + n, 0, 255));
  }
}

// w and h give the canvas, top and bottom the band that holds the layout. The returned surfaces
// are in the pixels of the returned image.
Painting PaintPlace(const Theme& t, int w, int h, int top, int bottom, SceneRandom& rng,
                    EmojiSource& emoji) {
  CairoCanvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  Painting p;
  double k = (bottom - top) / 600.0;  // smaller copies of spot-the-difference pictures
  // Large furniture and landmarks stand against the back wall or on the far ground, behind the
  // table, so the things on the table never float in front of a bed.
  auto paintDecor = [&](int floorLine) {
    for (size_t i = 0; i < t.decor.size(); ++i) {
      // The size is drawn before the position for each item, and both are scaled by k. An empty
      // list draws nothing and takes no random numbers.
      int size = static_cast<int>(rng.Real(200, 250) * k);
      formats::RgbaImage img = WithShadow(emoji.Render(GlyphOf(t.decor[i]), size), 4, 6, 0.45);
      // Each item gets an equal share of the width and is centred in it, then nudged. Two items on
      // a width of 1000 are centred near 250 and 750, give or take 60 at full scale.
      double x = (i + 0.5) * w / t.decor.size() - img.width / 2.0 + rng.Real(-60, 60) * k;
      // Keeps the whole image on the canvas. It relies on the image being no wider than the
      // canvas, since the upper bound must not fall below the lower.
      x = std::clamp(x, 0.0, static_cast<double>(w - img.width));
      // Places the foot 20 to 50 scaled pixels below the given line, so the item stands on the
      // floor rather than on the seam with the wall.
      double y = floorLine + rng.Real(20, 50) * k - img.height;
      canvas.DrawImage(img, x, y);
    }
  };
  if (t.outdoor) {
    PaintOutdoor(cr, t, w, h, top, bottom, rng, p.surfaces);
    paintDecor(top + (bottom - top) * 45 / 100 + static_cast<int>(60 * k));
  } else {
    int horizon = top + static_cast<int>((bottom - top) * 0.62);
    PaintWall(cr, t, w, horizon, rng);
    PaintFloor(cr, t, w, h, horizon, rng);
    // Windows and bookcases share the wall; spread them over slots left to right.
    int slots = t.windows + t.bookcases + t.shelves;
    // One entry per slot: 0 is a window, 1 a bookcase and 2 a pair of shelves. The shuffle changes
    // their order but not how many there are of each.
    std::vector<int> kinds;
    for (int i = 0; i < t.windows; ++i) kinds.push_back(0);
    for (int i = 0; i < t.bookcases; ++i) kinds.push_back(1);
    for (int i = 0; i < t.shelves; ++i) kinds.push_back(2);
    for (size_t i = kinds.size(); i > 1; --i)
      std::swap(kinds[i - 1], kinds[rng.Int(0, static_cast<int>(i - 1))]);
    // A bare wall has no slots, and the lower bound of 1 avoids dividing by zero. The loop then
    // does nothing.
    double slotW = static_cast<double>(w) / std::max(1, slots);
    for (int i = 0; i < slots; ++i) {
      double sx = i * slotW;
      if (kinds[i] == 0) {
        double ww = std::min(slotW * 0.7, 220.0 * k + 40);
        PaintWindow(cr, sx + (slotW - ww) / 2, top + 40 * k, ww, (horizon - top) * 0.45, t.night);
      } else if (kinds[i] == 1) {
        double bw = std::min(slotW * 0.85, 260.0);
        // The height is chosen so the foot lands at horizon + 20, which stands the case on the
        // floor.
        PaintBookcase(cr, sx + (slotW - bw) / 2, top + 10, bw, horizon - top + 10, rng, p.surfaces);
      } else {
        double sw = std::min(slotW * 0.8, 240.0);
        double sy = top + (horizon - top) * rng.Real(0.35, 0.6);
        for (int s = 0; s < 2; ++s) {
          double yy = sy + s * 95 * k;
          // A shelf less than 40 pixels above the horizon is left out, along with its surface, so
          // nothing is laid where the floor begins. In a low room this can drop the second one.
          if (yy > horizon - 40) break;
          Board(cr, sx + (slotW - sw) / 2, yy, sw, 10, kWood);
          SetRgb(cr, kWood, 0.6);
          cairo_rectangle(cr, sx + (slotW - sw) / 2 + 15, yy + 10, 8, 20);
          cairo_rectangle(cr, sx + (slotW + sw) / 2 - 23, yy + 10, 8, 20);
          cairo_fill(cr);
          p.surfaces.push_back({static_cast<int>(sx + (slotW - sw) / 2 + 6),
                                static_cast<int>(sx + (slotW + sw) / 2 - 6),
                                static_cast<int>(yy + 1)});
        }
      }
    }
    if (t.rug) {
      // A unit circle is stretched into an ellipse while the scale is active. The scale is undone
      // before stroking, or the 8 pixel border would be stretched too and come out uneven.
      cairo_save(cr);
      cairo_translate(cr, w * 0.5, horizon + (bottom - horizon) * 0.55);
      cairo_scale(cr, w * 0.35, (bottom - horizon) * 0.3);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_set_source_rgb(cr, 0.55, 0.12, 0.15);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 8);
      cairo_set_source_rgb(cr, 0.85, 0.65, 0.25);
      cairo_stroke(cr);
    }
    if (t.shelves > 0) {
      // A low chest of drawers against the wall: another place where things lie about.
      double dw = std::min(w * 0.22, 220.0), dh = 110 * k;
      // The foot stands 12 scaled pixels below the horizon, and the position is limited so the
      // chest keeps a twentieth of the width free at either side.
      double dx = rng.Real(w * 0.05, w * 0.95 - dw), dy = horizon + 12 * k - dh;
      Board(cr, dx, dy, dw, dh, Rgb{0.5, 0.3, 0.16});
      for (int r = 0; r < 3; ++r) {
        // Three equal drawers share the height less 18 pixels. At full scale that is 92 / 3, about
        // 30.7 each, of which 6 are left as a gap.
        double ry = dy + 14 + r * (dh - 18) / 3;
        SetRgb(cr, Rgb{0.58, 0.36, 0.2});
        cairo_rectangle(cr, dx + 8, ry, dw - 16, (dh - 18) / 3 - 6);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.85, 0.7, 0.35);
        cairo_arc(cr, dx + dw / 2, ry + ((dh - 18) / 3 - 6) / 2, 4, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      Board(cr, dx - 6, dy - 8, dw + 12, 10, Rgb{0.45, 0.27, 0.14});
      p.surfaces.push_back(
          {static_cast<int>(dx + 4), static_cast<int>(dx + dw - 4), static_cast<int>(dy - 7)});
    }
    paintDecor(horizon);
    if (t.table) {
      double tw = std::min(w * 0.4, 360.0);
      double tx = rng.Real(w * 0.15, w * 0.85 - tw), ty = horizon + (bottom - horizon) * 0.25;
      // A fixed position replaces the random one only after the draw has been made, so setting it
      // moves the table without shifting the random choices that follow.
      if (t.tableX >= 0) tx = t.tableX;
      PaintTable(cr, tx, ty, tw, Rgb{0.55, 0.36, 0.2});
      p.surfaces.push_back(
          {static_cast<int>(tx + 10), static_cast<int>(tx + tw - 10), static_cast<int>(ty + 6)});
    }
    // As outdoors, the open floor comes last and carries a depth, here reaching up to 30 pixels
    // below the horizon.
    p.surfaces.push_back({10, w - 10, bottom - 4, static_cast<int>(bottom - 4 - (horizon + 30))});
  }
  // The shade goes over everything painted so far, so furniture darkens with the room. At night a
  // faint violet thickens from clear in the middle to 0.55 at the rim; by day the middle stays
  // clear and the edges darken by at most 0.3.
  if (t.night) {
    cairo_pattern_t* g =
        cairo_pattern_create_radial(w * 0.5, h * 0.4, 50, w * 0.5, h * 0.4, w * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.5, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.02, 0.1, 0.55);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  } else {
    cairo_pattern_t* g =
        cairo_pattern_create_radial(w * 0.5, h * 0.45, w * 0.3, w * 0.5, h * 0.45, w * 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  p.image = canvas.ToRgba();
  // Grain comes after the shading, so it is equally strong in dark corners and bright areas and
  // helps to hide banding in the gradients.
  AddGrain(p.image, rng, 10);
  return p;
}

}  // namespace content::scenes
