// One line of a player's tablet: an object (or difference pair) to find, found or not, with its
// gems.
#pragma once

#include <array>

#include "progress/PlayerConstsType.h"

// The width an entry may take in its column, short of the next column by a gap.
constexpr int TABLET_ENTRY_ROOM = 168;

class TabletEntryType : public PlayerConstsType {
 public:
  int ItemNo = -1;
  int TypeOfItem = -1;
  int Found = 0;
  int X = 0;
  int Y = 0;
  int GemCount = 0;
  std::array<int, MAX_GEMS> GemItems{};

  TabletEntryType() { GemItems.fill(-1); }
  // Empties the entry and puts it at its place in the panel.
  void Clear(int index);
  // Copies what the entry records (not its panel place).
  void CopyContentTo(TabletEntryType& other) const;
  bool HoldsGem(int itemNo) const;
  void Draw() const;
};
