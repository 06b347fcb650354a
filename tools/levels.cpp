// Plays the first levels headlessly as a new player and saves screen shots along the way.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "platform/Image.h"
#include "play/HintWindowType.h"
#include "play/MistFXType.h"
#include "play/ToolsListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"
#include "ui/ClueBookType.h"
#include "ui/HelpMessageType.h"
#include "ui/TStoryBoard.h"

namespace {

using harness::GameSession;

bool Playing() {
  return GameState == GameStateId::PLAY && SceneLoaded == 1 && StartLevelPending == 0;
}

// Uses every tool the player carries that this scene needs, from the tools bar.
bool UseCarriedTools(GameSession& s) {
  bool used = false;
  for (int i = 0; i < ToolsList.ToolCount; ++i) {
    bool wanted = false;
    s.OnGameThread([&] {
      wanted =
          ToolsList.UsedInCurrScene(i) && PlayersList.IsToolFound(i) && !PlayersList.IsToolUsed(i);
    });
    if (!wanted) continue;
    if (ScenesList.GetItemsListOn()) harness::ClickTextButton(s, BUTTON_SHOW_TOOLS);
    s.RunFrames(5);
    const ToolType& t = ToolsList.Tools[i];
    harness::ClickAt(s, float(t.TabletImageX + t.TabletImageWidth / 2),
                     float(t.TabletImageY + t.TabletImageHeight / 2));
    s.RunFrames(20);
    harness::ClickAt(s, float(t.UsedImageCenterX), float(t.UsedImageCenterY));
    s.RunFrames(5);
    used = true;
  }
  if (!ScenesList.GetItemsListOn()) harness::ClickTextButton(s, BUTTON_SHOW_OBJECTS);
  s.RunFrames(5);
  return used;
}

// Clicks every difference of a spot-the-difference board, the tutorial's ball first.
void PlayBoard(GameSession& s, const std::function<void(const std::string&)>& save) {
  std::vector<int> order;
  for (int p = 0; p < SpotDiffListType::MAX_SPOTDIFF_LISTS; ++p) {
    if (SpotDiffList.SpotDiffs[p].DisplayName == "Ball")
      order.insert(order.begin(), p);
    else
      order.push_back(p);
  }
  int found = 0;
  for (int p : order) {
    const SpotDiffType& d = SpotDiffList.SpotDiffs[p];
    if (d.Found) continue;
    harness::ClickAt(s, d.Image1CenterX, d.Image1CenterY);
    s.RunFrames(3);
    if (!d.Found) harness::ClickAt(s, d.Image2CenterX, d.Image2CenterY);
    s.RunFrames(3);
    if (d.Found && ++found % 4 == 1) save("found-" + std::to_string(found));
  }
}

// Lays every piece of a torn picture in its place: the top loose piece is
// turned upright, picked up at its centre and put down where it belongs.
void PlayPuzzle(GameSession& s, const std::function<void(const std::string&)>& save) {
  harness::ClickAt(s, 600, 100);  // the first puzzle's two help messages
  harness::ClickAt(s, 600, 100);
  for (int guard = 0; guard < 200 && !TornPicture.IsSolved(); ++guard) {
    int top = -1;
    for (int z = 0; z < TornPicture.PiecesCount && top < 0; ++z)
      if (!TornPicture.Pieces[TornPicture.Zorder[z]].Placed) top = TornPicture.Zorder[z];
    if (top < 0) break;
    const TornPicturePieceType& piece = TornPicture.Pieces[top];
    for (int turns = 0; turns < 4 && piece.Angle != 0; ++turns) {
      s.Click(float(piece.CurrX), float(piece.CurrY), 2);
      s.RunFrames(2);
    }
    if (!piece.Placed) {
      harness::ClickAt(s, float(piece.CurrX), float(piece.CurrY));
      harness::ClickAt(s, float(piece.PlacedX), float(piece.PlacedY));
    }
    if (guard == 3) save("part-way");
  }
  s.RunFrames(30);
  save(TornPicture.IsSolved() ? "solved" : "not-solved");
  if (TornPicture.IsSolved()) harness::ClickTextButton(s, BUTTON_PUZZLE_DONE);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "/tmp/kessa2-levels";
  const int levels = argc > 2 ? std::atoi(argv[2]) : 6;
  std::filesystem::create_directories(out);
  harness::SessionOptions o;
  o.optionsLine = "0.8|0.8|0";
  GameSession s(o);
  int shot = 0;
  auto save = [&](const std::string& name) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03d-", shot++);
    formats::SavePng(s.Capture(), out + "/" + prefix + name + ".png", 6);
  };
  s.StartToMenu();
  s.Type("Mira");
  s.Type("\r");
  s.RunUntil([] { return MenuActive == 1; }, 120);
  harness::ClickTextButton(s, BUTTON_PLAY);
  s.RunUntil([] { return StoryBoard.CurrStoryBoard == 1; }, 60);
  harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::RIGHT_ARROW_BUTTON]);
  harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON]);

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
    auto shot = [&](const std::string& what) { save(tag + "-" + what); };
    if (ScenesList.IsSpotDiff(-1) || ScenesList.IsPuzzle(-1)) {
      const int before = PlayersList.GetCurrLevel();
      if (ScenesList.IsSpotDiff(-1))
        PlayBoard(s, shot);
      else
        PlayPuzzle(s, shot);
      if (MistFX.IsOn()) {
        s.RunFrames(30);
        shot("mist-exit");
      }
      s.RunUntil([before] { return PlayersList.GetCurrLevel() != before; }, 900);
      continue;
    }
    int finds = 0, stuck = 0, helpShots = 0;
    const int startLevel = PlayersList.GetCurrLevel();
    while (PlayersList.GetCurrLevel() == startLevel && !s.Exited() && stuck < 6) {
      if (PlayersList.GetCurrHelpMessage() <= HELP_MIRRORED_PICTURE &&
          !PlayersList.IsCurrHelpMessageDone() && helpShots < 12) {
        save(tag + "-help-" + std::to_string(PlayersList.GetCurrHelpMessage()));
        ++helpShots;
      }
      if (ClueBook.IsOn()) {
        // A clue page arrived and the book opened by itself.
        s.RunFrames(20);
        save(tag + "-clue-page-" + std::to_string(PlayersList.GetClueBookPage()));
        TClueBookButton done;
        s.OnGameThread([&] { done.Create(TClueBookButton::DONE_BUTTON); });
        harness::ClickImageButton(s, done);
        continue;
      }
      if (PlayersList.GetCurrHelpMessage() == HELP_OPEN_CLUE_BOOK &&
          !PlayersList.IsCurrHelpMessageDone()) {
        harness::ClickTextButton(s, BUTTON_CLUE_BOOK);
        s.RunFrames(30);
        save(tag + "-clue-book");
        TClueBookButton done;
        s.OnGameThread([&] { done.Create(TClueBookButton::DONE_BUTTON); });
        harness::ClickImageButton(s, done);
        continue;
      }
      if (PlayersList.GetCurrHelpMessage() == HELP_USE_HINT &&
          !PlayersList.IsCurrHelpMessageDone()) {
        harness::ClickTextButton(s, BUTTON_HINT_WINDOW);
        s.RunFrames(40);
        save(tag + "-hint");
        continue;
      }
      bool progressed = false;
      std::vector<int> wanted = harness::UnfoundListed(s);
      // The charm is not listed; the tutorial asks for it at message 4.
      if (PlayersList.GetCurrHelpMessage() == HELP_FIND_BEAR)
        wanted = {harness::ItemNamed(s, "%Bear")};
      for (int i : wanted) {
        if (!harness::ClickObject(s, i)) continue;
        s.RunUntil([i] { return harness::ObjectFound(i); }, 200);
        if (harness::ObjectFound(i)) {
          progressed = true;
          if (++finds % 5 == 1) {
            s.RunFrames(10);
            save(tag + "-found-" + std::to_string(finds));
          }
          break;
        }
      }
      if (!progressed) progressed = UseCarriedTools(s);
      if (!progressed && PlayersList.GetCurrHelpMessage() == HELP_USE_CROW_BAR) {
        harness::ClickTextButton(s, BUTTON_SHOW_TOOLS);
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
      if (MistFX.IsOn()) {
        s.RunFrames(30);
        save(tag + "-mist-exit");
        s.RunUntil([startLevel] { return PlayersList.GetCurrLevel() != startLevel; }, 600);
      }
    }
  }
  std::printf("saved %d screen shots to %s (state %d, level %d%s%s)\n", shot, out.c_str(),
              static_cast<int>(GameState), PlayersList.GetCurrLevel(),
              s.Exited() ? ", exited: " : "", s.ExitMessage().c_str());
  return 0;
}
