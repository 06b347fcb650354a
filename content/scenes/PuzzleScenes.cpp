// The eight torn-picture puzzles: a picture from the story torn into ragged pieces, and the
// background that shows where it belongs.
#include "scenes/PuzzleScenes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Random.h"
#include "scenes/Sprite.h"
#include "scenes/Vocabulary.h"

namespace content::scenes {

namespace {

// Turns one puzzle definition into files the game loads: a picture is painted by kind, grained,
// cut along torn lines into a grid of pieces, and each piece is saved with the screen position of
// its centre. The small helpers draw onto the current cairo context and PaintPicture combines them
// into the whole picture. A single random stream, seeded from the scene number, runs through
// painting, grain, tearing and the desk in that order, so an added or moved draw changes whatever
// comes after it. The last step prints a faint copy of the same picture on the desk at the place
// where the piece centres put it.
void Text(cairo_t* cr, const char* s, double x, double y, double size, bool bold = false,
          bool serif = true) {
  cairo_select_font_face(cr, serif ? "DejaVu Serif" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s);
}

// Covers the whole canvas, so it has to be the first thing drawn. The gradient reaches its outer
// colour at 0.7 of the longer side, about where the corners of a square lie, and blue drops more
// than red there, which browns the edges.
void Paper(cairo_t* cr, double w, double h, double r, double g, double b) {
  cairo_pattern_t* p =
      cairo_pattern_create_radial(w / 2, h / 2, 10, w / 2, h / 2, std::max(w, h) * 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0, r, g, b);
  cairo_pattern_add_color_stop_rgb(p, 1, r * 0.8, g * 0.75, b * 0.65);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// Centres on the size of the rendered image, not on the requested size, so a glyph that comes back
// wider or shorter still sits on (cx, cy).
void Emoji(CairoCanvas& c, EmojiSource& emoji, const char* name, double cx, double cy, int size) {
  formats::RgbaImage img = emoji.Render(GlyphOf(name), size);
  c.DrawImage(img, cx - img.width / 2.0, cy - img.height / 2.0);
}

// Walks left to right in five equal strides, from 0.08 of the width to 0.08 + 5 * 0.17 = 0.93,
// with a random height at each stop. It takes five draws from the stream.
void Trail(cairo_t* cr, SceneRandom& rng, double w, double h, double r, double g, double b) {
  cairo_set_source_rgb(cr, r, g, b);
  cairo_set_line_width(cr, 4);
  double dashes[] = {12, 8};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_move_to(cr, w * 0.08, h * 0.85);
  for (int i = 1; i <= 5; ++i) cairo_line_to(cr, w * (0.08 + i * 0.17), h * rng.Real(0.2, 0.85));
  cairo_stroke(cr);
  // The dash pattern stays in the context after the stroke. Without this reset the rings drawn
  // next on the maps would come out dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// An open curve from the top edge to the bottom edge, stroked 16 pixels wide. It ends exactly on
// both edges so the water seems to run on past the sheet.
void River(cairo_t* cr, double w, double h) {
  cairo_set_source_rgb(cr, 0.35, 0.55, 0.8);
  cairo_set_line_width(cr, 16);
  cairo_move_to(cr, w * 0.6, 0);
  cairo_curve_to(cr, w * 0.4, h * 0.3, w * 0.8, h * 0.6, w * 0.55, h);
  cairo_stroke(cr);
}

// Each kind has its own drawing, laid down from back to front because later shapes cover earlier
// ones. Positions are mostly fractions of the picture size, while glyphs, text and line widths are
// often in pixels. Only the two maps draw from the random stream; the other kinds leave it
// untouched.
formats::RgbaImage PaintPicture(const PuzzleDef& p, SceneRandom& rng, EmojiSource& emoji) {
  CairoCanvas c(p.w, p.h);
  cairo_t* cr = c.cr();
  const double w = p.w, h = p.h;
  switch (p.kind) {
    case 0: {  // Ulvara's photograph: Pellam and a young woman before the library, in sepia
      Paper(cr, w, h, 0.86, 0.76, 0.6);
      cairo_set_source_rgb(cr, 0.62, 0.52, 0.38);
      cairo_rectangle(cr, w * 0.1, h * 0.16, w * 0.8, h * 0.56);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.5, 0.4, 0.28);
      // Six columns gathered into one path and filled together. The last starts at 0.14 + 5 * 0.13
      // = 0.79 of the width and ends at 0.84, inside the wall that ends at 0.9.
      for (int i = 0; i < 6; ++i)
        cairo_rectangle(cr, w * (0.14 + i * 0.13), h * 0.26, w * 0.05, h * 0.46);
      cairo_fill(cr);
      cairo_move_to(cr, w * 0.06, h * 0.18);
      cairo_line_to(cr, w * 0.5, h * 0.04);
      cairo_line_to(cr, w * 0.94, h * 0.18);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.35, 0.25, 0.15);
      Text(cr, "LIBRARY", w * 0.37, h * 0.155, h * 0.05, true);
      // Two people in front, old Pellam in his hat and young Lisavet; the photo is sepia.
      const char* people[] = {"Old Man", "Woman"};
      // The figures stand at 0.36 and 0.64 of the width, evenly about the middle. Each body is
      // filled before its face is drawn, so the face lies on top.
      for (int k = 0; k < 2; ++k) {
        double x = w * (0.36 + k * 0.28);
        cairo_set_source_rgb(cr, 0.3, 0.22, 0.14);
        cairo_move_to(cr, x - h * 0.16, h * 0.98);
        cairo_curve_to(cr, x - h * 0.15, h * 0.66, x + h * 0.15, h * 0.66, x + h * 0.16, h * 0.98);
        cairo_fill(cr);
        formats::RgbaImage face = emoji.Render(GlyphOf(people[k]), static_cast<int>(h * 0.3));
        // Recolours the glyph to match the sepia print: weigh the channels into one grey, then
        // tint it. White gives grey 255 and becomes 255, 216, 158. Red is scaled above 1 and needs
        // the cap, or bright pixels would not fit in a byte. Alpha is left alone, so the outline
        // of the glyph survives.
        for (size_t i = 0; i < face.rgba.size(); i += 4) {
          double g = 0.3 * face.rgba[i] + 0.59 * face.rgba[i + 1] + 0.11 * face.rgba[i + 2];
          face.rgba[i] = static_cast<uint8_t>(std::min(255.0, g * 1.05));
          face.rgba[i + 1] = static_cast<uint8_t>(g * 0.85);
          face.rgba[i + 2] = static_cast<uint8_t>(g * 0.62);
        }
        c.DrawImage(face, x - face.width / 2.0, h * 0.7 - face.height);
      }
      // A 10 pixel line centred 5 pixels in covers exactly the outer 10 pixels. Drawn last, it
      // trims anything that reached the edge of the photograph.
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_set_line_width(cr, 10);
      cairo_rectangle(cr, 5, 5, w - 10, h - 10);
      cairo_stroke(cr);
      break;
    }
    case 1:
    case 3: {  // Pellam's torn map and Corwen's trail map
      Paper(cr, w, h, 0.93, 0.86, 0.66);
      River(cr, w, h);
      // The trees go down before the trail, so the dashed route stays readable where it passes
      // one.
      for (int i = 0; i < 9; ++i)
        Emoji(c, emoji, "Pine Tree", rng.Real(w * 0.05, w * 0.95), rng.Real(h * 0.1, h * 0.9), 34);
      Trail(cr, rng, w, h, 0.7, 0.15, 0.1);
      Emoji(c, emoji, p.kind == 1 ? "Compass" : "Tent", w * 0.85, h * 0.18, 56);
      cairo_set_source_rgb(cr, 0.7, 0.1, 0.1);
      cairo_set_line_width(cr, 5);
      cairo_arc(cr, w * 0.55, h * 0.55, 26, 0, 2 * M_PI);
      cairo_stroke(cr);
      // The comma keeps both calls under the condition. The first ring has already been stroked,
      // so the path is empty and no line joins it to the second.
      if (p.kind == 1) cairo_arc(cr, w * 0.55, h * 0.55, 34, 0, 2 * M_PI), cairo_stroke(cr);
      cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
      Text(cr, p.kind == 1 ? "Ford" : "Ferry", w * 0.6, h * 0.5, 22, true);
      Text(cr, p.kind == 1 ? "Ranger station" : "Old mill - ask for Tibbs", w * 0.08, h * 0.1, 20);
      break;
    }
    case 2: {  // Lisavet's postcard
      Paper(cr, w, h, 0.97, 0.95, 0.88);
      cairo_set_source_rgb(cr, 0.5, 0.72, 0.9);
      // The view spans from 14 to 14 + w / 2. The hill below uses the same right edge, so both
      // must change together.
      cairo_rectangle(cr, 14, 14, w * 0.5, h - 28);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.3, 0.55, 0.35);
      cairo_move_to(cr, 14, h * 0.7);
      cairo_curve_to(cr, w * 0.2, h * 0.45, w * 0.35, h * 0.8, w * 0.5 + 14, h * 0.55);
      cairo_line_to(cr, w * 0.5 + 14, h - 14);
      cairo_line_to(cr, 14, h - 14);
      cairo_fill(cr);
      Emoji(c, emoji, "Sailboat", w * 0.28, h * 0.55, 70);
      cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
      cairo_set_line_width(cr, 2);
      cairo_move_to(cr, w * 0.56, 20);
      cairo_line_to(cr, w * 0.56, h - 20);
      cairo_stroke(cr);
      cairo_set_source_rgb(cr, 0.15, 0.15, 0.45);
      const char* lines[] = {"Dear L.,",      "I am safe.",      "Trust Corwen",
                             "on the ridge.", "Burn this card.", "- P."};
      // Lines stand 30 pixels apart whatever the picture height, so the sixth sits 150 pixels
      // below the first.
      for (int i = 0; i < 6; ++i) Text(cr, lines[i], w * 0.6, h * 0.3 + i * 30, 21);
      Emoji(c, emoji, "Postbox", w * 0.88, h * 0.14, 44);
      break;
    }
    case 4: {  // Tibbs's drawing of the brass heart, blueprint style
      Paper(cr, w, h, 0.2, 0.35, 0.65);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
      cairo_set_line_width(cr, 1);
      // Both sets of lines go into one path and are stroked once. With a quarter-opaque pen,
      // separate strokes would leave a brighter dot at each crossing.
      for (double x = 0; x < w; x += 20) cairo_move_to(cr, x, 0), cairo_line_to(cr, x, h);
      for (double y = 0; y < h; y += 20) cairo_move_to(cr, 0, y), cairo_line_to(cr, w, y);
      cairo_stroke(cr);
      cairo_set_source_rgb(cr, 0.95, 0.95, 1);
      cairo_set_line_width(cr, 4);
      // Wheel centres are fractions of the picture, but the radii are pixels, so the wheels keep
      // their size when the picture changes and only their spacing moves.
      double gx[] = {0.35, 0.65, 0.5}, gy[] = {0.35, 0.45, 0.7}, gr[] = {70, 50, 60};
      for (int i = 0; i < 3; ++i) {
        double cx = w * gx[i], cy = h * gy[i], r = gr[i];
        // Twelve teeth, 30 degrees apart, each a 12 pixel line pointing outward from the rim.
        for (int t = 0; t < 12; ++t) {
          double a = t * M_PI / 6;
          cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
          cairo_line_to(cr, cx + (r + 12) * std::cos(a), cy + (r + 12) * std::sin(a));
        }
        // An arc is joined by a line to the current point if there is one. Starting a new sub-path
        // stops a stroke from the last tooth to the rim, and the one below does the same between
        // rim and hub.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
        cairo_stroke(cr);
      }
      Text(cr, "BRASS HEART - T.", 20, h - 24, 24, true, false);
      break;
    }
    case 5: {  // the alkaloid chart
      Paper(cr, w, h, 0.96, 0.96, 0.92);
      cairo_set_source_rgb(cr, 0.1, 0.3, 0.2);
      Text(cr, "Blue moss - alkaloids", 20, 40, 26, true);
      const char* plants[] = {"Herbs", "Mushroom", "Leaf", "Seedling"};
      for (int i = 0; i < 4; ++i) {
        // Four equal rows below the heading. With h at 500 they start at 80, 180, 280 and 380.
        double y = 80 + i * (h - 100) / 4;
        Emoji(c, emoji, plants[i], 50, y + 40, 54);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
        cairo_set_line_width(cr, 3);
        double x0 = 110;
        // Six corners 60 degrees apart on a circle of radius 30. The first one must move rather
        // than draw, and closing the path afterwards adds the sixth side.
        for (int k = 0; k < 6; ++k) {  // a little ring molecule
          double a = k * M_PI / 3;
          double x = x0 + 60 + 30 * std::cos(a), yy = y + 40 + 30 * std::sin(a);
          if (k == 0)
            cairo_move_to(cr, x, yy);
          else
            cairo_line_to(cr, x, yy);
        }
        cairo_close_path(cr);
        cairo_stroke(cr);
        // Each row is yellower and longer than the one above: green climbs from 0.2 to 0.65 and
        // the bar from 0.3 to 0.81 of the free width, so the longest still stops short of the
        // right margin.
        cairo_set_source_rgb(cr, 0.8, 0.2 + 0.15 * i, 0.2);
        cairo_rectangle(cr, 220, y + 30, (w - 260) * (0.3 + 0.17 * i), 22);
        cairo_fill(cr);
      }
      break;
    }
    case 6: {  // the stone calendar: a carved disc
      // The ground is painted first and stays visible outside the disc. All radii come from the
      // width, so the picture must be roughly as high as it is wide or the disc is cut off.
      cairo_set_source_rgb(cr, 0.25, 0.22, 0.2);
      cairo_paint(cr);
      // The bright centre is shifted up and left of the disc's middle, which makes the stone look
      // lit from that side.
      cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.45, h * 0.42, 20, w / 2, h / 2, w / 2);
      cairo_pattern_add_color_stop_rgb(g, 0, 0.78, 0.74, 0.66);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.46, 0.4);
      cairo_set_source(cr, g);
      cairo_arc(cr, w / 2, h / 2, w / 2 - 8, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      cairo_set_source_rgb(cr, 0.3, 0.27, 0.22);
      cairo_set_line_width(cr, 4);
      for (double r : {w * 0.45, w * 0.33, w * 0.18}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
      }
      cairo_stroke(cr);
      // Twenty marks, 18 degrees apart, spanning exactly the band between the rings at 0.33 and
      // 0.45 of the width. Their radii must follow the ring radii.
      for (int k = 0; k < 20; ++k) {
        double a = k * M_PI / 10;
        cairo_move_to(cr, w / 2 + w * 0.33 * std::cos(a), h / 2 + w * 0.33 * std::sin(a));
        cairo_line_to(cr, w / 2 + w * 0.45 * std::cos(a), h / 2 + w * 0.45 * std::sin(a));
      }
      cairo_stroke(cr);
      const char* signs[] = {"Sunflower", "Snowflake", "Leaf", "Fallen Leaf"};
      for (int k = 0; k < 4; ++k) {
        // The 45 degree offset puts the signs on the diagonals, and 0.255 is midway between the
        // rings at 0.18 and 0.33.
        double a = k * M_PI / 2 + M_PI / 4;
        Emoji(c, emoji, signs[k], w / 2 + w * 0.255 * std::cos(a), h / 2 + w * 0.255 * std::sin(a),
              44);
      }
      Emoji(c, emoji, "Sunflower", w / 2, h / 2, 60);
      break;
    }
    // Takes any kind without a case of its own, so an unknown number still yields a picture. The
    // line work comes before the glyphs, which lets the bell cover the tip of the mast.
    default: {  // the shaman machine, drawn on old parchment
      Paper(cr, w, h, 0.9, 0.82, 0.62);
      cairo_set_source_rgb(cr, 0.4, 0.25, 0.1);
      cairo_set_line_width(cr, 5);
      cairo_rectangle(cr, w * 0.25, h * 0.3, w * 0.5, h * 0.45);
      cairo_stroke(cr);
      cairo_move_to(cr, w * 0.5, h * 0.3);
      cairo_line_to(cr, w * 0.5, h * 0.12);
      cairo_stroke(cr);
      Emoji(c, emoji, "Gear", w * 0.38, h * 0.45, 64);
      Emoji(c, emoji, "Gear", w * 0.62, h * 0.58, 52);
      Emoji(c, emoji, "Bell", w * 0.5, h * 0.1, 48);
      Emoji(c, emoji, "Lotus", w * 0.5, h * 0.86, 56);
      cairo_set_source_rgb(cr, 0.35, 0.2, 0.08);
      Text(cr, "The day the stone names", w * 0.08, h * 0.22, 20);
      break;
    }
  }
  return c.ToRgba();
}

// A ragged edge from a to b: small random steps across the straight line.
std::vector<std::pair<double, double>> Ragged(double ax, double ay, double bx, double by,
                                              SceneRandom& rng, bool jag) {
  std::vector<std::pair<double, double>> pts;
  // About one step per 9 pixels: an edge of 100 gives 11. At least two are used, so even a very
  // short edge has an inner point that can be displaced.
  int steps = std::max(2, static_cast<int>(std::hypot(bx - ax, by - ay) / 9));
  // The unit vector at right angles to the edge, along which points are pushed. The two ends must
  // differ, since the length is a divisor.
  double nx = -(by - ay), ny = bx - ax, len = std::hypot(nx, ny);
  nx /= len, ny /= len;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    // Inner points stray by at most 16 pixels, 6 from chance and 10 from a slow wave whose phase
    // depends on the start. The ends get no offset, so the edges meeting at a corner still share
    // that exact point. A straight edge takes nothing from the random stream.
    double off =
        (jag && i > 0 && i < steps) ? rng.Real(-6, 6) + 10 * std::sin(t * M_PI * 2 + ax) : 0;
    pts.push_back({ax + (bx - ax) * t + nx * off, ay + (by - ay) * t + ny * off});
  }
  return pts;
}

}  // namespace

// The definition needs at least one row and one column, as both are divisors. All output goes to
// the puzzle's own media folder under the game directory.
void GeneratePuzzle(const OutputDirs& out, const PuzzleDef& p, EmojiSource& emoji) {
  // The scene number alone decides the seed, so running again tears the same picture the same way.
  // Widening to 64 bits before multiplying keeps the product from wrapping at 32.
  SceneRandom rng(static_cast<uint64_t>(p.scene) * 2654435761u + 5);
  formats::RgbaImage picture = PaintPicture(p, rng, emoji);
  // Grain goes on before cutting, so it runs unbroken across neighbouring pieces and also appears
  // in the faint print.
  AddGrain(picture, rng, 8);
  // Top left of the picture on the screen. Adding it turns picture coordinates into screen
  // coordinates for both the piece list and the background.
  const int left = p.cx - p.w / 2, top = p.cy - p.h / 2;
  const std::string dir = "media\\" + p.folder + "\\";

  // Grid corners, jittered inside; shared edges so the pieces fit exactly.
  std::vector<std::vector<std::pair<double, double>>> corner(
      static_cast<size_t>(p.rows + 1),
      std::vector<std::pair<double, double>>(static_cast<size_t>(p.cols + 1)));
  for (int r = 0; r <= p.rows; ++r)
    for (int c = 0; c <= p.cols; ++c) {
      // A picture 600 wide in 3 columns has corners at 0, 200, 400 and 600, and the inner ones
      // move by up to 12. Corners on the border can slide along it but never leave it, so the
      // assembled picture keeps a straight outside.
      double x = static_cast<double>(p.w) * c / p.cols, y = static_cast<double>(p.h) * r / p.rows;
      if (c > 0 && c < p.cols) x += rng.Real(-12, 12);
      if (r > 0 && r < p.rows) y += rng.Real(-12, 12);
      corner[static_cast<size_t>(r)][static_cast<size_t>(c)] = {x, y};
    }
  // horizontal edges [r][c]: corner(r,c) -> corner(r,c+1); vertical [r][c]: corner(r,c) ->
  // corner(r+1,c)
  using Edge = std::vector<std::pair<double, double>>;
  // There is one more row of horizontal edges than of pieces, and one more vertical edge per row
  // than columns. A grid of 3 rows and 4 columns has 16 horizontal and 15 vertical edges.
  std::vector<std::vector<Edge>> hEdge(static_cast<size_t>(p.rows + 1)),
      vEdge(static_cast<size_t>(p.rows));
  // Each edge is torn once and later read by the pieces on both its sides. Tearing it per piece
  // would draw new random offsets and leave gaps or overlaps. Only edges inside the picture are
  // ragged.
  for (int r = 0; r <= p.rows; ++r)
    for (int c = 0; c < p.cols; ++c) {
      auto a = corner[static_cast<size_t>(r)][static_cast<size_t>(c)],
           b = corner[static_cast<size_t>(r)][static_cast<size_t>(c + 1)];
      hEdge[static_cast<size_t>(r)].push_back(
          Ragged(a.first, a.second, b.first, b.second, rng, r > 0 && r < p.rows));
    }
  for (int r = 0; r < p.rows; ++r)
    for (int c = 0; c <= p.cols; ++c) {
      auto a = corner[static_cast<size_t>(r)][static_cast<size_t>(c)],
           b = corner[static_cast<size_t>(r + 1)][static_cast<size_t>(c)];
      vEdge[static_cast<size_t>(r)].push_back(
          Ragged(a.first, a.second, b.first, b.second, rng, c > 0 && c < p.cols));
    }

  cairo_surface_t* src = SurfaceFromRgba(picture);
  std::vector<std::string> lines;
  int n = 0;
  for (int r = 0; r < p.rows; ++r)
    for (int c = 0; c < p.cols; ++c) {
      Edge outline;
      const Edge& topE = hEdge[static_cast<size_t>(r)][static_cast<size_t>(c)];
      const Edge& rightE = vEdge[static_cast<size_t>(r)][static_cast<size_t>(c + 1)];
      const Edge& bottomE = hEdge[static_cast<size_t>(r + 1)][static_cast<size_t>(c)];
      const Edge& leftE = vEdge[static_cast<size_t>(r)][static_cast<size_t>(c)];
      // Goes round clockwise. The bottom and left edges are stored left to right and top to
      // bottom, so they are added backwards; otherwise the outline would cross itself. Corners
      // appear twice, which does not change the shape.
      outline.insert(outline.end(), topE.begin(), topE.end());
      outline.insert(outline.end(), rightE.begin(), rightE.end());
      outline.insert(outline.end(), bottomE.rbegin(), bottomE.rend());
      outline.insert(outline.end(), leftE.rbegin(), leftE.rend());
      double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
      for (auto [x, y] : outline)
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      // Even sizes, so the centre the game turns the piece about is a whole pixel.
      int bx = static_cast<int>(std::floor(x0)) - 2, by = static_cast<int>(std::floor(y0)) - 2;
      // Adding 1 and clearing the lowest bit rounds up to even. An outline from 187.4 to 291.2
      // starts at 185 and needs 109 pixels, so it gets 110 and its centre is 185 + 55 = 240.
      int bw = (static_cast<int>(std::ceil(x1)) + 2 - bx + 1) & ~1,
          bh = (static_cast<int>(std::ceil(y1)) + 2 - by + 1) & ~1;
      CairoCanvas piece(bw, bh);
      cairo_t* cr = piece.cr();
      // From here on drawing uses picture coordinates, so the outline and the source picture line
      // up without further sums.
      cairo_translate(cr, -bx, -by);
      for (size_t i = 0; i < outline.size(); ++i)
        if (i == 0)
          cairo_move_to(cr, outline[i].first, outline[i].second);
        else
          cairo_line_to(cr, outline[i].first, outline[i].second);
      cairo_close_path(cr);
      // The clip keeps the path for the fringe stroke, and restoring drops the clip but not the
      // path. Stroking while still clipped would lose the outer half of the line.
      cairo_save(cr);
      cairo_clip_preserve(cr);
      cairo_set_source_surface(cr, src, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      // A pale torn fringe on the inner edges.
      cairo_set_source_rgba(cr, 1, 0.98, 0.9, 0.55);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // Pieces count from 1, row by row. Each adds three lines to the list: name, centre x and
      // centre y on the screen.
      std::string name = "Piece" + std::to_string(++n);
      WritePng(DiskPath(out.game, dir + name + ".png"), piece.ToRgba());
      lines.push_back(name);
      lines.push_back(std::to_string(left + bx + bw / 2));
      lines.push_back(std::to_string(top + by + bh / 2));
    }
  cairo_surface_destroy(src);
  WriteTextLines(DiskPath(out.game, dir + "Pieces.TXT"), lines);

  // The background: a desk with a faint print of the picture where it belongs.
  CairoCanvas bg(1024, 768);
  cairo_t* cr = bg.cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 768);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.42, 0.27, 0.15);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.18, 0.1);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 2);
  // Wood grain: each streak starts and ends at the same height and bends by a few pixels between.
  for (int i = 0; i < 40; ++i) {
    double y = rng.Real(0, 768);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.05, 0.35);
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, 300, y + rng.Real(-10, 10), 700, y + rng.Real(-10, 10), 1024, y);
    cairo_stroke(cr);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_rectangle(cr, left + 8, top + 10, p.w, p.h);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.93, 0.9, 0.82);
  cairo_rectangle(cr, left, top, p.w, p.h);
  cairo_fill(cr);
  // Works on a copy and scales only the alpha bytes, from 255 down to 56, so the paper beneath
  // shows through.
  formats::RgbaImage ghost = picture;
  for (size_t i = 3; i < ghost.rgba.size(); i += 4)
    ghost.rgba[i] = static_cast<uint8_t>(ghost.rgba[i] * 0.22);
  bg.DrawImage(ghost, left, top);
  double dashes[] = {10, 6};
  // Set after the wood streaks, which must stay solid. The dashed frame is the last stroke on this
  // canvas, so no reset is needed.
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.8);
  cairo_rectangle(cr, left, top, p.w, p.h);
  cairo_stroke(cr);
  formats::RgbaImage background = bg.ToRgba();
  AddGrain(background, rng, 8);
  WriteJpeg(DiskPath(out.game, dir + "Background.jpg"), background, 90);
}

}  // namespace content::scenes
