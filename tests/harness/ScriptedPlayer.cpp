// A scripted player that plays whole levels of a session by clicking what a person would click.
#include "harness/ScriptedPlayer.h"

#include <optional>
#include <vector>

#include "app/base/Controls.h"
#include "app/base/GameState.h"
#include "harness/PlayerMoves.h"
#include "harness/ScenePoints.h"
#include "headless/TestInput.h"
#include "play/ClueAtListFXType.h"
#include "play/HintAtBearCounterFXType.h"
#include "play/ItemAtLocketFXType.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "play/ToolAtListFXType.h"
#include "play/ToolsListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"
#include "ui/ClueBookType.h"
#include "ui/HelpMessageType.h"
#include "ui/TStoryBoard.h"

namespace harness {

namespace {

// This is compared with t.scene, which PlayLevel takes from GetCurrScene, and not with the level
// number.
constexpr int TUTORIAL_SCENE = 0;
// The spot-the-difference scene where the pair named "Ball" has to be clicked first while its help
// message is not yet done.
constexpr int BALL_SCENE = 3;
// Moves in a row that changed nothing before the player gives up.
constexpr int PATIENCE = 4;

// The loose piece nearest the top that a click can reach, and where; -1 when none can be.
int TopLoosePiece(GameSession& s, std::optional<Point>& at) {
  // Zorder runs from the topmost piece down, so the first piece with a reachable pixel wins. The
  // loop goes on only while `at` is empty, so callers must pass it in empty. A filled one would
  // end the search at once with -1.
  int piece = -1;
  s.OnGameThread([&] {
    for (int z = 0; z < TornPicture.PiecesCount && !at; ++z) {
      const int i = TornPicture.Zorder[z];
      if (TornPicture.Pieces[i].Placed) continue;
      at = PiecePoint(i);
      if (at) piece = i;
    }
  });
  return piece;
}

// True when nothing is moving or flying to its place. Settle polls this between clicks.
bool Quiet() {
  return !ItemList.IsAnItemInMotion() && !ToolAtListFX.On && !ClueAtListFX.On &&
         !HintAtBearCounterFX.On && !ItemAtLocketFX.On;
}

// Any one sign is enough: the finish flag, a changed level number, or play left altogether.
// PlayPuzzle tests only the last two, because a solved puzzle still waits for its Done button.
bool LevelEnded(int level) {
  return LevelFinished == 1 || PlayersList.GetCurrLevel() != level ||
         GameState != GameStateId::PLAY;
}

// T has to be named by the caller, as in Read<int>, because it cannot be deduced from a lambda.
// The result is written to a local by reference, so this relies on OnGameThread having run the
// function before it returns.
template <typename T>
T Read(GameSession& s, const std::function<T()>& f) {
  T v{};
  s.OnGameThread([&] { v = f(); });
  return v;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(GameSession& s, ShotFn shot) : s_(s), shot_(std::move(shot)) {}

// An empty callback is allowed and turns every shot into nothing, so callers need no test of their
// own.
void ScriptedPlayer::Shot(const std::string& name) {
  if (shot_) shot_(name);
}

// The state can already be PLAY while the start is still pending, so both are checked. A puzzle is
// ready by PuzzleActive, any other scene by SceneLoaded.
bool ScriptedPlayer::InLevel() {
  if (GameState != GameStateId::PLAY || StartLevelPending) return false;
  if (ScenesList.IsPuzzle(-1)) return PuzzleActive == 1;
  return SceneLoaded == 1;
}

// Each step waits for the screen that the next one clicks on, and the first screen that does not
// come within its limit of frames ends it with false. True means only that the story board's Done
// was clicked; WaitForLevel is what waits for the level itself.
bool ScriptedPlayer::StartNewPlayer(const std::string& name) {
  s_.StartToMenu();
  if (s_.Exited()) return false;
  s_.Type(name);
  s_.Type("\r");
  if (!s_.RunUntil([] { return MenuActive == 1; }, 120)) return false;
  if (!PressPlay()) return false;
  if (!s_.RunUntil([] { return StoryBoard.CurrStoryBoard == 1; }, 60)) return false;
  Shot("opening-story-board");
  ClickImageButton(s_, StoryBoard.BoardButtons[TStoryBoardButton::RIGHT_ARROW_BUTTON]);
  // The page is read straight after the click with no wait, so the turn must have taken effect by
  // the time ClickImageButton returns.
  if (StoryBoard.CurrStoryBoard != 2) return false;
  ClickImageButton(s_, StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON]);
  return true;
}

bool ScriptedPlayer::PressPlay() {
  ClickTextButton(s_, BUTTON_PLAY);
  return s_.RunUntil([] { return GameState != GameStateId::MAIN_MENU; }, 10);
}

// A level counts as ready only once the mist is off as well, which InLevel alone does not tell.
bool ScriptedPlayer::WaitForLevel(int maxFrames) {
  return s_.RunUntil([] { return InLevel() && !MistFX.IsOn(); }, maxFrames);
}

// Leaving play also ends the wait, so true does not prove that the level number moved.
bool ScriptedPlayer::WaitForNextLevel(int fromLevel, int maxFrames) {
  return s_.RunUntil(
      [fromLevel] {
        return PlayersList.GetCurrLevel() != fromLevel || GameState != GameStateId::PLAY;
      },
      maxFrames);
}

bool ScriptedPlayer::LeaveToMenu() {
  // By hand, the button that opens the menu; with the mouse, the menu's button on the screen.
  if (s_.Input() == InputMode::Pad) {
    headless::PushPadButton(kTestPad, Controls.Of(ControlAction::Menu).PadButton, true);
    headless::PushPadButton(kTestPad, Controls.Of(ControlAction::Menu).PadButton, false);
  } else if (s_.Input() == InputMode::Keys) {
    s_.PressKey(Controls.Of(ControlAction::Menu).Key);
  } else {
    ClickTextButton(s_, BUTTON_MENU);
  }
  // The state alone is not enough: the menu must be active too before its buttons are clicked.
  return s_.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 300);
}

bool ScriptedPlayer::QuitFromMenu() {
  ClickTextButton(s_, BUTTON_QUIT);
  s_.RunFrames(10);
  return s_.Exited();
}

bool ScriptedPlayer::CloseClueBook() {
  Shot("clue-book-page-" + std::to_string(Read<int>(s_, [] { return ClueBook.CurrPage; })));
  float x = 0, y = 0;
  // A button built here just for its picture and position, on the game thread because PicturePoint
  // reads pictures. It is not the book's own button object.
  s_.OnGameThread([&] {
    TClueBookButton done;
    done.Create(TClueBookButton::DONE_BUTTON);
    const std::optional<Point> p = PicturePoint(done.Image, done.X, done.Y);
    // Without a solid pixel the middle of the button's box is used: X 600 and Width 80 give 640.
    x = p ? p->x : float(done.X + done.Width / 2);
    y = p ? p->y : float(done.Y + done.Height / 2);
  });
  ClickAt(s_, x, y);
  return s_.RunUntil([] { return ClueBook.IsOn() == 0; }, 10);
}

// Waits out what a find sets off. The clue book may open in the meantime, and closing it may be
// followed by more motion, hence the rounds, at most four. It gives no result: it also returns
// when the 400 frames run out or the book will not close.
void ScriptedPlayer::Settle() {
  for (int round = 0; round < 4; ++round) {
    s_.RunUntil([] { return ClueBook.IsOn() == 1 || Quiet(); }, 400);
    if (ClueBook.IsOn() != 1) return;
    s_.RunFrames(5);
    if (!CloseClueBook()) return;
  }
}

LevelOutcome ScriptedPlayer::PlayLevel(LevelTally& t, const std::function<bool()>& stop) {
  // This must be empty before play starts, because PlayHiddenObjects takes any text left here
  // after UseOneCarriedTool for a failed tool and stops as stuck.
  why_.clear();
  if (s_.Exited()) return LevelOutcome::Exited;
  // The play methods read the level and scene from the tally, so both are filled in before one is
  // chosen. A kind without a case of its own is played as hidden objects.
  s_.OnGameThread([&] {
    t.level = PlayersList.GetCurrLevel();
    t.scene = ScenesList.GetCurrScene();
  });
  const int kind = Read<int>(s_, [] { return ScenesList.SceneKind(-1); });
  switch (kind) {
    case ScenesListType::PUZZLE_TYPE:
      return PlayPuzzle(t, stop);
    case ScenesListType::SPOT_ODD_TYPE:
      return PlayOddOneOut(t, stop);
    case ScenesListType::SPOT_DIFF_VERT_TYPE:
    case ScenesListType::SPOT_DIFF_HORZ_TYPE:
    case ScenesListType::SPOT_DIFF_MIRR_TYPE:
      return PlaySpotDifference(t, stop);
    default:
      return PlayHiddenObjects(t, stop);
  }
}

// The outcome is Finished even when play was left with the level unchanged, for instance by a
// return to the menu. Only t.finished tells the two apart, so a caller needs both.
LevelOutcome ScriptedPlayer::AfterFinish(LevelTally& t, int level) {
  t.finished = PlayersList.GetCurrLevel() != level || LevelFinished == 1;
  return s_.Exited() ? LevelOutcome::Exited : LevelOutcome::Finished;
}

// Clicks object i and counts it by its kind. False means that no pixel of it could be clicked or
// that the click was not taken within 4 frames; the tally is then unchanged.
bool ScriptedPlayer::FindObject(int i, LevelTally& t) {
  std::optional<Point> p;
  int kind = -1;
  bool flies = false;
  s_.OnGameThread([&] {
    p = ObjectPoint(i);
    const ItemType& item = ItemList.Items[i];
    kind = item.TypeOfItem;
    // These kinds are waited for until they are found or the clue book opens. The other kinds are
    // left to Settle.
    flies = kind == ItemType::TOOL_ITEM || kind == ItemType::HINT_ITEM ||
            kind == ItemType::CLUE_ITEM || item.FileName == "^Clue Book";
  });
  if (!p) return false;
  ClickAt(s_, p->x, p->y);
  const ItemType& item = ItemList.Items[i];
  // SelectedTime changes from 0 or Selected is set once the click is taken, so either one proves
  // the hit.
  if (!s_.RunUntil([&] { return item.Selected || item.SelectedTime != 0; }, 4)) return false;
  if (flies) s_.RunUntil([i] { return ObjectFound(i) || ClueBook.IsOn() == 1; }, 300);
  switch (kind) {
    case ItemType::TOOL_ITEM:
      ++t.toolsFound;
      break;
    case ItemType::HINT_ITEM:
      ++t.charms;
      break;
    case ItemType::CLUE_ITEM:
      ++t.cluePages;
      break;
    case ItemType::GEM_ITEM:
      ++t.gems;
      break;
    default:
      ++t.story;
      break;
  }
  Settle();
  return true;
}

// False has two meanings, told apart by why_: empty when no carried tool fits this scene, filled
// when a tool was tried and failed. Each new failure path must set why_, or the caller will go on
// as if there were nothing to use.
bool ScriptedPlayer::UseOneCarriedTool(LevelTally& t) {
  int tool = -1;
  s_.OnGameThread([&] {
    for (int i = 0; i < ToolsList.ToolCount && tool < 0; ++i)
      if (ToolsList.UsedInCurrScene(i) && PlayersList.IsToolFound(i) &&
          !PlayersList.IsToolUsed(i) && !ToolsList.Tools[i].FadeOn)
        tool = i;
  });
  if (tool < 0) return false;
  // The objects list and the tools share the bar, so the icon can be clicked only after the list
  // has given way.
  if (ScenesList.GetItemsListOn()) {
    ClickTextButton(s_, BUTTON_SHOW_TOOLS);
    if (!s_.RunUntil([] { return ScenesList.GetItemsListOn() == 0; }, 4)) {
      why_ = "the tools bar did not open";
      return false;
    }
    s_.RunFrames(2);
  }
  Shot("tools-bar");
  std::optional<Point> icon, target;
  s_.OnGameThread([&] {
    const ToolType& tt = ToolsList.Tools[tool];
    icon = PicturePoint(tt.TabletImage, tt.TabletImageX, tt.TabletImageY);
    // The obstacle itself where it stands in the drop box; else the middle of its place.
    const int cx = tt.UsedImageCenterX, cy = tt.UsedImageCenterY;
    // The box reaches this far on each side of the centre. With a half of 20 and a centre at (400,
    // 300) it starts at (380, 280), is 40 wide, and is scanned every other pixel up to 418.
    const int half = ToolsListType::DROP_BOX_HALF;
    if (tt.IsVanishing() && tt.UsedImage)
      target = NearestToMiddle(cx - half, cy - half, 2 * half, 2 * half, [&](float x, float y) {
        return SolidAt(tt.UsedImage, float(tt.UsedImageX), float(tt.UsedImageY), {}, x, y);
      });
    // Covers a tool that does not vanish, one without a picture, and an obstacle with no solid
    // pixel in the box. The target therefore has a value when it is clicked below; only the icon
    // needs a test.
    if (!target) target = Point{float(cx), float(cy)};
  });
  if (!icon) {
    why_ = "no solid pixel on the icon of " + ToolsList.Tools[tool].FileName;
    return false;
  }
  ClickAt(s_, icon->x, icon->y);
  if (!s_.RunUntil([tool] { return ToolsList.CurrTool == tool; }, 4)) {
    why_ = "the tool " + ToolsList.Tools[tool].FileName + " was not picked up";
    return false;
  }
  ClickAt(s_, target->x, target->y);
  if (!s_.RunUntil([tool] { return PlayersList.IsToolUsed(tool) == 1; }, 200)) {
    why_ = "the tool " + ToolsList.Tools[tool].FileName + " did nothing at its target";
    return false;
  }
  ++t.toolsUsed;
  // The use is already counted, so a fade that outlasts the wait does not turn it into a failure.
  s_.RunUntil([tool] { return ToolsList.Tools[tool].FadeOn == 0; }, 200);
  return true;
}

// Each pass makes at most one find or tool use and then looks at the scene afresh, since either
// can change what is left. Progress sets idle back to 0; four fruitless passes in a row end it as
// stuck.
LevelOutcome ScriptedPlayer::PlayHiddenObjects(LevelTally& t, const std::function<bool()>& stop) {
  const int level = t.level;
  const bool tutorial = t.scene == TUTORIAL_SCENE;
  int idle = 0;
  while (idle < PATIENCE) {
    if (s_.Exited()) return LevelOutcome::Exited;
    if (LevelEnded(level)) return AfterFinish(t, level);
    if (stop && stop()) return LevelOutcome::Stopped;
    if (ClueBook.IsOn() == 1) {
      if (!CloseClueBook()) ++idle;
      continue;
    }
    const int help = PlayersList.GetCurrHelpMessage();
    const bool helpDone = PlayersList.IsCurrHelpMessageDone() != 0;
    std::vector<int> wanted;
    // Relies on the help messages being numbered in lesson order, with the single tasks before
    // HELP_FIND_EVERYTHING. From there on, or once the current message is done, the scene is
    // played freely.
    if (tutorial && !helpDone && help < HELP_FIND_EVERYTHING) {
      // The balloon names the one thing to do.
      if (help == HELP_OPEN_CLUE_BOOK) {
        ClickTextButton(s_, BUTTON_CLUE_BOOK);
        if (s_.RunUntil([] { return ClueBook.IsOn() == 1; }, 10)) {
          CloseClueBook();
          idle = 0;
        } else {
          ++idle;
        }
        continue;
      }
      if (help == HELP_USE_HINT) {
        ClickTextButton(s_, BUTTON_HINT_WINDOW);
        if (s_.RunUntil([] { return PlayersList.GetCurrHelpMessage() != HELP_USE_HINT; }, 10)) {
          ++t.hintsUsed;
          s_.RunFrames(20);
          Shot("hint");
          idle = 0;
        } else {
          ++idle;
        }
        continue;
      }
      const char* named = help == HELP_FIND_BACKPACK     ? "^Backpack"
                          : help == HELP_FIND_CLUE_BOOK  ? "^Clue Book"
                          : help == HELP_FIND_MOTEL_NOTE ? "#Motel Note"
                                                         : "%Bear";
      // Any help message not named above falls through to the bear. The index may be negative when
      // there is no such object, which the loop over `wanted` skips.
      wanted = {ItemNamed(s_, named)};
    } else {
      // Tools go before further finds, so an obstacle is cleared before the objects behind it are
      // tried; ObjectPoint gives no point on what an obstacle covers.
      if (UseOneCarriedTool(t)) {
        idle = 0;
        continue;
      }
      if (!why_.empty()) return LevelOutcome::Stuck;
      s_.OnGameThread([&] {
        // The charm first: the level may end with the last listed object.
        for (int i = 0; i < ItemList.ItemCount; ++i)
          if (ItemList.Items[i].IsHint() && Findable(ItemList.Items[i])) wanted.push_back(i);
      });
      for (int i : UnfoundListed(s_)) wanted.push_back(i);
    }
    bool progressed = false;
    for (int i : wanted) {
      if (i >= 0 && FindObject(i, t)) {
        progressed = true;
        // The rest of the list is dropped after one find, because it was gathered before the scene
        // changed.
        break;
      }
    }
    if (progressed) {
      idle = 0;
      continue;
    }
    ++idle;
    // Gives a passing obstruction time to clear before the same objects are tried again.
    s_.RunFrames(20);
  }
  why_ = "nothing left that a click finds in level " + std::to_string(level);
  return LevelOutcome::Stuck;
}

LevelOutcome ScriptedPlayer::PlaySpotDifference(LevelTally& t, const std::function<bool()>& stop) {
  const int level = t.level;
  int idle = 0;
  while (idle < PATIENCE) {
    if (s_.Exited()) return LevelOutcome::Exited;
    if (LevelEnded(level)) return AfterFinish(t, level);
    if (stop && stop()) return LevelOutcome::Stopped;
    int pair = -1;
    bool charmTime = false;
    std::optional<Point> p;
    s_.OnGameThread([&] {
      // The charm is tried only after at least one difference has been found, and not while the
      // ball lesson stands.
      int found = 0;
      for (const SpotDiffType& d : SpotDiffList.SpotDiffs) found += d.Found;
      // The first board's lesson: the ball before anything else.
      const bool ballFirst = t.scene == BALL_SCENE &&
                             PlayersList.GetCurrHelpMessage() == HELP_SPOT_THE_BALL &&
                             !PlayersList.IsCurrHelpMessageDone();
      if (!ballFirst && found > 0 && (p = BoardCharmPoint())) {
        charmTime = true;
        return;
      }
      for (int q = 0; q < SpotDiffListType::MAX_SPOTDIFF_LISTS; ++q) {
        const SpotDiffType& d = SpotDiffList.SpotDiffs[q];
        if (d.Found || !d.Cropped1) continue;
        if (ballFirst && d.DisplayName != "Ball") continue;
        // Set before a point is looked for, so that a failure can name the pair. It stays -1 when
        // no unfound pair was left to try.
        pair = q;
        p = PatchPoint(q, 1);
        // The two sides can be covered differently, so the second picture is tried when the first
        // has no free pixel.
        if (!p) p = PatchPoint(q, 2);
        if (p) return;
      }
    });
    if (!p) {
      // The last difference may be found a little before the board ends, so no point is not yet a
      // failure. If the end comes within 60 frames, the next pass returns it.
      if (s_.RunUntil([level] { return LevelEnded(level); }, 60)) continue;
      why_ = pair < 0 ? "no difference left, the board did not end"
                      : "no place to click difference " + std::to_string(pair);
      return LevelOutcome::Stuck;
    }
    ClickAt(s_, p->x, p->y);
    if (charmTime) {
      const int h = SpotDiffList.HintItemNo;
      if (s_.RunUntil([h] { return ItemList.Items[h].SelectedTime != 0; }, 4)) {
        ++t.charms;
        s_.RunUntil([h] { return ItemList.Items[h].Selected == 1; }, 300);
        idle = 0;
      } else {
        ++idle;
      }
      continue;
    }
    if (s_.RunUntil([pair] { return SpotDiffList.SpotDiffs[pair].Found == 1; }, 4)) {
      ++t.differences;
      idle = 0;
    } else {
      ++idle;
    }
  }
  why_ = "clicks on the differences found nothing in level " + std::to_string(level);
  return LevelOutcome::Stuck;
}

LevelOutcome ScriptedPlayer::PlayOddOneOut(LevelTally& t, const std::function<bool()>& stop) {
  const int level = t.level;
  int idle = 0;
  while (idle < PATIENCE) {
    if (s_.Exited()) return LevelOutcome::Exited;
    if (LevelEnded(level)) return AfterFinish(t, level);
    if (stop && stop()) return LevelOutcome::Stopped;
    if (ClueBook.IsOn() == 1) {
      if (!CloseClueBook()) ++idle;
      continue;
    }
    std::vector<int> wanted;
    s_.OnGameThread([&] {
      // The charm goes in first, since the level may end with the last odd object.
      for (int i = 0; i < ItemList.ItemCount; ++i)
        if (ItemList.Items[i].IsHint() && Findable(ItemList.Items[i])) wanted.push_back(i);
      for (int i = 0; i < ItemList.ItemCount; ++i)
        if (!ItemList.Items[i].IsHint() && Findable(ItemList.Items[i])) wanted.push_back(i);
    });
    bool progressed = false;
    for (int i : wanted) {
      const bool hint = ItemList.Items[i].IsHint();
      if (FindObject(i, t)) {
        // FindObject has already counted this object by its kind, so it stands in two counts of
        // the tally.
        if (!hint) ++t.oddOnes;
        progressed = true;
        break;
      }
    }
    if (progressed) {
      idle = 0;
      continue;
    }
    ++idle;
    s_.RunFrames(20);
  }
  why_ = "no odd object answers in level " + std::to_string(level);
  return LevelOutcome::Stuck;
}

// A piece already in hand counts as success, whichever it is. The piece is taken at the angle it
// lies at; only PlayPuzzle turns pieces first.
bool ScriptedPlayer::PickUpLoosePiece() {
  if (TornPicture.CurrPiece >= 0) return true;
  std::optional<Point> at;
  const int piece = TopLoosePiece(s_, at);
  if (piece < 0) return false;
  ClickAt(s_, at->x, at->y);
  return s_.RunUntil([piece] { return TornPicture.CurrPiece == piece; }, 4);
}

LevelOutcome ScriptedPlayer::PlayPuzzle(LevelTally& t, const std::function<bool()>& stop) {
  const int level = t.level;
  int idle = 0;
  while (idle < PATIENCE) {
    if (s_.Exited()) return LevelOutcome::Exited;
    if (PlayersList.GetCurrLevel() != level || GameState != GameStateId::PLAY)
      return AfterFinish(t, level);
    if (stop && stop()) return LevelOutcome::Stopped;
    const int help = PlayersList.GetCurrHelpMessage();
    if ((help == HELP_TORN_PICTURE || help == HELP_LAY_THE_PIECES) &&
        !PlayersList.IsCurrHelpMessageDone()) {
      // A click anywhere on the balloon closes it.
      Shot("puzzle-help-" + std::to_string(help));
      const float x = float(HelpMessage.BalloonX + HelpMessage.BalloonWidth / 2);
      const float y = float(HelpMessage.BalloonY + HelpMessage.BalloonHeight / 2);
      ClickAt(s_, x, y);
      s_.RunFrames(2);
      continue;
    }
    // Solving does not move the level on by itself here: the Done button must be pressed and the
    // level number must change.
    if (TornPicture.IsSolved()) {
      Shot("puzzle-solved");
      ClickTextButton(s_, BUTTON_PUZZLE_DONE);
      if (s_.RunUntil([level] { return PlayersList.GetCurrLevel() != level; }, 10))
        return AfterFinish(t, level);
      ++idle;
      continue;
    }
    // A piece may still be in hand from an earlier pass or from PickUpLoosePiece. Then `p` stays
    // empty, so it may be read only where CurrPiece is below 0.
    int piece = TornPicture.CurrPiece;
    std::optional<Point> p;
    int angle = 0;
    if (piece < 0) piece = TopLoosePiece(s_, p);
    if (piece >= 0) angle = TornPicture.Pieces[piece].Angle;
    if (piece < 0) {
      why_ = "no loose piece can be reached in level " + std::to_string(level);
      return LevelOutcome::Stuck;
    }
    const TornPicturePieceType& tp = TornPicture.Pieces[piece];
    // One turn per pass, after which the piece is looked up again because its solid pixels have
    // moved. With quarter turns, a piece at 180 would need two passes before it is picked up.
    if (TornPicture.CurrPiece < 0 && angle != 0) {
      // Turned upright where it lies with the right button.
      s_.MoveTo(p->x, p->y);
      s_.RunFrames(2);
      s_.Click(p->x, p->y, 2);
      if (!s_.RunUntil([&tp, angle] { return tp.Angle != angle; }, 4)) {
        ++idle;
        continue;
      }
      // A turn alone can put a piece in place when it already lies where it belongs.
      if (tp.Placed) ++t.piecesTurnedIn;
      idle = 0;
      continue;
    }
    if (TornPicture.CurrPiece < 0) {
      ClickAt(s_, p->x, p->y);
      if (!s_.RunUntil([piece] { return TornPicture.CurrPiece == piece; }, 4)) {
        ++idle;
        continue;
      }
    }
    // The piece hangs from the pointer by the offset of the grab, so the click goes to its place
    // plus that offset: PlacedX 300 with an offset of 12 means clicking at 312. The offsets must
    // be read after the pick-up.
    const float x = float(tp.PlacedX + TornPicture.MouseXoffset);
    const float y = float(tp.PlacedY + TornPicture.MouseYoffset);
    ClickAt(s_, x, y);
    if (!s_.RunUntil([] { return TornPicture.CurrPiece == -1; }, 4)) {
      ++idle;
      continue;
    }
    // CurrPiece at -1 says only that the piece was let go; Placed says that it went into its
    // place. A piece dropped elsewhere costs one idle pass and is loose again for the next.
    if (tp.Placed) {
      ++t.piecesLaid;
      if (TornPicture.IsSolved()) ++t.puzzlesSolved;
      idle = 0;
    } else {
      ++idle;
    }
  }
  why_ = "the pieces would not go into place in level " + std::to_string(level);
  return LevelOutcome::Stuck;
}

}  // namespace harness
