// Paints the controller face buttons as each make marks them: Xbox-style coloured letters,
// PlayStation-style shapes and Nintendo-style white letters, for the interface to show where it
// names a button.
#include <cmath>
#include <string>

#include "art/ArtParts.h"
#include "art/ArtStyle.h"

namespace content::art {

namespace {

using namespace palette;

// Each picture starts on its own 64 x 64 canvas, takes the shared round face, then a coloured mark
// on top, and goes out as one PNG. The two letter sets differ only in colours and file prefix; the
// shapes are built as paths that one common stroke finishes. No canvas is reused, so the three
// sets can run in any order.
constexpr int kSize = 64;
constexpr double kMid = kSize / 2.0;

// The round button itself: a dark face with a rim and a soft shadow under it.
void ButtonFace(cairo_t* cr) {
  // The shadow's circle sits 2 px lower and is 1 px larger than the face: its bottom edge is at 34
  // + 29 = 63, just inside the canvas, while the face ends at 60.
  cairo_arc(cr, kMid, kMid + 2, kMid - 3, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  cairo_arc(cr, kMid, kMid, kMid - 4, 0, 2 * M_PI);
  FillWith(cr, RadialGradient(kMid - 6, kMid - 8, 2, kMid,
                              {{0, Hex(0x4A4A50)}, {0.7, Hex(0x222226)}, {1, Hex(0x111114)}}));
  // The fill used up the circle, so the rim needs it again.
  cairo_arc(cr, kMid, kMid, kMid - 4, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.85, 0.85, 0.9, 0.55);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Letter(cairo_t* cr, const std::string& letter, const Rgba& colour) {
  SetFont(cr, fontfile::kCantarellBold, 38);
  CenteredText(cr, letter, kMid, kMid + 14, colour, Hex(0x000000, 0.6), 2);
}

void Save(const std::string& dir, const std::string& name, const Canvas& c) {
  SavePng(dir, "media\\Glyphs\\" + name + ".png", c);
}

void XboxStyle(const std::string& dir) {
  const struct {
    const char* letter;
    uint32_t colour;
  } faces[] = {{"A", 0x6CC24A}, {"B", 0xE5533D}, {"X", 0x3D8FE5}, {"Y", 0xF2C431}};
  for (const auto& f : faces) {
    Canvas c(kSize, kSize);
    ButtonFace(c.Cr());
    Letter(c.Cr(), f.letter, Hex(f.colour));
    // The prefix must be a std::string first, as two C strings cannot be joined with +.
    Save(dir, std::string("Xbox") + f.letter, c);
  }
}

void NintendoStyle(const std::string& dir) {
  for (const char* letter : {"A", "B", "X", "Y"}) {
    Canvas c(kSize, kSize);
    ButtonFace(c.Cr());
    Letter(c.Cr(), letter, Hex(0xF4F4F4));
    Save(dir, std::string("Nintendo") + letter, c);
  }
}

// Strokes and clears the current path, so callers build it after ButtonFace, whose own fills would
// otherwise swallow it. Round caps finish the cross's open ends, round joins the corners of the
// square and triangle.
void ShapeStroke(cairo_t* cr, uint32_t colour) {
  cairo_set_line_width(cr, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Hex(colour));
  cairo_stroke(cr);
}

void PlayStationStyle(const std::string& dir) {
  // Half the mark's width: the cross's ends lie about 20 px from the centre, well within the
  // face's radius of 28.
  const double r = 14;
  {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.Cr();
    ButtonFace(cr);
    cairo_move_to(cr, kMid - r, kMid - r);
    cairo_line_to(cr, kMid + r, kMid + r);
    cairo_move_to(cr, kMid + r, kMid - r);
    cairo_line_to(cr, kMid - r, kMid + r);
    ShapeStroke(cr, 0x8FB4F0);
    Save(dir, "PlayStationCross", c);
  }
  {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.Cr();
    ButtonFace(cr);
    cairo_arc(cr, kMid, kMid, r, 0, 2 * M_PI);
    ShapeStroke(cr, 0xF07A7A);
    Save(dir, "PlayStationCircle", c);
  }
  {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.Cr();
    ButtonFace(cr);
    // Pulled in by 1 px a side, giving a 26 px square from 19 to 45.
    cairo_rectangle(cr, kMid - r + 1, kMid - r + 1, 2 * r - 2, 2 * r - 2);
    ShapeStroke(cr, 0xEC9AD8);
    Save(dir, "PlayStationSquare", c);
  }
  {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.Cr();
    ButtonFace(cr);
    cairo_move_to(cr, kMid, kMid - r);
    cairo_line_to(cr, kMid + r, kMid + r * 0.8);
    cairo_line_to(cr, kMid - r, kMid + r * 0.8);
    // Closing draws the third side and gives the top a join instead of two loose ends.
    cairo_close_path(cr);
    ShapeStroke(cr, 0x5CD3AE);
    Save(dir, "PlayStationTriangle", c);
  }
}

}  // namespace

void PaintGlyphs(const std::string& gameDir) {
  XboxStyle(gameDir);
  PlayStationStyle(gameDir);
  NintendoStyle(gameDir);
}

}  // namespace content::art
