// The torn-picture puzzle: its folder, its own frame loop, dragging, turning and snapping pieces.
#include "progress/TornPictureType.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/base/Controls.h"
#include "app/base/FatalError.h"
#include "app/base/FrameEnd.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "app/base/Pause.h"
#include "app/base/ZoomLens.h"
#include "formats/PieceList.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "play/HintWindowType.h"
#include "play/ItemAtLocketFXType.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ProgressUi.h"
#include "progress/ScenesListType.h"
#include "ui/ButtonType.h"
#include "ui/HelpMessageType.h"

// Runs the torn-picture puzzle from loading to leaving. Read finds the scene's folder, loads
// background and pieces, and either restores the player's saved board or scatters the pieces. Play
// then loops over frames: it turns, draws, takes clicks and copies the board back to the player
// before it leaves or finishes the frame. Pieces keeps the order of the piece list, while Zorder
// holds indexes into it with the topmost piece first, so picking scans it forwards and drawing
// backwards. CurrPiece is the piece in hand, or -1. Read has to come before Play.
TornPictureType TornPicture;
int PuzzleActive;

namespace {

constexpr int TUTORIAL_PUZZLE_SCENE = 5;

bool InEditor() {
  return GameState == GameStateId::PLACEMENT_EDITOR;
}

int NextQuarterTurn(int angle) {
  return angle >= 270 ? 0 : angle + 90;
}

// Any whole number of degrees as one of the four quarter turns.
int QuarterTurn(int degrees) {
  // The remainder of a negative number is negative in C++, so a full turn is added before the
  // second remainder. For -90 this gives -90, then 270; for 100 the division by 90 cuts the result
  // to 90.
  const int a = ((degrees % 360) + 360) % 360;
  return a / 90 * 90;
}

// A puzzle that cannot be built ends the game; the player's progress up to this level is written
// first, so that only the broken file needs mending.
[[noreturn]] void StopOnPuzzleFault(const std::string& message) {
  PlayersList.WriteList();
  FatalError(message);
}

// The records of a Pieces.TXT; a damaged list ends the game with the file and line at fault, since
// a puzzle with a missing or invented piece cannot be finished.
std::vector<formats::PieceRecord> ReadPieceList(const std::string& path) {
  plat::StreamPtr s = plat::OpenRead(path);
  if (!s) StopOnPuzzleFault("Cannot read " + path + ": the file is missing");
  formats::PieceList list =
      formats::ReadPieceList(s->Bytes(), TornPictureType::TORN_PICTURE_MAX_PIECES);
  if (!list.error.empty()) {
    StopOnPuzzleFault(list.errorLine == 0
                          ? "Cannot read " + path + ": " + list.error
                          : path + " line " + std::to_string(list.errorLine) + ": " + list.error);
  }
  // A member of a local is not moved by a plain return, so the explicit move saves copying the
  // records.
  return std::move(list.pieces);
}

}  // namespace

// Scenes without a folder of their own in the switch use their scene file name. An empty result
// means the scene has no puzzle, and Read stops on it.
std::string TornPictureType::FolderOfScene(int scene) {
  switch (scene) {
    case 5:
      return "media\\Ulvara's Puzzle";
    case 10:
      return "media\\Pellam's Puzzle";
    case 15:
      return "media\\Lisavet's Puzzle";
    case 23:
      return "media\\Corwen's Puzzle";
    case 28:
      return "media\\Tibbs's Puzzle";
    case 34:
      return "media\\Alkaloids Puzzle";
    case 39:
      return "media\\Calendar Puzzle";
    case 43:
      return "media\\Shaman Machine Puzzle";
    default:
      break;
  }
  const std::string fileName = ScenesList.GetFileName(scene);
  return fileName.empty() ? std::string() : "media\\" + fileName;
}

void TornPictureType::Create() {
  for (TornPicturePieceType& p : Pieces) p.Clear();
  for (int i = 0; i < TORN_PICTURE_MAX_PIECES; ++i) Zorder[i] = i;
  DirName.clear();
  CurrPiece = -1;
  MouseXoffset = MouseYoffset = 0;
  PiecesCount = 0;
  Background.reset();
  Solved = 0;
  HintAlreadyUsed = 0;
}

// Gives a piece a random starting place within an area chosen for the scene's picture. The width
// and height narrow that area, so the piece's image must be loaded and measured first.
void TornPictureType::ScatterPiece(int scene, TornPicturePieceType& p) const {
  const int w = p.Width, h = p.Height;
  switch (scene) {
    case 5:
      p.CurrX = plat::Rand(680, 950 - w), p.CurrY = plat::Rand(450, 600) - h;
      break;
    case 10:
      p.CurrX = plat::Rand(760, 1050 - w), p.CurrY = plat::Rand(450, 650) - h;
      break;
    case 15:
      p.CurrX = plat::Rand(650, 950), p.CurrY = plat::Rand(-100, 150) + 200;
      break;
    case 23:
      p.CurrX = plat::Rand(300, 850 - w), p.CurrY = plat::Rand(600, 700) - h;
      break;
    case 28:
      p.CurrX = plat::Rand(500, 900 - w), p.CurrY = plat::Rand(250, 450) - h;
      break;
    case 34:
      p.CurrX = plat::Rand(150, 350 - w), p.CurrY = plat::Rand(550, 650) - h;
      break;
    case 39:
      p.CurrX = plat::Rand(910, 990 - w), p.CurrY = plat::Rand(300, 600) - h;
      break;
    case 43:
      p.CurrX = plat::Rand(200, 400 - w), p.CurrY = plat::Rand(350, 500) - h;
      break;
    default:
      // A puzzle of its own: the free desk right of the usual picture place.
      p.CurrX = plat::Rand(680, 950 - w), p.CurrY = plat::Rand(450, 600) - h;
      break;
  }
  // Pieces lie upright in the editor, since Write records only a name and a position and a turn
  // would be lost. In play the factor 0 to 3 gives 0, 90, 180 or 270 degrees.
  p.Angle = InEditor() ? 0 : plat::Rand(0, 3) * 90;
}

void TornPictureType::Read(int scene) {
  MistFX.StartIntro();
  DirName = FolderOfScene(scene);
  if (DirName.empty())
    StopOnPuzzleFault("Scene " + std::to_string(scene) + " has no torn-picture puzzle");
  const std::string listPath = DirName + "\\Pieces.TXT";
  const std::vector<formats::PieceRecord> records = ReadPieceList(listPath);
  const int count = static_cast<int>(records.size());
  // The player's saved board only fits the puzzle it was saved from (a profile may also hold an
  // empty one); anything else is a fresh start, with its help.
  const std::vector<SavedPuzzlePiece> board = PlayersList.Current().PuzzleBoard;
  // The saved board is matched to the list by position and count alone, not by name: 12 saved
  // pieces against a list of 15 give a fresh start.
  const bool keep = PlayersList.GetRestoreNeeded() != 0 && static_cast<int>(board.size()) == count;
  if (scene == TUTORIAL_PUZZLE_SCENE && !keep) PlayersList.SetCurrHelpMessage(HELP_TORN_PICTURE);
  Background = plat::LoadImage(DirName + "\\Background.jpg");
  if (!Background) StopOnPuzzleFault("Cannot load " + DirName + "\\Background.jpg");

  // Every slot is cleared, also those past the new count, so nothing stays from a longer puzzle.
  // The saved state goes in after the clearing and before the images load; the next loop leaves it
  // alone when the board is kept.
  for (int i = 0; i < TORN_PICTURE_MAX_PIECES; ++i) {
    TornPicturePieceType& p = Pieces[i];
    p.Clear();
    if (keep && i < count) {
      p.CurrX = board[i].X;
      p.CurrY = board[i].Y;
      // Rounded to a quarter turn because CheckPlacement accepts exactly 0 and right clicks add
      // 90: a saved 10 could never be brought to 0 by adding 90 until it wraps to 0 past 270.
      p.Angle = QuarterTurn(board[i].Angle);
      p.Placed = board[i].Placed != 0;
    }
  }
  // Set before the shuffle, BoardCompleted and KeepBoardWithPlayer below, which all work on the
  // first PiecesCount entries.
  PiecesCount = count;
  for (int i = 0; i < count; ++i) {
    const formats::PieceRecord& r = records[i];
    TornPicturePieceType& p = Pieces[i];
    p.Name = r.name;
    const std::string imagePath = DirName + "\\" + r.name + ".png";
    p.Image = plat::LoadImage(imagePath);
    if (!p.Image) {
      StopOnPuzzleFault(listPath + " line " + std::to_string(r.line) +
                        ": cannot load the piece image " + imagePath);
    }
    // With the handle at the centre, CurrX and CurrY mean the piece's centre and a turn leaves it
    // where it lies.
    p.Image->MidHandle();
    p.Width = p.Image->Width();
    p.Height = p.Image->Height();
    p.PlacedX = r.x;
    p.PlacedY = r.y;
    p.PlacedFlash = 0;
    if (!keep) {
      p.Placed = 0;
      ScatterPiece(scene, p);
    }
    Zorder[i] = i;
  }
  // The slots past the count keep their own index, so Zorder as a whole names each piece once.
  for (int i = count; i < TORN_PICTURE_MAX_PIECES; ++i) Zorder[i] = i;
  RandomizeZorder();
  // Restored pieces that were already in place lie under the loose ones, as they did when saved.
  std::stable_partition(Zorder.begin(), Zorder.begin() + count,
                        [this](int n) { return !Pieces[n].Placed; });
  CurrPiece = -1;
  // A restored board may already be complete. No score is added here, so loading it again earns
  // nothing.
  Solved = BoardCompleted();
  MenuActive = 1;
  // Cleared once the restore decision has been used, so a later puzzle is not taken for a restored
  // one.
  PlayersList.SetRestoreNeeded(0);
  HintAlreadyUsed = 0;
  KeepBoardWithPlayer();
}

// Stores the pieces in list order, not in Zorder, because Read matches them to the records by
// index. A piece in hand is stored at the place it was lifted from, as its CurrX and CurrY change
// only when it is dropped.
void TornPictureType::KeepBoardWithPlayer() const {
  std::vector<SavedPuzzlePiece>& board = PlayersList.Current().PuzzleBoard;
  board.resize(static_cast<size_t>(std::clamp(PiecesCount, 0, TORN_PICTURE_MAX_PIECES)));
  for (size_t i = 0; i < board.size(); ++i) {
    const TornPicturePieceType& p = Pieces[i];
    board[i] = {p.CurrX, p.CurrY, p.Angle, p.Placed ? 1 : 0};
  }
}

// Writes three lines for each piece: name, x and y. The position is where the piece lies now, and
// Read takes the list's positions as the solved places, so arranging the pieces in the editor
// defines the solution.
void TornPictureType::Write() {
  std::string text;
  for (int i = 0; i < PiecesCount; ++i) {
    const TornPicturePieceType& p = Pieces[i];
    text += p.Name + "\r\n" + std::to_string(p.CurrX) + "\r\n" + std::to_string(p.CurrY) + "\r\n";
  }
  plat::WriteFileAtomic(DirName + "\\Pieces.TXT", text);
}

// Each round swaps an entry of the front part with one of the back part, so the two are never the
// same. For n = 7 the ranges are 0 to 3 and 4 to 6; for n = 2 the second would be 2 to 1, hence
// the separate case.
void TornPictureType::RandomizeZorder() {
  const int n = std::clamp(PiecesCount, 0, TORN_PICTURE_MAX_PIECES);
  if (n < 2) return;
  for (int k = 0; k < 31; ++k) {
    if (n == 2) {
      // No lower half to draw from: two pieces just change places or not.
      if (plat::Rand(0, 1)) std::swap(Zorder[0], Zorder[1]);
      continue;
    }
    const int a = plat::Rand(0, n / 2);
    const int b = plat::Rand(n / 2 + 1, n - 1);
    std::swap(Zorder[a], Zorder[b]);
  }
}

// Lays the pieces without CheckPlacement or DropPiece, so no effect starts, no flash is set and no
// score is added.
void TornPictureType::Solve() {
  for (int i = 0; i < PiecesCount; ++i) {
    TornPicturePieceType& p = Pieces[i];
    p.CurrX = p.PlacedX;
    p.CurrY = p.PlacedY;
    p.Angle = 0;
    p.Placed = 1;
  }
  CurrPiece = -1;
  Solved = 1;
}

// Besides answering, this sets the hint window's recharged sound whenever the board is complete,
// so it is not a plain query. A board with no pieces counts as complete.
int TornPictureType::BoardCompleted() {
  for (int i = 0; i < PiecesCount; ++i) {
    if (!Pieces[i].Placed) return 0;
  }
  HintWindow.SetPlayRechargedSound(1);
  return 1;
}

void TornPictureType::SetPiecesCount(int n) {
  PiecesCount = std::clamp(n, 0, TORN_PICTURE_MAX_PIECES);
}

// The setters ignore an index outside the board and the getters answer 0 for it, so a 0 does not
// prove that the piece exists.
void TornPictureType::SetCurrX(int i, int v) {
  if (Valid(i)) Pieces[i].CurrX = v;
}
int TornPictureType::GetCurrX(int i) const {
  return Valid(i) ? Pieces[i].CurrX : 0;
}
void TornPictureType::SetCurrY(int i, int v) {
  if (Valid(i)) Pieces[i].CurrY = v;
}
int TornPictureType::GetCurrY(int i) const {
  return Valid(i) ? Pieces[i].CurrY : 0;
}
// The angle is stored as given, without the rounding Read applies; a value that is not a multiple
// of 90 can keep the piece from snapping.
void TornPictureType::SetAngle(int i, int v) {
  if (Valid(i)) Pieces[i].Angle = v;
}
int TornPictureType::GetAngle(int i) const {
  return Valid(i) ? Pieces[i].Angle : 0;
}
// Changes only the piece's flag; Solved keeps its value until BoardCompleted is asked again.
void TornPictureType::SetPlaced(int i, int v) {
  if (Valid(i)) Pieces[i].Placed = v;
}
int TornPictureType::GetPlaced(int i) const {
  return Valid(i) ? Pieces[i].Placed : 0;
}

// Scans from the top of the pile, so where pieces overlap the one the player sees is taken. The
// test uses the turned image against the cursor tip's image. The result is an index into Pieces,
// or -1.
int TornPictureType::LoosePieceUnderCursor(bool includePlaced) const {
  if (!Mouse.TipImage) return -1;
  const plat::DrawTransform tip;
  const float mx = static_cast<float>(static_cast<int>(Mouse.X));
  const float my = static_cast<float>(static_cast<int>(Mouse.Y));
  const int n = std::clamp(PiecesCount, 0, TORN_PICTURE_MAX_PIECES);
  for (int z = 0; z < n; ++z) {
    const int i = Zorder[z];
    if (!Valid(i) || i >= n) continue;
    const TornPicturePieceType& p = Pieces[i];
    if ((p.Placed && !includePlaced) || !p.Image) continue;
    plat::DrawTransform turned;
    turned.rotation = static_cast<float>(p.Angle);
    if (plat::ImagesCollideTransformed(p.Image, static_cast<float>(p.CurrX),
                                       static_cast<float>(p.CurrY), 0, turned, Mouse.TipImage, mx,
                                       my, 0, tip)) {
      return i;
    }
  }
  return -1;
}

void TornPictureType::GrabPiece() {
  // In the editor placed pieces can be lifted too; in play a piece that has snapped in stays put.
  const int i = LoosePieceUnderCursor(InEditor());
  if (i < 0) return;
  CurrPiece = i;
  // The distance from the piece's centre to the cursor is kept, so the piece does not jump to the
  // cursor when lifted.
  MouseXoffset = static_cast<int>(Mouse.X - Pieces[i].CurrX);
  MouseYoffset = static_cast<int>(Mouse.Y - Pieces[i].CurrY);
  PlayEffect(ItemFoundSound);
}

void TornPictureType::CheckPlacement(int i) {
  if (!Valid(i)) return;
  TornPicturePieceType& p = Pieces[i];
  // Both bounds are strict: with a snap distance of 10 and a solved x of 400, 391 to 409 would
  // snap and 410 would not. The piece must also stand upright.
  if (p.CurrX > p.PlacedX - SNAP_DISTANCE && p.CurrX < p.PlacedX + SNAP_DISTANCE &&
      p.CurrY > p.PlacedY - SNAP_DISTANCE && p.CurrY < p.PlacedY + SNAP_DISTANCE && p.Angle == 0) {
    p.Placed = 1;
    p.PlacedFlash = FLASH_FRAMES;
    p.CurrX = p.PlacedX;
    p.CurrY = p.PlacedY;
    ItemAtLocketFX.Start(p.PlacedX, p.PlacedY);
  } else {
    p.Placed = 0;
    PlayEffect(ItemFoundSound);
  }
}

void TornPictureType::DropPiece() {
  const int i = CurrPiece;
  if (!Valid(i) || i >= PiecesCount) {
    CurrPiece = -1;
    return;
  }
  TornPicturePieceType& p = Pieces[i];
  // Clamped before the placement check, so a piece let go at the screen's edge stays within reach.
  p.CurrX = std::clamp(static_cast<int>(Mouse.X - MouseXoffset), DROP_MIN_X, DROP_MAX_X);
  p.CurrY = std::clamp(static_cast<int>(Mouse.Y - MouseYoffset), DROP_MIN_Y, DROP_MAX_Y);
  // The editor skips snapping, so a piece stays exactly where it was dropped and Write can record
  // that place.
  if (!InEditor()) CheckPlacement(i);
  const int n = PiecesCount;
  // With Zorder 3, 1, 2, 0 and piece 2 dropped, a loose piece gives 2, 3, 1, 0 and a placed one 3,
  // 1, 0, 2. The rotations keep the order of the others.
  const auto at = std::find(Zorder.begin(), Zorder.begin() + n, i);
  if (at != Zorder.begin() + n) {
    if (!p.Placed) {
      // Loose pieces come to the top where the player left them.
      std::rotate(Zorder.begin(), at, at + 1);
    } else {
      // Placed pieces lie under every loose one.
      std::rotate(at, at + 1, Zorder.begin() + n);
    }
  }
  // Remembered so that the 30 points come only when this drop completes the board. The last piece
  // thus brings 1 + 30 = 31.
  const int wasSolved = Solved;
  if (p.Placed && !InEditor()) PlayersList.AddScore(1);
  CurrPiece = -1;
  Solved = BoardCompleted();
  if (Solved && !wasSolved) PlayersList.AddScore(30);
}

void TornPictureType::DrawPieces() {
  const int n = std::clamp(PiecesCount, 0, TORN_PICTURE_MAX_PIECES);
  // Drawn from the bottom of the pile up. The piece in hand is left out, because DrawGrabbedPiece
  // draws it above the rest.
  for (int z = n - 1; z >= 0; --z) {
    const int i = Zorder[z];
    if (!Valid(i) || i >= n || i == CurrPiece) continue;
    TornPicturePieceType& p = Pieces[i];
    if (!p.Image) continue;
    const bool flashing = p.PlacedFlash > 0;
    if (flashing) {
      plat::SetColor(255, 0, 0);
      plat::SetAlpha(0.7f);
    }
    plat::SetRotation(static_cast<float>(p.Angle));
    const float x = static_cast<float>(p.CurrX), y = static_cast<float>(p.CurrY);
    plat::DrawImage(p.Image, x, y);
    // Loose pieces get a second, faint and pulsing pass in light blend to mark them as movable.
    // Blend and alpha are put back, or the next pieces would be drawn with them.
    if (!p.Placed && !InEditor()) {
      const float alpha = plat::GetAlpha();
      plat::SetBlend(plat::LIGHTBLEND);
      plat::SetAlpha(0.2f * progress_ui::Pulse());
      plat::DrawImage(p.Image, x, y);
      plat::SetBlend(plat::ALPHABLEND);
      plat::SetAlpha(alpha);
    }
    if (flashing) {
      plat::SetColor(255, 255, 255);
      plat::SetAlpha(1.0f);
      // Counted down by drawing, so the flash lasts as many drawn frames as CheckPlacement set.
      --p.PlacedFlash;
    }
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    // Drawn after the rotation is reset, so the piece's index stays readable.
    if (InEditor()) plat::DrawText(std::to_string(i), x, y);
  }
}

// Follows the live mouse position rather than CurrX and CurrY, which still hold the place the
// piece was lifted from.
void TornPictureType::DrawGrabbedPiece() {
  if (!Valid(CurrPiece)) return;
  const TornPicturePieceType& p = Pieces[CurrPiece];
  if (!p.Image) return;
  const float x = Mouse.X - static_cast<float>(MouseXoffset);
  const float y = Mouse.Y - static_cast<float>(MouseYoffset);
  plat::SetRotation(static_cast<float>(p.Angle));
  // The shadow is a nearly black, half transparent copy 5 pixels right and down, drawn first so
  // that the piece covers it.
  if (!InEditor()) {
    plat::SetAlpha(0.5f);
    plat::SetColor(5, 5, 5);
    plat::DrawImage(p.Image, x + 5, y + 5);
  }
  plat::SetAlpha(1.0f);
  plat::SetColor(255, 255, 255);
  plat::DrawImage(p.Image, x, y);
  plat::SetRotation(0);
}

void TornPictureType::CheckPauseKey() {
  if (plat::KeyHit(plat::KEY_ESCAPE)) TogglePause(true);
}

// Returns true when Play must end so that another level can start.
bool TornPictureType::DeveloperKeys() {
  if (!DeveloperMode) return false;
  if (plat::KeyHit(plat::KEY_F5)) TakeScreenShot(ScenesList.GetCurrDisplayName());
  if (plat::KeyHit(plat::KEY_W)) Write();
  if (plat::KeyHit(plat::KEY_F9)) {
    DeveloperLevelSelect();
    if (StartLevelPending) {
      // The play loop moves on by one level when the puzzle ends.
      PlayersList.AddCurrLevel(-1);
      return true;
    }
  }
  if (plat::KeyHit(plat::KEY_PAGEUP)) {
    if (PlayersList.GetCurrLevel() > LEVEL_COUNT - 1) PlayersList.SetCurrLevel(0);
    return true;
  }
  if (plat::KeyHit(plat::KEY_PAGEDOWN)) {
    // Two are taken off because the play loop adds one afterwards: from level 7 this sets 5, and
    // the loop goes on to 6.
    PlayersList.AddCurrLevel(-2);
    if (PlayersList.GetCurrLevel() < 0) PlayersList.SetCurrLevel(LEVEL_COUNT - 1);
    return true;
  }
  return false;
}

bool TornPictureType::LeftClick() {
  // A controller's or a key's shortcut is a click on its button (the puzzle's hint is its solve
  // button), and takes or lays no piece.
  const int shortcut = ControlPressed(ControlAction::Menu)   ? BUTTON_MENU
                       : ControlPressed(ControlAction::Hint) ? BUTTON_SOLVE_PUZZLE
                                                             : -1;
  if (shortcut < 0 && !plat::MouseHit(1)) return false;
  // A click during a pause only resumes the game; it returns before it can move a piece or press a
  // button.
  if (Paused) {
    Paused = 0;
    MenuActive = 1;
    ScenesList.ResumeTimer();
    RestartMusic();
    return false;
  }
  // The first puzzle explains itself in two balloons, each closed by a click.
  if (PlayersList.GetCurrHelpMessage() == HELP_LAY_THE_PIECES &&
      !PlayersList.IsCurrHelpMessageDone())
    PlayersList.SetCurrHelpMessageDone(1);
  // Tested after the second balloon's check. The other way round, one click would open the second
  // balloon and close it at once.
  if (PlayersList.GetCurrHelpMessage() == HELP_TORN_PICTURE && !PlayersList.IsCurrHelpMessageDone())
    PlayersList.SetCurrHelpMessage(HELP_LAY_THE_PIECES);
  const bool helpDone = PlayersList.IsCurrHelpMessageDone() != 0;
  // Pieces are carried between clicks, not dragged with the button held: one click lifts, the next
  // lays down.
  if (helpDone && shortcut < 0) {
    if (CurrPiece < 0) {
      GrabPiece();
    } else {
      DropPiece();
    }
  }
  int mx = static_cast<int>(Mouse.X), my = static_cast<int>(Mouse.Y);
  // A shortcut takes the centre of its button as the click position, so the button tests below
  // serve both kinds of input.
  if (shortcut >= 0) {
    const ButtonType& b = ButtonList[shortcut];
    mx = static_cast<int>(b.X + b.Width / 2);
    my = static_cast<int>(b.Y + b.Height / 2);
  }
  if (progress_ui::ButtonSelected(BUTTON_MENU, mx, my)) {
    GameState = GameStateId::MAIN_MENU;
    ScenesList.SuspendTimer();
    PlayEffect(SubMenuWhooshSound);
    return true;
  }
  if (Solved) {
    if (progress_ui::ButtonSelected(BUTTON_PUZZLE_DONE, mx, my)) return true;
  } else if (helpDone && progress_ui::ButtonSelected(BUTTON_SOLVE_PUZZLE, mx, my)) {
    // The hint of a puzzle lays every piece in its place, for no points.
    Solve();
    // Solve has already set Solved; asking again also sets the recharged sound.
    Solved = BoardCompleted();
    HintAlreadyUsed = 1;
  }
  return false;
}

void TornPictureType::Play() {
  PuzzleActive = 1;
  // Cleared on every way out, also when a frame ends the program.
  struct ActiveFlag {
    ~ActiveFlag() { PuzzleActive = 0; }
  } activeFlag;
  for (;;) {
    CheckPauseKey();

    if (plat::MouseHit(2) && !Paused) {
      if (Valid(CurrPiece)) {
        // A piece in hand is only turned here; whether it fits is decided when it is dropped.
        Pieces[CurrPiece].Angle = NextQuarterTurn(Pieces[CurrPiece].Angle);
        PlayEffect(ItemFoundSound);
      } else {
        const int i = LoosePieceUnderCursor(false);
        if (i >= 0) {
          Pieces[i].Angle = NextQuarterTurn(Pieces[i].Angle);
          // A loose piece lying close to its place may snap in as soon as this turn brings it to 0
          // degrees.
          CheckPlacement(i);
          Solved = BoardCompleted();
        }
      }
    }

    // Painted from back to front: picture, pieces, effects, the piece in hand, then the player
    // area and messages over everything.
    plat::Cls();
    if (Background) plat::DrawImage(Background, 0, 0);
    DrawPieces();
    if (ItemAtLocketFX.On) ItemAtLocketFX.Draw(3.0f);
    if (MistFX.IsOn()) MistFX.Draw();
    if (Valid(CurrPiece)) DrawGrabbedPiece();
    ScenesList.DrawPlayerArea();
    ScenesList.DrawAlertMessage();

    CheckPauseKey();
    // Input is taken after drawing, so its result shows in the next frame. When a developer key
    // ends the puzzle, the click is not looked at.
    const bool leave = DeveloperKeys() || LeftClick();
    // The board goes with the player every frame, so whenever the profiles are saved (a quit
    // ends any frame) it is the board the player left.
    KeepBoardWithPlayer();
    if (leave) return;

    plat::FlushMouse();
    // The right button turns pieces here, so only the lens's own key or button holds it up.
    if (!Paused && !InEditor()) ZoomLens::Offer(false);
    FinishFrame();
  }
}
