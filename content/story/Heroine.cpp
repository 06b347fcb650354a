// Kessa, the heroine: painted with cairo, used by the help balloons and the story boards.
#include <cmath>
#include <tuple>
#include <utility>

#include "story/StoryArtParts.h"
#include "story/StoryPaint.h"

namespace content::story {
namespace {

using namespace palette;

// Hair, coat and scarf each have a dark, a middle and a light tone, the order in which PaintShape
// takes them. Skin and leather have two, so their calls repeat one or put a literal in the free
// place.
constexpr Rgba kSkin = Hex(0xF2C9A5);
constexpr Rgba kSkinShade = Hex(0xD99C7A);
constexpr Rgba kBlush = Hex(0xE8857A);
constexpr Rgba kHair = Hex(0xA4472A);
constexpr Rgba kHairDark = Hex(0x6E2A18);
constexpr Rgba kHairLight = Hex(0xD77446);
constexpr Rgba kCoat = Hex(0xC28E52);
constexpr Rgba kCoatShade = Hex(0x8A5A2E);
constexpr Rgba kCoatLight = Hex(0xE2B57A);
constexpr Rgba kScarf = Hex(0x22706B);
constexpr Rgba kScarfShade = Hex(0x134845);
constexpr Rgba kScarfLight = Hex(0x4FA39A);
constexpr Rgba kLeather = Hex(0x7A4528);
constexpr Rgba kLeatherDark = Hex(0x4E2914);
constexpr Rgba kBlouse = Hex(0xF6EBD9);
constexpr Rgba kOutline = Hex(0x3A2216);

// Fills the current path with a gradient from shade (left) to light (right), then inks it.
void PaintShape(cairo_t* cr, double x0, double x1, Rgba shade, Rgba mid, Rgba light,
                double outline = 2.2) {
  // Both ends have y 0, so the colour changes only from left to right. Points outside x0..x1 take
  // the nearest end colour, because cairo pads gradients by default. The coordinates are read in
  // the transform in force at this call, so callers undo any local scaling first.
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  AddStop(g, 0.0, shade);
  AddStop(g, 0.45, mid);
  AddStop(g, 1.0, light);
  cairo_set_source(cr, g);
  // The path has to survive the fill because the outline strokes the same path. The pattern can be
  // released right after, as the context holds its own reference.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (outline > 0) {
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  // With an outline of 0 or less nothing has used up the preserved path, and the next shape would
  // be joined to it. Clearing it here means a caller can start the next shape at once.
  cairo_new_path(cr);
}

// A limb as a thick stroked path: ink underneath, cloth on top, a soft shadow along one side.
void PaintLimb(cairo_t* cr, const double* pts, int n, double width, Rgba cloth, Rgba shade) {
  // cairo_stroke consumes the path, so it is rebuilt for each of the three passes. pts holds x, y
  // pairs and n counts points, not doubles: n = 3 reads pts[0] to pts[5].
  auto path = [&] {
    cairo_move_to(cr, pts[0], pts[1]);
    for (int i = 1; i < n; ++i) cairo_line_to(cr, pts[2 * i], pts[2 * i + 1]);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  SetColor(cr, kOutline);
  // The extra 4.4 leaves 2.2 units of ink on each side once the cloth covers the middle; a limb of
  // width 26 is inked 30.4 wide.
  cairo_set_line_width(cr, width + 4.4);
  cairo_stroke(cr);
  path();
  SetColor(cr, shade);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_save(cr);
  // The cloth is 6 narrower than the shade and shifted right and up. On an upright limb that
  // leaves 3 + 2.5 = 5.5 units of shade on the left and 0.5 on the right. The width must stay
  // above 6 for any cloth to show.
  cairo_translate(cr, 2.5, -1.5);
  path();
  SetColor(cr, cloth);
  cairo_set_line_width(cr, width - 6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Builds an ellipse with half axes r and 0.82 r, its long axis turned by angleDeg, clockwise on
// screen for positive values. The path must be empty on entry, or the arc would be joined to it by
// a line.
void Hand(cairo_t* cr, double x, double y, double r, double angleDeg) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  cairo_scale(cr, 1.0, 0.82);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  // The path outlives the restore but the squashed transform does not, so the ink has an even
  // width and the gradient runs in the caller's coordinates.
  cairo_restore(cr);
  PaintShape(cr, x - r, x + r, kSkinShade, kSkin, kSkin, 2.0);
}

// Painted before every other part, so much of its inner edge disappears under the face that is
// laid over it later.
void BackHair(cairo_t* cr) {
  cairo_move_to(cr, 104, 132);
  cairo_curve_to(cr, 84, 116, 82, 64, 108, 48);
  cairo_curve_to(cr, 128, 34, 166, 36, 178, 58);
  cairo_curve_to(cr, 186, 72, 184, 90, 178, 100);
  cairo_line_to(cr, 150, 96);
  cairo_curve_to(cr, 130, 110, 126, 128, 122, 138);
  cairo_close_path(cr);
  PaintShape(cr, 84, 184, kHairDark, kHair, kHairLight);
}

// Works from back to front: the face shape covers the top of the neck and the inner half of the
// ear, and the features then go on top. Moving the face shape later would wipe out the features.
void Face(cairo_t* cr) {
  // Neck first, shaded under the chin.
  cairo_move_to(cr, 128, 120);
  cairo_line_to(cr, 128, 156);
  cairo_line_to(cr, 152, 156);
  cairo_line_to(cr, 151, 122);
  cairo_close_path(cr);
  PaintShape(cr, 128, 152, kSkinShade, kSkinShade, kSkin, 2.0);
  // Ear on the far side of the turned head.
  cairo_save(cr);
  cairo_translate(cr, 114, 102);
  cairo_scale(cr, 0.7, 1.0);
  cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
  cairo_restore(cr);
  PaintShape(cr, 106, 122, kSkinShade, kSkin, kSkin, 2.0);
  // The face, turned a little to the right.
  cairo_move_to(cr, 114, 86);
  cairo_curve_to(cr, 114, 60, 168, 56, 171, 86);
  cairo_curve_to(cr, 173, 106, 166, 126, 147, 136);
  cairo_curve_to(cr, 132, 139, 118, 126, 115, 108);
  cairo_close_path(cr);
  PaintShape(cr, 112, 174, kSkinShade, kSkin, Hex(0xFBDCC0));
  // Cheeks.
  for (auto [cx, cy, r] : {std::tuple{132.0, 114.0, 8.0}, std::tuple{163.0, 112.0, 6.0}}) {
    // The blush fades to zero alpha exactly at radius r, where the filled circle ends, so no hard
    // edge shows.
    cairo_pattern_t* b = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(b, 0, kBlush, 0.45);
    AddStop(b, 1, kBlush, 0.0);
    cairo_set_source(cr, b);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(b);
  }
  // Brows.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, kHairDark);
  cairo_set_line_width(cr, 2.6);
  cairo_move_to(cr, 125, 88);
  cairo_curve_to(cr, 129, 84, 136, 83, 141, 86);
  cairo_stroke(cr);
  cairo_move_to(cr, 153, 86);
  cairo_curve_to(cr, 157, 83, 163, 83, 166, 86);
  cairo_stroke(cr);
  // Eyes: dark almonds with a glint, a lash line above.
  for (auto [ex, ey, sx] : {std::tuple{134.0, 98.0, 1.0}, std::tuple{159.0, 97.5, 0.85}}) {
    cairo_save(cr);
    cairo_translate(cr, ex, ey);
    cairo_scale(cr, sx, 1.0);
    cairo_arc(cr, 0, 0, 4.6, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Hex(0x2B1A12));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, ex + 0.6, ey + 1.0);
    cairo_scale(cr, sx, 1.0);
    cairo_arc(cr, 0, 0, 2.6, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Hex(0x5B3A22));
    cairo_fill(cr);
    // The glint is not scaled by sx, so it stays round in both eyes. It has to follow the two
    // darker fills, which would cover it.
    cairo_arc(cr, ex + 1.6, ey - 1.6, 1.5, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, ex - 6.5 * sx, ey - 2.0);
    cairo_curve_to(cr, ex - 3 * sx, ey - 6.8, ex + 3 * sx, ey - 6.8, ex + 6.5 * sx, ey - 3.0);
    cairo_stroke(cr);
  }
  // Nose: one soft stroke pointing right.
  SetColor(cr, Hex(0xB9775A));
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, 150, 102);
  cairo_curve_to(cr, 153, 108, 156, 111, 152, 113);
  cairo_stroke(cr);
  // A kind smile.
  cairo_move_to(cr, 139, 121);
  // Both curves join the same two mouth corners; the lower one bends further down, and the
  // crescent between them is the mouth.
  cairo_curve_to(cr, 143, 127, 153, 127, 158, 119);
  cairo_curve_to(cr, 152, 122, 145, 122, 139, 121);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xA8473E));
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0x6E2A22));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_move_to(cr, 141, 122.3);
  cairo_curve_to(cr, 146, 123.5, 152, 123, 156, 121);
  SetColor(cr, Hex(0xFFFFFF), 0.85);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// Needs to come after Face: the fringe lies on the forehead and the lock on the left, about x 104
// to 120, hides the ear.
void FrontHair(cairo_t* cr) {
  // Fringe sweeping to the right, with a lock falling over the ear.
  cairo_move_to(cr, 108, 104);
  cairo_curve_to(cr, 102, 64, 130, 44, 156, 48);
  cairo_curve_to(cr, 176, 52, 184, 70, 178, 96);
  cairo_curve_to(cr, 176, 84, 170, 76, 162, 72);
  cairo_curve_to(cr, 156, 80, 146, 82, 138, 78);
  cairo_curve_to(cr, 134, 84, 126, 86, 120, 84);
  cairo_curve_to(cr, 118, 94, 118, 104, 120, 112);
  cairo_curve_to(cr, 118, 122, 112, 130, 104, 134);
  cairo_curve_to(cr, 106, 124, 108, 114, 108, 104);
  cairo_close_path(cr);
  PaintShape(cr, 100, 184, kHairDark, kHair, kHairLight);
  // Strands and a sheen.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, kHairDark, 0.7);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 126, 58);
  cairo_curve_to(cr, 140, 60, 150, 66, 158, 74);
  cairo_stroke(cr);
  cairo_move_to(cr, 116, 70);
  cairo_curve_to(cr, 114, 84, 114, 100, 114, 118);
  cairo_stroke(cr);
  SetColor(cr, Hex(0xF3A06A), 0.8);
  cairo_set_line_width(cr, 3.0);
  cairo_move_to(cr, 132, 54);
  cairo_curve_to(cr, 144, 51, 158, 54, 166, 60);
  cairo_stroke(cr);
}

void Body(cairo_t* cr) {
  // Satchel strap behind the coat's far side, satchel at the near hip.
  // Coat body.
  cairo_move_to(cr, 90, 172);
  cairo_curve_to(cr, 104, 156, 122, 150, 140, 151);
  cairo_curve_to(cr, 160, 150, 180, 156, 192, 170);
  cairo_curve_to(cr, 198, 204, 194, 244, 187, 282);
  cairo_curve_to(cr, 196, 330, 206, 380, 214, 426);
  cairo_line_to(cr, 66, 426);
  cairo_curve_to(cr, 74, 380, 86, 330, 96, 282);
  cairo_curve_to(cr, 88, 244, 84, 204, 90, 172);
  cairo_close_path(cr);
  PaintShape(cr, 70, 214, kCoatShade, kCoat, kCoatLight);
  // Blouse in the opening of the lapels.
  cairo_move_to(cr, 126, 156);
  cairo_line_to(cr, 158, 156);
  cairo_line_to(cr, 142, 226);
  cairo_close_path(cr);
  PaintShape(cr, 126, 158, Hex(0xD9CBB4), kBlouse, kBlouse, 1.6);
  // Lapels.
  cairo_move_to(cr, 124, 154);
  cairo_curve_to(cr, 116, 176, 114, 196, 118, 206);
  cairo_line_to(cr, 128, 200);
  cairo_line_to(cr, 142, 232);
  cairo_line_to(cr, 132, 168);
  cairo_close_path(cr);
  PaintShape(cr, 112, 144, kCoatShade, Hex(0xA87240), kCoat, 1.8);
  cairo_move_to(cr, 160, 154);
  cairo_curve_to(cr, 170, 176, 172, 196, 168, 206);
  cairo_line_to(cr, 158, 200);
  cairo_line_to(cr, 142, 232);
  cairo_line_to(cr, 152, 168);
  cairo_close_path(cr);
  PaintShape(cr, 142, 172, kCoat, kCoatLight, kCoatLight, 1.8);
  // Belt with a brass buckle.
  cairo_move_to(cr, 95, 274);
  cairo_curve_to(cr, 125, 282, 160, 282, 189, 272);
  cairo_line_to(cr, 188, 290);
  cairo_curve_to(cr, 160, 300, 125, 300, 95, 292);
  cairo_close_path(cr);
  PaintShape(cr, 95, 189, Hex(0x6A4120), Hex(0x8C5A2C), Hex(0xA56E38), 1.8);
  // The same frame is stroked twice, wide and then thin, which leaves a bright line along the
  // middle of the brass. The path is built again because the first stroke consumed it.
  RoundedRectPath(cr, 134, 276, 18, 18, 3);
  SetColor(cr, kBrass);
  cairo_set_line_width(cr, 3.4);
  cairo_stroke(cr);
  RoundedRectPath(cr, 134, 276, 18, 18, 3);
  SetColor(cr, kBrassLight, 0.9);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Front edge of the coat and the buttons.
  SetColor(cr, kOutline);
  cairo_set_line_width(cr, 2.0);
  cairo_move_to(cr, 146, 296);
  cairo_curve_to(cr, 150, 340, 154, 380, 158, 426);
  cairo_stroke(cr);
  // The pairs are centred on x = 142, the tip of the blouse, and the lower pair sits 2 units
  // closer in on each side. The smaller light disc is shifted up and left, leaving a dark rim at
  // the lower right.
  for (auto [bx, by] : {std::pair{124.0, 244.0}, std::pair{160.0, 244.0}, std::pair{126.0, 262.0},
                        std::pair{158.0, 262.0}}) {
    cairo_arc(cr, bx, by, 3.6, 0, 2 * M_PI);
    SetColor(cr, kBrassDark);
    cairo_fill(cr);
    cairo_arc(cr, bx - 0.8, by - 0.8, 2.2, 0, 2 * M_PI);
    SetColor(cr, kBrassLight);
    cairo_fill(cr);
  }
  // Pocket flaps.
  for (auto [px, dir] : {std::pair{104.0, 1.0}, std::pair{166.0, -1.0}}) {
    cairo_move_to(cr, px, 330);
    cairo_line_to(cr, px + 28 * dir, 326);
    cairo_line_to(cr, px + 27 * dir, 336);
    cairo_line_to(cr, px + 2 * dir, 340);
    cairo_close_path(cr);
    PaintShape(cr, px - 2, px + 30, kCoatShade, kCoat, kCoat, 1.6);
  }
  // Soft folds of the skirt.
  SetColor(cr, kCoatShade, 0.5);
  cairo_set_line_width(cr, 2.0);
  cairo_move_to(cr, 112, 360);
  cairo_curve_to(cr, 108, 384, 104, 404, 100, 426);
  cairo_stroke(cr);
  cairo_move_to(cr, 178, 352);
  cairo_curve_to(cr, 182, 380, 186, 400, 190, 426);
  cairo_stroke(cr);
}

// Goes on after Body and Face so that the loop hides the lower end of the neck and the tops of the
// lapels. The hanging end starts inside the loop and is painted over it.
void Scarf(cairo_t* cr) {
  // The loop around the neck.
  cairo_move_to(cr, 118, 146);
  cairo_curve_to(cr, 130, 140, 156, 140, 168, 146);
  cairo_curve_to(cr, 172, 156, 168, 164, 164, 168);
  cairo_curve_to(cr, 150, 174, 132, 174, 120, 168);
  cairo_curve_to(cr, 114, 162, 114, 152, 118, 146);
  cairo_close_path(cr);
  PaintShape(cr, 114, 172, kScarfShade, kScarf, kScarfLight);
  // The hanging end with its fringe.
  cairo_move_to(cr, 150, 162);
  cairo_curve_to(cr, 160, 176, 166, 210, 164, 238);
  cairo_line_to(cr, 182, 236);
  cairo_curve_to(cr, 182, 210, 176, 176, 166, 160);
  cairo_close_path(cr);
  PaintShape(cr, 150, 182, kScarfShade, kScarf, kScarfLight);
  SetColor(cr, kScarfShade);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 5; ++i) {
    // Five strands run from x = 165.5 to 165.5 + 4 * 3.8 = 180.7, which keeps them within the hem
    // at 164..182.
    double x = 165.5 + i * 3.8;
    cairo_move_to(cr, x, 238);
    cairo_line_to(cr, x + 0.5, 247);
    cairo_stroke(cr);
  }
  // Two light stripes.
  SetColor(cr, Hex(0xE9C46A), 0.9);
  cairo_set_line_width(cr, 2.4);
  cairo_move_to(cr, 163.5, 222);
  cairo_line_to(cr, 181.5, 221);
  cairo_stroke(cr);
  cairo_move_to(cr, 163, 228);
  cairo_line_to(cr, 182, 227);
  cairo_stroke(cr);
}

// The bag is painted after the strap and covers its lower end. The whole satchel has to come after
// Body and before Arms, whose near hand rests on it.
void Satchel(cairo_t* cr) {
  // The strap runs from the far shoulder across the chest to the near hip.
  cairo_move_to(cr, 182, 162);
  cairo_line_to(cr, 192, 170);
  cairo_line_to(cr, 92, 306);
  cairo_line_to(cr, 80, 298);
  cairo_close_path(cr);
  PaintShape(cr, 80, 192, kLeatherDark, kLeather, Hex(0x9A5E36), 1.8);
  // Stitching along the strap.
  SetColor(cr, Hex(0xE8C9A0), 0.6);
  cairo_set_line_width(cr, 1.0);
  double dash[] = {3, 3};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, 184, 167);
  cairo_line_to(cr, 86, 300);
  cairo_stroke(cr);
  // The dash pattern belongs to the context, so without this reset all later outlines would be
  // dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // The bag.
  RoundedRectPath(cr, 46, 286, 66, 58, 8);
  PaintShape(cr, 46, 112, kLeatherDark, kLeather, Hex(0x9A5E36));
  cairo_move_to(cr, 46, 294);
  cairo_curve_to(cr, 46, 288, 50, 286, 56, 286);
  cairo_line_to(cr, 102, 286);
  cairo_curve_to(cr, 108, 286, 112, 288, 112, 294);
  cairo_line_to(cr, 112, 314);
  // The flap's lower edge sags to y = 320 at x = 79. The clasp, 73..85 by 310..324, is centred
  // there and straddles that edge, so a change to the curve means moving the clasp.
  cairo_curve_to(cr, 96, 322, 62, 322, 46, 314);
  cairo_close_path(cr);
  PaintShape(cr, 46, 112, Hex(0x5E331A), Hex(0x8B5230), Hex(0xA86A3E), 1.8);
  RoundedRectPath(cr, 73, 310, 12, 14, 2);
  SetColor(cr, kBrass);
  cairo_fill_preserve(cr);
  SetColor(cr, kBrassDark);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void Arms(cairo_t* cr) {
  // Near arm hangs down, the hand resting on the satchel's flap.
  const double nearArm[] = {98, 178, 88, 236, 92, 290};
  PaintLimb(cr, nearArm, 3, 26, kCoat, kCoatShade);
  // Cuff.
  cairo_move_to(cr, 79, 282);
  cairo_line_to(cr, 105, 284);
  SetColor(cr, kOutline);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  Hand(cr, 94, 302, 10, 80);
  // Far arm raised, holding the magnifying glass up beside her face.
  const double farArm[] = {184, 176, 206, 246, 214, 214};
  PaintLimb(cr, farArm, 3, 24, kCoatLight, kCoat);
  cairo_move_to(cr, 201.5, 219.5);
  cairo_line_to(cr, 222.5, 224.5);
  SetColor(cr, kOutline);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
}

void MagnifyingGlass(cairo_t* cr) {
  const double cx = 226, cy = 156, r = 25;
  // Handle.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The handle starts about 25 units from the lens centre, right on the rim, so the rim painted
  // later hides its upper end. Widths 11 and 7 leave 2 units of ink on each side.
  cairo_move_to(cr, 218, 180);
  cairo_line_to(cr, 210, 212);
  SetColor(cr, kOutline);
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);
  cairo_move_to(cr, 218, 180);
  cairo_line_to(cr, 210, 212);
  SetColor(cr, Hex(0x6B3A1E));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  // Lens with a cool tint and a highlight.
  cairo_pattern_t* lens = cairo_pattern_create_radial(cx - 8, cy - 8, 2, cx, cy, r);
  AddStop(lens, 0, Hex(0xFFFFFF), 0.75);
  AddStop(lens, 0.5, Hex(0xCFEDEA), 0.45);
  AddStop(lens, 1, Hex(0x7FB8B4), 0.55);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, lens);
  cairo_fill(cr);
  cairo_pattern_destroy(lens);
  SetColor(cr, Hex(0xFFFFFF), 0.9);
  cairo_set_line_width(cr, 3);
  // The angles are radians, about 200 to 252 degrees. With y pointing down that is the upper left,
  // the same side as the bright spot.
  cairo_arc(cr, cx, cy, r - 8, 3.5, 4.4);
  cairo_stroke(cr);
  // Brass rim.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetColor(cr, kOutline);
  // The brass stroke of 5.5 over this one of 9 leaves 1.75 units of ink inside and outside the
  // rim.
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  AddStop(rim, 0, kBrassLight);
  AddStop(rim, 0.5, kBrass);
  AddStop(rim, 1, kBrassDark);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 5.5);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
  // Fingers wrapped around the handle.
  Hand(cr, 212, 204, 10, -20);
  SetColor(cr, Hex(0xB9775A));
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 206 + i * 4.0, 200 + i * 1.0);
    cairo_line_to(cr, 209 + i * 4.0, 206 + i * 1.0);
    cairo_stroke(cr);
  }
}

}  // namespace

// Paints the parts from back to front, so the order of calls decides what hides what. The
// coordinates are fixed; a caller wanting another place or size sets the transform beforehand. The
// save and restore keep line caps, widths and colours from leaking out, but they do not cover the
// current path, which should be empty on entry.
void DrawHeroine(cairo_t* cr) {
  cairo_save(cr);
  BackHair(cr);
  Body(cr);
  Satchel(cr);
  Face(cr);
  Scarf(cr);
  FrontHair(cr);
  Arms(cr);
  MagnifyingGlass(cr);
  cairo_restore(cr);
}

// Renders the figure alone on its own canvas and saves it as a PNG under the game output
// directory. DrawHeroine takes no size, so its coordinates do not adapt when the width or height
// constant changes.
void WriteHeroine(const OutputDirs& out) {
  Canvas canvas(kHeroineWidth, kHeroineHeight);
  DrawHeroine(canvas.Cr());
  WritePng(DiskPath(out.game, "media\\Menus\\HelpMessageKessa.png"), canvas.ToImage());
}

}  // namespace content::story
