// What a player who plays every level through has at the start of a level, surveyed from the
// generated game by the game's own loaders.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/HelpMessageType.h"

namespace harness {

// Scores of the game's rewards, as a player sees them added up.
inline constexpr int kStoryScore = 1, kToolScore = 2, kCharmScore = 10, kClueScore = 5;
inline constexpr int kLevelScore = 20, kPuzzleScore = 30, kHintCost = 5;

// The teaching scenes whose message shows as soon as they open, before the player does anything,
// and whether any click (the menu button's too) closes it.
struct Teaching {
  int message;
  bool anyClickCloses;
};
extern const std::map<int, Teaching> kTeachesAtOnce;

// ---- What the generated game holds, read by the game's own loaders ----

struct SceneData {
  int kind = -1;
  std::string folder;
  int story = 0, gems = 0, tools = 0, charms = 0, clues = 0;  // findable objects by kind
  int pieces = 0;
  // The first odd objects a player clicks in object order, by kind (odd-one-out boards).
  int oddStory = 0, oddClues = 0, oddTools = 0, oddGems = 0;
};

struct ToolData {
  std::string name;
  int foundIn = -1, usedIn = -1;  // scenes
};

struct GameData {
  std::vector<SceneData> scenes;
  std::vector<ToolData> tools;
};

// The game's catalogue, tools and object lists, read once.
const GameData& Data();
// Level i plays scene i.
const SceneData& SceneOfLevel(int level);
bool IsSpotDiff(int kind);

// ---- What a player who plays every level through has at the start of a level ----

struct Standing {
  int level = 0;
  int score = 0;
  int hints = 0;
  int cluePage = -1;
  int clueBookFound = 0;
  int help = HELP_FIND_BACKPACK;
  int helpDone = 0;
  std::string tools;  // the profile's tools line
};

// What a level's objects and pieces give a player who finds them all.
int LevelScoreFromData(int level);
Standing StandingAt(int level);
// What the same player has once `level` is finished and the mist rises over it: the next level
// not begun yet, and the help of the finished one (a teaching scene's own lesson comes with it).
Standing StandingAfter(int level);
// The level's line of a profile saved as the level begins: nothing found yet.
std::string FreshLevelLine(int level);
// A profile of one player, named `player`, standing at the start of a level (or at the game's
// end, with no level line).
std::string ProfileAt(const Standing& st, const std::string& player);

}  // namespace harness
