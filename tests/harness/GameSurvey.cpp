// The generated game surveyed by the game's own loaders, and the standing it gives a player.
#include "harness/GameSurvey.h"

#include "app/Globals.h"
#include "formats/ObjectList.h"
#include "formats/PieceList.h"
#include "headless/HeadlessBackend.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "play/ItemType.h"
#include "play/ToolsListType.h"
#include "progress/PlayerConstsType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/HelpMessageType.h"

namespace harness {

// Reads the generated game through the game's own loaders and works out from it what a player who
// plays every level should have at a given point. Data() runs Survey on its first call and keeps
// the result. LevelScoreFromData prices one level from those counts, and StandingBefore adds up
// the levels already played. StandingAt and StandingAfter build on that sum, and ProfileAt writes
// a standing out as profile text. Survey starts and shuts down a platform and resets the game's
// globals, so the first call has to come before a game session is running.
const std::map<int, Teaching> kTeachesAtOnce = {{3, {HELP_SPOT_THE_BALL, false}},
                                                {5, {HELP_TORN_PICTURE, false}},
                                                {6, {HELP_ODD_ONE_OUT, true}},
                                                {16, {HELP_MIRRORED_PICTURE, true}}};

namespace {

// The tutorial message a player has reached once a teaching scene is over; all are done by then.
const std::map<int, int> kTaughtBy = {{0, HELP_FIND_EVERYTHING}, {3, HELP_SPOT_THE_BALL},
                                      {4, HELP_USE_CROW_BAR},    {5, HELP_LAY_THE_PIECES},
                                      {6, HELP_ODD_ONE_OUT},     {16, HELP_MIRRORED_PICTURE}};

// A file that cannot be opened reads as empty text.
std::string ReadGameFile(const std::string& gamePath) {
  plat::StreamPtr in = plat::OpenRead(gamePath);
  return in ? std::string(in->Bytes()) : std::string();
}

// The catalogue, the object and piece lists and the tools file, on a platform of its own that is
// shut down again before the game starts.
GameData Survey() {
  GameData data;
  // Without a platform and window the data comes back empty. Data() keeps that result, so
  // SceneOfLevel then throws for every level.
  if (!plat::Init(headless::Backend()) || !plat::OpenWindow("survey", 320, 240)) return data;
  ScenesList.ReadFile(ScenesListType::CATALOGUE_PATH);
  for (int n = 0; n < ScenesList.SceneCount; ++n) {
    SceneData sd;
    sd.kind = ScenesList.SceneKind(n);
    sd.folder = ScenesList.GetFileName(n);
    if (sd.kind == ScenesListType::PUZZLE_TYPE) {
      const std::string list = ReadGameFile(TornPictureType::FolderOfScene(n) + "\\Pieces.TXT");
      sd.pieces =
          int(formats::ReadPieceList(list, TornPictureType::TORN_PICTURE_MAX_PIECES).pieces.size());
    } else {
      int odd = 0;
      for (const formats::ObjectListLine& line :
           formats::ReadObjectList(ReadGameFile(formats::ObjectListPath(sd.folder)))) {
        if (!line.IsObject() || line.fileName.empty()) continue;
        ItemType item;
        item.FileName = line.fileName;
        item.TypeFromPrefix();
        // Taken before `odd` goes up, so with a limit of N the objects numbered 0 to N-1 count and
        // the next does not. Hint charms neither count nor use up a place.
        const bool counted =
            item.IsTyped() && !item.IsHint() && odd < PlayerConstsType::MAX_TABLET_SPOTODD_ITEMS;
        if (item.IsTyped() && !item.IsHint()) ++odd;
        switch (item.TypeOfItem) {
          case ItemType::DEDICATED_ITEM:
            ++sd.story, sd.oddStory += counted;
            break;
          case ItemType::GEM_ITEM:
            ++sd.gems, sd.oddGems += counted;
            break;
          case ItemType::TOOL_ITEM:
            ++sd.tools, sd.oddTools += counted;
            break;
          case ItemType::CLUE_ITEM:
            ++sd.clues, sd.oddClues += counted;
            break;
          case ItemType::HINT_ITEM:
            ++sd.charms;
            break;
          default:
            break;
        }
      }
    }
    // One entry per catalogue scene, in order, so the index in `scenes` is the scene number.
    data.scenes.push_back(sd);
  }
  ToolsList.Clear();
  ToolsList.ReadListFrom(ToolsListType::TOOLS_FILE);
  for (int i = 0; i < ToolsList.ToolCount; ++i) {
    const ToolType& t = ToolsList.Tools[i];
    // Scene names become numbers through the catalogue, which therefore has to be loaded still.
    data.tools.push_back({t.FileName, ScenesList.GetSceneNoByName(t.SceneFound),
                          ScenesList.GetSceneNoByName(t.SceneUsed)});
  }
  // `data` holds its own strings and numbers by now, so emptying the game's lists loses nothing.
  ResetGlobals();
  plat::Shutdown();
  return data;
}

}  // namespace

const GameData& Data() {
  static const GameData data = Survey();
  return data;
}

// Level i plays scene i.
const SceneData& SceneOfLevel(int level) {
  // at() throws on a level outside the catalogue, a negative one included, since the cast makes it
  // huge.
  return Data().scenes.at(size_t(level));
}

bool IsSpotDiff(int kind) {
  // Relies on the kinds from VERT to MIRR being numbered in one run, both ends included.
  return kind >= ScenesListType::SPOT_DIFF_VERT_TYPE && kind <= ScenesListType::SPOT_DIFF_MIRR_TYPE;
}

// Each kind of scene has its own sum. In a plain scene 10 story objects, 1 gem, 2 tools, 1 clue
// and 1 charm give 11 + 4 + 5 + 10 + 20 = 50, or 45 on level 0.
int LevelScoreFromData(int level) {
  const SceneData& sd = SceneOfLevel(level);
  // No level bonus here, only the puzzle's own: 12 pieces give 12 + 30 = 42.
  if (sd.kind == ScenesListType::PUZZLE_TYPE) return sd.pieces * kStoryScore + kPuzzleScore;
  if (IsSpotDiff(sd.kind))
    return SpotDiffListType::MAX_SPOTDIFF_LISTS + sd.charms * kCharmScore + kLevelScore;
  if (sd.kind == ScenesListType::SPOT_ODD_TYPE)
    return (sd.oddStory + sd.oddGems) * kStoryScore + sd.oddTools * kToolScore +
           sd.oddClues * kClueScore + sd.charms * kCharmScore + kLevelScore;
  // The tutorial spends one hint.
  return (sd.story + sd.gems) * kStoryScore + sd.tools * kToolScore + sd.clues * kClueScore +
         sd.charms * kCharmScore + kLevelScore - (level == 0 ? kHintCost : 0);
}

namespace {

// The standing before `level` begins; a teaching scene that speaks as soon as it opens has not
// spoken yet.
Standing StandingBefore(int level) {
  Standing st;
  st.level = level;
  // Stops at LEVEL_COUNT, so the standing after the last level asks for no scene beyond it.
  for (int l = 0; l < level && l < LEVEL_COUNT; ++l) {
    const SceneData& sd = SceneOfLevel(l);
    st.score += LevelScoreFromData(l);
    // Charms wait in reserve for recharging the hint window; using the hint spends none.
    st.hints += sd.charms;
    // Starts from -1, so three clues make it 2: the last clue's number counted from zero.
    st.cluePage += sd.kind == ScenesListType::SPOT_ODD_TYPE ? sd.oddClues : sd.clues;
    // Later lessons replace earlier ones; a level without an entry keeps the last one reached.
    if (auto taught = kTaughtBy.find(l); taught != kTaughtBy.end()) {
      st.help = taught->second;
      st.helpDone = 1;
    }
  }
  st.clueBookFound = level > 0 ? 1 : 0;
  for (size_t i = 0; i < Data().tools.size(); ++i) {
    const ToolData& t = Data().tools[i];
    // Strictly before: a tool found in scene 2 and used in scene 4 reads "1|0" at levels 3 and 4,
    // and "1|1" from level 5.
    st.tools += (i ? "|" : "") + t.name + "|" + (t.foundIn < level ? "1" : "0") + "|" +
                (t.usedIn < level ? "1" : "0");
  }
  return st;
}

}  // namespace

// At level 5 the finished crow bar lesson of level 4 gives way to HELP_TORN_PICTURE, not done yet.
Standing StandingAt(int level) {
  Standing st = StandingBefore(level);
  if (auto teaches = kTeachesAtOnce.find(level); teaches != kTeachesAtOnce.end()) {
    st.help = teaches->second.message;
    st.helpDone = 0;
  }
  return st;
}

// Skips kTeachesAtOnce: after level 2 the help is still level 0's, though StandingAt(3) already
// has level 3's.
Standing StandingAfter(int level) {
  return StandingBefore(level + 1);
}

// The level's line of a profile saved as the level begins: nothing found yet.
std::string FreshLevelLine(int level) {
  const int kind = SceneOfLevel(level).kind;
  if (kind == ScenesListType::PUZZLE_TYPE) return "0|";
  // Spot-the-difference and odd-one-out boards both end here.
  if (kind != ScenesListType::HIDDEN_OBJECT_TYPE) return "<empty>";
  std::string line;
  for (int i = 0; i < PlayerConstsType::MAX_TABLET_ITEMS; ++i)
    line += (i ? "|" : "") + std::string("-1|-1|0");
  return line;
}

std::string ProfileAt(const Standing& st, const std::string& playerName) {
  const std::string player = playerName + "|" + std::to_string(st.level) + "|" +
                             std::to_string(st.hints) + "|0|0|" + std::to_string(st.help) + "|" +
                             std::to_string(st.helpDone) + "|-1|0|" + std::to_string(st.cluePage) +
                             "|" + std::to_string(st.score) + "|" +
                             std::to_string(st.clueBookFound);
  // A completed game has no level line, and its level is never looked up as a scene.
  const std::string levelLine =
      st.level < PlayerConstsType::GAME_COMPLETED_LEVEL ? FreshLevelLine(st.level) + "\r\n" : "";
  return "0\r\n" + player + "\r\n" + levelLine + st.tools + "\r\n";
}

}  // namespace harness
