// Set pieces that only the places of the first three episodes are made of.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Random.h"
#include "scenes/places/PlaceCanvas.h"
#include "scenes/places/SetPieces.h"

namespace content::scenes::places::early {

// A board in a lighter or darker shade of its wood.
void Board(cairo_t* cr, double x, double y, double w, double h, Rgb c, double k);

using places::Board;

void Quad(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
          double y3, Rgb c, double k = 1.0, double a = 1.0);

// Centred lettering: signs and numbered tags.
void Letters(cairo_t* cr, const std::string& s, double cx, double baseline, double size, Rgb c,
             bool serif = false);

// A floor of tiles seen from standing height: rows deepen toward the viewer and the joints run
// to one vanishing point, which a flat chequer cannot suggest.
void TileFloor(cairo_t* cr, double x, double y, double w, double h, Rgb a, Rgb b, double vanishX,
               double tile);

// Boards running away from the viewer toward vanishX, with a few butt joints.
void BoardFloor(cairo_t* cr, double x, double y, double w, double h, Rgb c, double vanishX,
                double board, SceneRandom& rng);

// A bank of small drawers, each with a card label and a knob.
void Drawers(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, Rgb wood,
             Rgb card, double knob);

// A reading lamp with a green glass shade, lighting the desk below.
void GreenLamp(cairo_t* cr, double cx, double baseY, double s, bool glow);

// A flower pot with a tuft of leaves (not any flower the player is asked to find).
void PotPlant(cairo_t* cr, double cx, double baseY, double s, Rgb leaves, SceneRandom& rng);

// A trailing plant in a basket hung from above.
void HangingPlant(cairo_t* cr, double cx, double topY, double cordLen, double s, SceneRandom& rng);

// A hanging bare bulb with its cord.
void Bulb(cairo_t* cr, double cx, double y0, double y1, double s, double glow);

// Pressed specimen in a frame: a stem with paired leaves on pale card.
void PressedFrame(cairo_t* cr, double x, double y, double w, double h, Rgb frame, int kind);

// A bistro parasol: a striped canopy on a pole.
void Parasol(cairo_t* cr, double cx, double topY, double poleBottom, double r, Rgb a, Rgb b);

// A small round cafe table with one slender leg.
void CafeTable(PlaceCanvas& pc, double cx, double topY, double r, double floorY, Rgb c);

// A bistro chair seen from the front.
void CafeChair(cairo_t* cr, double cx, double seatY, double s, double floorY, Rgb c);

// A flower box with blooms in two colours.
void FlowerBox(cairo_t* cr, double x, double bottom, double w, double h, Rgb bloom,
               SceneRandom& rng);

// A rowing boat seen side-on: hull between the gunwale line and the keel.
void RowingBoat(cairo_t* cr, double x0, double x1, double gunwale, double keel, Rgb hull,
                Rgb stripe);

// A sawhorse under a hull.
void Trestle(cairo_t* cr, double cx, double topY, double floorY, double s, Rgb c);

// An oar leaning or hung at an angle.
void Oar(cairo_t* cr, double x0, double y0, double x1, double y1, double s, Rgb c);

// A fishing net hung in swags between pegs, with cork floats along its top.
void HungNet(cairo_t* cr, double x0, double x1, double y, double drop, double s);

// A zinc watering can standing on `bottom`, its spout to the right.
void WateringCan(cairo_t* cr, double cx, double bottom, double s);

// A travelling trunk with a domed lid and straps.
void Trunk(cairo_t* cr, double x, double bottom, double w, double h, Rgb c);

// A dress form on its stand.
void DressForm(cairo_t* cr, double cx, double floorY, double h, Rgb cloth);

// An upholstered chair or sofa seen from the front; returns the seat's height.
double Armchair(cairo_t* cr, double x, double floorY, double w, double h, Rgb c);

// A chair under a dust sheet.
void ShroudedChair(cairo_t* cr, double cx, double floorY, double h);

// A steel rack of shelves carrying archive boxes, leaving a gap on each shelf.
void FileRack(PlaceCanvas& pc, double x, double top, double w, double floorY, int shelves,
              double light);

}  // namespace content::scenes::places::early
