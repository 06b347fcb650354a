// What each scene holds: the places, the things to find, the clue pages and the tools.
#pragma once

#include <string>
#include <vector>

#include "common/SceneKinds.h"
#include "scenes/ScenePainter.h"

namespace content::scenes {

// How a tool changes the scene where it is used (the game decides by the tool's name).
enum class ToolArt {
  Crate,
  Safe,
  Locker,
  Darkness,
  Net,
  Rocks,
  StrongBox,
  KeyInLock,
  BoardOverHole,
  NailedPlank,
  Firewood,
  StoneKey,
  DoorKnob
};

struct ToolDef {
  std::string fileName;     // "$Crow Bar"
  std::string displayName;  // "Crow Bar"
  int foundScene;
  int usedScene;
  ToolArt art;
  int x, y, w, h;  // where the used picture lies in the scene where it is used
};

// One "#" clue object per clue-book page, in level order.
struct ClueDef {
  int scene;
  std::string fileName;  // "#Motel Note"
  std::string displayName;
  std::string glyph;  // vocabulary name of its picture
};

struct HiddenSceneDef {
  int scene;
  std::vector<std::string> finds;    // ordinary "^" finds, in preference order
  std::vector<std::string> clutter;  // never listed; make the search a search
};

struct DifferenceSceneDef {
  int scene;
  std::vector<std::string> things;  // objects of the picture
};

struct OddSceneDef {
  int scene;
  Theme theme;                   // the room or yard behind the rows of things
  std::string alike;             // the many alike things
  std::vector<std::string> odd;  // the twelve odd ones
};

struct PuzzleDef {
  int scene;
  std::string folder;  // "Ulvara's Puzzle"
  int kind;    // 0 photo, 1 map, 2 postcard, 3 trail map, 4 drawing, 5 chart, 6 calendar, 7 machine
  int cx, cy;  // solved centre
  int w, h;    // size of the picture
  int cols, rows;
};

const std::vector<ToolDef>& Tools();
const std::vector<ClueDef>& Clues();
// The tutorial's motel room, painted by the room painter whose layout its help arrows point into.
Theme MotelRoomTheme();
const std::vector<HiddenSceneDef>& HiddenScenes();
const std::vector<DifferenceSceneDef>& DifferenceScenes();
const std::vector<OddSceneDef>& OddScenes();
const std::vector<PuzzleDef>& Puzzles();

using content::KindOfScene;
using content::SceneKind;

}  // namespace content::scenes
