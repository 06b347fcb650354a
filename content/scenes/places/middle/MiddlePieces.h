// Set pieces that only the places of the fourth and fifth episodes are made of.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/Random.h"
#include "scenes/places/PlaceCanvas.h"
#include "scenes/places/SetPieces.h"

namespace content::scenes::places::middle {

using Pt = std::pair<double, double>;

// A height given as a fraction of the object band (pc.Y gives a position, not a size).
double Dy(const PlaceCanvas& pc, double f);

void Poly(cairo_t* cr, std::initializer_list<Pt> pts, Rgb c, double k = 1.0, double a = 1.0);

// The point a fraction t of the way along a cord hung between two points, sagging by `sag`.
Pt Sag(double x0, double y0, double x1, double y1, double sag, double t);

// The whole cord, drawn along that curve.
void Cord(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double width, Rgb c);

// A beam of light falling through a window: brightest where it enters.
void Shaft(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, Rgb col, double alpha);

// A cone of lamplight from a shade down to the surface below.
void LampCone(cairo_t* cr, double cx, double y0, double y1, double topW, double botW, Rgb col,
              double alpha);

// Flames of an open fire standing on `base`.
void Flames(cairo_t* cr, double cx, double base, double w, double h, SceneRandom& rng);

// A log seen from the side, lying along the ground; its top is where things sit.
void LyingLog(cairo_t* cr, double x, double top, double w, double h, Rgb bark);

// A tanned hide hung by its neck edge: the legs splay out at the corners and the tail hangs
// at the bottom, so it never reads as a curtain.
void Hide(cairo_t* cr, double cx, double top, double w, double h, Rgb c, SceneRandom& rng);

// A spool of thread standing on a rack.
void Spool(cairo_t* cr, double cx, double base, double w, double h, Rgb thread);

// A roll of paper seen end on.
void PaperRoll(cairo_t* cr, double cx, double cy, double r);

// A standing book press: an iron frame with a screw and a spoked handle.
void BookPress(cairo_t* cr, double x, double base, double w, double h);

// A paper guillotine: a bed, a tall frame and the slanted knife with its lever.
void Guillotine(cairo_t* cr, double x, double base, double w, double h);

// A big timber floor-standing bench with a lower shelf.
void Workbench(PlaceCanvas& pc, double x0, double x1, double top, double floor, Rgb c);

// Wooden notice board with pinned maps and notes.
void NoticeBoard(cairo_t* cr, double x, double y, double w, double h, double s, SceneRandom& rng);

// A round-bellied iron stove with its pipe; the door glows.
void Stove(cairo_t* cr, double cx, double base, double w, double h, double pipeTop, double s);

// A wide-brimmed hat hanging on a peg.
void BrimHat(cairo_t* cr, double cx, double cy, double w, Rgb c);

// A paper lantern of a festive string, glowing.
void PaperLantern(cairo_t* cr, double cx, double cy, double r, Rgb c);

// The big timber water wheel with its buckets, seen face on.
void WaterWheel(cairo_t* cr, double cx, double cy, double r, double turn);

// A millstone seen face on, leaning: grooves cut from the eye outwards.
void Millstone(cairo_t* cr, double cx, double cy, double r);

// A vice clamped at the end of a bench.
void Vice(cairo_t* cr, double x, double benchTop, double w, double s);

// Pegboard with pliers, calipers, files, coils of wire and a brace drill hung on it.
void Pegboard(cairo_t* cr, double x, double y, double w, double h, double s);

// A hanging workshop lamp with a conical brass shade.
void HangingLamp(cairo_t* cr, double cx, double ceiling, double drop, double w, Rgb shade);

// The reeds of a river's edge.
void Reeds(cairo_t* cr, double x0, double x1, double base, double h, double s, SceneRandom& rng);

// A fern: fronds arching from one root.
void Fern(cairo_t* cr, double cx, double base, double size, double shade, SceneRandom& rng);

// A straight tree trunk rising out of the top of the picture.
void Trunk(cairo_t* cr, double cx, double base, double w, Rgb bark);

// A snowy range of peaks standing on `base`.
void SnowPeaks(cairo_t* cr, double x, double w, double base, double h, Rgb rock, Rgb snow,
               SceneRandom& rng);

// A rounded boulder sitting on `base`, lit from the upper left, optionally with a cap of moss.
void Boulder(cairo_t* cr, double cx, double base, double w, double h, Rgb c, bool moss);

// Pines in rows, far and pale to near and dark, filling the lower half of a view.
void PineRows(cairo_t* cr, double x, double y, double w, double h, double s, SceneRandom& rng);

}  // namespace content::scenes::places::middle
