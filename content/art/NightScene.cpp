// The night landscape behind the main menu and the loading screen: sky, moon, clouds, town, motel.
#include "art/NightScene.h"

#include <algorithm>
#include <cmath>

#include "art/ArtStyle.h"
#include "common/Random.h"

namespace content::art {

namespace {

// The moon's place drives the disc, the sky glow and the light on the clouds together, so moving
// it here moves all three.
constexpr double kMoonX = 850, kMoonY = 212, kMoonR = 44;
constexpr double kHorizon = 470;

// Eases from 0 at a to 1 at b with a level slope at both ends, and is held at 0 or 1 outside. For
// a 0, b 1 and v 0.25 it gives 0.156. The bounds must differ, since their difference is the
// divisor.
double SmoothStep(double a, double b, double v) {
  double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The far ridge line, in screen y.
double RidgeY(double x) {
  return 432 + 38 * Fbm(x / 230.0, 3.5, 4, 901) - 10 * std::sin(x / 170.0);
}
// The near, wooded ridge.
double NearRidgeY(double x) {
  // The hill outline, the pines and the town all take their ground height from this function, so
  // they stay attached when the ridge changes. A smaller result means higher ground.
  return 470 + 30 * Fbm(x / 140.0, 8.5, 3, 907);
}

// Writes opaque pixels straight into the surface and replaces whatever was there, so it has to run
// before the other painters. It fills rows 0 to 559 without checking the height, so the canvas
// must be at least that tall; the hills and the ground cover the rest.
void PaintSkyPixels(Canvas& c) {
  cairo_surface_t* s = c.Surface();
  // Cairo needs a flush before its pixels are accessed directly and a mark_dirty afterwards, or
  // its own drawing and these writes could miss each other.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < 560; ++y) {
    // The stride is in bytes and may include padding, so the row is found on the byte pointer
    // before the cast.
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    // Runs from 0 at the top to 1 at y 470 and then stays there. The extra red of the haze starts
    // at t 0.75, which is y 352.5.
    double t = std::min(1.0, y / kHorizon);
    // Deep blue at the top, teal toward the horizon with a faint warm haze from the town.
    double r = 0.02 + 0.12 * t * t + 0.12 * SmoothStep(0.75, 1.0, t);
    double g = 0.05 + 0.25 * t * t;
    double b = 0.09 + 0.28 * t;
    for (int x = 0; x < c.Width(); ++x) {
      double dx = x - kMoonX, dy = y - kMoonY;
      double d = std::sqrt(dx * dx + dy * dy);
      // Constant at 0.32 across the disc, then falling by a factor of e every 110 px: about 0.12
      // at 154 px from the centre.
      double moonGlow = 0.32 * std::exp(-std::max(0.0, d - kMoonR) / 110.0);
      double pr = r + moonGlow * 0.75, pg = g + moonGlow * 0.85, pb = b + moonGlow * 0.9;
      if (d < kMoonR + 1) {
        // Blends the rim over one pixel to smooth it: full at distance 43.5, half at 44, nothing
        // at 44.5. The test above lets only pixels near the disc pay for the crater noise.
        double edge = std::clamp(kMoonR + 0.5 - d, 0.0, 1.0);
        double crater = Fbm(x / 14.0, y / 14.0, 4, 77);
        double shade = 0.82 + 0.18 * (1 - d / kMoonR) - 0.22 * SmoothStep(0.5, 0.75, crater);
        double mr = 0.97 * shade, mg = 0.94 * shade, mb = 0.82 * shade;
        pr = pr + (mr - pr) * edge;
        pg = pg + (mg - pg) * edge;
        pb = pb + (mb - pb) * edge;
      }
      // Clouds are blended after the moon, so they can drift across its face.
      double dens = CloudDensity(x, y);
      if (dens > 0) {
        double lit = std::clamp(1.0 - d / 420.0, 0.0, 1.0);
        // Thin cloud near the moon shines most, and dense cloud stays dark. At distance 210 with
        // density 0.5, lit is 0.5 and rim is 0.35.
        double rim = lit * (1 - dens) * 1.4;
        // Here cr, cg and cb are the cloud's colour channels, not a drawing context.
        double cr = 0.08 + 0.55 * rim + 0.06 * t, cg = 0.12 + 0.6 * rim + 0.08 * t,
               cb = 0.17 + 0.62 * rim + 0.06 * t;
        double a = std::min(1.0, dens * 1.15);
        pr += (cr - pr) * a;
        pg += (cg - pg) * a;
        pb += (cb - pb) * a;
      }
      // The clamp keeps a channel within its own byte; a larger value would spill into its
      // neighbour when shifted.
      auto q = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
      row[x] = 0xFF000000u | (q(pr) << 16) | (q(pg) << 8) | q(pb);
    }
  }
  cairo_surface_mark_dirty(s);
}

void PaintStars(cairo_t* cr) {
  ArtRandom rng(2024);
  for (int i = 0; i < 260; ++i) {
    double x = rng.Real(0, 1024), y = rng.Real(0, 380);
    double size = rng.Real() < 0.9 ? rng.Real(0.5, 1.1) : rng.Real(1.2, 1.9);
    // A cloud density of one third or more hides a star completely.
    double clear = 1 - std::min(1.0, CloudDensity(static_cast<int>(x), static_cast<int>(y)) * 3);
    double dim = (1 - y / 420) * clear * rng.Real(0.4, 1.0);
    // All random draws for a star are made before this test, so changing the threshold does not
    // move the stars that follow.
    if (dim < 0.08) continue;
    cairo_arc(cr, x, y, size, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.85, 0.92, 1.0, dim);
    cairo_fill(cr);
    if (size > 1.4) GlowSpot(cr, x, y, size * 5, {0.7, 0.85, 1.0, dim * 0.35});
  }
}

void PaintHills(cairo_t* cr) {
  // Far ridge, lightened by the haze.
  cairo_move_to(cr, 0, 768);
  // The step of 4 divides 1024 evenly, so the outline reaches the right edge exactly before it
  // drops to the bottom corner.
  for (int x = 0; x <= 1024; x += 4) cairo_line_to(cr, x, RidgeY(x));
  cairo_line_to(cr, 1024, 768);
  cairo_close_path(cr);
  FillWith(cr, LinearGradient(0, 410, 0, 520, {{0, Hex(0x1A3E4C)}, {1, Hex(0x0C2230)}}));
  // Haze along the horizon.
  cairo_rectangle(cr, 0, 420, 1024, 90);
  FillWith(cr, LinearGradient(
                   0, 420, 0, 510,
                   {{0, Hex(0x6FA7B0, 0)}, {0.6, Hex(0x6FA7B0, 0.16)}, {1, Hex(0x6FA7B0, 0)}}));
  // Near ridge with pines.
  cairo_move_to(cr, 0, 768);
  for (int x = 0; x <= 1024; x += 4) cairo_line_to(cr, x, NearRidgeY(x));
  cairo_line_to(cr, 1024, 768);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x0A1B24));
  cairo_fill(cr);
  ArtRandom rng(515);
  for (double x = -10; x < 1034; x += rng.Real(7, 16)) {
    if (x > 590 && x < 975) continue;  // the motel clearing
    // The extra 6 px sinks the foot of the tree into the ridge, so no gap shows on a slope.
    double base = NearRidgeY(x) + 6;
    double h = rng.Real(22, 58);
    double w = h * rng.Real(0.28, 0.38);
    cairo_move_to(cr, x, base - h);
    // Traces the right side downward: each tier goes out to its full width and back to half of it.
    // With w 16 the tips lie at 4, 8, 12 and 16 px. The later loop mirrors this from the bottom
    // up, to keep one closed outline.
    for (int k = 1; k <= 4; ++k) {
      double yy = base - h + h * k / 4.0;
      cairo_line_to(cr, x + w * k / 4.0, yy);
      cairo_line_to(cr, x + w * k / 8.0, yy);
    }
    cairo_line_to(cr, x + w / 8.0, base);
    cairo_line_to(cr, x - w / 8.0, base);
    for (int k = 4; k >= 1; --k) {
      double yy = base - h + h * k / 4.0;
      cairo_line_to(cr, x - w * k / 8.0, yy);
      cairo_line_to(cr, x - w * k / 4.0, yy);
    }
    cairo_close_path(cr);
    SetColor(cr, Hex(0x07141B));
    cairo_fill(cr);
  }
}

// The warmth sets both the strength of the glow and the opacity of the pane, so a low value such
// as 0.25 gives an almost unlit window.
void LitWindow(cairo_t* cr, double x, double y, double w, double h, double warmth) {
  GlowSpot(cr, x + w / 2, y + h / 2, std::max(w, h) * 2.2, {1.0, 0.78, 0.4, 0.28 * warmth});
  cairo_rectangle(cr, x, y, w, h);
  FillWith(
      cr, LinearGradient(0, y, 0, y + h,
                         {{0, Rgba{1.0, 0.88, 0.55, warmth}}, {1, Rgba{0.95, 0.6, 0.25, warmth}}}));
}

void PaintTown(cairo_t* cr) {
  // A few houses and a church steeple on the ridge at the left.
  ArtRandom rng(77);
  struct House {
    double x, w, h, roof;
  };
  const House houses[] = {{325, 42, 34, 16}, {372, 30, 26, 14}, {410, 50, 40, 20},
                          {468, 34, 30, 15}, {508, 40, 36, 18}, {552, 30, 24, 12}};
  for (const auto& hs : houses) {
    // Ground height is taken at the middle of the house, and 8 px more buries the walls where the
    // ridge slopes.
    double base = NearRidgeY(hs.x + hs.w / 2) + 8;
    double top = base - hs.h;
    cairo_move_to(cr, hs.x, base);
    cairo_line_to(cr, hs.x, top);
    cairo_line_to(cr, hs.x + hs.w / 2, top - hs.roof);
    cairo_line_to(cr, hs.x + hs.w, top);
    cairo_line_to(cr, hs.x + hs.w, base);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x0B1820));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      // Unlit windows skip the later draws, so changing 0.45 also rearranges the windows that come
      // after.
      if (rng.Real() < 0.45) continue;
      double wx = hs.x + 5 + i * (hs.w - 12) / 2.5, wy = top + 6 + rng.Int(0, 1) * 10;
      LitWindow(cr, wx, wy, 5, 6, rng.Real(0.6, 1.0));
    }
  }
  // Steeple.
  double sx = 447, sb = NearRidgeY(sx) - 28;
  // The steeple rises from the third house, which spans x 410 to 460. Its foot is 28 px above the
  // ridge, below the top of that house's walls, so it seems to grow out of the roof.
  cairo_move_to(cr, sx - 7, sb);
  cairo_line_to(cr, sx - 7, sb - 30);
  cairo_line_to(cr, sx, sb - 58);
  cairo_line_to(cr, sx + 7, sb - 30);
  cairo_line_to(cr, sx + 7, sb);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x0B1820));
  cairo_fill(cr);
  LitWindow(cr, sx - 2, sb - 24, 4, 7, 0.9);
}

// The walls end at y 588, just below the ground's upper edge at 586, so the motel has to be
// painted after the ground.
void PaintMotel(cairo_t* cr) {
  const double left = 610, right = 965, roof = 492, base = 588;
  // The building.
  cairo_rectangle(cr, left, roof, right - left, base - roof);
  FillWith(cr, LinearGradient(0, roof, 0, base, {{0, Hex(0x2A2A33)}, {1, Hex(0x15161D)}}));
  // A flat roof with an overhang.
  cairo_rectangle(cr, left - 8, roof - 10, right - left + 16, 12);
  FillWith(cr, LinearGradient(0, roof - 10, 0, roof + 2, {{0, Hex(0x4A3B36)}, {1, Hex(0x221A19)}}));
  // The walkway light strip under the overhang.
  cairo_rectangle(cr, left, roof + 2, right - left, 5);
  FillWith(cr, LinearGradient(0, roof + 2, 0, roof + 7,
                              {{0, Rgba{1, 0.85, 0.55, 0.6}}, {1, Rgba{1, 0.85, 0.55, 0}}}));
  // Doors and windows, one dark room.
  for (int i = 0; i < 7; ++i) {
    double dx = left + 18 + i * 50;
    cairo_rectangle(cr, dx, roof + 28, 16, base - roof - 28);
    SetColor(cr, i == 4 ? Hex(0x3B2C22) : Hex(0x5A3A24));
    cairo_fill(cr);
    cairo_arc(cr, dx + 13, roof + 60, 1.4, 0, 2 * M_PI);
    SetColor(cr, palette::kGold);
    cairo_fill(cr);
    LitWindow(cr, dx + 22, roof + 30, 20, 18, i == 4 ? 0.25 : 0.85);
    // Room numbers.
    cairo_rectangle(cr, dx + 4, roof + 18, 8, 5);
    SetColor(cr, Hex(0xC9B06A, 0.7));
    cairo_fill(cr);
  }
  // The office at the right end with a bright door.
  cairo_rectangle(cr, right - 40, roof + 24, 28, base - roof - 24);
  // The office comes after the rooms because its door, x 925 to 953, covers the seventh room's
  // door at 928 to 944.
  FillWith(cr, LinearGradient(0, roof + 24, 0, base, {{0, Hex(0xFFE2A0)}, {1, Hex(0xD88A3A)}}));
  GlowSpot(cr, right - 26, base - 30, 70, {1, 0.8, 0.45, 0.35});
}

// A neon tube: a blurred coloured glow, then a hot pale core.
void Neon(cairo_t* cr, const Rgba& colour, double width) {
  // Works on the path the caller has left in the context, and uses it up. The copy is needed
  // because the same line is stroked twice, first as glow and then as core.
  cairo_path_t* path = cairo_copy_path(cr);
  GlowStroke(cr, width * 4, width * 5, {colour.r, colour.g, colour.b, 0.75});
  cairo_append_path(cr, path);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Mix(colour, {1, 1, 1, 1}, 0.55));
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void PaintMotelSign(cairo_t* cr) {
  const double px = 560;
  // Pole.
  cairo_rectangle(cr, px - 4, 420, 8, 170);
  FillWith(cr, LinearGradient(px - 4, 0, px + 4, 0, {{0, Hex(0x3A3A40)}, {1, Hex(0x121216)}}));
  // Arrow-shaped board pointing at the motel.
  const double bx = 510, by = 300, bw = 100, bh = 128;
  cairo_move_to(cr, bx, by);
  cairo_line_to(cr, bx + bw, by);
  cairo_line_to(cr, bx + bw + 26, by + bh / 2);
  cairo_line_to(cr, bx + bw, by + bh);
  cairo_line_to(cr, bx, by + bh);
  cairo_close_path(cr);
  cairo_path_t* board = cairo_copy_path(cr);
  FillWith(cr, LinearGradient(0, by, 0, by + bh, {{0, Hex(0x1D3440)}, {1, Hex(0x0E1A22)}}));
  cairo_append_path(cr, board);
  // Appending copies the outline into the context, so it can be freed before Neon strokes it.
  cairo_path_destroy(board);
  Neon(cr, Hex(0x39D6C8), 2.2);
  // Lettering in pink neon.
  SetFont(cr, fontfile::kLobster, 44);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "Motel", &ext);
  cairo_new_path(cr);
  // Subtracting x_bearing centres the visible ink rather than the pen position. The extra 14 px
  // moves the centre 7 px right, toward the arrow's tip: ink 90 px wide with a bearing of 2 starts
  // its pen at 520 and covers 522 to 612.
  TextPath(cr, "Motel", bx + (bw + 14 - ext.width) / 2 - ext.x_bearing, by + 62);
  cairo_path_t* letters = cairo_copy_path(cr);
  GlowStroke(cr, 7, 10, Hex(0xFF3E7A, 0.85));
  cairo_append_path(cr, letters);
  FillWith(cr, LinearGradient(0, by + 25, 0, by + 66, {{0, Hex(0xFFE3EC)}, {1, Hex(0xFF7AA4)}}));
  cairo_path_destroy(letters);
  // "VACANCY" underneath in amber.
  SetFont(cr, fontfile::kCantarellBold, 15);
  cairo_text_extents(cr, "VACANCY", &ext);
  cairo_new_path(cr);
  TextPath(cr, "VACANCY", bx + (bw + 10 - ext.width) / 2 - ext.x_bearing, by + 100);
  cairo_path_t* vac = cairo_copy_path(cr);
  GlowStroke(cr, 5, 7, Hex(0xFFB040, 0.8));
  cairo_append_path(cr, vac);
  SetColor(cr, Hex(0xFFE9B8));
  cairo_fill(cr);
  cairo_path_destroy(vac);
  // The sign's light on the wet ground below.
  GlowSpot(cr, px + 30, 610, 120, {1.0, 0.3, 0.5, 0.18});
}

void PaintGround(cairo_t* cr) {
  // Wet asphalt in front of the motel.
  cairo_rectangle(cr, 0, 586, 1024, 182);
  FillWith(cr, LinearGradient(0, 586, 0, 768, {{0, Hex(0x1A2128)}, {1, Hex(0x080C10)}}));
  // Reflections: the neon, the windows, the office door.
  ArtRandom rng(31);
  for (int i = 0; i < 60; ++i) {
    double x = rng.Real(600, 970), y = rng.Real(594, 700), w = rng.Real(6, 22);
    cairo_rectangle(cr, x, y, w, 1.5);
    // Reflections fade with distance from the building: the factor is about 0.97 at y 594 and 0.15
    // at y 700. It would turn negative beyond y 720, so the range of y and the divisor belong
    // together.
    cairo_set_source_rgba(cr, 1.0, 0.8, 0.45, rng.Real(0.05, 0.18) * (1 - (y - 590) / 130));
    cairo_fill(cr);
  }
  for (int i = 0; i < 40; ++i) {
    double x = rng.Real(520, 640), y = rng.Real(596, 720), w = rng.Real(4, 18);
    cairo_rectangle(cr, x, y, w, 1.5);
    cairo_set_source_rgba(cr, 1.0, 0.35, 0.55, rng.Real(0.08, 0.22) * (1 - (y - 590) / 150));
    cairo_fill(cr);
  }
  // Painted parking lines.
  for (int i = 0; i < 8; ++i) {
    double x = 630 + i * 48;
    cairo_move_to(cr, x, 600);
    // Each line leans further than the last, 30 px for the first and 58 px for the eighth, which
    // suggests perspective.
    cairo_line_to(cr, x - 30 - i * 4, 680);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.85, 0.85, 0.75, 0.12);
    cairo_stroke(cr);
  }
  // A low mist over everything.
  cairo_rectangle(cr, 0, 520, 1024, 120);
  // Strongest at y 580. The motel and its sign are painted later, so the mist lies behind them.
  FillWith(cr, LinearGradient(
                   0, 520, 0, 640,
                   {{0, Hex(0x8FC3CB, 0)}, {0.5, Hex(0x8FC3CB, 0.1)}, {1, Hex(0x8FC3CB, 0)}}));
}

}  // namespace

// Gives cloud cover from 0 to 1 for a screen position. The sky, the stars and the menu's lightning
// image all ask this function, so stars vanish behind the same clouds that the lightning
// brightens.
double CloudDensity(int x, int y) {
  // The band below has already reached 0 at y 430, so this exit only saves the noise work.
  if (y > 440) return 0;
  double band = SmoothStep(10, 90, y) * (1 - SmoothStep(300, 430, y));
  // Dividing x by more than y stretches the noise sideways: 4 times here, and nearly 17 times for
  // the streaks.
  double n = Fbm(x / 300.0, y / 75.0, 5, 4711);
  double streak = Fbm(x / 500.0, y / 30.0, 3, 4712);
  // Sums below 0.47 are clear sky and sums above 0.78 full cloud. With n 0.6 and streak 0.5 the
  // sum is 0.63, giving about 0.52 before the band is applied.
  return SmoothStep(0.47, 0.78, n * 0.8 + streak * 0.3) * band;
}

// The order is from back to front, and later steps hide the edges of earlier ones. Positions are
// fixed for a canvas of 1024 by 768.
void PaintNightScene(Canvas& c) {
  cairo_t* cr = c.Cr();
  PaintSkyPixels(c);
  PaintStars(cr);
  PaintHills(cr);
  PaintTown(cr);
  PaintGround(cr);
  PaintMotel(cr);
  PaintMotelSign(cr);
}

}  // namespace content::art
