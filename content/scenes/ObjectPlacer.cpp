// Lays scene objects out on the picture so that every listed object stays findable: each one
// keeps most of its solid pixels visible under the objects drawn after it.
#include "scenes/ObjectPlacer.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "common/Random.h"
#include "scenes/Sprite.h"

namespace content::scenes {

ObjectPlacer::ObjectPlacer(int width, int height)
    : width_(width), height_(height), owner_(static_cast<size_t>(width) * height, -1) {}

bool ObjectPlacer::Fits(const SceneObject& obj, int x, int y, bool ignoreKeepOut) const {
  const formats::RgbaImage& img = obj.cropped;
  if (x < 0 || y < kAreaTop || x + img.width > width_ || y + img.height >= kAreaBottom)
    return false;
  if (!ignoreKeepOut)
    for (const Rect& r : clear_)
      if (r.Overlaps(x, y, img.width, img.height)) return false;
  if (obj.listed && !ignoreKeepOut)
    for (const Rect& r : keepOut_)
      if (r.Overlaps(x, y, img.width, img.height)) return false;
  // Count what this object would hide of each listed object below it.
  std::map<int, int> hidden;
  for (int yy = 0; yy < img.height; ++yy) {
    const uint8_t* p = &img.rgba[static_cast<size_t>(yy) * img.width * 4 + 3];
    const int* o = &owner_[static_cast<size_t>(y + yy) * width_ + x];
    for (int xx = 0; xx < img.width; ++xx, p += 4)
      if (*p >= 128 && o[xx] >= 0 && objects_[o[xx]].listed) ++hidden[o[xx]];
  }
  for (const auto& [j, n] : hidden) {
    int left = visible_[j] - n;
    if (left < minVisibleShare_ * solid_[j] || left < 200) return false;
  }
  // A listed object must not be hidden behind many others itself: refuse spots that are
  // already crowded, so that it does not vanish into a pile even if nothing covers it.
  if (obj.listed) {
    int busy = 0, total = 0;
    for (int yy = 0; yy < img.height; yy += 2)
      for (int xx = 0; xx < img.width; xx += 2) {
        if (img.rgba[(static_cast<size_t>(yy) * img.width + xx) * 4 + 3] < 128) continue;
        ++total;
        busy += owner_[static_cast<size_t>(y + yy) * width_ + x + xx] >= 0;
      }
    if (total > 0 && busy > total * 0.45) return false;
  }
  return true;
}

void ObjectPlacer::Commit(SceneObject obj, int x, int y) {
  int idx = static_cast<int>(objects_.size());
  const formats::RgbaImage& img = obj.cropped;
  int solid = 0;
  for (int yy = 0; yy < img.height; ++yy)
    for (int xx = 0; xx < img.width; ++xx) {
      if (img.rgba[(static_cast<size_t>(yy) * img.width + xx) * 4 + 3] < 128) continue;
      int& o = owner_[static_cast<size_t>(y + yy) * width_ + x + xx];
      if (o >= 0) --visible_[o];
      o = idx;
      ++solid;
    }
  obj.x = x, obj.y = y;
  objects_.push_back(std::move(obj));
  solid_.push_back(solid);
  visible_.push_back(solid);
}

bool ObjectPlacer::PlaceAt(SceneObject obj, int x, int y) {
  if (!Fits(obj, x, y, false)) return false;
  Commit(std::move(obj), x, y);
  return true;
}

bool ObjectPlacer::Place(SceneObject obj, const std::vector<Surface>& surfaces, SceneRandom& rng,
                         const Rect* inside, int attempts) {
  const int w = obj.cropped.width, h = obj.cropped.height;
  int total = 0;
  for (const Surface& s : surfaces) total += std::max(1, s.x1 - s.x0);
  for (int a = 0; a < attempts; ++a) {
    int x, y;
    if (inside) {
      x = rng.Int(inside->x, inside->x + inside->w - w);
      y = rng.Int(inside->y, inside->y + inside->h - h);
    } else if (total > 0) {
      // Things stand on shelves, tables and the floor, never in mid-air.
      int pick = rng.Int(0, total - 1);
      const Surface* s = &surfaces.back();
      for (const Surface& c : surfaces) {
        int len = std::max(1, c.x1 - c.x0);
        if (pick < len) {
          s = &c;
          break;
        }
        pick -= len;
      }
      if (s->x1 - s->x0 < w) continue;
      x = rng.Int(s->x0, s->x1 - w);
      y = s->depth > 0 ? rng.Int(s->y - s->depth, s->y - h) : s->y - h + rng.Int(0, 3);
    } else {
      x = rng.Int(10, width_ - w - 10);
      y = rng.Int(kAreaTop + 10, kAreaBottom - h - 6);
    }
    if (Fits(obj, x, y, inside != nullptr)) {
      Commit(std::move(obj), x, y);
      return true;
    }
  }
  return false;
}

SceneObject MakeObject(const std::string& fileName, const std::string& displayName,
                       const formats::RgbaImage& picture, bool listed) {
  SceneObject o;
  o.fileName = fileName;
  o.displayName = displayName;
  o.listed = listed;
  // The shadow stays below alpha 128, so it never counts for clicks.
  o.cropped = Trim(WithShadow(picture, 2, 3, 0.35));
  o.image = formats::RgbaImage(o.cropped.width + 8, o.cropped.height + 8);
  BlitOver(o.image, o.cropped, 4, 4);
  return o;
}

std::string FormatPosition(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%#.9g", v);
  return buf;
}

void WriteObjects(const OutputDirs& out, const std::string& folder,
                  const std::vector<SceneObject>& objects) {
  std::vector<std::string> lines;
  for (const SceneObject& o : objects) {
    std::string base = "media\\" + folder + "\\" + o.fileName;
    // Faster compression: scenes hold hundreds of images and the build runs the generator.
    WritePng(DiskPath(out.game, base + ".png"), o.image, 3);
    WritePng(DiskPath(out.game, base + "(cropped).png"), o.cropped, 3);
    lines.push_back(o.fileName + "|" + o.displayName + "|" + FormatPosition(o.x) + "|" +
                    FormatPosition(o.y));
  }
  WriteTextLines(DiskPath(out.game, "media\\" + folder + "\\ObjectList.TXT"), lines);
}

}  // namespace content::scenes
