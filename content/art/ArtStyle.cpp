// The interface art's shared look: palette, panels, plaques, ornaments and glow versions.
#include "art/ArtStyle.h"

#include <algorithm>
#include <cmath>

namespace content::art {

// Draws the shared building blocks of the interface art with cairo and saves finished canvases
// under the game folder. Panels and plates are layered from back to front, shadow first, then
// textured face, then brass rim, because later layers cover the edges of earlier ones. Successive
// passes share cairo's current path, which a fill either keeps for the next pass or uses up. The
// glow maker works on a finished canvas and builds its twin from that picture's alpha.
void SavePng(const std::string& gameDir, const std::string& gamePath, const Canvas& c) {
  WritePng(DiskPath(gameDir, gamePath), c.ToImage());
}

void SaveJpeg(const std::string& gameDir, const std::string& gamePath, const Canvas& c,
              int quality) {
  WriteJpeg(DiskPath(gameDir, gamePath), c.ToImage(), quality);
}

// The gradient is centred up and to the left, about 0.53 r from the middle, so the far lower right
// edge lies about 1.53 r away and gets the darkest stop. The black disc underneath is slightly
// larger and lower, which leaves a thin shadow.
void Rivet(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx + r * 0.15, cy + r * 0.3, r * 1.05, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  FillWith(cr, RadialGradient(cx - r * 0.35, cy - r * 0.4, 0, r * 1.5,
                              {{0.0, Hex(0xFFF3C4)},
                               {0.35, palette::kGold},
                               {0.8, Hex(0x8A6222)},
                               {1.0, palette::kGoldDark}}));
}

namespace {

// A spiral from radius r0 inward, starting at angle a0, turning `dir` (+1 clockwise).
void SpiralPath(cairo_t* cr, double cx, double cy, double r0, double a0, double turns, int dir,
                bool moveFirst) {
  // The radius shrinks evenly from r0 to 0.22 r0, so the spiral stops short of its centre.
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    double a = a0 + dir * t * turns * 2 * M_PI;
    double r = r0 * (1 - 0.78 * t);
    double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
    // Without moveFirst the first point is joined to the current point by a line. Callers end
    // their stem exactly where the spiral starts, so that line has no length and the stroke is
    // continuous.
    if (i == 0 && moveFirst)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
}

}  // namespace

void CurlOrnament(cairo_t* cr, double x, double y, double w, double h, int dir) {
  // Drawn pointing right (curl at the right end), mirrored for dir = -1.
  cairo_save(cr);
  // The mirrored case starts from the right edge and counts x leftwards, so local x = 4 lands at x
  // + w - 4 and the drawing stays in the same box.
  if (dir < 0) {
    cairo_translate(cr, x + w, y);
    cairo_scale(cr, -1, 1);
  } else {
    cairo_translate(cr, x, y);
  }
  double cy = h / 2;
  double cr0 = h * 0.32;
  // Leaves room for the curl's radius plus 2 for the stroke. With w = 100 and h = 50, cr0 is 16
  // and curlX is 82, so the curl stays left of 98.
  double curlX = w - cr0 - 2;
  // A tapering stem that rolls into a curl at the far end, with a leaf-like return underneath.
  cairo_move_to(cr, 4, cy);
  cairo_curve_to(cr, w * 0.35, cy - h * 0.22, w * 0.6, cy - h * 0.38, curlX, cy - cr0);
  SpiralPath(cr, curlX, cy, cr0, -M_PI / 2, 1.1, 1, false);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  BrassStroke(cr, 2.4);
  cairo_move_to(cr, w * 0.22, cy + 1);
  cairo_curve_to(cr, w * 0.4, cy + h * 0.34, w * 0.62, cy + h * 0.3, w * 0.7, cy + h * 0.12);
  BrassStroke(cr, 1.6);
  // A small diamond at the end nearest the title.
  cairo_move_to(cr, 0.5, cy);
  cairo_line_to(cr, 5, cy - 4);
  cairo_line_to(cr, 9.5, cy);
  cairo_line_to(cr, 5, cy + 4);
  cairo_close_path(cr);
  FillWith(cr, LinearGradient(0, cy - 4, 0, cy + 4,
                              {{0, palette::kGoldLight}, {1, palette::kGoldDark}}));
  cairo_restore(cr);
}

void Flourish(cairo_t* cr, double cx, double cy, double w, bool flip) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (flip) cairo_scale(cr, 1, -1);
  double hw = w / 2;
  // The same half is drawn twice, once mirrored. Its stem starts at x = 9, inside the lozenge's
  // half width of 11, so the lozenge painted later hides both ends.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_scale(cr, side, 1);
    cairo_move_to(cr, 9, 0);
    cairo_curve_to(cr, hw * 0.35, -hw * 0.16, hw * 0.6, hw * 0.14, hw * 0.82, -hw * 0.02);
    // Starting at angle pi/2 puts the first point at -0.1 hw + 0.08 hw = -0.02 hw, which is where
    // the stem ended.
    SpiralPath(cr, hw * 0.82, -hw * 0.1, hw * 0.08, M_PI / 2, 1.0, -1, false);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    BrassStroke(cr, 2.2);
    cairo_restore(cr);
  }
  // The centre: a lozenge with a gem.
  cairo_move_to(cr, 0, -9);
  cairo_line_to(cr, 11, 0);
  cairo_line_to(cr, 0, 9);
  cairo_line_to(cr, -11, 0);
  cairo_close_path(cr);
  FillWith(cr, LinearGradient(0, -9, 0, 9, {{0, palette::kGoldLight}, {1, palette::kGoldDark}}));
  cairo_arc(cr, 0, 0, 3.6, 0, 2 * M_PI);
  FillWith(cr, RadialGradient(-1, -1, 0, 4,
                              {{0, Hex(0xD8FFF8)}, {0.5, Hex(0x3FB6AE)}, {1, Hex(0x0D4A4A)}}));
  cairo_restore(cr);
}

void NightPanel(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed) {
  DropShadow(cr, x, y, w, h, radius, 18, 0.7, 0, 8);
  // The cast drops fractions, and the extra 2 makes up for it: a width of 100.6 gives a texture
  // 102 wide, so the face is covered to its edge.
  cairo_surface_t* tex = NightTexture(static_cast<int>(w) + 2, static_cast<int>(h) + 2, seed);
  RoundedRectPath(cr, x, y, w, h, radius);
  // The last argument keeps the path, so the two shading fills below cover the same outline. The
  // second of them passes false and uses it up.
  FillWithTexture(cr, tex, x, y, true);
  cairo_surface_destroy(tex);
  // Light from above, darker corners.
  FillWith(
      cr,
      LinearGradient(0, y, 0, y + h,
                     {{0, Hex(0x6FC4CC, 0.16)}, {0.3, Hex(0x6FC4CC, 0.03)}, {1, Hex(0, 0.25)}}),
      true);
  FillWith(cr,
           RadialGradient(x + w / 2, y + h / 2, std::min(w, h) * 0.3, std::max(w, h) * 0.75,
                          {{0, Hex(0, 0)}, {1, Hex(0, 0.45)}}),
           false);
  // Inner gold hairline.
  RoundedRectPath(cr, x + 11, y + 11, w - 22, h - 22, std::max(2.0, radius - 8));
  cairo_set_line_width(cr, 1.3);
  SetColor(cr, palette::kGold, 0.55);
  cairo_stroke(cr);
  // The brass rim.
  RoundedRectPath(cr, x + 2.5, y + 2.5, w - 5, h - 5, radius - 1);
  // The rim's path is inset by 2.5, half the stroke width, so its outer edge meets the panel's
  // edge.
  BrassStroke(cr, 5);
  // Large corner radii push the rivets further in to keep them on the face: a radius of 12 gives
  // 14, a radius of 24 gives 18.
  double inset = std::max(14.0, radius * 0.75);
  Rivet(cr, x + inset, y + inset, 4.2);
  Rivet(cr, x + w - inset, y + inset, 4.2);
  Rivet(cr, x + inset, y + h - inset, 4.2);
  Rivet(cr, x + w - inset, y + h - inset, 4.2);
}

void ParchmentPlate(cairo_t* cr, double x, double y, double w, double h, double radius,
                    uint32_t seed) {
  DropShadow(cr, x, y, w, h, radius, 8, 0.55, 0, 3);
  cairo_surface_t* tex = ParchmentTexture(static_cast<int>(w) + 2, static_cast<int>(h) + 2, seed);
  RoundedRectPath(cr, x, y, w, h, radius);
  FillWithTexture(cr, tex, x, y, true);
  cairo_surface_destroy(tex);
  // Burnt, aged edges.
  FillWith(
      cr,
      RadialGradient(x + w / 2, y + h / 2, std::min(w, h) * 0.25, std::max(w, h) * 0.62,
                     {{0, Hex(0x8A5A20, 0)}, {0.8, Hex(0x8A5A20, 0.18)}, {1, Hex(0x5A3510, 0.5)}}),
      false);
  // Inset by half the rim's width of 3. The floor of 1 keeps the corner radius positive on nearly
  // square plates.
  RoundedRectPath(cr, x + 1.5, y + 1.5, w - 3, h - 3, std::max(1.0, radius - 1));
  BrassStroke(cr, 3);
}

void SunkenWell(cairo_t* cr, double x, double y, double w, double h, double radius,
                double darkness) {
  RoundedRectPath(cr, x, y, w, h, radius);
  FillWith(cr,
           LinearGradient(0, y, 0, y + h,
                          {{0, Hex(0x02080A, darkness + 0.15)},
                           {0.25, Hex(0x02080A, darkness)},
                           {1, Hex(0x0A2028, darkness * 0.8)}}),
           true);
  // The clip takes the path kept by the fill above, so the shadow stroke cannot spill outside the
  // well. The restore then lifts the clip, which the lip needs because it lies just below the
  // bottom edge.
  cairo_save(cr);
  cairo_clip(cr);
  // Inner shadow along the top edge.
  RoundedRectPath(cr, x - 2, y - 2, w + 4, h + 3, radius + 2);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_stroke(cr);
  cairo_restore(cr);
  // A light lip along the bottom edge.
  cairo_move_to(cr, x + radius, y + h + 0.5);
  cairo_line_to(cr, x + w - radius, y + h + 0.5);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, palette::kGoldLight, 0.35);
  cairo_stroke(cr);
}

// Both canvases must be separate objects of the same size, since glow is cleared before normal is
// read and the two are laid over each other at (0, 0).
void MakeGlowVersion(const Canvas& normal, Canvas& glow, const Rgba& halo, double brighten) {
  cairo_t* cr = glow.Cr();
  glow.Clear();
  // The halo: the picture's silhouette in the glow colour, blurred, twice for strength.
  {
    Canvas sil(glow.Width(), glow.Height());
    SetColor(sil.Cr(), halo);
    cairo_mask_surface(sil.Cr(), normal.Surface(), 0, 0);
    sil.Blur(6);
    // Fade the halo out toward the image's border so it never ends in a hard edge.
    cairo_surface_t* s = sil.Surface();
    // Cairo must finish pending drawing before the pixels are touched directly, and must be told
    // of the change afterwards with mark_dirty.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    const double fadeWidth = 5;
    for (int y = 0; y < sil.Height(); ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < sil.Width(); ++x) {
        // Distance from the pixel's centre to the nearest border. Squaring the ratio makes the
        // fade steep: at 0.5 the factor is 0.01, at 2.5 it is 0.25, and from 5 on pixels are left
        // alone.
        double d = std::min({x + 0.5, y + 0.5, sil.Width() - x - 0.5, sil.Height() - y - 0.5});
        if (d >= fadeWidth) continue;
        double f = d / fadeWidth;
        f *= f;
        uint32_t p = row[x], out = 0;
        // The four bytes are premultiplied, so alpha and colour are scaled by the same factor to
        // keep the hue.
        for (int c = 0; c < 4; ++c)
          out |= static_cast<uint32_t>(((p >> (8 * c)) & 0xFF) * f + 0.5) << (8 * c);
        row[x] = out;
      }
    }
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, sil.Surface(), 0, 0);
    cairo_paint(cr);
    // The second paint strengthens the halo: an alpha of 0.5 becomes 0.75.
    cairo_paint(cr);
  }
  cairo_set_source_surface(cr, normal.Surface(), 0, 0);
  cairo_paint(cr);
  // Brighten and warm the picture itself.
  cairo_save(cr);
  // ADD sums the picture onto itself, so with brighten at 0.3 a channel of 0.5 in a solid area
  // rises to 0.65, and sums above 1 are capped.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_source_surface(cr, normal.Surface(), 0, 0);
  cairo_paint_with_alpha(cr, brighten);
  cairo_restore(cr);
  cairo_save(cr);
  // ATOP tints only what is already painted and leaves its alpha unchanged.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  SetColor(cr, halo, 0.12);
  cairo_mask_surface(cr, normal.Surface(), 0, 0);
  cairo_restore(cr);
}

}  // namespace content::art
