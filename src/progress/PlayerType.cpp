// One player profile: name, level, score, hints, help and story progress, tools and the tablet.
#include "progress/PlayerType.h"

#include "play/ItemListType.h"
#include "play/ItemType.h"
#include "progress/ProgressUi.h"
#include "progress/SpotDiffListType.h"
#include "progress/SpotDiffType.h"
#include "ui/GameFonts.h"

void PlayerType::CreatePlayer(int slot) {
  X = PLAYER_NAME_X;
  Y = static_cast<float>(slot * PLAYER_NAME_HEIGHT + PLAYER_NAME_Y);
  Clear();
}

void PlayerType::Clear() {
  Name.clear();
  CurrLevel = 0;
  RestoreNeeded = 0;
  RestoreTime = 0;
  NewPlayer = 0;
  HintsFound = 0;
  NameWidth = 0;
  NameHeight = 0;
  ClueBookFound = 0;
  StartRollOverSound = 1;
  CurrHelpMessage = 0;
  CurrHelpMessageDone = 0;
  CurrStoryBoard = -1;
  CurrStoryBoardDone = 0;
  CurrClueBookPage = -1;
  Score = 0;
  PuzzleBoard.clear();
  ClearTabletEntries();
  ClearTools();
}

void PlayerType::ClearTabletEntries() {
  for (int i = 0; i < MAX_TABLET_ITEMS; ++i) TabletEntries[i].Clear(i);
  TabletEntriesCount = 0;
}

void PlayerType::ClearTools() {
  ToolFound.assign(ToolFilename.size(), 0);
  ToolUsed.assign(ToolFilename.size(), 0);
}

void PlayerType::ClearTools(const std::vector<std::string>& toolFileNames) {
  ToolFilename = toolFileNames;
  ClearTools();
}

void PlayerType::SetNameDimensions() {
  NameWidth = static_cast<int>(progress_ui::TextWidth(GameFont, Name) * 0.41666666f);
  NameHeight = 35;
}

void PlayerType::CopyTo(PlayerType& o) const {
  o.Name = Name;
  o.CurrLevel = CurrLevel;
  o.RestoreNeeded = RestoreNeeded;
  o.RestoreTime = RestoreTime;
  o.NewPlayer = NewPlayer;
  o.HintsFound = HintsFound;
  o.TabletEntriesCount = TabletEntriesCount;
  for (int i = 0; i < MAX_TABLET_ITEMS; ++i) TabletEntries[i].CopyContentTo(o.TabletEntries[i]);
  o.NameWidth = NameWidth;
  o.NameHeight = NameHeight;
  o.ToolFilename = ToolFilename;
  o.ToolFound = ToolFound;
  o.ToolUsed = ToolUsed;
  o.ClueBookFound = ClueBookFound;
  o.CurrHelpMessage = CurrHelpMessage;
  o.CurrHelpMessageDone = CurrHelpMessageDone;
  o.CurrStoryBoard = CurrStoryBoard;
  o.CurrStoryBoardDone = CurrStoryBoardDone;
  o.CurrClueBookPage = CurrClueBookPage;
  o.Score = Score;
  o.PuzzleBoard = PuzzleBoard;
}

void PlayerType::AddTabletItem(int n, int kind, int found) {
  if (kind == ItemType::HINT_ITEM) {
    TabletEntryType& e = TabletEntries[HINT_TABLET_ENTRY];
    e.ItemNo = n;
    e.TypeOfItem = kind;
    e.Found = found;
    return;
  }
  // A scene with more listed things than places would run past the tablet;
  // the extra ones are dropped rather than written over the hint's place.
  if (TabletEntriesCount < 0 || TabletEntriesCount >= MAX_TABLET_ITEMS) return;
  TabletEntryType& e = TabletEntries[TabletEntriesCount];
  e.ItemNo = n;
  e.TypeOfItem = kind;
  e.Found = found;
  e.GemCount = 0;
  e.GemItems.fill(-1);
  if (kind == ItemType::GEM_ITEM && n >= 0) {
    // A gem line always knows its gems, so that finding one counts it down.
    e.GemItems[0] = n;
    e.GemCount = found ? 0 : 1;
  }
  ++TabletEntriesCount;
}

void PlayerType::ResolveGems() {
  int first = -1;
  for (int i = 0; i < LISTED_TABLET_ITEMS; ++i) {
    if (TabletEntries[i].ItemNo >= 0 && TabletEntries[i].TypeOfItem == ItemType::GEM_ITEM) {
      first = i;
      break;
    }
  }
  if (first < 0) return;
  TabletEntryType& line = TabletEntries[first];
  line.GemItems.fill(-1);
  line.GemCount = 0;
  int i = first;
  while (i < LISTED_TABLET_ITEMS) {
    TabletEntryType& e = TabletEntries[i];
    if (e.ItemNo >= 0 && e.TypeOfItem == ItemType::GEM_ITEM && !e.Found) {
      if (line.GemCount < MAX_GEMS) line.GemItems[line.GemCount++] = e.ItemNo;
      if (i != first) {
        // Gathered: the gem's own line leaves the tablet and nothing is left
        // on it to find, so the later lines close up.
        RemoveTabletEntry(i);
        continue;
      }
    }
    ++i;
  }
  line.Found = line.GemCount == 0 ? 1 : 0;
}

void PlayerType::RemoveTabletEntry(int index) {
  if (index < 0 || index >= LISTED_TABLET_ITEMS) return;
  for (int j = index; j < LISTED_TABLET_ITEMS - 1; ++j) {
    TabletEntries[j + 1].CopyContentTo(TabletEntries[j]);
  }
  TabletEntryType& last = TabletEntries[LISTED_TABLET_ITEMS - 1];
  last.ItemNo = -1;
  last.TypeOfItem = -1;
  last.GemCount = 0;
  last.GemItems.fill(-1);
  // The place is spent: nothing is left to find there.
  last.Found = 1;
  if (TabletEntriesCount > 0) --TabletEntriesCount;
}

void PlayerType::RemoveGemItem(int n) {
  for (int i = 0; i < LISTED_TABLET_ITEMS; ++i) {
    TabletEntryType& e = TabletEntries[i];
    for (int g = 0; g < e.GemCount && g < MAX_GEMS; ++g) {
      if (e.GemItems[g] != n) continue;
      for (int k = g; k < MAX_GEMS - 1; ++k) e.GemItems[k] = e.GemItems[k + 1];
      e.GemItems[MAX_GEMS - 1] = -1;
      --e.GemCount;
      if (e.GemCount == 0) RemoveTabletEntry(i);
      return;
    }
  }
}

int PlayerType::GetNextTabletItemNo() const {
  for (int i = 0; i < LISTED_TABLET_ITEMS; ++i) {
    const TabletEntryType& e = TabletEntries[i];
    if (e.Found) continue;
    // A gem line keeps the number of its first gem after that gem is found; the gems it still
    // lists are what is left to find.
    if (e.TypeOfItem == ItemType::GEM_ITEM && e.ItemNo >= 0) {
      if (e.GemCount > 0) return e.GemItems[0];
      continue;
    }
    return e.ItemNo;
  }
  return -1;
}

void PlayerType::DrawSpotOddItems() const {
  // The odd objects share the spot-the-difference board's twelve list places.
  auto placeX = [](int i) { return SpotDiffList.SpotDiffs[i].ListX; };
  auto placeY = [](int i) { return SpotDiffList.SpotDiffs[i].ListY; };
  for (int n = 1; n <= MAX_TABLET_SPOTODD_ITEMS; ++n) {
    std::string label = n <= 9 ? " " + std::to_string(n) + ":" : std::to_string(n) + ":";
    progress_ui::DrawText(label, 1, placeX(n - 1) - 30, placeY(n - 1), 0.29166666f, 0);
  }
  int place = 0;
  for (int i = 0; i < ItemList.ItemCount && place < MAX_TABLET_SPOTODD_ITEMS; ++i) {
    const ItemType& item = ItemList.Items[i];
    if (item.Selectable && !item.IsHint() && item.Selected) {
      progress_ui::DrawTextInWidth(item.DisplayName, 1, placeX(place), placeY(place), 0.29166666f,
                                   float(SpotDiffType::SPOTDIFF_ENTRY_ROOM));
      ++place;
    }
  }
}

void PlayerType::SetToolFoundByName(const std::string& name, int v) {
  for (size_t i = 0; i < ToolFilename.size() && i < ToolFound.size(); ++i) {
    if (ToolFilename[i] == name) ToolFound[i] = v;
  }
}

void PlayerType::SetToolUsedByName(const std::string& name, int v) {
  for (size_t i = 0; i < ToolFilename.size() && i < ToolUsed.size(); ++i) {
    if (ToolFilename[i] == name) ToolUsed[i] = v;
  }
}
