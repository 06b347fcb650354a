// Lays scene objects out on the picture so that every listed object stays findable: each one
// keeps most of its solid pixels visible under the objects drawn after it.
#pragma once

#include <string>
#include <vector>

#include "common/ContentWriter.h"
#include "common/Random.h"
#include "scenes/ScenePainter.h"

namespace content::scenes {

struct SceneObject {
  std::string fileName;  // with its type prefix, or none for clutter
  std::string displayName;
  formats::RgbaImage image;  // full image (cropped image plus a transparent margin)
  formats::RgbaImage cropped;
  int x = 0, y = 0;     // top-left of the cropped image on screen
  bool listed = false;  // must stay findable
};

struct Rect {
  int x, y, w, h;
  bool Overlaps(int ox, int oy, int ow, int oh) const {
    return ox < x + w && x < ox + ow && oy < y + h && y < oy + oh;
  }
};

// The share of a listed object's solid pixels that must stay uncovered.
constexpr double kMinVisibleShare = 0.7;
// The play area: the top bar ends at 28, the panel starts at 635.
constexpr int kAreaTop = 30, kAreaBottom = 630;

class ObjectPlacer {
 public:
  ObjectPlacer(int width, int height);
  // A harder hunt lets later objects cover more of a listed one (never below the fair minimum).
  void SetMinVisibleShare(double share) { minVisibleShare_ = share; }
  // Listed objects must keep clear of these (tool pictures that block clicks).
  void AddKeepOut(const Rect& r) { keepOut_.push_back(r); }
  // No object at all may cover these (the painted places where tools are used).
  void AddClearArea(const Rect& r) { clear_.push_back(r); }
  // Tries to put `obj` on one of the surfaces, or inside `inside` when given; on success the
  // object is appended to Objects() (drawn above everything placed before).
  bool Place(SceneObject obj, const std::vector<Surface>& surfaces, SceneRandom& rng,
             const Rect* inside = nullptr, int attempts = 80);
  // Places at an exact position if the rules allow it.
  bool PlaceAt(SceneObject obj, int x, int y);
  const std::vector<SceneObject>& Objects() const { return objects_; }

 private:
  bool Fits(const SceneObject& obj, int x, int y, bool ignoreKeepOut) const;
  void Commit(SceneObject obj, int x, int y);
  int width_, height_;
  double minVisibleShare_ = kMinVisibleShare;
  std::vector<int> owner_;  // index of the topmost object with a solid pixel there, or -1
  std::vector<int> solid_, visible_;
  std::vector<SceneObject> objects_;
  std::vector<Rect> keepOut_, clear_;
};

// An object image for a scene: the emoji picture with a soft shadow, cropped and full.
SceneObject MakeObject(const std::string& fileName, const std::string& displayName,
                       const formats::RgbaImage& picture, bool listed);

// Writes the object images and ObjectList.TXT of a scene folder.
void WriteObjects(const OutputDirs& out, const std::string& folder,
                  const std::vector<SceneObject>& objects);

// "%#.9g" like the placement editor writes positions.
std::string FormatPosition(double v);

}  // namespace content::scenes
