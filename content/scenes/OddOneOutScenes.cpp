// The three odd-one-out scenes: rows of alike things with twelve odd ones among them.
#include "scenes/OddOneOutScenes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/Random.h"
#include "scenes/ObjectPlacer.h"
#include "scenes/Sprite.h"
#include "scenes/Vocabulary.h"
#include "texts/Story.h"

namespace content::scenes {

namespace {

// Paints a ten by five grid of one repeated picture into the background image, leaves gaps for the
// odd things, and writes those as separate object images with their positions. The cells of the
// odd ones are chosen first, because the painting loop must know which cells to skip; the spots it
// records there are later handed to the placer. One seeded random stream drives every choice, so
// adding or moving a draw changes whatever is drawn after it.
constexpr int kCols = 10, kRows = 5;

// Shelves (or market crates) behind each row of things.
void PaintRows(cairo_t* cr, bool outdoor, int top, int rowH) {
  for (int r = 0; r < kRows; ++r) {
    double y = top + (r + 1) * rowH;
    if (outdoor) {
      cairo_set_source_rgb(cr, 0.6, 0.42, 0.22);
      cairo_rectangle(cr, 30, y - 26, 964, 30);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.45, 0.3, 0.15);
      // Upright posts, 96 apart: the last starts at 990 and is 4 wide, so it ends flush with the
      // board at 994.
      for (int x = 30; x < 994; x += 96) {
        cairo_rectangle(cr, x, y - 26, 4, 30);
        cairo_fill(cr);
      }
    } else {
      cairo_set_source_rgb(cr, 0.5, 0.32, 0.17);
      cairo_rectangle(cr, 20, y - 4, 984, 12);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.3, 0.18, 0.09);
      cairo_rectangle(cr, 20, y + 8, 984, 4);
      cairo_fill(cr);
    }
  }
}

}  // namespace

void GenerateOddOneOutScene(const OutputDirs& out, const OddSceneDef& def, EmojiSource& emoji) {
  const std::string folder = story::kScenes[static_cast<size_t>(def.scene)].folder;
  SceneRandom rng(static_cast<uint64_t>(def.scene) * 15485863 + 11);
  Theme theme = def.theme;
  theme.decor.clear();
  Painting painting = PaintPlace(theme, 1024, 768, 40, 625, rng, emoji);
  const int top = 44, rowH = 114, cellW = 1000 / kCols;

  // Pick the cells of the odd ones: spread out, at most three per row.
  std::vector<int> cells(kCols * kRows);
  for (int i = 0; i < kCols * kRows; ++i) cells[static_cast<size_t>(i)] = i;
  for (size_t i = cells.size(); i > 1; --i)
    std::swap(cells[i - 1], cells[static_cast<size_t>(rng.Int(0, static_cast<int>(i) - 1))]);
  std::vector<int> odd, perRow(kRows, 0);
  // Walks the shuffled cells and keeps what fits. Only left and right neighbours are compared, so
  // odd ones may stand one above another. Three per row caps the total at 15, and an unlucky
  // shuffle can end short of the wanted number.
  for (int c : cells) {
    if (odd.size() == def.odd.size()) break;
    int row = c / kCols;
    bool nextToOdd = std::find(odd.begin(), odd.end(), c - 1) != odd.end() ||
                     std::find(odd.begin(), odd.end(), c + 1) != odd.end();
    if (perRow[static_cast<size_t>(row)] >= 3 || nextToOdd) continue;
    ++perRow[static_cast<size_t>(row)];
    odd.push_back(c);
  }
  if (odd.size() != def.odd.size())
    throw std::runtime_error(folder + ": cannot spread the odd ones");

  CairoCanvas canvas(1024, 768);
  canvas.DrawImage(painting.image, 0, 0);
  PaintRows(canvas.cr(), theme.outdoor, top, rowH);
  formats::RgbaImage alike = emoji.Render(GlyphOf(def.alike), 80);
  ObjectPlacer placer(1024, 768);
  std::vector<std::pair<int, int>> oddSpots;
  for (int c = 0; c < kCols * kRows; ++c) {
    int row = c / kCols, col = c % kCols;
    // The jitter is drawn before the odd check, so odd things stand as unevenly as the rest.
    int cx = 12 + col * cellW + cellW / 2 + rng.Int(-6, 6);
    int base = top + (row + 1) * rowH - 2;
    if (std::find(odd.begin(), odd.end(), c) != odd.end()) {
      // Spots are stored in grid order, not shuffle order, so def.odd[0] gets the topmost,
      // leftmost one.
      oddSpots.push_back({cx, base});
      continue;
    }
    // Alike but not identical: each one slightly turned, sized and lit.
    double s = rng.Real(0.9, 1.05);
    formats::RgbaImage img = rng.Chance(0.5) ? FlipHorizontal(alike) : alike;
    img = Tint(img, rng.Real(0.88, 1.05), rng.Real(0.88, 1.05), rng.Real(0.88, 1.05));
    img = WithShadow(img, 2, 3, 0.4);
    canvas.DrawImage(img, cx - img.width * s / 2, base - img.height * s, s);
  }
  formats::RgbaImage picture = canvas.ToRgba();
  AddGrain(picture, rng, 6);
  WriteJpeg(DiskPath(out.game, "media\\" + folder + "\\" + folder + ".jpg"), picture, 90);

  for (size_t i = 0; i < def.odd.size(); ++i) {
    SceneObject o = MakeObject("^" + def.odd[i], def.odd[i],
                               emoji.Render(GlyphOf(def.odd[i]), rng.Int(62, 76)), true);
    // Bottom centre goes on the spot. In the last row that is 44 + 5 * 114 - 2 = 612, inside the
    // placer's limit of 630. The size must be read before the object is moved away.
    int x = oddSpots[i].first - o.cropped.width / 2, y = oddSpots[i].second - o.cropped.height;
    if (!placer.PlaceAt(std::move(o), x, y))
      throw std::runtime_error(folder + ": odd object off the shelves");
  }
  // The charm hides between the rows.
  SceneObject bear = MakeObject("%Bear", "Bear", emoji.Render(GlyphOf("Bear"), 40), true);
  std::vector<Surface> gaps;
  for (int r = 0; r < kRows; ++r) gaps.push_back({30, 990, top + (r + 1) * rowH + 40, 0});
  // Placed last, so it is drawn above the odd things; the placer refuses spots where it would
  // cover too much of one.
  if (!placer.Place(std::move(bear), gaps, rng))
    throw std::runtime_error(folder + ": no room for the charm");
  WriteObjects(out, folder, placer.Objects());
}

}  // namespace content::scenes
