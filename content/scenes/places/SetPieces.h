// Set pieces shared by the places: walls, floors, windows, furniture, machinery, water and sky.
// Each draws with cairo in the picture's pixels; those that hold objects also add a surface.
#pragma once

#include <cairo.h>

#include "scenes/ScenePainter.h"
#include "scenes/places/PlaceCanvas.h"

namespace content::scenes::places {

// Colours.
void SetRgb(cairo_t* cr, Rgb c, double k = 1.0, double a = 1.0);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb c, double k);

// Plain shapes in one colour (k scales the colour, a is its opacity).
void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double k = 1.0,
              double a = 1.0);
// Adds an ellipse to the path as a sub-path of its own.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double k = 1.0,
                 double a = 1.0);
void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c,
                double k = 1.0, double a = 1.0);

// Fills the current path with colours running from `top` at y0 to `bottom` at y1.
void FillPathVertically(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);

// Fills and patterns over a rectangle.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
void HorizontalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb left, Rgb right);
// A plank with a lit top edge and a dark bottom edge.
void Board(cairo_t* cr, double x, double y, double w, double h, Rgb c);
// Upright boards of width `plank`, each a little lighter or darker.
void PlankWall(cairo_t* cr, double x, double y, double w, double h, Rgb c, double plank,
               SceneRandom& rng);
// Round logs lying one above the other.
void LogWall(cairo_t* cr, double x, double y, double w, double h, Rgb c, double log);
// Blocks in running bond with dark joints.
void StoneWall(cairo_t* cr, double x, double y, double w, double h, Rgb c, double bw, double bh,
               SceneRandom& rng);
// A chequer of two colours.
void Checker(cairo_t* cr, double x, double y, double w, double h, Rgb a, Rgb b, double size);
// A floor seen from above the eye: boards or joints converging on (vanishX, y).
void PerspectiveFloor(cairo_t* cr, double x, double y, double w, double h, Rgb c, double vanishX,
                      double spacing, bool crossJoints);

// What a window shows.
enum class Outlook { Day, Dusk, Night, Forest, Snow, Water };
// A framed window of panesX x panesY panes.
void Window(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Outlook outlook,
            int panesX = 2, int panesY = 2);

// Furniture that holds objects (each adds its surface to `pc`).
void Shelf(PlaceCanvas& pc, double x0, double x1, double y, Rgb c);
void Table(PlaceCanvas& pc, double x, double y, double w, double legH, Rgb c);
// A counter: a solid block with a top objects stand on.
void Counter(PlaceCanvas& pc, double x, double y, double w, double h, Rgb c, Rgb top);
// A bookcase full of books, each shelf partly free for objects.
void Bookcase(PlaceCanvas& pc, double x, double y, double w, double h, Rgb c);

// Things that stand about.
void Crate(cairo_t* cr, double x, double y, double w, double h, Rgb c);
void Sack(cairo_t* cr, double cx, double bottom, double w, double h, Rgb c);
void Barrel(cairo_t* cr, double cx, double bottom, double w, double h, Rgb c);
void Gear(cairo_t* cr, double cx, double cy, double r, int teeth, Rgb c, double turn = 0);
// A straight pipe from (x0, y0) to (x1, y1) with flanges at both ends.
void Pipe(cairo_t* cr, double x0, double y0, double x1, double y1, double thick, Rgb c);
void Gauge(cairo_t* cr, double cx, double cy, double r, double needle);
void Pillar(cairo_t* cr, double x, double y, double w, double h, Rgb c);
// `count` steps rising from the bottom line to `top`, each narrower by `inset` on both sides.
void Steps(cairo_t* cr, double x, double bottom, double w, double top, int count, double inset,
           Rgb c);
// A lantern hanging from (cx, cy) on a short chain; lit ones glow.
void Lantern(cairo_t* cr, double cx, double cy, double size, bool lit);
void Pine(cairo_t* cr, double x, double base, double h, double shade);
void LeafyTree(cairo_t* cr, double x, double base, double h, Rgb leaves);
// Water with ripples.
void Water(cairo_t* cr, double x, double y, double w, double h, Rgb c, SceneRandom& rng);
// A striped awning hanging from y, scalloped at its lower edge.
void Awning(cairo_t* cr, double x, double y, double w, double h, Rgb a, Rgb b);
// A ridge of hills along baseY.
void Hills(cairo_t* cr, double x, double baseY, double w, double height, Rgb c, SceneRandom& rng);
void Clouds(cairo_t* cr, double x, double y, double w, double h, int count, SceneRandom& rng,
            double alpha = 0.8);
void Stars(cairo_t* cr, double x, double y, double w, double h, int count, SceneRandom& rng);
// A soft pool of light (or shade, with a dark colour).
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a);
// Darkens the edges of the whole picture, as a lens or a dim room does.
void Vignette(cairo_t* cr, double w, double h, double strength);

}  // namespace content::scenes::places
