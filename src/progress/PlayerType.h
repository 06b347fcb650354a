// One player profile: name, level, score, hints, help and story progress, tools and the tablet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "progress/PlayerConstsType.h"
#include "progress/TabletEntryType.h"

// One torn-picture piece of a player's board as the profile keeps it.
struct SavedPuzzlePiece {
  int X = 0;
  int Y = 0;
  int Angle = 0;
  int Placed = 0;
};

class PlayerType : public PlayerConstsType {
 public:
  std::string Name;
  int CurrLevel = 0;
  int RestoreNeeded = 0;
  int64_t RestoreTime = 0;
  int NewPlayer = 0;
  int HintsFound = 0;
  std::array<TabletEntryType, MAX_TABLET_ITEMS> TabletEntries;
  int TabletEntriesCount = 0;
  float X = PLAYER_NAME_X;
  float Y = PLAYER_NAME_Y;
  int NameWidth = 0;
  int NameHeight = 0;
  std::vector<std::string> ToolFilename;
  std::vector<int> ToolFound;
  std::vector<int> ToolUsed;
  int ClueBookFound = 0;
  int StartRollOverSound = 1;
  int CurrHelpMessage = 0;
  int CurrHelpMessageDone = 0;
  int CurrStoryBoard = -1;
  int CurrStoryBoardDone = 0;
  int CurrClueBookPage = -1;
  int Score = 0;
  // The torn-picture board of the level in progress, when that level is a puzzle: each player
  // keeps their own, so that two players on puzzle levels never get each other's pieces.
  std::vector<SavedPuzzlePiece> PuzzleBoard;

  void CreatePlayer(int slot);
  void Clear();
  void ClearTabletEntries();
  // Forgets which tools were found and used; keeps the tool names.
  void ClearTools();
  // Sizes the tool arrays from the tool list's file names, none found or used.
  void ClearTools(const std::vector<std::string>& toolFileNames);
  void SetNameDimensions();
  void CopyTo(PlayerType& other) const;
  void AddTabletItem(int n, int kind, int found);
  void ResolveGems();
  void RemoveGemItem(int n);
  int GetNextTabletItemNo() const;
  void DrawSpotOddItems() const;
  void UpdateStatus() {}

  // Tools by their file name: an unknown name changes nothing.
  void SetToolFoundByName(const std::string& name, int v);
  void SetToolUsedByName(const std::string& name, int v);
  // Takes the entry out of the tablet: later listed entries move up and the
  // last listed place is left spent (empty and found).
  void RemoveTabletEntry(int index);
};
