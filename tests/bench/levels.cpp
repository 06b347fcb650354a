// Plays the first levels of the generated game headlessly as a new player would, saving screen
// shots along the way: for looking at play as a player.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "platform/Image.h"

namespace {

using harness::GameSession;

// True once a level can be played. The pending flag matters after a skipped board: state and scene
// may still be the old level's, and without it the wait in main could end at once on that scene.
bool Playing() {
  return GameState == 2 && SceneLoaded == 1 && StartLevelPending == 0;
}

// Uses every tool the player carries that this scene needs, from the tools bar.
bool UseCarriedTools(GameSession& s) {
  // True means a tool was tried, not that the scene accepted it; the caller counts that as
  // progress.
  bool used = false;
  for (int i = 0; i < ToolsList.ToolCount; ++i) {
    bool wanted = false;
    s.OnGameThread([&] {
      wanted =
          ToolsList.UsedInCurrScene(i) && PlayersList.IsToolFound(i) && !PlayersList.IsToolUsed(i);
    });
    if (!wanted) continue;
    // Button 7 swaps the items list for the tools, so it is clicked only while the items list is
    // on; a second tool in the same call may find the tools already shown.
    if (ScenesList.GetItemsListOn()) harness::ClickTextButton(s, 7);
    s.RunFrames(5);
    const ToolType& t = ToolsList.Tools[i];
    // Two clicks use a tool: one at the middle of its tablet picture (left edge 100 and width 40
    // give x 120), then one at the spot in the scene where it belongs.
    harness::ClickAt(s, float(t.TabletImageX + t.TabletImageWidth / 2),
                     float(t.TabletImageY + t.TabletImageHeight / 2));
    s.RunFrames(20);
    harness::ClickAt(s, float(t.UsedImageCenterX), float(t.UsedImageCenterY));
    s.RunFrames(5);
    used = true;
  }
  // Runs even when no tool was wanted, so the caller gets the items list back either way.
  if (!ScenesList.GetItemsListOn()) harness::ClickTextButton(s, 8);
  s.RunFrames(5);
  return used;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "/tmp/kessa2-levels";
  // Text that is not a number gives 0 here, and the run then ends after the story board.
  const int levels = argc > 2 ? std::atoi(argv[2]) : 6;
  std::filesystem::create_directories(out);
  harness::SessionOptions o;
  o.optionsLine = "0.8|0.8|0";
  GameSession s(o);
  int shot = 0;
  // The running number keeps the files in the order they were taken: 000-, 001- and so on. It also
  // gives the total printed at the end.
  auto save = [&](const std::string& name) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03d-", shot++);
    plat::SavePng(s.Capture(), out + "/" + prefix + name + ".png", 6);
  };
  s.StartToMenu();
  s.Type("Mira");
  s.Type("\r");
  s.RunUntil([] { return MenuActive == 1; }, 120);
  harness::ClickTextButton(s, 0);
  s.RunUntil([] { return StoryBoard.CurrStoryBoard == 1; }, 60);
  harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::RIGHT_ARROW_BUTTON]);
  harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON]);

  // Declared outside the loop because getting stuck in one level must end the whole run.
  bool stuckForGood = false;
  for (int level = 0; level < levels && !s.Exited() && !stuckForGood; ++level) {
    if (!s.RunUntil(Playing, 900)) {
      save("level-" + std::to_string(level) + "-did-not-start");
      break;
    }
    s.RunFrames(20);
    save("level-" + std::to_string(level) + "-mist");
    s.RunUntil([] { return !MistFX.IsOn(); }, 300);
    const std::string tag =
        "level-" + std::to_string(level) + "-scene-" + std::to_string(ScenesList.GetCurrScene());
    save(tag + "-start");
    if (!ScenesList.IsHiddenObject(-1) && !ScenesList.IsSpotOdd(-1)) {
      // Boards and puzzles are played by their own tests; show them and move on.
      harness::ClickAt(s, 400, 300);
      s.RunFrames(30);
      save(tag + "-after-a-click");
      // The level number moves on before the start is requested. The pending flag then keeps
      // Playing false until the game has dealt with the request.
      s.OnGameThread([] { PlayersList.AddCurrLevel(1); });
      s.OnGameThread([] {
        StartLevelPending = 1;
        PlayersList.ClearTabletEntries();
        PlayersList.SetRestoreNeeded(0);
      });
      continue;
    }
    // `stuck` counts passes in a row without progress; the sixth gives up.
    int finds = 0, stuck = 0, helpShots = 0;
    const int startLevel = PlayersList.GetCurrLevel();
    while (PlayersList.GetCurrLevel() == startLevel && !s.Exited() && stuck < 6) {
      // A message still open on the next pass is saved again, so the cap of 12 bounds the shots
      // per level.
      if (PlayersList.GetCurrHelpMessage() <= 12 && !PlayersList.IsCurrHelpMessageDone() &&
          helpShots < 12) {
        save(tag + "-help-" + std::to_string(PlayersList.GetCurrHelpMessage()));
        ++helpShots;
      }
      // An open book is closed before anything else is clicked, and the loop conditions are then
      // checked afresh.
      if (ClueBook.IsOn()) {
        // A clue page arrived and the book opened by itself.
        s.RunFrames(20);
        save(tag + "-clue-page-" + std::to_string(PlayersList.GetClueBookPage()));
        TClueBookButton done;
        s.OnGameThread([&] { done.Create(TClueBookButton::DONE_BUTTON); });
        harness::ClickImageButton(s, done);
        continue;
      }
      if (PlayersList.GetCurrHelpMessage() == 3 && !PlayersList.IsCurrHelpMessageDone()) {
        harness::ClickTextButton(s, 10);
        s.RunFrames(30);
        save(tag + "-clue-book");
        TClueBookButton done;
        s.OnGameThread([&] { done.Create(TClueBookButton::DONE_BUTTON); });
        harness::ClickImageButton(s, done);
        continue;
      }
      if (PlayersList.GetCurrHelpMessage() == 5 && !PlayersList.IsCurrHelpMessageDone()) {
        harness::ClickTextButton(s, HintWindowType::WINDOW_BUTTON);
        s.RunFrames(40);
        save(tag + "-hint");
        continue;
      }
      bool progressed = false;
      std::vector<int> wanted = harness::UnfoundListed(s);
      // The charm is not listed; the tutorial asks for it at message 4.
      if (PlayersList.GetCurrHelpMessage() == 4) wanted = {harness::ItemNamed(s, "%Bear")};
      // One find per pass: the break lets help messages, the clue book and the list be looked at
      // again before the next click. An object not found within 200 frames gives way to the next.
      for (int i : wanted) {
        if (!harness::ClickObject(s, i)) continue;
        s.RunUntil([i] { return harness::ObjectFound(i); }, 200);
        if (harness::ObjectFound(i)) {
          progressed = true;
          // Saves the 1st, 6th, 11th find and so on.
          if (++finds % 5 == 1) {
            s.RunFrames(10);
            save(tag + "-found-" + std::to_string(finds));
          }
          break;
        }
      }
      if (!progressed) progressed = UseCarriedTools(s);
      if (!progressed && PlayersList.GetCurrHelpMessage() == 8) {
        harness::ClickTextButton(s, 7);
        progressed = UseCarriedTools(s);
      }
      if (!progressed) {
        ++stuck;
        save(tag + "-stuck-" + std::to_string(stuck));
        s.RunFrames(30);
      } else {
        stuck = 0;
      }
      stuckForGood = stuck >= 6;
      // Mist during play is taken as the level's end; waiting for the level number to change lets
      // the loop condition finish this level.
      if (MistFX.IsOn()) {
        s.RunFrames(30);
        save(tag + "-mist-exit");
        s.RunUntil([startLevel] { return PlayersList.GetCurrLevel() != startLevel; }, 600);
      }
    }
  }
  std::printf("saved %d screen shots to %s (state %d, level %d%s%s)\n", shot, out.c_str(),
              GameState, PlayersList.GetCurrLevel(), s.Exited() ? ", exited: " : "",
              s.ExitMessage().c_str());
  // Also 0 when the run got stuck or the game exited; the printed line and the last shots show how
  // far it came.
  return 0;
}
