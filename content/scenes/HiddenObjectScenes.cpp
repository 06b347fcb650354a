// The 25 hidden-object scenes: painted place, fifteen listed objects, a hint charm and clutter.
#include "scenes/HiddenObjectScenes.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "common/Random.h"
#include "scenes/ObjectPlacer.h"
#include "scenes/SceneTables.h"
#include "scenes/Sprite.h"
#include "scenes/ToolArt.h"
#include "scenes/Vocabulary.h"
#include "texts/Story.h"

namespace content::scenes {

namespace {

constexpr int kListedCount = 15;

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
  Theme theme = def.theme;
  if (def.scene == 0) theme.tableX = kTutorialTableX;
  std::erase_if(theme.decor,
                [&](const std::string& d) { return sceneGlyphs.count(GlyphOf(d)) > 0; });
  Painting painting = PaintPlace(theme, 1024, 768, 40, 625, rng, emoji);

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
  auto size = [&] { return rng.Int(54, 72); };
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
      add(c.fileName, c.displayName, emoji.Render(GlyphOf(c.glyph), 60));
      listedGlyphs.insert(GlyphOf(c.glyph));
    }
  // When the finds run short, a few clutter things become finds.
  std::vector<std::string> candidates = def.finds;
  candidates.insert(candidates.end(), def.clutter.begin(), def.clutter.end());
  for (const std::string& n : candidates) {
    if (static_cast<int>(listed.size()) >= kListedCount) break;
    if (names.count(n) || listedGlyphs.count(GlyphOf(n))) continue;
    add("^" + n, n, emoji.Render(GlyphOf(n), size()));
    listedGlyphs.insert(GlyphOf(n));
  }
  if (static_cast<int>(listed.size()) != kListedCount)
    throw std::runtime_error(folder + ": only " + std::to_string(listed.size()) +
                             " listed objects");

  ObjectPlacer placer(1024, 768);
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
  for (SceneObject& o : order) {
    bool listedObj = o.listed;
    std::string name = o.fileName;
    if (!placer.Place(std::move(o), painting.surfaces, rng) && listedObj)
      throw std::runtime_error(folder + ": no room for " + name);
  }
  WriteObjects(out, folder, placer.Objects());
}

}  // namespace content::scenes
