// Set pieces that only the places of the last three episodes are made of.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Random.h"
#include "scenes/places/PlaceCanvas.h"
#include "scenes/places/SetPieces.h"

namespace content::scenes::places::late {

// A vertical veil of one colour fading from one strength to another: shade under a ceiling,
// mist over a valley.
void Veil(cairo_t* cr, double x, double y, double w, double h, Rgb c, double aTop, double aBottom);

// A slanting shaft of light, from a window to the floor.
void LightShaft(cairo_t* cr, double x0, double x1, double y0, double x2, double x3, double y1,
                Rgb c, double a);

// Glassware of a laboratory bench: a conical flask with something coloured in it.
void Flask(cairo_t* cr, double cx, double bottom, double h, Rgb liquid);

void RoundFlask(cairo_t* cr, double cx, double bottom, double h, Rgb liquid);

// A glass jar with a lid and a paper label: apothecary stock, samples, preserves.
void GlassJar(cairo_t* cr, double cx, double bottom, double w, double h, Rgb contents, Rgb lid);

void Bottle(cairo_t* cr, double cx, double bottom, double w, double h, Rgb glass);

// A wall of small drawers, each with its label and knob.
void DrawerWall(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, Rgb wood,
                Rgb label, SceneRandom& rng);

// A bunch of herbs hung head down to dry from a string.
void HerbBundle(cairo_t* cr, double cx, double top, double len, Rgb leaf, SceneRandom& rng);

void Icicles(cairo_t* cr, double x0, double x1, double y, double maxLen, SceneRandom& rng);

// Hoar frost: white specks, thickest near the bottom and the corners of a cold surface.
void Frost(cairo_t* cr, double x, double y, double w, double h, int count, SceneRandom& rng);

// A snowy peak: rock with its shaded flank and a jagged cap of snow.
void Peak(cairo_t* cr, double apexX, double apexY, double baseY, double halfW, Rgb rock,
          double snow, SceneRandom& rng);

// A stack of flat stones, each smaller than the one below.
void Cairn(cairo_t* cr, double cx, double bottom, double h, SceneRandom& rng);

// A line of small cloth flags sagging between two points.
void FlagLine(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int n,
              double size);

// A pot with a leafy plant in it.
void PottedPlant(cairo_t* cr, double cx, double bottom, double size, Rgb pot, Rgb leaf,
                 SceneRandom& rng);

// A bowl of fire on three legs.
void Brazier(cairo_t* cr, double cx, double bottom, double size);

// A stone lantern of a garden: foot, post, lit fire box, wide roof and a knob on top.
void StoneLantern(cairo_t* cr, double cx, double bottom, double h, Rgb stone);

// A seated stone figure on a plinth, hands in its lap, lit from the left.
void SeatedStatue(cairo_t* cr, double cx, double bottom, double h, Rgb stone);

}  // namespace content::scenes::places::late
