// The six player profiles, the current player, the profile file and the best-time celebration.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "progress/PlayerConstsType.h"
#include "progress/PlayerType.h"

class PlayersListType : public PlayerConstsType {
 public:
  std::array<PlayerType, MAX_PLAYERS> Players;
  int CurrPlayer = 0;
  std::string CurrPlayerNameSave;
  int CurrEpisodeSave = -1;
  int BestTimeBurstOn = 0;
  int64_t BestTimeBurstTime = 0;
  plat::ImagePtr PlayerGlowImage;
  int PlayerGlowWidth = 0;
  int PlayerGlowHeight = 0;

  // Tool file names of the tool list, in its order; sizes every profile's tool arrays.
  std::vector<std::string> ToolNames;

  static constexpr const char* PROFILE_FILE = "Profile.KD2";

  // What the last ReadList found wrong.
  std::vector<std::string> ProfileProblems;
  // A profile file that this account may not read, or a damaged one that could not be kept under
  // another name: it is never saved over, and why is told when a save is asked for.
  bool ProfileHeldBack = false;
  std::string ProfileHeldBackWhy;

  void CreatePlayers();
  void SetToolNames(const std::vector<std::string>& names);
  void ClearPlayers();
  void Add(const std::string& name);
  int CheckNameDup(const std::string& name) const;
  void Remove();
  void DrawProfileList();
  int MouseOnPlayer(int slot) const;
  void ReadList();
  // Saves the profile file; a failed save is fatal, a held-back one is only told on standard
  // output.
  void WriteList();
  // The save at quit: "" when saved, else what the player is told.
  std::string SaveList();
  // Folder of the profile file; empty means the data folder.
  std::string ProfileFolder;
  std::string ProfileDir() const;
  // The profile file path.
  std::string ProfilePath() const;
  // Parses a whole profile file; returns false when some of it could not be read.
  bool ParseProfile(const std::string& text);
  // The text WriteList puts in the file.
  std::string FormatProfile() const;

  void ClearTools();
  void SetClueBookFound(int v);
  int IsClueBookFound() const;
  // Makes the named tools found and not used (the caller picks the tools of the scene).
  void GiveTools(const std::vector<std::string>& toolFileNames);
  int GetNextTabletItemNo() const;
  int GetScore() const;
  void AddScore(int n);
  int IsToolFound(int i) const;
  int IsToolUsed(int i) const;
  void SetToolFoundByName(const std::string& name, int v);
  void SetToolUsedByName(const std::string& name, int v);
  void StartBestTimeBurst();
  void DrawBestTimeBurst();
  int IsItemFound(int n) const;
  // The gem object is still waiting on some tablet line.
  int IsGemListed(int n) const;
  int GetRestoreNeeded() const;
  void SetRestoreNeeded(int v);
  int64_t GetRestoreTime() const;
  void SetRestoreTime(int64_t ms);
  int GetCurrHelpMessage() const;
  void SetCurrHelpMessage(int n);
  int IsCurrHelpMessageDone() const;
  void SetCurrHelpMessageDone(int v);
  int GetCurrStoryBoard() const;
  void SetCurrStoryBoard(int n);
  int IsCurrStoryBoardDone() const;
  void SetCurrStoryBoardStatus(int v);
  int IsNewPlayer() const;
  void SetNewPlayer(int v);
  void AddTabletItem(int n, int kind, int found);
  void SetTabletEntryFound(int n);
  void RemoveGemItem(int n);
  int CheckCurrLevelFinished();
  int GetTabletItemsFoundCount() const;
  int GetTabletItemsNotFoundCount() const;
  void ClearTabletEntries();
  int GetTabletEntriesCount() const;
  int GetTabletEntryNo(int i) const;
  int GetTabletEntryX(int i) const;
  int GetTabletEntryY(int i) const;
  int GetMaxTabletEntries() const { return MAX_TABLET_ITEMS; }
  void ResolveGems();
  int GetMaxPlayerItems() const { return MAX_TABLET_ITEMS; }
  void DrawSpotOddList() const;
  void DrawTabletItems(int active) const;
  int GetCurrLevel() const;
  void SetCurrLevel(int n);
  void AddCurrLevel(int n);
  void UpdateStatus();
  std::string GetName() const;
  void SetName(const std::string& name);
  std::string GetNameSave() const { return CurrPlayerNameSave; }
  void SetCurrPlayerNameSave();
  int IsDifferentPlayer() const;
  int GetHintsFound() const;
  void SetHintsFound(int n);
  void AddHintsFound(int n);
  int GetClueBookPage() const;
  void AddClueBookPage(int n);

  PlayerType& Current() { return Players[CurrIndex()]; }
  const PlayerType& Current() const { return Players[CurrIndex()]; }
  int UsedSlots() const;

 private:
  int CurrIndex() const { return CurrPlayer >= 0 && CurrPlayer < MAX_PLAYERS ? CurrPlayer : 0; }
  // Keeps a damaged file under a name that replaces nothing, before a save replaces it; when
  // that fails the file is held back. `what` says what was wrong, for the messages.
  void SetAsideDamaged(const std::string& what);
  void HoldBack(const std::string& why);
  void WriteLevelState(std::string& out, const PlayerType& p) const;
  bool ReadLevelState(PlayerType& p, const std::string& line, int slot);
  // Level kind of a player's current level (hidden objects when unknown).
  static int LevelKind(int level);
};

// The profile list of every player.
extern PlayersListType PlayersList;
