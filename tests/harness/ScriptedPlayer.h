// A scripted player that plays whole levels of a session by clicking what a person would click.
#pragma once

#include <functional>
#include <string>

#include "harness/GameHarness.h"

namespace harness {

// What the player did in one level: the finds by kind and the moves that change the score.
struct LevelTally {
  int level = -1;
  int scene = -1;
  int story = 0;  // story objects (^), and gems (+) counted apart
  int gems = 0;
  int toolsFound = 0;
  int charms = 0;
  int cluePages = 0;
  int differences = 0;
  int oddOnes = 0;
  int piecesLaid = 0;  // dropped into place (turning a piece into place lays it for nothing)
  int piecesTurnedIn = 0;
  int puzzlesSolved = 0;
  int hintsUsed = 0;
  int toolsUsed = 0;
  bool finished = false;  // the level ended with the mist (or the puzzle's done button)
};

enum class LevelOutcome {
  Finished,  // the next level is pending or playing, or the game is over
  Stopped,   // the stop condition held; the level is still being played
  Stuck,     // no move the player knows made progress
  Exited,    // the game's process ended
};

class ScriptedPlayer {
 public:
  using ShotFn = std::function<void(const std::string&)>;
  explicit ScriptedPlayer(GameSession& s, ShotFn shot = {});

  // A new profile from the first start: the name typed at the menu's question, Play, and the
  // opening story board's two pages. True once the first level is loading.
  bool StartNewPlayer(const std::string& name);
  // From the main menu into the current player's level.
  bool PressPlay();
  // Waits until a level is being played with its opening mist gone; false on a frame cap.
  bool WaitForLevel(int maxFrames = 1500);
  // Plays the current level. `stop` is asked between moves; when it holds the player stops
  // and the level stays as it is. The tally collects what the player did.
  LevelOutcome PlayLevel(LevelTally& tally, const std::function<bool()>& stop = {});
  // After a finished level: waits for the next one to begin loading (or the game to end).
  bool WaitForNextLevel(int fromLevel, int maxFrames = 3000);
  // Leaves play for the main menu with the menu button and waits until the menu is live.
  bool LeaveToMenu();
  // The main menu's quit button; true once the process has ended.
  bool QuitFromMenu();

  // Picks up the loose piece nearest the top of a torn picture; true once it follows the cursor.
  bool PickUpLoosePiece();
  // Clicks the clue book's done button while the book is open; false when it stays open.
  bool CloseClueBook();
  // True when the game is in play with a level loaded and not pending.
  static bool InLevel();
  // Why the last PlayLevel got stuck, for the failure message.
  const std::string& Why() const { return why_; }
  // A screen shot through the function the player was given, if any.
  void Shot(const std::string& name);

 private:
  LevelOutcome PlayHiddenObjects(LevelTally& t, const std::function<bool()>& stop);
  LevelOutcome PlaySpotDifference(LevelTally& t, const std::function<bool()>& stop);
  LevelOutcome PlayOddOneOut(LevelTally& t, const std::function<bool()>& stop);
  LevelOutcome PlayPuzzle(LevelTally& t, const std::function<bool()>& stop);
  // Picks a carried tool from the tools bar and drops it on its target; false when none waits.
  bool UseOneCarriedTool(LevelTally& t);
  // Clicks object i of the scene and waits for it to be taken; false when it was not.
  bool FindObject(int i, LevelTally& t);
  // Waits while an object flies, a clue book opens by itself and other effects play.
  void Settle();
  LevelOutcome AfterFinish(LevelTally& t, int level);

  GameSession& s_;
  ShotFn shot_;
  std::string why_;
};

}  // namespace harness
