// The 25 hidden-object scenes: painted place, fifteen listed objects, a hint charm and clutter.
#include "scenes/HiddenObjectScenes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "common/Random.h"
#include "scenes/HuntDifficulty.h"
#include "scenes/ObjectPlacer.h"
#include "scenes/SceneTables.h"
#include "scenes/Sprite.h"
#include "scenes/ToolArt.h"
#include "scenes/Vocabulary.h"
#include "scenes/places/Places.h"
#include "texts/Story.h"

namespace content::scenes {

namespace {

constexpr int kListedCount = 15;
// The smallest side and solid area a listed find is drawn with, with room to spare above what
// the checker calls too small to click.
constexpr int kFairSide = 18, kFairSolid = 400;

// The tutorial's help arrows point at fixed places of the motel room (their tips, worked out
// from the arrow's position and turn); the objects they ask for lie just beyond the tips.
struct TutorialSpot {
  const char* fileName;
  int centreX, bottomY;
};
constexpr TutorialSpot kTutorialSpots[] = {
    {"^Backpack", 745, 525},   // arrow of help 0, tip at (778, 520)
    {"^Clue Book", 512, -1},   // arrow of help 1, tip at (538, 440): on the table
    {"#Motel Note", 44, 320},  // arrow of help 2, tip at (48, 310): pinned by the door
    {"%Bear", 214, 478},       // arrow of help 4, tip at (190, 478)
};
constexpr int kTutorialTableX = 380;

bool Vanishes(ToolArt a) {
  return a == ToolArt::Crate || a == ToolArt::Safe || a == ToolArt::Locker ||
         a == ToolArt::Darkness || a == ToolArt::Net || a == ToolArt::Rocks ||
         a == ToolArt::StrongBox;
}

// Leans the colours of each listed find towards the picture under it, so that late in the story
// a find blends into its surroundings rather than standing out in its own bright colours.
void Camouflage(std::vector<SceneObject>& objects, const formats::RgbaImage& picture,
                double share) {
  if (share <= 0) return;
  for (SceneObject& o : objects) {
    if (!o.listed || o.fileName[0] != '^') continue;
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = 0; y < o.cropped.height; ++y)
      for (int x = 0; x < o.cropped.width; ++x) {
        int px = o.x + x, py = o.y + y;
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
        const uint8_t* p = &picture.rgba[(static_cast<size_t>(py) * picture.width + px) * 4];
        for (int c = 0; c < 3; ++c) sum[c] += p[c];
        ++n;
      }
    if (n == 0) continue;
    for (formats::RgbaImage* img : {&o.image, &o.cropped})
      for (size_t i = 0; i < img->rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
          img->rgba[i + c] = static_cast<uint8_t>(
              std::lround(img->rgba[i + c] * (1 - share) + sum[c] / n * share));
  }
}

// Late in the story some finds stand partly behind a thing set down in front of them, on the same
// line, so that only part of their outline shows; the placer still keeps enough of each find
// uncovered to click.
void TuckClutterAgainstFinds(ObjectPlacer& placer, const std::vector<std::string>& clutter,
                             const std::set<uint32_t>& listedGlyphs, const HuntDifficulty& hunt,
                             SceneRandom& rng, EmojiSource& emoji) {
  std::vector<std::string> names;
  for (const std::string& n : clutter)
    if (!listedGlyphs.count(GlyphOf(n))) names.push_back(n);
  std::set<std::string> files;
  std::vector<size_t> finds;
  for (size_t i = 0; i < placer.Objects().size(); ++i) {
    const SceneObject& o = placer.Objects()[i];
    files.insert(o.fileName);
    if (o.listed && o.fileName[0] == '^') finds.push_back(i);
  }
  if (names.empty()) return;
  for (int t = 0; t < hunt.tucks && !finds.empty(); ++t) {
    size_t pick = static_cast<size_t>(rng.Int(0, static_cast<int>(finds.size()) - 1));
    const SceneObject find = placer.Objects()[finds[pick]];
    finds.erase(finds.begin() + static_cast<long>(pick));
    const std::string& n = names[static_cast<size_t>(t) % names.size()];
    std::string file = n;
    for (int k = 4; files.count(file); ++k) file = n + " " + std::to_string(k);
    int side = std::max(find.cropped.width, find.cropped.height) * rng.Int(100, 130) / 100;
    SceneObject thing = MakeObject(file, n, emoji.Render(GlyphOf(n), side), false);
    // In front means standing a little lower, on the same shelf or floor.
    const int bottom = find.y + find.cropped.height + rng.Int(1, 5);
    const int y = bottom - thing.cropped.height;
    for (int a = 0; a < 12; ++a) {
      double overlap = rng.Real(0.25, 0.45);
      int x = rng.Chance(0.5)
                  ? find.x - thing.cropped.width + static_cast<int>(overlap * find.cropped.width)
                  : find.x + find.cropped.width - static_cast<int>(overlap * find.cropped.width);
      if (placer.PlaceAt(thing, x, y)) {
        files.insert(file);
        break;
      }
    }
  }
}

}  // namespace

void GenerateHiddenObjectScene(const OutputDirs& out, const HiddenSceneDef& def,
                               EmojiSource& emoji) {
  const std::string folder = story::kScenes[static_cast<size_t>(def.scene)].folder;
  SceneRandom rng(static_cast<uint64_t>(def.scene) * 7919 + 17);
  // Big furniture must not look like something on the list (a huge globe next to the globe
  // to find), so decor that shares a picture with any object of the scene is left out.
  std::set<uint32_t> sceneGlyphs;
  for (const auto& n : def.finds) sceneGlyphs.insert(GlyphOf(n));
  for (const auto& n : def.clutter) sceneGlyphs.insert(GlyphOf(n));
  for (const ClueDef& c : Clues())
    if (c.scene == def.scene) sceneGlyphs.insert(GlyphOf(c.glyph));
  Painting painting;
  if (def.scene == 0) {
    Theme theme = MotelRoomTheme();
    theme.tableX = kTutorialTableX;
    std::erase_if(theme.decor,
                  [&](const std::string& d) { return sceneGlyphs.count(GlyphOf(d)) > 0; });
    painting = PaintPlace(theme, 1024, 768, 40, 625, rng, emoji);
  } else {
    painting = places::PaintScenePlace(def.scene, 1024, 768, 40, 625, rng, emoji, sceneGlyphs);
  }

  // What the tools used here look like before they are used.
  std::vector<const ToolDef*> usedHere;
  for (const ToolDef& t : Tools())
    if (t.usedScene == def.scene) usedHere.push_back(&t);
  if (!usedHere.empty()) {
    CairoCanvas c(1024, 768);
    c.DrawImage(painting.image, 0, 0);
    for (const ToolDef* t : usedHere) PaintToolTarget(c.cr(), *t);
    painting.image = c.ToRgba();
  }
  WriteJpeg(DiskPath(out.game, "media\\" + folder + "\\" + folder + ".jpg"), painting.image, 90);

  // The listed objects: tutorial objects, tools found here, the clue page, then ordinary finds.
  std::vector<SceneObject> listed;
  std::set<std::string> names;
  std::set<uint32_t> listedGlyphs;  // clutter never looks like a listed object
  auto add = [&](const std::string& file, const std::string& display,
                 const formats::RgbaImage& pic) {
    listed.push_back(MakeObject(file, display, pic, true));
    names.insert(display);
  };
  const HuntDifficulty hunt = HuntDifficultyOf(def.scene);
  auto scaled = [&](int px) { return static_cast<int>(std::lround(px * hunt.sizeScale)); };
  auto size = [&] { return scaled(rng.Int(54, 72)); };
  // Shrunk thin things (glasses, candles) grow back until they are still a fair click.
  auto render = [&](const std::string& name, int px) {
    formats::RgbaImage img = emoji.Render(GlyphOf(name), px);
    while ((std::min(img.width, img.height) < kFairSide || SolidCount(img) < kFairSolid) && px < 96)
      img = emoji.Render(GlyphOf(name), px += 4);
    return img;
  };
  if (def.scene == 0) {
    add("^Backpack", "Backpack", emoji.Render(GlyphOf("Backpack"), 74));
    add("^Clue Book", "Clue Book", emoji.Render(GlyphOf("Clue Book"), 64));
    add("^Telephone", "Telephone", emoji.Render(GlyphOf("Telephone"), 66));
    for (const char* n : {"Backpack", "Clue Book", "Telephone"}) listedGlyphs.insert(GlyphOf(n));
  }
  for (const ToolDef& t : Tools())
    if (t.foundScene == def.scene) {
      add(t.fileName, t.displayName, ToolObjectImage(t, emoji));
      if (*ToolGlyphName(t)) listedGlyphs.insert(GlyphOf(ToolGlyphName(t)));
    }
  for (const ClueDef& c : Clues())
    if (c.scene == def.scene) {
      add(c.fileName, c.displayName, render(c.glyph, scaled(60)));
      listedGlyphs.insert(GlyphOf(c.glyph));
    }
  // When the finds run short, a few clutter things become finds.
  std::vector<std::string> candidates = def.finds;
  candidates.insert(candidates.end(), def.clutter.begin(), def.clutter.end());
  for (const std::string& n : candidates) {
    if (static_cast<int>(listed.size()) >= kListedCount) break;
    if (names.count(n) || listedGlyphs.count(GlyphOf(n))) continue;
    add("^" + n, n, render(n, size()));
    listedGlyphs.insert(GlyphOf(n));
  }
  if (static_cast<int>(listed.size()) != kListedCount)
    throw std::runtime_error(folder + ": only " + std::to_string(listed.size()) +
                             " listed objects");

  ObjectPlacer placer(1024, 768);
  placer.SetMinVisibleShare(hunt.minVisibleShare);
  std::vector<Rect> obstacles;
  for (const ToolDef* t : usedHere) {
    Rect r{t->x, t->y, t->w, t->h};
    placer.AddKeepOut(r);
    if (Vanishes(t->art))
      obstacles.push_back(r);
    else
      placer.AddClearArea(r);
    if (t->art == ToolArt::Darkness)
      placer.AddClearArea({277 - 55, 277 - 65, 110, 130});  // fuse box
  }
  // Under each obstacle lie a few finds (never a tool: a tool under its own obstacle would
  // lock the level). In the boat shed the ferry ticket waits inside the crate.
  std::vector<SceneObject> rest;
  std::vector<SceneObject> hiddenUnder;
  for (SceneObject& o : listed) {
    bool isTool = o.fileName[0] == '$';
    bool preferred = def.scene == 4 && o.fileName == "#Ferry Ticket";
    if (!obstacles.empty() && !isTool &&
        (preferred || (hiddenUnder.size() < 3 && o.fileName[0] == '^' && rng.Chance(0.5))))
      hiddenUnder.push_back(std::move(o));
    else
      rest.push_back(std::move(o));
  }
  if (def.scene == 0) {
    // The table top is where the painter put it: its surface starts at kTutorialTableX + 10.
    int tableTop = 0;
    for (const Surface& s : painting.surfaces)
      if (s.depth == 0 && s.x0 == kTutorialTableX + 10) tableTop = s.y;
    rest.push_back(MakeObject("%Bear", "Bear", emoji.Render(GlyphOf("Bear"), 50), true));
    for (const TutorialSpot& spot : kTutorialSpots) {
      auto it = std::find_if(rest.begin(), rest.end(),
                             [&](const SceneObject& o) { return o.fileName == spot.fileName; });
      if (it == rest.end())
        throw std::runtime_error(std::string("tutorial object missing: ") + spot.fileName);
      int bottom = spot.bottomY >= 0 ? spot.bottomY : tableTop + 2;
      int x = spot.centreX - it->cropped.width / 2, y = bottom - it->cropped.height;
      if (!placer.PlaceAt(std::move(*it), std::max(0, x), y))
        throw std::runtime_error(std::string("no room for ") + spot.fileName);
      rest.erase(it);
    }
  }
  for (size_t i = 0; i < hiddenUnder.size(); ++i) {
    const Rect& r = obstacles[i % obstacles.size()];
    Rect inner{r.x + 10, r.y + 10, r.w - 20, r.h - 20};
    if (!placer.Place(std::move(hiddenUnder[i]), painting.surfaces, rng, &inner, 200))
      throw std::runtime_error(folder + ": no room under the obstacle");
  }

  // Clutter first and between the finds, so some finds peek out from behind clutter.
  std::vector<SceneObject> clutter;
  // Two rounds of clutter; the second round's files get their own names.
  for (int round = 0; round < 2; ++round)
    for (const std::string& n : def.clutter) {
      if (names.count(n) || listedGlyphs.count(GlyphOf(n))) continue;
      std::string file = round == 0 ? n : n + " " + std::to_string(round + 1);
      clutter.push_back(MakeObject(file, n, emoji.Render(GlyphOf(n), rng.Int(40, 66)), false));
    }
  if (def.scene != 0)
    rest.push_back(MakeObject("%Bear", "Bear", emoji.Render(GlyphOf("Bear"), 46), true));
  std::vector<SceneObject> order;
  size_t ci = 0;
  for (size_t i = 0; i < clutter.size() / 2; ++i) order.push_back(std::move(clutter[ci++]));
  for (size_t li = 0; li < rest.size(); ++li) {
    order.push_back(std::move(rest[li]));
    if (ci < clutter.size() && rng.Chance(0.5)) order.push_back(std::move(clutter[ci++]));
  }
  while (ci < clutter.size()) order.push_back(std::move(clutter[ci++]));
  // Look-alikes of the finds come last, so they may lie over the finds themselves.
  std::set<std::string> clutterNames(def.clutter.begin(), def.clutter.end());
  std::set<uint32_t> decoyGlyphs;
  std::vector<SceneObject> decoys;
  for (const SceneObject& o : order) {
    if (static_cast<int>(decoyGlyphs.size()) >= hunt.decoys) break;
    if (!o.listed || o.fileName[0] != '^') continue;
    std::string alike = LookAlikeOf(o.displayName);
    if (alike.empty() || names.count(alike) || listedGlyphs.count(GlyphOf(alike)) ||
        !decoyGlyphs.insert(GlyphOf(alike)).second)
      continue;
    std::string file = clutterNames.count(alike) ? alike + " 3" : alike;
    int side = std::max(o.cropped.width, o.cropped.height);
    decoys.push_back(MakeObject(file, alike, emoji.Render(GlyphOf(alike), side), false));
  }
  for (SceneObject& d : decoys) order.push_back(std::move(d));
  for (SceneObject& o : order) {
    bool listedObj = o.listed;
    std::string name = o.fileName;
    if (!placer.Place(std::move(o), painting.surfaces, rng) && listedObj)
      throw std::runtime_error(folder + ": no room for " + name);
  }
  TuckClutterAgainstFinds(placer, def.clutter, listedGlyphs, hunt, rng, emoji);
  std::vector<SceneObject> placed = placer.Objects();
  Camouflage(placed, painting.image, hunt.camouflage);
  WriteObjects(out, folder, placed);
}

}  // namespace content::scenes
