// The eleven spot-the-difference scenes: one picture shown twice in its layout, twelve
// differences as pairs of patches, a hint charm, and the ink blot of the mirrored ones.
#include "scenes/DifferenceScenes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "common/Random.h"
#include "scenes/ObjectPlacer.h"
#include "scenes/Sprite.h"
#include "scenes/Vocabulary.h"
#include "scenes/places/Places.h"
#include "texts/Story.h"

namespace content::scenes {

namespace {

constexpr int kPairs = 12;

// Mean colour saturation of the opaque pixels, 0..1.
double Saturation(const formats::RgbaImage& img) {
  double sum = 0;
  int n = 0;
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    if (img.rgba[i + 3] < 128) continue;
    int mx = std::max({img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]});
    int mn = std::min({img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]});
    sum += mx == 0 ? 0 : static_cast<double>(mx - mn) / mx;
    ++n;
  }
  return n ? sum / n : 0;
}

struct Layout {
  SceneKind kind;
  int copyW, copyH;    // size of one copy of the picture
  int copy1X, copy1Y;  // where the first copy lies on screen
  int minX, maxX;      // where differences may lie inside a copy (keeps clear of the divider)
  int minY, maxY;
};

Layout LayoutOf(SceneKind kind) {
  switch (kind) {
    case SceneKind::Vertical:
      // The divider is drawn at x 501; each copy is 512 wide.
      return {kind, 512, 768, 0, 0, 14, 486, 34, 622};
    case SceneKind::Horizontal:
      // Copies at y 10 and y 317 (307 apart); the divider is drawn at y 317.
      return {kind, 1024, 307, 0, 10, 16, 1008, 22, 298};
    default:
      return {kind, 512, 768, 0, 0, 14, 498, 34, 622};
  }
}

// The patch shape: where either version has paint, grown by a few pixels so that the swap
// also covers the soft edges.
std::vector<uint8_t> UnionMask(const formats::RgbaImage& a, const formats::RgbaImage& b, int w,
                               int h, int grow) {
  std::vector<uint8_t> m(static_cast<size_t>(w) * h, 0);
  auto mark = [&](const formats::RgbaImage& img) {
    int ox = (w - img.width) / 2, oy = (h - img.height) / 2;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3] > 20)
          m[static_cast<size_t>(y + oy) * w + x + ox] = 1;
  };
  mark(a);
  mark(b);
  for (int k = 0; k < grow; ++k) {
    std::vector<uint8_t> n = m;
    for (int y = 1; y + 1 < h; ++y)
      for (int x = 1; x + 1 < w; ++x)
        if (!m[static_cast<size_t>(y) * w + x] &&
            (m[static_cast<size_t>(y) * w + x - 1] || m[static_cast<size_t>(y) * w + x + 1] ||
             m[static_cast<size_t>(y - 1) * w + x] || m[static_cast<size_t>(y + 1) * w + x]))
          n[static_cast<size_t>(y) * w + x] = 1;
    m.swap(n);
  }
  return m;
}

// A patch: the picture under the mask with `version` painted on it.
formats::RgbaImage MakePatch(const formats::RgbaImage& picture, int px, int py, int w, int h,
                             const std::vector<uint8_t>& mask, const formats::RgbaImage* version) {
  formats::RgbaImage patch(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* s = &picture.rgba[(static_cast<size_t>(py + y) * picture.width + px + x) * 4];
      uint8_t* d = patch.At(x, y);
      d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
    }
  if (version) BlitOver(patch, *version, (w - version->width) / 2, (h - version->height) / 2);
  for (int i = 0; i < w * h; ++i)
    if (!mask[static_cast<size_t>(i)]) patch.rgba[static_cast<size_t>(i) * 4 + 3] = 0;
  return patch;
}

formats::RgbaImage InkBlot(SceneRandom& rng) {
  CairoCanvas c(1024, 768);
  cairo_t* cr = c.cr();
  cairo_set_source_rgba(cr, 0.05, 0.04, 0.12, 0.96);
  double cx = rng.Real(700, 800), cy = rng.Real(280, 380);
  cairo_move_to(cr, cx + 200, cy);
  for (int i = 1; i <= 24; ++i) {
    double a = i * M_PI / 12, r = rng.Real(150, 230);
    double am = a - M_PI / 24, rm = rng.Real(120, 190);
    cairo_curve_to(cr, cx + rm * std::cos(am), cy + rm * std::sin(am), cx + rm * std::cos(am),
                   cy + rm * std::sin(am), cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int i = 0; i < 18; ++i) {  // splashes
    double a = rng.Real(0, 2 * M_PI), r = rng.Real(220, 300);
    double x = std::clamp(cx + r * std::cos(a), 530.0, 1010.0);
    cairo_arc(cr, x, cy + r * std::sin(a) * 0.9, rng.Real(6, 22), 0, 2 * M_PI);
    cairo_fill(cr);
  }
  return c.ToRgba();
}

}  // namespace

void GenerateDifferenceScene(const OutputDirs& out, const DifferenceSceneDef& def,
                             EmojiSource& emoji) {
  const std::string folder = story::kScenes[static_cast<size_t>(def.scene)].folder;
  const Layout L = LayoutOf(KindOfScene(def.scene));
  SceneRandom rng(static_cast<uint64_t>(def.scene) * 104729 + 3);
  std::set<uint32_t> thingGlyphs;
  for (const std::string& n : def.things) thingGlyphs.insert(GlyphOf(n));
  Painting painting =
      places::PaintScenePlace(def.scene, L.copyW, L.copyH, L.minY, L.maxY, rng, emoji, thingGlyphs);
  formats::RgbaImage& pic = painting.image;
  const double scale = L.kind == SceneKind::Horizontal ? 0.62 : 0.9;

  // Objects that are the same in both copies are painted into the picture; the twelve
  // differences become patches. Keep the boxes apart so one find never covers another.
  std::vector<Rect> taken;
  auto surface = [&]() -> const Surface* {
    return &painting.surfaces[static_cast<size_t>(
        rng.Int(0, static_cast<int>(painting.surfaces.size()) - 1))];
  };
  // Things stand on shelves, tables and the ground; when those are full, a difference may
  // still go `anywhere` (a bird on the wall is a fair difference).
  auto freeBox = [&](int w, int h, bool anywhere, int* ox, int* oy) {
    for (int a = 0; a < 500; ++a) {
      int x, y;
      if (a < 300) {
        const Surface* s = surface();
        int lo = std::max(s->x0, L.minX), hi = std::min(s->x1, L.maxX) - w;
        if (hi < lo) continue;
        x = rng.Int(lo, hi);
        y = s->depth > 0 ? rng.Int(s->y - s->depth, s->y - h) : s->y - h + 2;
      } else if (anywhere) {
        x = rng.Int(L.minX, L.maxX - w);
        y = rng.Int(L.minY, L.maxY - h);
      } else {
        break;
      }
      if (x < L.minX || x + w > L.maxX || y < L.minY || y + h > L.maxY) continue;
      bool clash = false;
      for (const Rect& r : taken) clash |= r.Overlaps(x - 6, y - 6, w + 12, h + 12);
      if (clash) continue;
      taken.push_back({x, y, w, h});
      *ox = x, *oy = y;
      return true;
    }
    return false;
  };
  auto sized = [&](const std::string& n) {
    return WithShadow(emoji.Render(GlyphOf(n), static_cast<int>(rng.Int(50, 66) * scale)), 2, 3,
                      0.35);
  };

  std::vector<SceneObject> pairs;
  std::vector<std::string> things = def.things;
  // The first spot-the-difference scene teaches with the ball: it must be among the pairs.
  for (int d = 0; d < kPairs; ++d) {
    const std::string name = things[static_cast<size_t>(d)];
    const std::string other = things[static_cast<size_t>(kPairs + d % (things.size() - kPairs))];
    formats::RgbaImage base = sized(name);
    formats::RgbaImage a = base, b;
    bool presentInB = true;
    switch (d % 4) {
      case 0:  // missing in one copy
        presentInB = false;
        break;
      case 1:  // another colour; pale things get a tint, a hue turn would not show on them
        b = Saturation(base) > 0.25 ? HueShift(base, rng.Real(100, 260), 1.2)
                                    : Tint(base, 1.0, 0.45, 0.4);
        break;
      case 2:  // a different thing in its place
        b = sized(other);
        break;
      default: {  // a smaller one
        int s = static_cast<int>(std::max(base.width, base.height) * 0.62);
        b = WithShadow(emoji.Render(GlyphOf(name), s), 2, 3, 0.35);
        break;
      }
    }
    // The tutorial's ball: a football in one copy, a basketball in the other.
    if (name == "Ball") presentInB = true, b = sized("Basketball");
    int w = std::max(a.width, presentInB ? b.width : 0) + 8;
    int h = std::max(a.height, presentInB ? b.height : 0) + 8;
    int px = 0, py = 0;
    if (def.scene == 3 && name == "Ball") {
      // The help arrows of this first board point at (908, 220) and (908, 527).
      px = 880 - w / 2, py = 190 - L.copy1Y - h / 2;
      taken.push_back({px, py, w, h});
    } else if (!freeBox(w, h, true, &px, &py))
      throw std::runtime_error(folder + ": no room for difference " + name);
    auto mask = UnionMask(a, presentInB ? b : a, w, h, 3);
    bool swap = rng.Chance(0.5);  // which copy holds which version
    formats::RgbaImage p1 = MakePatch(pic, px, py, w, h, mask, &a);
    formats::RgbaImage p2 = MakePatch(pic, px, py, w, h, mask, presentInB ? &b : nullptr);
    if (swap) std::swap(p1, p2);
    SceneObject o1, o2;
    o1.fileName = name + "1", o1.displayName = name + "1";
    o2.fileName = name + "2", o2.displayName = name + "2";
    o1.image = o1.cropped = p1;
    o1.x = L.copy1X + px, o1.y = L.copy1Y + py;
    if (L.kind == SceneKind::Vertical) {
      o2.image = o2.cropped = p2;
      o2.x = o1.x + 512, o2.y = o1.y;
    } else if (L.kind == SceneKind::Horizontal) {
      o2.image = o2.cropped = p2;
      o2.x = o1.x, o2.y = o1.y + 307;
    } else {
      // The right half is the left half mirrored, so its patch is stored mirrored too.
      o2.image = o2.cropped = FlipHorizontal(p2);
      o2.x = 1024 - o1.x - o2.image.width, o2.y = o1.y;
    }
    pairs.push_back(std::move(o1));
    pairs.push_back(std::move(o2));
  }
  // Things that do not differ, painted into the picture so the copies are not bare.
  CairoCanvas canvas(pic.width, pic.height);
  canvas.DrawImage(pic, 0, 0);
  for (size_t i = kPairs; i < things.size(); ++i) {
    formats::RgbaImage img = sized(things[i]);
    int x = 0, y = 0;
    if (freeBox(img.width, img.height, false, &x, &y)) canvas.DrawImage(img, x, y);
  }
  formats::RgbaImage copy = canvas.ToRgba();
  // The patches were cut from the bare picture; the painted-in things keep clear of their
  // boxes, so the patches still match the furnished picture.

  formats::RgbaImage screen(1024, 768);
  for (size_t i = 0; i < screen.rgba.size(); i += 4)
    screen.rgba[i] = 24, screen.rgba[i + 1] = 18, screen.rgba[i + 2] = 30, screen.rgba[i + 3] = 255;
  if (L.kind == SceneKind::Vertical) {
    BlitOver(screen, copy, 0, 0);
    BlitOver(screen, copy, 512, 0);
  } else if (L.kind == SceneKind::Horizontal) {
    BlitOver(screen, copy, 0, 10);
    BlitOver(screen, copy, 0, 317);
  } else {
    BlitOver(screen, copy, 0, 0);
    BlitOver(screen, FlipHorizontal(copy), 512, 0);
  }
  WriteJpeg(DiskPath(out.game, "media\\" + folder + "\\" + folder + ".jpg"), screen, 90);

  // The hint charm sits in the first copy, clear of every difference.
  SceneObject bear = MakeObject(
      "%Bear", "Bear", emoji.Render(GlyphOf("Bear"), static_cast<int>(48 * scale) + 6), true);
  int bx = 0, by = 0;
  if (!freeBox(bear.cropped.width, bear.cropped.height, true, &bx, &by))
    throw std::runtime_error(folder + ": no room for the charm");
  bear.x = L.copy1X + bx, bear.y = L.copy1Y + by;
  pairs.push_back(std::move(bear));
  WriteObjects(out, folder, pairs);
  if (L.kind == SceneKind::Mirrored)
    WritePng(DiskPath(out.game, "media\\" + folder + "\\InkBlot\\InkBlot.png"), InkBlot(rng));
}

}  // namespace content::scenes
