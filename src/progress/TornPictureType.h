// The torn-picture puzzle: pieces, dragging, turning and snapping into place.
#pragma once

#include <array>
#include <string>

#include "platform/Image.h"
#include "progress/TornPicturePieceType.h"

class TornPictureType {
 public:
  static constexpr int TORN_PICTURE_MAX_PIECES = 50;
  // A piece snaps in when it lies closer than this to its place on both axes.
  static constexpr int SNAP_DISTANCE = 30;
  // Where a dropped piece centre may lie.
  static constexpr int DROP_MIN_X = 10;
  static constexpr int DROP_MAX_X = 1014;
  static constexpr int DROP_MIN_Y = 10;
  static constexpr int DROP_MAX_Y = 688;
  static constexpr int FLASH_FRAMES = 10;

  std::string DirName;
  std::array<TornPicturePieceType, TORN_PICTURE_MAX_PIECES> Pieces;
  int CurrPiece = -1;
  int MouseXoffset = 0;
  int MouseYoffset = 0;
  std::array<int, TORN_PICTURE_MAX_PIECES> Zorder{};
  int PiecesCount = 0;
  plat::ImagePtr Background;
  int Solved = 0;
  int HintAlreadyUsed = 0;

  void Play();
  void Create();
  void Read(int scene);
  void Write();
  void RandomizeZorder();
  void Solve();
  void DrawPieces();
  void DrawGrabbedPiece();
  void CheckPlacement(int i);
  void DropPiece();
  void GrabPiece();
  int BoardCompleted();
  int IsSolved() const { return Solved; }
  void SetPiecesCount(int n);
  int GetPiecesCount() const { return PiecesCount; }
  void SetCurrX(int i, int v);
  int GetCurrX(int i) const;
  void SetCurrY(int i, int v);
  int GetCurrY(int i) const;
  void SetAngle(int i, int v);
  int GetAngle(int i) const;
  void SetPlaced(int i, int v);
  int GetPlaced(int i) const;

  // The puzzle folder of a scene ("media\..."); scenes outside the eight
  // known puzzles use their catalogue folder.
  static std::string FolderOfScene(int scene);

 private:
  bool Valid(int i) const { return i >= 0 && i < TORN_PICTURE_MAX_PIECES; }
  // The loose piece under the cursor tip, from the top of the drawing order; -1 if none.
  int LoosePieceUnderCursor(bool includePlaced) const;
  // Escape toggles the pause as the play loop does.
  void CheckPauseKey();
  // One frame's developer keys; true when the puzzle loop must end.
  bool DeveloperKeys();
  // One frame's left click; true when the puzzle loop must end.
  bool LeftClick();
  void ScatterPiece(int scene, TornPicturePieceType& piece) const;
  // Copies the board into the current player's profile.
  void KeepBoardWithPlayer() const;
};

// The torn-picture puzzle, and whether it is being played (the panel then shows its own face).
extern TornPictureType TornPicture;
extern int PuzzleActive;
