// Checks a game folder as the game reads it and reports what would make a level unplayable.
#include "scenes/checker/ContentChecker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "formats/GamePath.h"
#include "formats/ImageFile.h"
#include "formats/ObjectList.h"
#include "formats/PieceList.h"
#include "formats/TextLines.h"
#include "texts/Story.h"

namespace content::check {

namespace {

// Reads a game folder and collects what is wrong with it as Problem entries instead of stopping at
// the first. Run sets the order: the catalogue gives folders_, whose positions are the scene
// numbers; ReadTools resolves scene names to those numbers; the pass over the scenes then fills
// objects_ and measures_, which the last checks compare across scenes. Clicks are modelled pixel
// by pixel: alpha of 128 or more is solid, OwnerMap tells which picture lies on top, and
// InSceneArea tells where a click reaches the scene.
constexpr int kScreenW = 1024, kScreenH = 768;
constexpr int kSceneCount = 47;
constexpr int kMinSolidPixels = 200;  // smaller than this is a fiddly click
constexpr int kMinSide = 14;
constexpr double kMinClickableShare = 0.5;
// The messages further down spell these limits out as digits, such as "6 slots" and "at most 30",
// so a changed value needs its text changed too.
constexpr int kToolSlots = 6;
constexpr int kMaxTools = 30;
constexpr int kMaxObjects = 72;
constexpr int kClueObjects = story::kClueBookPageCount;

// Membership in one of these two sets decides whether a tool can be used at all. CheckObjectScene
// treats the picture of a tool in neither set as a permanent obstacle.
const std::set<std::string> kAppearing = {"$Board",   "$Door Key",   "$Wire Snips", "$Claw Hammer",
                                          "$Mallet",  "$Door Knob",  "$Axe",        "$Shovel",
                                          "$Pry Bar", "$Strange Key"};
const std::set<std::string> kVanishing = {"$Crow Bar",   "$Combination", "$Pick Hammer",
                                          "$Locker Key", "$Fuse",        "$Strong Box Key",
                                          "$Knife"};

// A file of the game folder by its disk path ("" when it is missing) and what the game reads in it.
std::optional<std::string> Bytes(const std::string& disk) {
  // Disk gives an empty path for a missing file, so a missing and an unreadable file both arrive
  // at the checks as an empty optional.
  return disk.empty() ? std::nullopt : formats::ReadDiskFile(disk);
}
std::optional<std::vector<std::string>> Lines(const std::string& disk) {
  auto bytes = Bytes(disk);
  if (!bytes) return std::nullopt;
  return formats::SplitLines(*bytes);
}
std::optional<formats::RgbaImage> Picture(const std::string& disk) {
  return disk.empty() ? std::nullopt : formats::LoadImageFile(disk);
}

// Where a click reaches the scene: above the panel and below the top bar.
bool InSceneArea(int x, int y) {
  if (x < 0 || x >= kScreenW || y < 28) return false;
  // The panel's top edge is 14 px lower at the sides than in the middle: (200, 640) reaches the
  // scene, (500, 640) does not.
  if (x <= 280 || x >= 850) return y < 649;
  return y < 635;
}

// Has no bounds check, so callers must keep x and y inside the image. The + 3 picks the alpha byte
// of the RGBA pixel.
bool Solid(const formats::RgbaImage& img, int x, int y) {
  return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3] >= 128;
}

int SolidCountOf(const formats::RgbaImage& img) {
  int n = 0;
  // Starting at 3 and stepping by 4 visits just the alpha bytes.
  for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] >= 128;
  return n;
}

// Where the tip of a help arrow lies: the arrow image points down from its top-left handle
// (tip 30 px right, 86 px down) and the game turns it clockwise about the handle.
void ArrowTip(double x, double y, double rotation, double* tx, double* ty) {
  // With y pointing down, a positive angle turns clockwise. For (860, 560) and 135 degrees the tip
  // is at 860 - 21.2 - 60.8 = 778 and 560 + 21.2 - 60.8 = 520.
  double r = rotation * M_PI / 180;
  *tx = x + 30 * std::cos(r) - 86 * std::sin(r);
  *ty = y + 30 * std::sin(r) + 86 * std::cos(r);
}

// The box is in image coordinates and includes its last row and column, so a width is x1 - x0 + 1.
// Without solid pixels it keeps its inverted start values; look at solid before using it.
struct Footprint {
  int solid = 0, outside = 0;
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

// Only the test for the scene area adds the screen position (px, py); the box itself stays
// relative to the image.
Footprint Measure(const formats::RgbaImage& img, int px, int py) {
  Footprint f;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      if (!Solid(img, x, y)) continue;
      ++f.solid;
      f.x0 = std::min(f.x0, x), f.x1 = std::max(f.x1, x), f.y0 = std::min(f.y0, y),
      f.y1 = std::max(f.y1, y);
      if (!InSceneArea(px + x, py + y)) ++f.outside;
    }
  return f;
}

// Who is drawn on top at each screen pixel.
class OwnerMap {
 public:
  // -1 marks a pixel that no picture owns.
  OwnerMap() : owner_(static_cast<size_t>(kScreenW) * kScreenH, -1) {}
  // A later call takes over pixels from an earlier one, so callers must draw in the order of the
  // screen, bottom first. Only solid pixels take ownership: a soft edge or shadow hides nothing.
  // Parts off the screen are skipped.
  void Draw(const formats::RgbaImage& img, int px, int py, int id) {
    for (int y = 0; y < img.height; ++y) {
      int sy = py + y;
      if (sy < 0 || sy >= kScreenH) continue;
      for (int x = 0; x < img.width; ++x) {
        int sx = px + x;
        if (sx < 0 || sx >= kScreenW || !Solid(img, x, y)) continue;
        owner_[static_cast<size_t>(sy) * kScreenW + sx] = id;
      }
    }
  }
  // The caller must pass a point on the screen or have ruled out others first.
  int At(int x, int y) const { return owner_[static_cast<size_t>(y) * kScreenW + x]; }

 private:
  std::vector<int> owner_;
};

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Distance from a point to the box of an object's solid pixels.
double DistanceToSolid(const ListedObject& o, double px, double py) {
  Footprint f = Measure(o.cropped, 0, 0);
  // An object without solid pixels counts as very far away, so a distance limit fails for it.
  if (f.solid == 0) return 1e9;
  // At most one of the two gaps is positive, and the 0.0 covers a point between the edges. For a
  // box from 100 to 150, a point at 90 gives 10, at 120 gives 0 and at 170 gives 20.
  double dx = std::max({o.x + f.x0 - px, 0.0, px - (o.x + f.x1)});
  double dy = std::max({o.y + f.y0 - py, 0.0, py - (o.y + f.y1)});
  return std::hypot(dx, dy);
}

}  // namespace

// Objects with another first character are not checked for being clickable, but they still cover
// what lies below them.
bool ListedObject::Typed() const {
  char c = Prefix();
  return c == '$' || c == '%' || c == '^' || c == '+' || c == '#';
}

// The scene numbers here must match those that KindOfScene calls puzzles; a puzzle scene without
// an entry gets an empty folder name, and its files are then looked for in the wrong place.
std::string PuzzleFolder(int scene) {
  static const std::map<int, std::string> folders = {
      {5, "Ulvara's Puzzle"},  {10, "Pellam's Puzzle"},      {15, "Lisavet's Puzzle"},
      {23, "Corwen's Puzzle"}, {28, "Tibbs's Puzzle"},       {34, "Alkaloids Puzzle"},
      {39, "Calendar Puzzle"}, {43, "Shaman Machine Puzzle"}};
  auto it = folders.find(scene);
  return it == folders.end() ? "" : it->second;
}

std::string Problem::ToString() const {
  std::string s = scene.empty() ? "game" : scene;
  s += ": " + file;
  if (line > 0) s += ":" + std::to_string(line);
  return s + ": " + message;
}

void ContentChecker::Report(const std::string& scene, const std::string& file, int line,
                            const std::string& msg) {
  problems_.push_back({scene, file, line, msg});
}

// A missing file becomes an empty string, which Bytes, Lines and Picture understand.
std::string ContentChecker::Disk(const std::string& gamePath) const {
  return formats::FindGamePath(root_, gamePath).value_or(std::string());
}

std::vector<Problem> ContentChecker::Run() {
  problems_.clear();
  measures_.clear();
  // Later checks find scenes by their position in the catalogue, so without one there is nothing
  // to go on with.
  if (!ReadCatalogue()) return problems_;
  ReadTools();
  // Sized for the whole catalogue in advance so that a scene number can be used as an index.
  // Puzzle scenes keep an empty list.
  objects_.assign(folders_.size(), {});
  for (int s = 0; s < static_cast<int>(folders_.size()); ++s) {
    SceneKind kind = KindOfScene(s);
    const std::string& folder = folders_[static_cast<size_t>(s)];
    if (kind == SceneKind::Puzzle) {
      CheckPuzzle(s);
      // Puzzles add no measure, so a position in measures_ is not a scene number; the measure
      // carries its own.
      continue;
    }
    std::string jpg = "media\\" + folder + "\\" + folder + ".jpg";
    std::string disk = Disk(jpg);
    auto pic = Picture(disk);
    SceneMeasure measure;
    measure.scene = s, measure.folder = folder, measure.kind = kind;
    if (pic) measure.thumbnail = GreyThumbnail(*pic);
    if (!pic)
      Report(folder, jpg, 0, "scene picture missing or unreadable");
    else if (pic->width != kScreenW || pic->height != kScreenH)
      Report(folder, jpg, 0,
             "scene picture is " + std::to_string(pic->width) + "x" + std::to_string(pic->height) +
                 ", not 1024x768");
    // Runs even if the background is missing or has the wrong size, so one run reports the object
    // problems as well.
    objects_[static_cast<size_t>(s)] = ReadObjectList(folder, problems_);
    const auto& objs = objects_[static_cast<size_t>(s)];
    if (kind == SceneKind::Hidden || kind == SceneKind::OddOneOut)
      CheckObjectScene(s, kind, objs, formats::ObjectListPath(folder), measure);
    else
      CheckDifferenceScene(s, kind, objs, formats::ObjectListPath(folder));
    // Stored last, because CheckObjectScene still adds the areas of the listed objects to it.
    measures_.push_back(std::move(measure));
  }
  // These checks look across scenes and need the object lists and measures of the whole catalogue.
  CheckToolOrder();
  CheckStoryObjects();
  CheckPlacesAndHunt();
  return problems_;
}

// Returns false only if the file is missing or gives no scene. A wrong number of scenes is
// reported, and the check goes on with those found.
bool ContentChecker::ReadCatalogue() {
  const std::string path = "Text Files\\SceneList.TXT";
  std::string disk = Disk(path);
  auto lines = Lines(disk);
  if (!lines) {
    Report("", path, 0, "scene catalogue missing");
    return false;
  }
  int n = 0;
  for (const std::string& l : *lines) {
    // Counted before any line is skipped, so reported numbers match the file.
    ++n;
    if (!l.empty() && l[0] == '/') continue;
    auto f = formats::SplitFields(l);
    if (f.size() < 4) {
      // The game skips such a line, and the scenes after it move up a level.
      Report("", path, n, "needs four fields folder|name|best time|player");
      continue;
    }
    if (f[0].empty()) Report("", path, n, "empty scene folder name");
    if (formats::LenientInt(f[2]) <= 0)
      Report("", path, n, "best time \"" + f[2] + "\" is not a positive number of milliseconds");
    // A line with an empty name or a bad time is still added, since dropping it would shift the
    // numbers of the scenes after it.
    folders_.push_back(f[0]);
  }
  if (folders_.size() != kSceneCount)
    Report("", path, 0, std::to_string(folders_.size()) + " scenes listed, the game plays 47");
  return !folders_.empty();
}

std::vector<ListedObject> ContentChecker::ReadObjectList(const std::string& folder,
                                                         std::vector<Problem>& problems) {
  std::vector<ListedObject> out;
  const std::string path = formats::ObjectListPath(folder);
  std::string disk = Disk(path);
  auto bytes = Bytes(disk);
  if (!bytes) {
    problems.push_back({folder, path, 0, "object list missing"});
    return out;
  }
  std::set<std::string> seen;
  for (const formats::ObjectListLine& l : formats::ReadObjectList(*bytes)) {
    const int n = l.line;
    if (!l.IsObject()) {
      problems.push_back({folder, path, n, l.problem});
      continue;
    }
    ListedObject o;
    o.line = n;
    o.fileName = l.fileName;
    o.displayName = l.displayName;
    o.x = l.x;
    o.y = l.y;
    // A repeated name is reported but the object is kept, as it still covers others.
    if (!seen.insert(o.fileName).second)
      problems.push_back({folder, path, n, "\"" + o.fileName + "\" listed twice"});
    if (o.Typed() && o.displayName.empty())
      problems.push_back({folder, path, n, "listed object without a display name"});
    std::string base = "media\\" + folder + "\\" + o.fileName;
    std::string full = Disk(base + ".png");
    auto img = Picture(full);
    if (!img) {
      // The game skips such a line and renumbers the rest.
      problems.push_back({folder, base + ".png", 0,
                          "image missing or unreadable (line " + std::to_string(n) + ")"});
      continue;
    }
    o.hasImage = true;
    o.image = std::move(*img);
    std::string cr = Disk(base + "(cropped).png");
    auto crop = Picture(cr);
    if (!crop) {
      problems.push_back(
          {folder, base + "(cropped).png", 0, "cropped image missing or unreadable"});
      // The full image stands in for the missing cropped one, so the pixel checks still have
      // something to measure.
      o.cropped = o.image;
    } else {
      o.cropped = std::move(*crop);
    }
    out.push_back(std::move(o));
  }
  // Counts the objects kept, not the lines of the file.
  if (static_cast<int>(out.size()) > kMaxObjects)
    problems.push_back(
        {folder, path, 0, std::to_string(out.size()) + " objects, a scene holds at most 72"});
  return out;
}

// First counts the objects by prefix, then collects the tool pictures lying in this scene, and
// last measures for each typed object how many of its pixels a click can reach. The sizes and
// covered shares go into measure for the later comparison. ReadTools must have run before, or no
// tool picture would block anything.
void ContentChecker::CheckObjectScene(int scene, SceneKind kind,
                                      const std::vector<ListedObject>& objs,
                                      const std::string& listPath, SceneMeasure& measure) {
  const std::string& folder = folders_[static_cast<size_t>(scene)];
  int listed = 0, hints = 0;
  for (const auto& o : objs) {
    if (!o.Typed()) continue;
    // Hint charms are counted apart; other typed objects, tools and clues included, make up the
    // listed number.
    if (o.Prefix() == '%')
      ++hints;
    else
      ++listed;
    if (o.Prefix() == '+')
      Report(
          folder, listPath, o.line,
          "gem objects are not grouped by any level; this one would keep the level from finishing");
    if (kind == SceneKind::OddOneOut && o.Prefix() == '$')
      Report(folder, listPath, o.line, "tools belong in hidden-object scenes");
  }
  if (kind == SceneKind::Hidden) {
    if (listed != 15)
      Report(folder, listPath, 0,
             std::to_string(listed) + " listed objects, a hidden-object scene lists 15");
    if (hints != 1)
      Report(folder, listPath, 0,
             std::to_string(hints) + " hint charms, a hidden-object scene has 1");
  } else {
    if (listed != 12)
      Report(folder, listPath, 0,
             std::to_string(listed) + " odd objects, an odd-one-out scene has 12");
    if (hints > 1)
      Report(folder, listPath, 0,
             std::to_string(hints) + " hint charms, at most 1 fits the tablet");
  }

  // Pictures of tools used here block clicks until their tool is used.
  struct Blocker {
    // Points into tools_, which must not change while the blockers are in use.
    const Tool* tool;
    bool removable;
  };
  std::vector<Blocker> blockers;
  for (const Tool& t : tools_)
    if (t.usedScene == scene && t.hasUsedImage) {
      bool grouped = kAppearing.count(t.fileName) || kVanishing.count(t.fileName);
      // A picture can be taken away only if its tool is usable at all and is found in this scene
      // or an earlier one. An unresolved scene found is -1 and fails this test.
      bool available = grouped && t.foundScene >= 0 && t.foundScene <= scene;
      blockers.push_back({&t, available});
    }

  // Untyped objects are drawn too, because they can hide listed ones. The id is the position in
  // objs, which the pixel loop below compares with.
  OwnerMap owners;
  for (size_t i = 0; i < objs.size(); ++i)
    owners.Draw(objs[i].cropped, static_cast<int>(objs[i].x), static_cast<int>(objs[i].y),
                static_cast<int>(i));
  for (size_t i = 0; i < objs.size(); ++i) {
    const ListedObject& o = objs[i];
    if (!o.Typed()) continue;
    int px = static_cast<int>(o.x), py = static_cast<int>(o.y);
    Footprint f = Measure(o.cropped, px, py);
    // With no solid pixels the first comparison already holds, so the inverted box is never
    // measured. Objects rejected here are also left out of the measures.
    if (f.solid < kMinSolidPixels || f.x1 - f.x0 + 1 < kMinSide || f.y1 - f.y0 + 1 < kMinSide) {
      Report(folder, listPath, o.line,
             "\"" + o.fileName + "\" is too small to click fairly (" + std::to_string(f.solid) +
                 " solid pixels)");
      continue;
    }
    if (f.outside > 0)
      Report(folder, listPath, o.line,
             "\"" + o.fileName +
                 "\" lies partly off screen, under the top bar or under the panel (" +
                 std::to_string(f.outside) + " of " + std::to_string(f.solid) + " pixels)");
    // On top: not covered by another object; visible: on top and where clicks reach the scene.
    int onTop = 0, visible = 0, clickable = 0, lockedByOwnTool = 0;
    for (int y = 0; y < o.cropped.height; ++y)
      for (int x = 0; x < o.cropped.width; ++x) {
        int sx = px + x, sy = py + y;
        // The screen bounds are tested before owners.At, which does not check them itself.
        if (!Solid(o.cropped, x, y) || sx < 0 || sy < 0 || sx >= kScreenW || sy >= kScreenH ||
            owners.At(sx, sy) != static_cast<int>(i))
          continue;
        ++onTop;
        if (!InSceneArea(sx, sy)) continue;
        ++visible;
        bool blocked = false;
        for (const Blocker& b : blockers) {
          const formats::RgbaImage& u = b.tool->usedImage;
          int ux = sx - b.tool->x, uy = sy - b.tool->y;
          // Clicks pass through the transparent parts of a tool picture, so only its solid pixels
          // can block.
          if (ux < 0 || uy < 0 || ux >= u.width || uy >= u.height || !Solid(u, ux, uy)) continue;
          // A tool lying under its own obstacle can never be picked up.
          if (!b.removable || b.tool->fileName == o.fileName) {
            // A removable picture of another tool does not count as blocking, because the player
            // can clear it first.
            blocked = true;
            if (b.tool->fileName == o.fileName) ++lockedByOwnTool;
          }
        }
        if (!blocked) ++clickable;
      }
    if (o.Prefix() != '%') {
      measure.listedAreas.push_back(f.solid);
      // The share of solid pixels that is not on top: 800 of 1000 gives 0.2. Pixels off the screen
      // count as covered too.
      measure.listedCoveredBy.push_back(1.0 - static_cast<double>(onTop) / f.solid);
    }
    // Tested first, since such an object would otherwise be reported as merely covered. The
    // general test after it has two limits: with 300 solid pixels, half would be 150, but 200 must
    // still be clickable.
    if (lockedByOwnTool * 2 > f.solid)
      Report(folder, listPath, o.line,
             "\"" + o.fileName + "\" lies under its own tool's picture and can never be found");
    else if (clickable < kMinClickableShare * f.solid || clickable < kMinSolidPixels)
      Report(
          folder, listPath, o.line,
          "\"" + o.fileName + "\" is mostly covered: " + std::to_string(clickable) + " of " +
              std::to_string(f.solid) + " pixels can be clicked" +
              (visible > clickable ? " (a tool picture that no tool removes lies over it)" : ""));
  }
}

// Objects other than hint charms are taken two by two in list order, the first in one copy of the
// picture and the second in the other. A missing line therefore shifts the pairs after it and can
// cause a run of follow-on reports.
void ContentChecker::CheckDifferenceScene(int scene, SceneKind kind,
                                          const std::vector<ListedObject>& objs,
                                          const std::string& listPath) {
  const std::string& folder = folders_[static_cast<size_t>(scene)];
  std::vector<const ListedObject*> diffs;
  const ListedObject* hint = nullptr;
  int hints = 0;
  for (const auto& o : objs) {
    if (o.Prefix() == '%') {
      // Only the first charm is measured further down, while the count includes the others.
      if (!hint) hint = &o;
      ++hints;
    } else {
      diffs.push_back(&o);
    }
  }
  if (diffs.size() != 24)
    Report(folder, listPath, 0,
           std::to_string(diffs.size()) + " difference objects, the board needs 24 (12 pairs)");
  if (hints != 1)
    Report(folder, listPath, 0,
           std::to_string(hints) + " hint charms, a spot-the-difference scene has 1");
  if (kind == SceneKind::Mirrored) {
    std::string blot = "media\\" + folder + "\\InkBlot\\InkBlot.png";
    std::string disk = Disk(blot);
    if (!Picture(disk)) Report(folder, blot, 0, "ink blot missing or unreadable");
  }
  // The layout divider covers part of the screen.
  OwnerMap owners;
  std::optional<formats::RgbaImage> divider;
  int dividerX = 0, dividerY = 0;
  if (kind == SceneKind::Vertical || kind == SceneKind::Horizontal) {
    std::string d = Disk(kind == SceneKind::Vertical ? "media\\Menus\\SpotDiffDividerVert.png"
                                                     : "media\\Menus\\SpotDiffDividerHorz.png");
    divider = Picture(d);
    // The divider's place follows the layout: at x 501 between left and right copies, or at y 317
    // between upper and lower ones.
    if (kind == SceneKind::Vertical)
      dividerX = 501;
    else
      dividerY = 317;
  }
  for (size_t i = 0; i < diffs.size(); ++i)
    owners.Draw(diffs[i]->cropped, static_cast<int>(diffs[i]->x), static_cast<int>(diffs[i]->y),
                static_cast<int>(i));
  // The ids 1000 and 2000 only have to differ from the positions used for the patches. The divider
  // is drawn last and so covers the patches and the charm.
  if (hint) owners.Draw(hint->cropped, static_cast<int>(hint->x), static_cast<int>(hint->y), 1000);
  if (divider) owners.Draw(*divider, dividerX, dividerY, 2000);
  bool hasBall = false;
  // p + 1 is tested so that an odd object at the end is left without a partner instead of reading
  // past the list.
  for (size_t p = 0; p + 1 < diffs.size(); p += 2) {
    const ListedObject& a = *diffs[p];
    const ListedObject& b = *diffs[p + 1];
    // This runs before the test for empty names. For an empty name the length wraps around to the
    // largest value, which substr accepts and answers with an empty string.
    std::string baseA = a.fileName.substr(0, a.fileName.size() - 1),
                baseB = b.fileName.substr(0, b.fileName.size() - 1);
    if (a.fileName.empty() || b.fileName.empty() || a.fileName.back() != '1' ||
        b.fileName.back() != '2' || baseA != baseB) {
      Report(folder, listPath, a.line,
             "pair \"" + a.fileName + "\" / \"" + b.fileName + "\" is not Name1 followed by Name2");
    }
    if (a.displayName.size() < 2)
      Report(folder, listPath, a.line, "difference needs a display name ending in 1");
    // Drops the last character, so "Ball1" is compared as "Ball"; an empty name stays empty.
    if (a.displayName.substr(0, a.displayName.empty() ? 0 : a.displayName.size() - 1) == "Ball")
      hasBall = true;
    // Where the second patch belongs: 512 px to the right, 307 px down, or mirrored about the
    // middle of the screen. Mirroring also needs the patch width, since x is a left edge: a patch
    // at 100 that is 80 px wide belongs at 1024 - 100 - 80 = 844.
    double ex = a.x, ey = a.y;
    if (kind == SceneKind::Vertical)
      ex = a.x + 512;
    else if (kind == SceneKind::Horizontal)
      ey = a.y + 307;
    else
      ex = 1024 - a.x - b.image.width;
    // Half a pixel of tolerance absorbs fractions in the listed coordinates.
    if (std::fabs(ex - b.x) > 0.5 || std::fabs(ey - b.y) > 0.5)
      Report(folder, listPath, b.line,
             "second patch at (" + Num(b.x) + ", " + Num(b.y) + "), the layout puts it at (" +
                 Num(ex) + ", " + Num(ey) + ")");
    for (size_t k = 0; k < 2; ++k) {
      const ListedObject& o = k == 0 ? a : b;
      int px = static_cast<int>(o.x), py = static_cast<int>(o.y);
      Footprint f = Measure(o.cropped, px, py);
      if (f.solid < kMinSolidPixels || f.x1 - f.x0 + 1 < kMinSide || f.y1 - f.y0 + 1 < kMinSide) {
        Report(folder, listPath, o.line, "\"" + o.fileName + "\" is too small to click fairly");
        continue;
      }
      if (f.outside > 0)
        Report(folder, listPath, o.line,
               "\"" + o.fileName + "\" lies partly off screen or under the panel");
      bool wrongSide = false;
      // x1 and y1 are the last solid pixels, so the first patch must end at 511 or 316 at the
      // latest, and the second may begin at 512 or 317.
      if (kind == SceneKind::Vertical)
        wrongSide = k == 0 ? px + f.x1 >= 512 : px + f.x0 < 512;
      else if (kind == SceneKind::Horizontal)
        wrongSide = k == 0 ? py + f.y1 >= 317 : py + f.y0 < 317;
      else
        wrongSide = k == 0 ? px + f.x1 >= 512 : px + f.x0 < 512;
      if (wrongSide)
        Report(folder, listPath, o.line,
               "\"" + o.fileName + "\" crosses into the other copy of the picture");
      // p + k is the position in diffs, the same id that was drawn into the map.
      int id = static_cast<int>(p + k), clickable = 0;
      for (int y = 0; y < o.cropped.height; ++y)
        for (int x = 0; x < o.cropped.width; ++x)
          if (Solid(o.cropped, x, y) && InSceneArea(px + x, py + y) &&
              owners.At(px + x, py + y) == id)
            ++clickable;
      // Only the share counts here; there is no minimum of 200 clickable pixels as in the object
      // scenes.
      if (clickable < kMinClickableShare * f.solid)
        Report(folder, listPath, o.line,
               "\"" + o.fileName + "\" is mostly covered (" + std::to_string(clickable) + " of " +
                   std::to_string(f.solid) + " pixels can be clicked)");
    }
  }
  if (hint) {
    Footprint f = Measure(hint->cropped, static_cast<int>(hint->x), static_cast<int>(hint->y));
    if (f.solid < kMinSolidPixels)
      Report(folder, listPath, hint->line, "hint charm is too small to click fairly");
    if (f.outside > 0)
      Report(folder, listPath, hint->line, "hint charm lies partly off screen or under the panel");
  }
  // Scene 3 is the tutorial level, whose text names this difference.
  if (scene == 3 && !hasBall)
    Report(folder, listPath, 0, "the tutorial asks for the difference \"Ball\" (Ball1/Ball2)");
}

// Compares scenes with each other, so it must run after Run has stored the measures. Scenes of
// other kinds are skipped when looking for similar backgrounds.
void ContentChecker::CheckPlacesAndHunt() {
  for (size_t i = 0; i < measures_.size(); ++i)
    for (size_t j = i + 1; j < measures_.size(); ++j) {
      const SceneMeasure &a = measures_[i], &b = measures_[j];
      if (a.kind != SceneKind::Hidden || b.kind != SceneKind::Hidden) continue;
      double s = Similarity(a.thumbnail, b.thumbnail);
      // j is always the later scene, so each pair is compared once and the problem is put down to
      // the later of the two.
      if (s > kMaxBackgroundSimilarity)
        Report(b.folder, "media\\" + b.folder + "\\" + b.folder + ".jpg", 0,
               "the background correlates " + Num(std::round(s * 100) / 100) +
                   " with the background of " + a.folder + ": the two places look alike");
    }
  double first = EpisodeMedianArea(measures_, kFirstEpisode);
  double last = EpisodeMedianArea(measures_, kLastEpisode);
  // A first median of 0 leaves nothing to compare with, and the test is skipped.
  if (first > 0 && last > kMaxLastToFirstArea * first)
    Report("", "", 0,
           "the last episode's median listed object has " + Num(last) +
               " solid pixels, more than half the first episode's " + Num(first) +
               ": the hunt does not get harder");
}

// Two names are in play: the catalogue's folder name labels the problems, while the files lie in
// the folder that PuzzleFolder gives.
void ContentChecker::CheckPuzzle(int scene) {
  const std::string& listed = folders_[static_cast<size_t>(scene)];
  std::string folder = PuzzleFolder(scene);
  std::string bg = "media\\" + folder + "\\Background.jpg";
  std::string d = Disk(bg);
  auto pic = Picture(d);
  if (!pic) Report(listed, bg, 0, "puzzle background missing or unreadable");
  std::string piecesPath = "media\\" + folder + "\\Pieces.TXT";
  auto bytes = Bytes(Disk(piecesPath));
  if (!bytes) {
    Report(listed, piecesPath, 0, "piece list missing");
    return;
  }
  const formats::PieceList list = formats::ReadPieceList(*bytes, kMaxPuzzlePieces);
  // The game stops at such a fault; the pieces before it are still worth checking.
  if (!list.error.empty()) Report(listed, piecesPath, list.errorLine, list.error);
  for (const formats::PieceRecord& p : list.pieces) {
    const int line = p.line;
    const std::string& name = p.name;
    const long cx = p.x, cy = p.y;
    std::string img = "media\\" + folder + "\\" + name + ".png";
    auto piece = Picture(Disk(img));
    if (!piece) {
      Report(listed, piecesPath, line, "piece image " + img + " missing or unreadable");
      continue;
    }
    // x and y are the centre of the solved piece. The halves are whole numbers: a piece 51 px wide
    // at 100 goes from 75 to 126.
    long left = cx - piece->width / 2, top = cy - piece->height / 2;
    if (left < 0 || top < 0 || left + piece->width > kScreenW || top + piece->height > kScreenH)
      Report(listed, piecesPath, line,
             "piece \"" + name + "\" solved at (" + std::to_string(cx) + ", " + std::to_string(cy) +
                 ") lies partly off screen");
    if (SolidCountOf(*piece) < kMinSolidPixels)
      Report(listed, piecesPath, line, "piece \"" + name + "\" is too small to pick up");
  }
}

// Needs folders_ from ReadCatalogue to turn scene names into numbers. A line with five fields is
// kept as a tool even if something in it is wrong, so the later checks must test the scene numbers
// and hasUsedImage themselves.
void ContentChecker::ReadTools() {
  const std::string path = "media\\Tools\\Tools.TXT";
  std::string disk = Disk(path);
  auto lines = Lines(disk);
  if (!lines) {
    Report("", path, 0, "tools file missing");
    return;
  }
  int n = 0;
  for (const std::string& l : *lines) {
    ++n;
    if (l.empty() || l[0] == '/') continue;
    auto f = formats::SplitFields(l);
    if (f.size() < 5) {
      Report("", path, n, "needs five fields tool|scene found|scene used|x|y");
      continue;
    }
    Tool t;
    t.line = n;
    t.fileName = f[0], t.sceneFound = f[1], t.sceneUsed = f[2];
    t.x = static_cast<int>(formats::LenientInt(f[3]));
    t.y = static_cast<int>(formats::LenientInt(f[4]));
    for (size_t s = 0; s < folders_.size(); ++s) {
      // The test for a negative number keeps the first scene of that name; a name not in the
      // catalogue leaves it negative.
      if (folders_[s] == t.sceneFound && t.foundScene < 0) t.foundScene = static_cast<int>(s);
      if (folders_[s] == t.sceneUsed && t.usedScene < 0) t.usedScene = static_cast<int>(s);
    }
    if (t.fileName.empty() || t.fileName[0] != '$')
      Report("", path, n, "tool name \"" + t.fileName + "\" must start with $");
    if (!kAppearing.count(t.fileName) && !kVanishing.count(t.fileName))
      Report("", path, n,
             "\"" + t.fileName +
                 "\" is neither an appearing nor a vanishing tool: it can never be used");
    if (t.foundScene < 0)
      Report("", path, n, "scene found \"" + t.sceneFound + "\" is not in the catalogue");
    if (t.usedScene < 0)
      Report("", path, n, "scene used \"" + t.sceneUsed + "\" is not in the catalogue");
    std::string used = "media\\Tools\\" + t.fileName + ".png";
    std::string ud = Disk(used);
    auto ui = Picture(ud);
    if (!ui) {
      Report("", used, 0, "used picture missing or unreadable");
    } else {
      t.hasUsedImage = true;
      t.usedImage = std::move(*ui);
      if (t.x < 0 || t.y < 0 || t.x + t.usedImage.width > kScreenW ||
          t.y + t.usedImage.height > kScreenH)
        Report("", path, n, "used picture of \"" + t.fileName + "\" lies partly off screen");
      // A tool is dropped on the middle of its picture, except the fuse, whose picture is the
      // darkness and whose box PaintToolTarget paints at (277, 277).
      int cx = t.fileName == "$Fuse" ? 277 : t.x + t.usedImage.width / 2;
      int cy = t.fileName == "$Fuse" ? 277 : t.y + t.usedImage.height / 2;
      if (!InSceneArea(cx, cy))
        Report("", path, n, "drop place of \"" + t.fileName + "\" is outside the scene area");
    }
    std::string tab = "media\\Tools\\" + t.fileName + "(Tablet).png";
    std::string td = Disk(tab);
    auto ti = Picture(td);
    if (!ti)
      Report("", tab, 0, "tools-bar icon missing or unreadable");
    else if (ti->width > 90 || ti->height > 90)
      Report("", tab, 0, "tools-bar icon is larger than its 90x90 slot");
    tools_.push_back(std::move(t));
  }
  if (tools_.size() > kMaxTools)
    Report("", path, 0, std::to_string(tools_.size()) + " tools, the game keeps at most 30");
}

// Uses the numbers set by ReadTools and the object lists of the scenes, so both must be complete.
void ContentChecker::CheckToolOrder() {
  const std::string path = "media\\Tools\\Tools.TXT";
  for (const Tool& t : tools_) {
    // Unresolved scenes were reported by ReadTools, and their negative numbers must not be used as
    // an index below.
    if (t.foundScene < 0 || t.usedScene < 0) continue;
    if (KindOfScene(t.foundScene) != SceneKind::Hidden)
      Report("", path, t.line,
             "\"" + t.fileName + "\" is found in \"" + t.sceneFound +
                 "\", which is not a hidden-object scene");
    if (KindOfScene(t.usedScene) != SceneKind::Hidden)
      Report("", path, t.line,
             "\"" + t.fileName + "\" is used in \"" + t.sceneUsed +
                 "\", which is not a hidden-object scene");
    // Level i plays scene i, so scene numbers are levels.
    if (t.foundScene > t.usedScene)
      Report("", path, t.line,
             "\"" + t.fileName + "\" is used in level " + std::to_string(t.usedScene) +
                 " but found only in level " + std::to_string(t.foundScene));
    bool present = false;
    for (const auto& o : objects_[static_cast<size_t>(t.foundScene)])
      present |= o.fileName == t.fileName;
    if (!present)
      Report(t.sceneFound, formats::ObjectListPath(t.sceneFound), 0,
             "tool \"" + t.fileName + "\" is to be found here but is not in the object list");
  }
  for (int level = 0; level < static_cast<int>(folders_.size()); ++level) {
    int held = 0;
    // A tool takes a slot from the level where it is found to the level where it is used, both
    // included: found in 3 and used in 5, it counts in 3, 4 and 5.
    for (const Tool& t : tools_)
      held += t.foundScene >= 0 && t.foundScene <= level && t.usedScene >= level;
    if (held > kToolSlots)
      Report(folders_[static_cast<size_t>(level)], path, 0,
             std::to_string(held) + " tools held at once, the tools bar has 6 slots");
  }
}

void ContentChecker::CheckStoryObjects() {
  // A scene beyond the catalogue simply has no objects, so a short catalogue does not lead past
  // the end of objects_.
  auto has = [&](int scene, const std::string& name) {
    if (scene >= static_cast<int>(objects_.size())) return false;
    for (const auto& o : objects_[static_cast<size_t>(scene)])
      if (o.fileName == name) return true;
    return false;
  };
  if (!folders_.empty())
    for (const char* name : {"^Backpack", "^Clue Book", "#Motel Note", "%Bear", "^Telephone"})
      if (!has(0, name))
        Report(folders_[0], formats::ObjectListPath(folders_[0]), 0,
               std::string("the tutorial needs \"") + name + "\" here");
  // The help arrows of the first scene point at fixed places; each named object must lie
  // near its arrow's tip.
  struct Arrow {
    const char* name;
    double x, y, rot;
  };
  // The places and angles of the arrow handles, not of their tips: for "%Bear" ArrowTip gives
  // about (189, 477), and the object must lie near that point.
  const Arrow arrows[] = {{"^Backpack", 860, 560, 135},
                          {"^Clue Book", 620, 480, 135},
                          {"#Motel Note", 130, 350, 135},
                          {"%Bear", 150, 560, 225}};
  if (!objects_.empty())
    for (const Arrow& a : arrows)
      for (const auto& o : objects_[0]) {
        double tx, ty;
        ArrowTip(a.x, a.y, a.rot, &tx, &ty);
        // Up to 60 px from the box of solid pixels is near enough. A missing object is not
        // reported here, because the loop above has done so.
        if (o.fileName == a.name && DistanceToSolid(o, tx, ty) > 60)
          Report(folders_[0], formats::ObjectListPath(folders_[0]), o.line,
                 std::string("\"") + a.name + "\" is far from the help arrow that points at it (" +
                     std::to_string(static_cast<int>(tx)) + ", " +
                     std::to_string(static_cast<int>(ty)) + ")");
      }
  // The crow bar's help arrow points at the crate.
  for (const Tool& t : tools_)
    if (t.fileName == "$Crow Bar" && t.usedScene == 4 && t.hasUsedImage) {
      double tx, ty;
      ArrowTip(770, 430, 225, &tx, &ty);
      // DistanceToSolid takes a listed object, so the tool's picture is wrapped in one with only
      // its place and pixels set.
      ListedObject crate;
      crate.x = t.x, crate.y = t.y, crate.cropped = t.usedImage;
      if (DistanceToSolid(crate, tx, ty) > 60)
        Report(folders_[4], "media\\Tools\\Tools.TXT", t.line,
               "the crow bar's picture is far from the help arrow that points at it");
    }
  // Scene 4 must hold the crow bar both as a tool row and as an object in its list; either one
  // alone is not enough.
  if (folders_.size() > 4) {
    bool crowBar = false;
    for (const Tool& t : tools_)
      crowBar |= t.fileName == "$Crow Bar" && t.foundScene == 4 && t.usedScene == 4;
    if (!crowBar || !has(4, "$Crow Bar"))
      Report(folders_[4], formats::ObjectListPath(folders_[4]), 0,
             "the tutorial needs \"$Crow Bar\" found and used here");
  }
  // Each clue found earns the next page of the book, and that page must be the one written
  // about it: the k-th clue object in level order is the object page k names.
  int clues = 0;
  // The scene order and the order within each list decide which page a clue earns, so swapping two
  // clues in a list is reported. Clues dropped for a missing image do not count and shift the
  // later ones.
  for (size_t s = 0; s < objects_.size(); ++s)
    for (const auto& o : objects_[s]) {
      if (o.Prefix() != '#') continue;
      // Guards the page table; surplus clues are still counted for the total below.
      if (clues < kClueObjects) {
        const char* expected = story::kClueBookPages[static_cast<size_t>(clues)].clue;
        if (o.fileName != expected)
          Report(folders_[s], formats::ObjectListPath(folders_[s]), o.line,
                 "clue \"" + o.fileName + "\" earns page " + std::to_string(clues) + " (" +
                     ClueBookPagePath(clues) + "), which is written about \"" + expected + "\"");
      }
      ++clues;
    }
  if (clues != kClueObjects)
    Report("", "Text Files\\SceneList.TXT", 0,
           std::to_string(clues) + " clue pages to find, the clue book has 22");
  // Checks only that each page file exists, not that it can be read as a picture.
  for (int page = 0; page < kClueObjects; ++page)
    if (Disk(ClueBookPagePath(page)).empty())
      Report("", ClueBookPagePath(page), 0, "clue-book page missing");
}

}  // namespace content::check
