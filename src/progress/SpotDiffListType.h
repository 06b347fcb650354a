// The spot-the-difference board: twelve difference pairs built from the scene's objects.
#pragma once

#include <array>

#include "progress/SpotDiffType.h"

class SpotDiffListType {
 public:
  static constexpr int MAX_SPOTDIFF_LISTS = 12;

  std::array<SpotDiffType, MAX_SPOTDIFF_LISTS> SpotDiffs;
  int HintItemNo = -1;

  virtual ~SpotDiffListType() = default;
  virtual int Create();
  virtual int Draw();
  virtual int DrawTabletEntries();
  virtual int TransferItemsToSpotDiff();
  virtual int CheckCurrFoundItem();
  virtual int SwapFoundItems(int i, int side);

  // Marks found, and copies across, every pair the current player's tablet
  // records: the rebuild of a saved level.
  void RestoreFoundPairs();
  // The lowest-numbered pair not found yet; -1 when all are found.
  int FirstUnfoundPair() const;
  // Where the second cursor goes for the cursor at (mx, my) in the current layout.
  static void SecondCursorAt(int mx, int my, float& x, float& y);

 private:
  // The click on one side of pair i; true when it found the difference. Sets
  // `refused` when the first board's lesson turns the click away.
  bool CheckSide(int i, int side, int mx, int my, bool& refused);
};

// The spot-the-difference and odd-one-out board.
extern SpotDiffListType SpotDiffList;
