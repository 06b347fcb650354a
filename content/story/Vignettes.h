// Small illustrative pieces shared by the help pages, the clue book and the story boards.
#pragma once

#include <cairo.h>

#include <string>

#include "story/StoryPaint.h"

namespace content::story {

// A framed little picture: the path of its inside is left as the clip while `inside` draws.
void MiniFrame(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom);
// A cosy room at night inside (x, y, w, h): wall, window with the moon, floor boards.
void MiniRoom(cairo_t* cr, double x, double y, double w, double h);
// The game's pointer with its tip at (x, y).
void Pointer(cairo_t* cr, double x, double y, double scale = 1.0);
// A four-pointed sparkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgba color, double alpha = 1.0);
// A soft golden halo like the hint window's.
void Halo(cairo_t* cr, double cx, double cy, double r);
// A hand-drawn ink circle around something found.
void InkCircle(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba color);
// A computer mouse seen from above; the named button is lit.
void MouseIcon(cairo_t* cr, double x, double y, double scale, bool leftLit, bool rightLit);
// A key cap with its label.
void KeyCap(cairo_t* cr, double x, double y, double w, double h, const std::string& label);
// A piece of sticky tape across a corner.
void Tape(cairo_t* cr, double cx, double cy, double w, double angleDeg);
// A rounded label plate with centred text.
void Plate(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
           double size, Rgba fill, Rgba ink);
// A night sky with stars over the whole canvas area (x, y, w, h).
void NightSky(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);

// Dark wooden planks under a night-teal cast and a lamp's warm pool.
void WoodDesk(cairo_t* cr, double w, double h);
// Darkens the corners of a w x h picture.
void DarkenEdges(cairo_t* cr, double w, double h, double strength);

}  // namespace content::story
