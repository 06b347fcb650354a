// The ten help pages: a parchment panel per part of play, with a small picture and a few lines.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/Random.h"
#include "story/StoryArtParts.h"
#include "story/StoryPaint.h"
#include "story/Vignettes.h"

namespace content::story {
namespace {

using namespace palette;

// The panel the game frames with its close button (837, 137) and its arrows (175 and 720, 542).
constexpr double kPanelX = 110, kPanelY = 130, kPanelW = 800, kPanelH = 520;
// The picture sits on the left, the words on the right; y 530-600 stays free for the arrows.
constexpr double kPicX = 150, kPicY = 226, kPicW = 350, kPicH = 290;
// The words run from x 534 to 868, 34 clear of the picture's right edge at 500. The column is 270
// tall and ends at 522, so even a full column stays above the arrows' band.
constexpr double kTextX = 534, kTextW = 334, kTextTop = 252, kTextBottom = 522;

// One page as data. DrawPanel supplies the frame, title, text layout and page number, so a page
// differs from its neighbours in these three fields and the number it is given.
struct HelpPage {
  std::string title;
  std::string text;
  // Draws straight onto the 1024 x 768 canvas in absolute coordinates, so a picture must keep
  // itself to the kPic area; nothing clips or shifts it.
  std::function<void(cairo_t*)> picture;
};

// The gradient's end points are canvas coordinates, not fractions of the shape, so it runs from y
// to y + h to cover exactly this strip wherever it stands. The frame goes on last to cover the
// edge of the fill.
void BottomStrip(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x, y, w, h, 8);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(g, 0, Hex(0x6B4426));
  AddStop(g, 1, Hex(0x3F2613));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  BrassFrame(cr, x, y, w, h, 8, 3);
}

// Shows the charge as a glowing column that rises from the bottom of a dark pill. `fill` is a
// share from 0 to 1 and isn't clamped here.
void Gauge(cairo_t* cr, double x, double y, double w, double h, double fill) {
  RoundedRectPath(cr, x, y, w, h, h / 2);
  SetColor(cr, Hex(0x1B1410));
  cairo_fill(cr);
  cairo_save(cr);
  // The path has to be built a second time because cairo_fill used up the first. As a clip it
  // gives the square-cornered column below the rounded ends of the gauge.
  RoundedRectPath(cr, x, y, w, h, h / 2);
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(g, 0, Hex(0xFFE9A8));
  AddStop(g, 1, Hex(0xD8902A));
  // y grows downwards, so the top of the column moves while its foot stays put. With y 448, h 56
  // and fill 0.25 it starts at 490 and is 14 high. The gradient spans the whole gauge, so a low
  // charge shows the darker end.
  cairo_rectangle(cr, x, y + h * (1 - fill), w, h * fill);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  BrassFrame(cr, x, y, w, h, h / 2, 4);
}

// `x` is the middle of the words, not their left end. The colour and font set here stay on the
// context, so code that draws text afterwards must set its own.
void Caption(cairo_t* cr, const std::string& text, double x, double y, double size = 17,
             Rgba color = kInkSoft) {
  SetColor(cr, color);
  SetFont(cr, Font::Hand, size);
  DrawText(cr, text, x, y, Align::Center);
}

// The room ends at y 432 and the strip starts at 448. The scene and the list tell one story: the
// key under the pointer is the name crossed off below.
void PictureFind(cairo_t* cr) {
  MiniRoom(cr, kPicX, kPicY, kPicW, 206);
  DrawEmojiCentred(cr, U'\U0001FAD6', 205, 388, 50);       // teapot
  DrawEmojiCentred(cr, U'\U0001F570', 228, 272, 40);       // clock
  DrawEmojiCentred(cr, U'\U0001F4DA', 380, 394, 50);       // books
  DrawEmojiCentred(cr, U'\U0001F302', 458, 384, 56, 20);   // umbrella
  DrawEmojiCentred(cr, U'\U0001F511', 298, 404, 36, -30);  // key
  Sparkle(cr, 320, 392, 9, Hex(0xFFF4C0));
  Sparkle(cr, 284, 420, 6, Hex(0xFFF4C0));
  Pointer(cr, 306, 412);
  // The list of objects to find, one already crossed off.
  BottomStrip(cr, kPicX, 448, kPicW, 66);
  const char* names[] = {"Teapot", "Key", "Umbrella", "Clock"};
  SetFont(cr, Font::ComicBold, 19);
  for (int i = 0; i < 4; ++i) {
    // Fills two columns row by row: i % 2 picks the column and i / 2 the row. The names land at
    // (238, 472), (413, 472), (238, 499) and (413, 499); the step of 175 is half the picture's
    // width.
    double cx = kPicX + 88 + (i % 2) * 175, cy = 472 + (i / 2) * 27;
    SetColor(cr, Hex(0xF6E7C4));
    DrawText(cr, names[i], cx, cy, Align::Center);
    // Index 1 is "Key", so reordering the names means changing this test too. The width is
    // measured while the list font is still set, and the stroke overhangs the word by 4 at each
    // end. Its colour is why the text colour is set afresh on each pass.
    if (i == 1) {
      double w = TextWidth(cr, names[i]);
      SetColor(cr, Hex(0xE36B4A));
      cairo_set_line_width(cr, 2.5);
      cairo_move_to(cr, cx - w / 2 - 4, cy - 6);
      cairo_line_to(cr, cx + w / 2 + 4, cy - 7);
      cairo_stroke(cr);
    }
  }
}

// Acts out the hint page: click the full gauge and a halo marks a hidden object. The "-5" and "60
// s" repeat the cost and the minute given in that page's text, so the two must change together.
void PictureHintWindow(cairo_t* cr) {
  MiniRoom(cr, kPicX, kPicY, kPicW, 196);
  DrawEmojiCentred(cr, U'\U0001F56F', 200, 306, 50);  // candle
  DrawEmojiCentred(cr, U'\U0001F4DA', 436, 378, 50);
  // The halo comes before the compass so that the object stands on top of its glow. Both share the
  // centre (262, 384).
  Halo(cr, 262, 384, 36);
  DrawEmojiCentred(cr, U'\U0001F9ED', 262, 384, 36);  // compass
  BottomStrip(cr, kPicX, 438, kPicW, 76);
  // The gauge spans x 290 to 360, centred on 325, the middle of the picture, to match "the middle
  // of the bottom panel" in the words.
  Gauge(cr, 290, 448, 70, 56, 1.0);
  Pointer(cr, 338, 480);
  InkArrow(cr, 300, 446, 270, 416, -14, Hex(0xFFE9A8), 3);
  DrawEmojiCentred(cr, U'\U000023F1', 412, 476, 30);  // stopwatch
  SetColor(cr, Hex(0xF6E7C4));
  SetFont(cr, Font::ComicBold, 18);
  DrawText(cr, "60 s", 458, 483, Align::Center);
  SetFont(cr, Font::ComicBold, 18);
  DrawText(cr, "-5", 208, 483, Align::Center);
  DrawEmojiCentred(cr, U'\U00002B50', 182, 477, 20);
}

// Shows both uses of a charm: the bear in the room leads by one arrow to the recharge button, and
// the button leads by another to the gauge. The gauge sits left of centre here to make room for
// the button.
void PictureCharms(cairo_t* cr) {
  MiniRoom(cr, kPicX, kPicY, kPicW, 196);
  DrawEmojiCentred(cr, U'\U0001F3A9', 214, 384, 52);  // hat
  DrawEmojiCentred(cr, U'\U0001FAB4', 470, 300, 46);  // plant
  Halo(cr, 412, 380, 34);
  DrawEmojiCentred(cr, U'\U0001F9F8', 412, 380, 46);  // bear charm
  Sparkle(cr, 436, 352, 9, Hex(0xFFF4C0));
  BottomStrip(cr, kPicX, 438, kPicW, 76);
  Gauge(cr, 196, 448, 70, 56, 1.0);
  SetColor(cr, Hex(0xF6E7C4));
  SetFont(cr, Font::ComicBold, 16);
  DrawText(cr, "full", 231, 481, Align::Center);
  // The recharge button with the charms in reserve.
  double bx = 372, by = 476;
  cairo_arc(cr, bx, by, 30, 0, 2 * M_PI);
  // The small inner circle sits 10 up and left of the button's centre, which puts the bright spot
  // there and makes the disc look domed. Both circles have to move with bx and by.
  cairo_pattern_t* g = cairo_pattern_create_radial(bx - 10, by - 10, 2, bx, by, 30);
  AddStop(g, 0, kBrassLight);
  AddStop(g, 1, kBrassDark);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  DrawEmojiCentred(cr, U'\U0001F9F8', bx, by, 38);
  Plate(cr, bx + 30, by - 30, 42, 24, "x 2", 15, kParchment, kInk);
  Pointer(cr, bx + 14, by + 12);
  // Saved charm to gauge; the next arrow is found charm to reserve. They end on fixed points, so
  // moving the gauge or the button means moving these too.
  InkArrow(cr, 338, 470, 276, 472, -10, Hex(0xFFE9A8), 2.5);
  InkArrow(cr, 430, 404, 450, 452, -16, Hex(0xFFE9A8), 3);
}

// The lit "Tools" plate tells the reader which list the three slots belong to, as the page text
// asks for the list to be switched first.
void PictureTools(cairo_t* cr) {
  MiniRoom(cr, kPicX, kPicY, kPicW, 196);
  // A locked chest waiting for its key.
  DrawEmojiCentred(cr, U'\U0001F9F3', 240, 378, 56);  // luggage
  DrawEmojiCentred(cr, U'\U0001F512', 262, 392, 26);  // lock
  Halo(cr, 262, 392, 26);
  DrawEmojiCentred(cr, U'\U0001FA91', 440, 372, 50);  // chair
  BottomStrip(cr, kPicX, 438, kPicW, 76);
  Plate(cr, 162, 448, 90, 24, "Objects", 14, Hex(0x8C6A44), Hex(0xF6E7C4));
  Plate(cr, 162, 480, 90, 24, "Tools", 14, kBrassLight, kInk);
  // The slots start at x 272, 344 and 416 and are 60 wide, so their centres are 302, 374 and 446.
  // The tools drawn below use those centres.
  for (int i = 0; i < 3; ++i) {
    RoundedRectPath(cr, 272 + i * 72, 448, 60, 56, 8);
    SetColor(cr, Hex(0x2A1A0E), 0.6);
    cairo_fill(cr);
  }
  // The first slot, centred on 302, is left empty because its key is the one being carried to the
  // lock.
  DrawEmojiCentred(cr, U'\U0001F527', 302 + 72, 476, 38);            // wrench, already found
  DrawEmojiCentred(cr, U'\U0001F528', 302 + 144, 476, 38, 0, 0.35);  // hammer, not yet
  // The key travels from its slot up to the lock.
  InkArrow(cr, 302, 446, 282, 404, 24, Hex(0xFFE9A8), 3);
  DrawEmojiCentred(cr, U'\U0001F5DD', 300, 344, 38, -20);  // old key on the pointer
  Pointer(cr, 296, 350);
}

void PictureClueBook(cairo_t* cr) {
  // An open book on the desk, a torn note flying into it.
  double x = kPicX + 20, y = kPicY + 60, w = kPicW - 40, h = 190;
  RoundedRectPath(cr, x - 8, y - 4, w + 16, h + 14, 12);
  SetColor(cr, kWine);
  cairo_fill(cr);
  // Left page at x 170, right page at x 325, each 155 wide. FillParchment gets a different last
  // number for each, 300 and 301.
  for (int side = 0; side < 2; ++side) {
    double px = x + side * w / 2;
    cairo_rectangle(cr, px, y, w / 2, h);
    FillParchment(cr, px, y, w / 2, h, 300 + side);
  }
  // A shadow for the fold, 40 wide around the middle at x 325. It is transparent at both edges and
  // strongest in the centre, so it melts into the pages without a visible border.
  cairo_pattern_t* spine = cairo_pattern_create_linear(x + w / 2 - 20, 0, x + w / 2 + 20, 0);
  AddStop(spine, 0, kInk, 0);
  AddStop(spine, 0.5, kInk, 0.35);
  AddStop(spine, 1, kInk, 0);
  cairo_rectangle(cr, x + w / 2 - 20, y, 40, h);
  cairo_set_source(cr, spine);
  cairo_fill(cr);
  cairo_pattern_destroy(spine);
  SetColor(cr, kInk);
  SetFont(cr, Font::HandBold, 22);
  DrawText(cr, "Clue 3", x + w / 4, y + 34, Align::Center);
  DrawEmojiCentred(cr, U'\U0001F5DD', x + w / 4, y + 84, 48, -15);
  cairo_set_line_width(cr, 1.4);
  SetColor(cr, kInkSoft, 0.7);
  for (int i = 0; i < 5; ++i) {
    double ly = y + 40 + i * 26;
    cairo_move_to(cr, x + w / 2 + 22, ly);
    cairo_curve_to(cr, x + w / 2 + 60, ly - 3, x + w - 60, ly + 3, x + w - 20 - (i == 4) * 50, ly);
  }
  cairo_stroke(cr);
  // The note on its way in.
  DrawEmojiCentred(cr, U'\U0001F4DC', 420, 250, 50, 18);
  SetColor(cr, kInkSoft);
  cairo_set_line_width(cr, 2);
  // Three short speed strokes behind the flying note, each 12 lower and 4 further left than the
  // one before.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 360 - i * 4, 236 + i * 12);
    cairo_line_to(cr, 384 - i * 4, 240 + i * 12);
  }
  cairo_stroke(cr);
  InkArrow(cr, 404, 272, 388, 318, 10, kWine, 2.5);
  Caption(cr, "Read every clue again at any time", x + w / 2, y + h + 38, 19);
}

// A tiny landscape for the difference pictures; `variant` changes a few of its details.
void DiffPicture(cairo_t* cr, double x, double y, double w, double h, int variant) {
  // Everything up to the matching restore is held inside the rounded corners. Positions and sizes
  // are fractions of w and h, so the scene scales with its box.
  cairo_save(cr);
  RoundedRectPath(cr, x, y, w, h, 8);
  cairo_clip(cr);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(sky, 0, Hex(0x9FD3D0));
  AddStop(sky, 1, Hex(0xF5E3B8));
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  cairo_move_to(cr, x, y + h * 0.7);
  cairo_curve_to(cr, x + w * 0.3, y + h * 0.55, x + w * 0.7, y + h * 0.8, x + w, y + h * 0.62);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x6E9E52));
  cairo_fill(cr);
  DrawEmojiCentred(cr, U'\U0001F3E1', x + w * 0.34, y + h * 0.6, w * 0.36);  // house
  DrawEmojiCentred(cr, U'\U0001F332', x + w * 0.78, y + h * 0.6, w * 0.3);   // tree
  // The sun or moon is the first of three differences; the bird and the fruit are the others.
  // PictureSpotDiff circles this spot and the fruit by repeating their fractions, so moving either
  // one means editing both functions.
  DrawEmojiCentred(cr, variant == 0 ? U'\U00002600' : U'\U0001F319', x + w * 0.2, y + h * 0.17,
                   w * 0.18);  // sun / moon
  // The bird is missing from the second variant rather than swapped. It is the difference
  // PictureSpotDiff leaves uncircled and uncrossed.
  if (variant == 0)
    DrawEmojiCentred(cr, U'\U0001F426', x + w * 0.66, y + h * 0.22, w * 0.13);  // bird
  DrawEmojiCentred(cr, variant == 0 ? U'\U0001F34E' : U'\U0001F350', x + w * 0.62, y + h * 0.86,
                   w * 0.12);                                                 // apple / pear
  DrawEmojiCentred(cr, U'\U0001F415', x + w * 0.16, y + h * 0.86, w * 0.17);  // dog
  cairo_restore(cr);
  // The border waits until the clip is gone. Under the clip, the outer half of this 3-wide line
  // would be cut away.
  RoundedRectPath(cr, x, y, w, h, 8);
  SetColor(cr, kBrassDark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Two pictures of 168 with a gap of 14 fill the 350 width exactly, at x 150 and 332. Changing one
// of these numbers means changing another.
void PictureSpotDiff(cairo_t* cr) {
  double w = 168, h = 196, y = kPicY + 10;
  DiffPicture(cr, kPicX, y, w, h, 0);
  DiffPicture(cr, kPicX + w + 14, y, w, h, 1);
  // Found differences are ringed in both copies, since a click on either one counts. The fractions
  // are those of the sun and the fruit in DiffPicture: on the left the sun's ring centres on about
  // (184, 269).
  for (int side = 0; side < 2; ++side) {
    double x = kPicX + side * (w + 14);
    InkCircle(cr, x + w * 0.2, y + h * 0.17, 22, 22, Hex(0xD23C2C));
    InkCircle(cr, x + w * 0.62, y + h * 0.86, 16, 16, Hex(0xD23C2C));
  }
  Pointer(cr, kPicX + w + 14 + w * 0.64, y + h * 0.88);
  BottomStrip(cr, kPicX, 446, kPicW, 66);
  SetFont(cr, Font::ComicBold, 19);
  const char* names[] = {"Sun", "Apple", "Bird"};
  for (int i = 0; i < 3; ++i) {
    double cx = kPicX + 70 + i * 105;
    SetColor(cr, Hex(0xF6E7C4));
    DrawText(cr, names[i], cx, 474, Align::Center);
    // The first two names are crossed off, in step with the two pairs of rings above and the "2 of
    // 12 found" below.
    if (i < 2) {
      // Inside this block `w` is the width of the word and hides the picture width of the same
      // name.
      double w = TextWidth(cr, names[i]);
      SetColor(cr, Hex(0xE36B4A));
      cairo_set_line_width(cr, 2.5);
      cairo_move_to(cr, cx - w / 2 - 4, 468);
      cairo_line_to(cr, cx + w / 2 + 4, 467);
      cairo_stroke(cr);
    }
  }
  SetColor(cr, Hex(0xF6E7C4));
  SetFont(cr, Font::Comic, 16);
  DrawText(cr, "2 of 12 found", kPicX + kPicW / 2, 498, Align::Center);
}

// Draws a wobbly blob with seven splashes around it, squashed to 0.85 of its height. The random
// numbers come from `rng` in a fixed order, so an extra draw early on changes the shape of what
// follows.
void InkBlot(cairo_t* cr, double cx, double cy, double r, uint32_t seed) {
  ArtRandom rng(seed);
  // Drops any path left on the context, which the fill at the end would otherwise take in as part
  // of the blot.
  cairo_new_path(cr);
  const int n = 14;
  double pts[n][2];
  for (int i = 0; i < n; ++i) {
    double a = 2 * M_PI * i / n, rr = r * rng.Real(0.7, 1.15);
    pts[i][0] = cx + std::cos(a) * rr;
    pts[i][1] = cy + std::sin(a) * rr * 0.85;
  }
  // The outline starts halfway between the last point and the first. Each curve bends towards one
  // point and ends halfway to the next, so the joins are smooth, and the last curve (i = 13, j =
  // 0) arrives back at this start.
  cairo_move_to(cr, (pts[0][0] + pts[n - 1][0]) / 2, (pts[0][1] + pts[n - 1][1]) / 2);
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    cairo_curve_to(cr, pts[i][0], pts[i][1], pts[i][0], pts[i][1], (pts[i][0] + pts[j][0]) / 2,
                   (pts[i][1] + pts[j][1]) / 2);
  }
  cairo_close_path(cr);
  for (int i = 0; i < 7; ++i) {
    double a = rng.Real(0, 2 * M_PI), d = r * rng.Real(1.15, 1.5);
    // Without a new sub-path, cairo_arc would join each splash to the previous shape with a
    // straight line. With r 50 the splashes sit 57.5 to 75 out, before the squash.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.85, rng.Real(3, 9), 0, 2 * M_PI);
  }
  // Blob and splashes are filled together, so the see-through ink doesn't darken where they
  // overlap.
  SetColor(cr, Hex(0x141A2E), 0.92);
  cairo_fill(cr);
}

// Reuses the two variants of the landscape at the same sizes and places as PictureSpotDiff, with
// the second one flipped.
void PictureMirror(cairo_t* cr) {
  double w = 168, h = 196, y = kPicY + 10;
  DiffPicture(cr, kPicX, y, w, h, 0);
  // The right picture is the left one seen in a mirror.
  cairo_save(cr);
  // Cairo applies the later scale to the points first, so x becomes 650 - x. The left box, 150 to
  // 318, lands on 500 down to 332, exactly the right-hand place. Swapping the two calls would
  // throw the picture off the canvas.
  cairo_translate(cr, 2 * kPicX + 2 * w + 14, 0);
  cairo_scale(cr, -1, 1);
  DiffPicture(cr, kPicX, y, w, h, 1);
  cairo_restore(cr);
  cairo_save(cr);
  RoundedRectPath(cr, kPicX + w + 14, y, w, h, 8);
  cairo_clip(cr);
  // Drawn after the flip has been undone, so these are plain canvas coordinates: the blot centres
  // on x 416, the middle of the right picture.
  InkBlot(cr, kPicX + w + 14 + w * 0.5, y + h * 0.42, 50, 77);
  cairo_restore(cr);
  // A mirror line between the two.
  SetColor(cr, kInkSoft);
  double dash[] = {6, 5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, kPicX + w + 7, y - 6);
  cairo_line_to(cr, kPicX + w + 7, y + h + 6);
  cairo_stroke(cr);
  // The dash pattern stays on the context until changed; without this the arrow below could come
  // out dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);
  Caption(cr, "the mirror", kPicX + w + 7, y + h + 30, 20);
  InkArrow(cr, kPicX + w + 100, y + h + 44, kPicX + w + 80, y + h - 30, 14, kInkSoft, 2.2);
  Caption(cr, "The ink blot fades away", kPicX + w + 60, y + h + 70, 21);
}

void PictureOddOneOut(cairo_t* cr) {
  MiniRoom(cr, kPicX, kPicY, kPicW, 230);
  // A kitchen shelf: most things belong, three do not.
  SetColor(cr, Hex(0x5B3A22));
  cairo_rectangle(cr, kPicX + 20, kPicY + 118, 200, 8);
  cairo_fill(cr);
  DrawEmojiCentred(cr, U'\U0001FAD6', kPicX + 50, kPicY + 96, 40);
  DrawEmojiCentred(cr, U'\U00002615', kPicX + 100, kPicY + 100, 34);
  DrawEmojiCentred(cr, U'\U0001F986', kPicX + 150, kPicY + 98, 38);   // duck: odd
  DrawEmojiCentred(cr, U'\U0001F9C2', kPicX + 195, kPicY + 100, 32);  // salt
  DrawEmojiCentred(cr, U'\U0001F373', kPicX + 80, kPicY + 190, 44);   // pan
  DrawEmojiCentred(cr, U'\U0001F3BA', kPicX + 170, kPicY + 192, 44);  // trumpet: odd
  DrawEmojiCentred(cr, U'\U0001F95E', kPicX + 255, kPicY + 196, 38);  // pancakes
  DrawEmojiCentred(cr, U'\U0001F335', kPicX + 315, kPicY + 188, 44);  // cactus: odd
  // The rings share their centres with the duck and the trumpet, so they must move together. The
  // pointer rests on the cactus, the odd thing about to be clicked.
  InkCircle(cr, kPicX + 150, kPicY + 98, 26, 26, Hex(0xE8503A));
  InkCircle(cr, kPicX + 170, kPicY + 192, 30, 28, Hex(0xE8503A));
  Pointer(cr, kPicX + 318, kPicY + 196);
  Caption(cr, "A duck? A trumpet? In the kitchen?", kPicX + kPicW / 2, kPicY + 268, 20);
}

// A painted scrap of a picture, used for the torn pieces.
void TornScrap(cairo_t* cr, double cx, double cy, double angleDeg, int piece, bool outlineOnly) {
  // Piece shapes around their centres, each a quarter of a 160 x 120 sheet.
  static const double shapes[4][12] = {
      {-40, -30, 38, -30, 42, -6, 34, 8, 40, 30, -40, 30},
      {-38, -30, 40, -30, 40, 30, -36, 30, -44, 6, -36, -8},
      {-40, -30, 38, -30, 42, -6, 34, 8, 40, 30, -40, 30},
      {-38, -30, 40, -30, 40, 30, -36, 30, -44, 6, -36, -8},
  };
  // From here the origin is the piece's own centre, turned by the given angle, so the outline and
  // the scene on it turn as one.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  // `piece` must be 0 to 3; it isn't checked. Pieces 0 and 1 are the top left and right, 2 and 3
  // the bottom ones. The ragged side of a left piece follows that of its right neighbour: 42 at y
  // -6 meets -38 - 6 + 80 = 36 at y 6 across a wavy tear.
  const double* s = shapes[piece];
  cairo_move_to(cr, s[0], s[1]);
  for (int i = 1; i < 6; ++i) cairo_line_to(cr, s[2 * i], s[2 * i + 1]);
  cairo_close_path(cr);
  // An empty place on the sheet: a dashed outline with no picture in it. This branch leaves early,
  // so it has to undo the save made at the top itself.
  if (outlineOnly) {
    SetColor(cr, kInkSoft, 0.6);
    double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
    return;
  }
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // The whole picture, positioned so each piece shows its own quarter.
  double ox = (piece % 2 == 0) ? 40 : -40, oy = (piece < 2) ? 30 : -30;
  // (ox, oy) is the sheet's centre seen from the piece, so the sky runs the sheet's full height,
  // oy - 60 to oy + 60. That is -30 to 90 for a top piece and -90 to 30 for a bottom one, which
  // lets the colours carry on across the tear.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -30 + oy - 30, 0, 30 + oy + 30);
  AddStop(g, 0, Hex(0xF3C27A));
  AddStop(g, 1, Hex(0xB8553A));
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, ox + 44, oy - 32, 15, 0, 2 * M_PI);
  SetColor(cr, Hex(0xFFF0B0));
  cairo_fill(cr);
  cairo_move_to(cr, ox - 80, oy + 18);
  cairo_curve_to(cr, ox - 40, oy - 16, ox, oy + 22, ox + 80, oy - 2);
  cairo_line_to(cr, ox + 80, oy + 60);
  cairo_line_to(cr, ox - 80, oy + 60);
  SetColor(cr, Hex(0x4F7F52));
  cairo_fill(cr);
  DrawEmojiCentred(cr, U'\U0001F3E0', ox - 34, oy + 4, 46);
  DrawEmojiCentred(cr, U'\U0001F333', ox + 30, oy + 4, 44);
  DrawEmojiCentred(cr, U'\U0001F426', ox - 6, oy - 36, 18);
  cairo_restore(cr);
  SetColor(cr, Hex(0xFFF8E6));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke_preserve(cr);
  SetColor(cr, kInkSoft, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Shows the puzzle half done. Pieces 0 and 2 are in place, while 1 and 3 appear as dashed gaps and
// again as loose pieces, so the four pieces add up.
void PictureTorn(cairo_t* cr) {
  RoundedRectPath(cr, kPicX, kPicY, kPicW, 206, 10);
  SetColor(cr, Hex(0x3E2A1A));
  cairo_fill(cr);
  BrassFrame(cr, kPicX, kPicY, kPicW, 206, 10, 4);
  // The outline of the sheet, two pieces already in place.
  double sx = kPicX + 40 + 80, sy = kPicY + 40 + 60;
  // The sheet's centre is (270, 326), and the pieces sit 40 to the side and 30 up or down from it,
  // half a piece each way.
  TornScrap(cr, sx - 40, sy - 30, 0, 0, false);
  TornScrap(cr, sx + 40, sy - 30, 0, 1, true);
  TornScrap(cr, sx - 40, sy + 30, 0, 2, false);
  TornScrap(cr, sx + 40, sy + 30, 0, 3, true);
  // Loose pieces: one turned, one being carried.
  TornScrap(cr, kPicX + 290, kPicY + 150, 90, 3, false);
  // Piece 1 on its way, with a slight tilt. The arrow below runs from it into the dashed gap of
  // the same number, so the two numbers belong together.
  TornScrap(cr, kPicX + 288, kPicY + 62, -8, 1, false);
  Pointer(cr, kPicX + 292, kPicY + 66);
  InkArrow(cr, kPicX + 262, kPicY + 62, sx + 52, sy - 30, -10, Hex(0xFFE9A8), 2.5);
  // The mouse buttons and what they do.
  MouseIcon(cr, kPicX + 12, 444, 0.9, true, false);
  Caption(cr, "pick up, drop", kPicX + 108, 478, 20);
  // The two flags choose which button is marked, left then right; here it is the right one, which
  // turns a piece in the page's text.
  MouseIcon(cr, kPicX + 192, 444, 0.9, false, true);
  Caption(cr, "turn", kPicX + 268, 478, 20);
}

// The upper part shared by both versions of the last page. It ends at y 358, and what each version
// draws beneath is placed to clear that.
void ProfileList(cairo_t* cr) {
  RoundedRectPath(cr, kPicX, kPicY, kPicW, 132, 10);
  FillParchment(cr, kPicX, kPicY, kPicW, 132, 901);
  BrassFrame(cr, kPicX, kPicY, kPicW, 132, 10, 4);
  const char* rows[][2] = {{"Rosa", "Level 12"}, {"Milo", "Level 3"}, {"Nan", "Level 27"}};
  for (int i = 0; i < 3; ++i) {
    double ry = kPicY + 18 + i * 36;
    // The first row is the chosen player. Its bar goes down before the face and the words so that
    // they stay readable on top.
    if (i == 0) {
      RoundedRectPath(cr, kPicX + 12, ry - 2, kPicW - 24, 32, 8);
      SetColor(cr, kBrassLight, 0.55);
      cairo_fill(cr);
    }
    DrawEmojiCentred(cr,
                     i == 0   ? U'\U0001F469'
                     : i == 1 ? U'\U0001F466'
                              : U'\U0001F475',
                     kPicX + 36, ry + 14, 26);
    SetColor(cr, kInk);
    SetFont(cr, Font::HandBold, 24);
    DrawText(cr, rows[i][0], kPicX + 60, ry + 22);
    SetFont(cr, Font::Print, 19);
    DrawText(cr, rows[i][1], kPicX + kPicW - 24, ry + 21, Align::Right);
  }
}

// With a controller the keys give way to a board where the game lists the buttons as they are
// bound, under the profile list.
void PictureProfilesAndButtons(cairo_t* cr) {
  // The list ends at y 358 and the board fills 374 to 524, which leaves a gap of 16 above it and
  // keeps it out of the arrows' band at 530.
  ProfileList(cr);
  // A dark board, as the game's own panels are, for its light letters.
  RoundedRectPath(cr, kPicX, kPicY + 148, kPicW, 150, 12);
  SetColor(cr, Hex(0x14343C), 0.92);
  cairo_fill(cr);
  BrassFrame(cr, kPicX, kPicY + 148, kPicW, 150, 12, 3);
}

void PictureProfiles(cairo_t* cr) {
  ProfileList(cr);
  // The two keys.
  double ky = kPicY + 158;
  KeyCap(cr, kPicX + 10, ky, 70, 48, "Esc");
  InkArrow(cr, kPicX + 92, ky + 24, kPicX + 146, ky + 24, -6, kInkSoft, 2.4);
  DrawEmojiCentred(cr, U'\U000023F8', kPicX + 176, ky + 24, 40);
  Caption(cr, "pause", kPicX + 236, ky + 32, 24);
  // The second row of keys stands 72 lower, at y 456. The keys are 48 high, so 24 stays free
  // between the rows.
  double ky2 = ky + 72;
  KeyCap(cr, kPicX + 10, ky2, 64, 48, "Alt");
  SetColor(cr, kInk);
  SetFont(cr, Font::SansBold, 26);
  DrawText(cr, "+", kPicX + 90, ky2 + 33, Align::Center);
  KeyCap(cr, kPicX + 106, ky2, 86, 48, "Enter");
  InkArrow(cr, kPicX + 202, ky2 + 24, kPicX + 246, ky2 + 24, -6, kInkSoft, 2.4);
  DrawEmojiCentred(cr, U'\U0001F5A5', kPicX + 278, ky2 + 22, 44);
  // The screen icon stands too close to the picture's right edge for words beside it, so they go
  // underneath, unlike "pause".
  Caption(cr, "full screen", kPicX + 300, ky2 + 72, 22);
}

// Lays out one whole page from back to front. `number` counts from 1; it appears at the foot of
// the page and also varies the number passed to FillParchment.
void DrawPanel(cairo_t* cr, int number, const HelpPage& page) {
  // Shadow, parchment, brass frame and corner flourishes.
  RoundedRectPath(cr, kPanelX + 6, kPanelY + 10, kPanelW, kPanelH, 28);
  SetColor(cr, Hex(0x000000), 0.35);
  cairo_fill(cr);
  RoundedRectPath(cr, kPanelX, kPanelY, kPanelW, kPanelH, 28);
  FillParchment(cr, kPanelX, kPanelY, kPanelW, kPanelH, 40 + number);
  BrassFrame(cr, kPanelX + 4, kPanelY + 4, kPanelW - 8, kPanelH - 8, 25, 8);
  RoundedRectPath(cr, kPanelX + 22, kPanelY + 22, kPanelW - 44, kPanelH - 44, 16);
  SetColor(cr, kParchmentEdge, 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Title with a flourish under it.
  SetColor(cr, kWine);
  SetFont(cr, Font::Title, 40);
  DrawText(cr, page.title, 512, 200, Align::Center);
  // Measured while the title font is still set, as the flourishes start 14 beyond each end of the
  // title.
  double tw = TextWidth(cr, page.title);
  SetColor(cr, kBrass);
  cairo_set_line_width(cr, 2);
  // side is -1 and then 1, so one set of sums draws both flourishes in mirror image around x 512.
  // A title 200 wide gives 626 to 702 on the right and 398 to 322 on the left. A much longer title
  // pushes them towards the frame.
  for (int side = -1; side <= 1; side += 2) {
    double x0 = 512 + side * (tw / 2 + 14), x1 = 512 + side * (tw / 2 + 90);
    cairo_move_to(cr, x0, 188);
    cairo_curve_to(cr, (x0 + x1) / 2, 180, (x0 + x1) / 2, 196, x1, 188);
    cairo_stroke(cr);
    cairo_arc(cr, x1 + side * 5, 188, 3.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The picture.
  cairo_save(cr);
  // The save and restore around this call keep a picture's clips, shifts and line settings away
  // from the text below. `picture` must be set, since calling an empty std::function throws.
  page.picture(cr);
  cairo_restore(cr);
  // The words, as large as fit beside the picture.
  SetColor(cr, kInk);
  // No font is set between here and the last line of text, so wrapping and drawing both rely on
  // the font this call leaves on the context.
  double size = FitFontSize(cr, Font::Print, page.text, kTextW, 9, 24, 14);
  double lineH = size * 1.3;
  auto lines = WrapText(cr, page.text, kTextW);
  double blockH = lines.size() * lineH;
  // Centres the block in the column; the last term lowers y from the top of the first line towards
  // its baseline. Six lines at size 20 make 156, so y is 252 + 57 + 16 = 325. A block taller than
  // 270 starts at the top and runs over the bottom.
  double y = kTextTop + std::max(0.0, (kTextBottom - kTextTop - blockH) / 2) + size * 0.8;
  for (const auto& l : lines) {
    DrawText(cr, l, kTextX, y);
    y += lineH;
  }
  // Page number between the arrows' captions and the panel's edge.
  SetColor(cr, kInkSoft);
  SetFont(cr, Font::PrintItalic, 17);
  // The total is written out by hand, so adding or removing a page in Pages() means changing it
  // here.
  DrawText(cr, "\u2014 " + std::to_string(number) + " of 10 \u2014", 512, 628, Align::Center);
}

// The order here sets the page numbers and the file names. The players page has to stay last,
// because WriteHelpPages writes its controller version under the last number. Neighbouring string
// pieces are joined as they stand, so each needs its trailing space.
std::vector<HelpPage> Pages() {
  return {
      {"Finding Objects",
       "Each scene hides the objects named in the list at the bottom of the screen. Click an "
       "object in the picture to find it, and its name is crossed off. Find everything on the "
       "list to finish the scene.",
       PictureFind},
      {"The Hint Window",
       "Stuck? When the gauge in the middle of the bottom panel is full, click it: a golden halo "
       "shows an object that is still hidden. A hint costs 5 points, and the gauge takes a minute "
       "to fill up again.",
       PictureHintWindow},
      {"Hint Charms",
       "Little bear charms hide in some scenes. A charm you find fills the hint gauge at once, "
       "or waits in reserve. Press the recharge button beside the gauge to spend a saved charm "
       "and fill the gauge straight away.",
       PictureCharms},
      {"Tools",
       "Some things you find are tools, and they go into your tool list. Switch the list to the "
       "tools, pick a tool up and carry it to the place in the scene where it belongs. Use every "
       "tool you find to finish the scene.",
       PictureTools},
      {"The Clue Book",
       "Notes and torn pages lie hidden along Kessa's trail. Each one you find is pasted into "
       "the clue book. Open the book from the play screen to read the clues again, and turn its "
       "pages with the arrows.",
       PictureClueBook},
      {"Spot the Difference",
       "Two copies of one picture, side by side or one above the other, but not quite the same. "
       "Click the twelve places where they differ, on either picture. The list at the bottom "
       "shows what you have found.",
       PictureSpotDiff},
      {"Mirror Pictures",
       "Here the second picture is the first one seen in a mirror. An ink blot hides part of it "
       "at first and fades away after a few seconds. Find the twelve differences, as in the "
       "other pictures.",
       PictureMirror},
      {"Odd One Out",
       "Something is wrong with this room! Twelve things do not belong in the scene. Click each "
       "of them to find it.",
       PictureOddOneOut},
      {"Torn Pictures",
       "Put a torn picture back together. Click a piece to pick it up and click again to drop "
       "it. Click the right mouse button to turn the piece you hold. A piece that is the right "
       "way up snaps in when you drop it near its place.",
       PictureTorn},
      {"Players and Keys",
       "Each player has a profile that remembers the level, the score and the clues found. "
       "Press Escape to pause the game. Alt+Enter switches between a window and the full "
       "screen.",
       PictureProfiles},
  };
}

}  // namespace

// The last page as a player with a controller reads it.
HelpPage ControllerPage() {
  // The text ends in a colon because it leads into the board in the picture, where the buttons are
  // listed.
  return {"Players and Controls",
          "Each player has a profile that remembers the level, the score and the clues found. "
          "These are the buttons of your controller:",
          PictureProfilesAndButtons};
}

// Writes one image per page, then one more for controller players, so ten pages give eleven files.
// Each gets a fresh canvas, and nothing carries over between pages.
void WriteHelpPages(const OutputDirs& out) {
  auto pages = Pages();
  for (size_t i = 0; i < pages.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    Canvas canvas(1024, 768);
    DrawPanel(canvas.Cr(), number, pages[i]);
    // Grain goes on after the panel is finished, so it lies over the words and the picture as well
    // as the parchment.
    AddGrain(canvas.Surface(), 6, 500 + number);
    WritePng(
        DiskPath(out.game, "media\\Help Screens\\HelpScreen" + std::to_string(number) + ".png"),
        canvas.ToImage());
  }
  // The controller page takes the same number as the last ordinary one, so both read "10 of 10"
  // and pass the same numbers for parchment and grain. The file name differs by its "Controller"
  // ending, which keeps it from overwriting the other.
  const int last = static_cast<int>(pages.size());
  Canvas canvas(1024, 768);
  DrawPanel(canvas.Cr(), last, ControllerPage());
  AddGrain(canvas.Surface(), 6, 500 + last);
  WritePng(DiskPath(out.game,
                    "media\\Help Screens\\HelpScreen" + std::to_string(last) + "Controller.png"),
           canvas.ToImage());
}

}  // namespace content::story
