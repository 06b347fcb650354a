// The six player profiles, the current player, the profile file and the best-time celebration.
#include "progress/PlayersListType.h"

#include <algorithm>
#include <iostream>

#include "app/base/DataFolder.h"
#include "app/base/Drawing.h"
#include "app/base/FatalError.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "formats/TextLines.h"
#include "platform/Clock.h"
#include "platform/DataFiles.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "play/BestTimeBurstFXType.h"
#include "play/ItemListType.h"
#include "play/ItemType.h"
#include "play/ToolsListType.h"
#include "progress/PlayerModes.h"
#include "progress/ProgressUi.h"
#include "progress/ScenesListType.h"
#include "progress/TornPictureType.h"
#include "ui/AlertMessageType.h"
#include "ui/ClueBookType.h"
#include "ui/GameFonts.h"
#include "ui/HelpMessageType.h"
#include "ui/PlayerMessages.h"
#include "ui/WelcomeLines.h"

PlayersListType PlayersList;

namespace {

constexpr const char* kEmptyLevelState = "<empty>";
constexpr int PUZZLE_MAX_PIECES = 50;
constexpr int64_t BURST_TEXT_FADE_START_MS = 4000;
constexpr int64_t BURST_ONE_SHOT_MS = 3500;
// Without the burst effect the celebration ends when its texts have faded.
constexpr int64_t BURST_END_MS = 5000;

// A field that is wholly a decimal number, however long (blanks and a sign before it allowed).
bool IsWholeNumber(const std::string& s) {
  size_t i = s.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  if (s[i] == '+' || s[i] == '-') ++i;
  return i < s.size() && s.find_first_not_of("0123456789", i) == std::string::npos;
}

// A tool name or a player name: something that is not a number.
bool IsName(const std::string& s) {
  return !s.empty() && !IsWholeNumber(s);
}

// Every level line starts with a number or is the empty mark.
bool LooksLikeLevelLine(const std::vector<std::string>& f) {
  return IsWholeNumber(f[0]) || (f.size() == 1 && f[0] == kEmptyLevelState);
}

// A tools line has a name at the head of every group of three fields; it may hold no tools.
bool LooksLikeToolsLine(const std::vector<std::string>& f) {
  if (f.size() == 1 && f[0].empty()) return true;
  if (f.size() % 3 != 0) return false;
  for (size_t i = 0; i < f.size(); i += 3) {
    if (!IsName(f[i])) return false;
  }
  return true;
}

// A line where a record should start that is neither a player line nor a line of some record's
// level or tools: taken to be a player line damaged beyond reading.
bool LooksLikeLostPlayerLine(const std::string& line) {
  const std::vector<std::string> f = formats::SplitFields(line);
  return !LooksLikeLevelLine(f) && !LooksLikeToolsLine(f);
}

// Line P: the twelve fields of a profile. A number that is not a decimal integer in its field's
// range reads as 0; what was wrong is added to `bad`.
void ParsePlayerLine(const std::string& line, PlayerType& p, std::vector<std::string>& bad) {
  static const char* const kFieldNames[12] = {"name",           "level",        "hints found",
                                              "tablet count",   "restore time", "help message",
                                              "help done",      "story board",  "story done",
                                              "clue book page", "score",        "clue book found"};
  const std::vector<std::string> f = formats::SplitFields(line);
  int64_t v[12] = {};
  for (int i = 1; i < 12; ++i) {
    // A level is never below the first; restore time is a count of milliseconds.
    const int64_t lo = (i == 1 || i == 4) ? 0 : INT32_MIN;
    const int64_t hi = i == 4 ? PlayerConstsType::MAX_RESTORE_TIME : INT32_MAX;
    if (!formats::StrictInt(f[i], v[i]) || v[i] < lo || v[i] > hi) {
      bad.push_back(f[0] + "'s " + kFieldNames[i] + " \"" + f[i] +
                    "\" is not a number it can hold; it reads as 0");
      v[i] = 0;
    }
  }
  p.Name = f[0];
  p.CurrLevel = static_cast<int>(v[1]);
  p.HintsFound = static_cast<int>(v[2]);
  p.TabletEntriesCount = static_cast<int>(v[3]);
  p.RestoreTime = v[4];
  p.CurrHelpMessage = static_cast<int>(v[5]);
  p.CurrHelpMessageDone = static_cast<int>(v[6]);
  p.CurrStoryBoard = static_cast<int>(v[7]);
  p.CurrStoryBoardDone = static_cast<int>(v[8]);
  p.CurrClueBookPage = static_cast<int>(v[9]);
  p.Score = static_cast<int>(v[10]);
  p.ClueBookFound = static_cast<int>(v[11]);
}

// Twelve fields under a name, not shaped like a tools line (a tools line of four tools has names
// where a player line has its tablet count, help-done flag and clue-book page).
bool HasPlayerLineShape(const std::vector<std::string>& f) {
  return f.size() == 12 && !f[0].empty() && !LooksLikeToolsLine(f);
}

// Line P of a record starting at lines[idx]. Level lines start with a number, so a name that is a
// number is taken only from a line that reads whole and is followed by a level line when its
// level needs one: after a damaged line no line of another record becomes a player. (A level line
// is followed by a tools line, never by another level line, and no level line holds a level of a
// finished game where a player line has it.)
bool LooksLikePlayerLine(const std::vector<std::string>& lines, size_t idx) {
  const std::vector<std::string> f = formats::SplitFields(lines[idx]);
  if (!HasPlayerLineShape(f)) return false;
  if (!IsWholeNumber(f[0])) return true;
  PlayerType scratch;
  std::vector<std::string> bad;
  ParsePlayerLine(lines[idx], scratch, bad);
  if (!bad.empty()) return false;
  if (scratch.CurrLevel >= PlayerConstsType::GAME_COMPLETED_LEVEL) return true;
  return idx + 1 < lines.size() && LooksLikeLevelLine(formats::SplitFields(lines[idx + 1]));
}

// Line T: name | found | used per tool. An empty line holds no tools. A group that cannot be read
// leaves its tool not found and not used, and the reading goes on at the next name; false when a
// group was left out.
bool ParseToolsLine(const std::string& line, PlayerType& p) {
  if (line.empty()) return true;
  const std::vector<std::string> f = formats::SplitFields(line);
  bool clean = true;
  size_t i = 0;
  while (i < f.size()) {
    int found = 0, used = 0;
    if (IsName(f[i]) && i + 2 < f.size() && formats::StrictInt32(f[i + 1], found) &&
        formats::StrictInt32(f[i + 2], used)) {
      p.SetToolFoundByName(f[i], found);
      p.SetToolUsedByName(f[i], used);
      i += 3;
    } else {
      clean = false;
      ++i;
    }
  }
  return clean;
}

// The Found field of a gem line carries the gems still listed after it:
// "found:g1:g2...". A reader that takes the field as a plain number still
// sees the found flag.
bool ParseFoundField(const std::string& field, int& found, std::vector<int>& gems) {
  size_t colon = field.find(':');
  if (!formats::StrictInt32(field.substr(0, colon), found)) return false;
  gems.clear();
  while (colon != std::string::npos) {
    size_t next = field.find(':', colon + 1);
    int g = 0;
    if (!formats::StrictInt32(field.substr(colon + 1, next - colon - 1), g)) return false;
    gems.push_back(g);
    colon = next;
  }
  return true;
}

}  // namespace

void PlayersListType::CreatePlayers() {
  for (int i = 0; i < MAX_PLAYERS; ++i) {
    Players[i].ClearTools(ToolNames);
    Players[i].CreatePlayer(i);
  }
  if (!PlayerGlowImage) {
    PlayerGlowImage = plat::LoadImage("media\\Menus\\MenuProfilePlayerGlow.png");
    PlayerGlowWidth = PlayerGlowImage ? PlayerGlowImage->Width() : 0;
    PlayerGlowHeight = PlayerGlowImage ? PlayerGlowImage->Height() : 0;
  }
}

void PlayersListType::SetToolNames(const std::vector<std::string>& names) {
  ToolNames = names;
  for (PlayerType& p : Players) p.ClearTools(names);
}

void PlayersListType::ClearPlayers() {
  for (PlayerType& p : Players) p.Clear();
}

int PlayersListType::UsedSlots() const {
  int n = 0;
  while (n < MAX_PLAYERS && !Players[n].Name.empty()) ++n;
  return n;
}

void PlayersListType::Add(const std::string& name) {
  if (CurrPlayer < 0) CurrPlayer = 0;
  while (CurrPlayer < MAX_PLAYERS && !Players[CurrPlayer].Name.empty()) ++CurrPlayer;
  // The screens offer adding only while a slot is free; never write past the six.
  if (CurrPlayer >= MAX_PLAYERS) {
    CurrPlayer = MAX_PLAYERS - 1;
    return;
  }
  CurrEpisodeSave = -1;
  PlayerType& p = Players[CurrPlayer];
  p.Clear();
  p.NewPlayer = 1;
  p.Name = name;
  p.SetNameDimensions();
  ScenesList.CurrScene = 0;
}

int PlayersListType::CheckNameDup(const std::string& name) const {
  for (int i = 0; i < MAX_PLAYERS; ++i) {
    if (Players[i].Name == name) return i;
  }
  return -1;
}

void PlayersListType::Remove() {
  if (CurrPlayer < 0 || CurrPlayer >= MAX_PLAYERS) return;
  ForgetPlayMode(Players[CurrPlayer].Name);
  for (int i = CurrPlayer + 1; i < MAX_PLAYERS; ++i) Players[i].CopyTo(Players[i - 1]);
  Players[MAX_PLAYERS - 1].Clear();
  if (Players[CurrPlayer].Name.empty()) --CurrPlayer;
  if (CurrPlayer < 0) CurrPlayer = 0;
}

int PlayersListType::MouseOnPlayer(int slot) const {
  if (slot < 0 || slot >= MAX_PLAYERS || Players[slot].Name.empty()) return 0;
  const int x = static_cast<int>(Players[slot].X + 2);
  const int y = static_cast<int>(Players[slot].Y + 3);
  return Mouse.X >= x && Mouse.X <= x + PlayerGlowWidth && Mouse.Y >= y &&
         Mouse.Y <= y + PlayerGlowHeight;
}

void PlayersListType::DrawProfileList() {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    PlayerType& p = Players[slot];
    if (p.Name.empty()) continue;
    if (MouseOnPlayer(slot)) {
      if (p.StartRollOverSound) PlayEffect(ButtonRollOverSound);
      p.StartRollOverSound = 0;
    } else {
      p.StartRollOverSound = 1;
    }
    progress_ui::DrawText(p.Name, 1, p.X, p.Y, 0.375f, 0);
    const std::string score = std::to_string(p.Score);
    progress_ui::DrawText(score, 1,
                          static_cast<float>(static_cast<int>(
                              455 - progress_ui::TextWidth(ListFont, score) * 0.375f / 2)),
                          p.Y, 0.375f, 0);
    progress_ui::DrawText(FormatHMS(p.RestoreTime), 1, p.X + 370, p.Y, 0.375f, 0);
    std::string where;
    if (p.CurrLevel > 46) {
      where = PlayerMessages[31];
    } else if (p.CurrLevel >= 0) {
      where = ScenesList.GetDisplayName(LevelOrder[p.CurrLevel]);
    }
    progress_ui::DrawText(where, 1, p.X + 475, p.Y, 0.375f, 0);
    if (slot == CurrPlayer && PlayerGlowImage) {
      plat::SetAlpha(0.5f);
      plat::SetBlend(plat::LIGHTBLEND);
      plat::DrawImage(PlayerGlowImage, p.X, p.Y + 2);
      plat::SetAlpha(1.0f);
      plat::SetBlend(plat::ALPHABLEND);
    }
  }
}

std::string PlayersListType::ProfileDir() const {
  return ProfileFolder.empty() ? DataFolderPath() : ProfileFolder;
}

std::string PlayersListType::ProfilePath() const {
  return ProfileDir() + "/Profile.KD2";
}

int PlayersListType::LevelKind(int level) {
  if (level < 0 || level >= LEVEL_COUNT) return ScenesListType::HIDDEN_OBJECT_TYPE;
  int kind = ScenesList.SceneKind(LevelOrder[level]);
  return kind < 0 ? ScenesListType::HIDDEN_OBJECT_TYPE : kind;
}

void PlayersListType::WriteLevelState(std::string& out, const PlayerType& p) const {
  const int kind = LevelKind(p.CurrLevel);
  if (kind == ScenesListType::PUZZLE_TYPE) {
    out += std::to_string(p.PuzzleBoard.size()) + "|";
    for (size_t i = 0; i < p.PuzzleBoard.size(); ++i) {
      const SavedPuzzlePiece& piece = p.PuzzleBoard[i];
      if (i > 0) out += "|";
      out += std::to_string(piece.X) + "|" + std::to_string(piece.Y) + "|" +
             std::to_string(piece.Angle) + "|" + std::to_string(piece.Placed);
    }
  } else if (kind == ScenesListType::HIDDEN_OBJECT_TYPE) {
    for (int i = 0; i < MAX_TABLET_ITEMS; ++i) {
      const TabletEntryType& e = p.TabletEntries[i];
      if (i > 0) out += "|";
      out += std::to_string(e.ItemNo) + "|" + std::to_string(e.TypeOfItem) + "|" +
             std::to_string(e.Found);
      if (e.TypeOfItem == ItemType::GEM_ITEM) {
        for (int g = 0; g < e.GemCount && g < MAX_GEMS; ++g) {
          out += ":" + std::to_string(e.GemItems[g]);
        }
      }
    }
  } else {
    // The hint charm is no listed entry: a board with only the charm found still has a state.
    bool first = true;
    for (int i = 0; i < MAX_TABLET_ITEMS; ++i) {
      const TabletEntryType& e = p.TabletEntries[i];
      if (e.ItemNo < 0) continue;
      if (!first) out += "|";
      first = false;
      out += std::to_string(e.ItemNo) + "|" + std::to_string(e.TypeOfItem);
    }
    if (first) out += kEmptyLevelState;
  }
  out += "\r\n";
}

bool PlayersListType::ReadLevelState(PlayerType& p, const std::string& line, int slot) {
  const int kind = LevelKind(p.CurrLevel);
  std::vector<std::string> f = formats::SplitFields(line);
  if (kind == ScenesListType::PUZZLE_TYPE) {
    // "n|" for no pieces leaves one empty field after the count.
    int n = 0;
    if (!formats::StrictInt32(f[0], n) || n < 0 || n > PUZZLE_MAX_PIECES) return false;
    const size_t needed = n == 0 ? 2 : static_cast<size_t>(1 + 4 * n);
    if (f.size() != needed || (n == 0 && !f[1].empty())) return false;
    std::vector<SavedPuzzlePiece> pieces(n);
    for (int i = 0; i < n; ++i) {
      if (!formats::StrictInt32(f[4 * i + 1], pieces[i].X) ||
          !formats::StrictInt32(f[4 * i + 2], pieces[i].Y) ||
          !formats::StrictInt32(f[4 * i + 3], pieces[i].Angle) ||
          !formats::StrictInt32(f[4 * i + 4], pieces[i].Placed)) {
        return false;
      }
    }
    p.RestoreNeeded = 1;
    p.PuzzleBoard = std::move(pieces);
    (void)slot;
    return true;
  }
  if (kind == ScenesListType::HIDDEN_OBJECT_TYPE) {
    if (f.size() != 3 * MAX_TABLET_ITEMS) return false;
    struct Entry {
      int no, kind, found;
      std::vector<int> gems;
    };
    std::vector<Entry> entries;
    for (size_t i = 0; i + 2 < f.size(); i += 3) {
      Entry e{};
      if (!formats::StrictInt32(f[i], e.no) || !formats::StrictInt32(f[i + 1], e.kind) ||
          !ParseFoundField(f[i + 2], e.found, e.gems) ||
          (!e.gems.empty() &&
           (e.kind != ItemType::GEM_ITEM || e.gems.size() > static_cast<size_t>(MAX_GEMS)))) {
        return false;
      }
      entries.push_back(e);
    }
    p.ClearTabletEntries();
    for (const Entry& e : entries) {
      if (e.found != 0) p.RestoreNeeded = 1;
      const int at = e.kind == ItemType::HINT_ITEM ? HINT_TABLET_ENTRY : p.TabletEntriesCount;
      p.AddTabletItem(e.no, e.kind, e.found);
      if (!e.gems.empty() && at < MAX_TABLET_ITEMS) {
        TabletEntryType& t = p.TabletEntries[at];
        t.GemItems.fill(-1);
        for (size_t g = 0; g < e.gems.size(); ++g) t.GemItems[g] = e.gems[g];
        t.GemCount = static_cast<int>(e.gems.size());
        // Gems found before the save are no longer listed under their line.
        p.RestoreNeeded = 1;
      }
    }
    // Empty places were added like entries; the count is what the tablet lists.
    p.TabletEntriesCount = 0;
    for (int i = 0; i < LISTED_TABLET_ITEMS; ++i) {
      if (p.TabletEntries[i].ItemNo >= 0) ++p.TabletEntriesCount;
    }
    return true;
  }
  // Spot-the-difference and odd-one-out. A line of pairs with no listed entry counted in line P
  // holds the charm found before any difference.
  if (line == kEmptyLevelState) {
    p.ClearTabletEntries();
    p.NewPlayer = 1;
    return true;
  }
  if (f.size() % 2 != 0 || f.size() > 2 * MAX_TABLET_ITEMS) return false;
  std::vector<std::pair<int, int>> pairs;
  for (size_t i = 0; i + 1 < f.size(); i += 2) {
    int a = 0, b = 0;
    if (!formats::StrictInt32(f[i], a) || !formats::StrictInt32(f[i + 1], b)) return false;
    // Only entries of an object are written: a pair of no object would be counted in line P
    // but never written again, and the count would change at every save.
    if (a < 0) return false;
    pairs.push_back({a, b});
  }
  p.ClearTabletEntries();
  p.RestoreNeeded = 1;
  for (const auto& pr : pairs) p.AddTabletItem(pr.first, pr.second, 1);
  return true;
}

bool PlayersListType::ParseProfile(const std::string& text) {
  ClearPlayers();
  ProfileProblems.clear();
  bool clean = true;
  auto problem = [&](size_t lineIndex, const std::string& what) {
    clean = false;
    ProfileProblems.push_back("Profile.KD2 line " + std::to_string(lineIndex + 1) + ": " + what);
  };
  const std::vector<std::string> lines = formats::SplitLines(text);
  // Blank lines where a record would start carry nothing when only blank lines follow
  // (an empty tools line is a real line and is read as such before we get here). Where the
  // blank lines end is found once: asked at every line, a file of blank lines took a time that
  // grew with the square of its length.
  size_t blankFrom = lines.size();
  while (blankFrom > 0 && lines[blankFrom - 1].empty()) --blankFrom;
  auto onlyBlankFrom = [&](size_t from) { return from >= blankFrom; };

  size_t idx = 0;
  while (idx < lines.size() && !lines[idx].empty() && lines[idx][0] == '/') ++idx;
  int header = 0;
  if (idx < lines.size()) {
    if (formats::StrictInt32(lines[idx], header)) {
      ++idx;
    } else {
      problem(idx, "the current-player line is unreadable");
      if (!LooksLikePlayerLine(lines, idx)) ++idx;
    }
  }

  int slot = 0;
  // The header counts the records of the file, the lost ones too; it names the slot of its record.
  int record = 0;
  int headerSlot = -1;
  while (idx < lines.size() && !onlyBlankFrom(idx)) {
    if (slot >= MAX_PLAYERS) {
      problem(idx, "more than six players; the rest is not read");
      break;
    }
    if (!LooksLikePlayerLine(lines, idx)) {
      // The level and tools lines of a lost record follow it; they are passed over until a
      // player line comes.
      if (LooksLikeLostPlayerLine(lines[idx])) {
        problem(idx, "not a readable player record, skipped");
        ++record;
      } else {
        problem(idx, "a line of no readable player record, skipped");
      }
      ++idx;
      continue;
    }
    PlayerType& p = Players[slot];
    std::vector<std::string> bad;
    ParsePlayerLine(lines[idx], p, bad);
    for (const std::string& what : bad) problem(idx, what);
    if (record == header) headerSlot = slot;
    ++record;
    p.SetNameDimensions();
    p.RestoreNeeded = 0;
    ++idx;
    if (p.CurrLevel < GAME_COMPLETED_LEVEL) {
      if (idx >= lines.size()) {
        problem(idx, "the level in progress of " + p.Name + " is missing");
        p.ClearTabletEntries();
        p.NewPlayer = 1;
        ++slot;
        break;
      }
      if (!ReadLevelState(p, lines[idx], slot)) {
        problem(idx, "the level in progress of " + p.Name + " is unreadable; it starts afresh");
        p.ClearTabletEntries();
        p.RestoreNeeded = 0;
        p.NewPlayer = 1;
        // A player or tools line here means the level line is missing: it is left to be read.
        if (!LooksLikePlayerLine(lines, idx) &&
            !LooksLikeToolsLine(formats::SplitFields(lines[idx]))) {
          ++idx;
        }
      } else {
        ++idx;
      }
    }
    if (idx >= lines.size() || LooksLikePlayerLine(lines, idx)) {
      problem(idx, "the tools of " + p.Name + " are missing");
    } else {
      if (!ParseToolsLine(lines[idx], p)) {
        problem(idx, "some tools of " + p.Name + " are unreadable; those are not found or used");
      }
      ++idx;
    }
    ++slot;
  }
  // A header naming a lost record or nobody gives the first player.
  CurrPlayer = headerSlot >= 0 ? headerSlot : 0;
  return clean;
}

void PlayersListType::ReadList() {
  ClearPlayers();
  CurrPlayer = 0;
  ProfileHeldBack = false;
  ProfileHeldBackWhy.clear();
  const std::string folder = ProfileDir();
  const std::string path = ProfilePath();
  if (!plat::IsDirectory(folder)) {
    if (ProfileFolder.empty()) {
      CreateDataFolder();
    } else {
      plat::CreateDirectories(folder);
    }
    CurrEpisodeSave = -1;
    WriteList();
    BuildWelcomeLines();
    return;
  }
  const plat::DataRead file = plat::ReadDataFile(folder, PROFILE_FILE);
  if (file.status != plat::DataStatus::OK) {
    std::cout << "ERROR: Could not open " << path << " for reading." << std::endl;
    if (file.status == plat::DataStatus::NO_ACCESS) {
      // Another player's profiles that this account may not read: never taken for damaged,
      // never saved over.
      HoldBack("it could not be read (" + file.why + ") and is left as it is");
      std::cout << "Profile.KD2 cannot be read: " << file.why
                << "; it is left as it is, and no profile is saved until it can be read."
                << std::endl;
    } else if (file.status != plat::DataStatus::MISSING) {
      std::cout << "Profile.KD2 cannot be read: " << file.why << "." << std::endl;
      SetAsideDamaged("could not be read");
    }
    CurrEpisodeSave = -1;
    WriteList();
    BuildWelcomeLines();
    return;
  }
  if (!ParseProfile(file.bytes)) {
    for (const std::string& line : ProfileProblems) std::cout << line << std::endl;
    SetAsideDamaged("could not be read whole");
  }
  CurrPlayerNameSave = Current().Name;
  ClueBook.SetCurrPage(GetClueBookPage());
  HelpMessage.Read();
  ScenesList.CurrEpisode = EpisodeOfLevel(Current().CurrLevel);
  CurrEpisodeSave = ScenesList.CurrEpisode;
  BuildWelcomeLines();
}

void PlayersListType::HoldBack(const std::string& why) {
  ProfileHeldBack = true;
  ProfileHeldBackWhy = why;
}

void PlayersListType::SetAsideDamaged(const std::string& what) {
  std::string keptAs;
  const std::string why = plat::SetAsideDataFile(ProfileDir(), PROFILE_FILE, keptAs);
  if (why.empty()) {
    std::cout << "Profile.KD2 " << what << "; the original is kept as " << ProfileDir() << "/"
              << keptAs << " and a new one is started." << std::endl;
    return;
  }
  HoldBack("it " + what + " and could not be kept under another name (" + why +
           "), so it is left as it is");
  std::cout << "ERROR: the unreadable Profile.KD2 could not be kept as Profile.KD2.bad (" << why
            << "); it is left as it is and no profile is written." << std::endl;
}

std::string PlayersListType::FormatProfile() const {
  std::string out = std::to_string(CurrPlayer) + "\r\n";
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (Players[slot].Name.empty()) break;
    // A save while the finished level's mist rises: that level is done and the next one has not
    // begun, so the player is written as they will stand once the mist has moved them on.
    PlayerType movedOn;
    if (slot == CurrPlayer && LevelFinished) {
      Players[slot].CopyTo(movedOn);
      movedOn.CurrLevel += 1;
      movedOn.ClearTabletEntries();
      movedOn.RestoreTime = 0;
      movedOn.PuzzleBoard.clear();
    }
    const PlayerType& p = slot == CurrPlayer && LevelFinished ? movedOn : Players[slot];
    out += p.Name + "|" + std::to_string(p.CurrLevel) + "|" + std::to_string(p.HintsFound) + "|" +
           std::to_string(p.TabletEntriesCount) + "|" + std::to_string(p.RestoreTime) + "|" +
           std::to_string(p.CurrHelpMessage) + "|" + std::to_string(p.CurrHelpMessageDone) + "|" +
           std::to_string(p.CurrStoryBoard) + "|" + std::to_string(p.CurrStoryBoardDone) + "|" +
           std::to_string(p.CurrClueBookPage) + "|" + std::to_string(p.Score) + "|" +
           std::to_string(p.ClueBookFound) + "\r\n";
    if (p.CurrLevel < GAME_COMPLETED_LEVEL) WriteLevelState(out, p);
    for (size_t i = 0; i < p.ToolFilename.size(); ++i) {
      if (i > 0) out += "|";
      out += p.ToolFilename[i] + "|" + std::to_string(i < p.ToolFound.size() ? p.ToolFound[i] : 0) +
             "|" + std::to_string(i < p.ToolUsed.size() ? p.ToolUsed[i] : 0);
    }
    out += "\r\n";
  }
  return out;
}

std::string PlayersListType::SaveList() {
  if (ProfileHeldBack) return "Profile.KD2 was not saved: " + ProfileHeldBackWhy + ".";
  const std::string why = plat::SaveDataFile(ProfileDir(), PROFILE_FILE, FormatProfile());
  if (why.empty()) return "";
  std::cout << "Profile.KD2 could not be saved: " << why << "." << std::endl;
  return " unable to open " + ProfileDir() + "/Profile.KD2 For writing.";
}

void PlayersListType::WriteList() {
  if (ProfileHeldBack) {
    std::cout << "Profile.KD2 is not saved: " << ProfileHeldBackWhy << "." << std::endl;
    return;
  }
  const std::string failed = SaveList();
  if (!failed.empty()) FatalError(failed);
}

void PlayersListType::ClearTools() {
  Current().ClearTools();
}
void PlayersListType::SetClueBookFound(int v) {
  Current().ClueBookFound = v;
}
int PlayersListType::IsClueBookFound() const {
  return Current().ClueBookFound;
}

void PlayersListType::GiveTools(const std::vector<std::string>& toolFileNames) {
  for (const std::string& name : toolFileNames) {
    Current().SetToolFoundByName(name, 1);
    Current().SetToolUsedByName(name, 0);
  }
}

int PlayersListType::GetNextTabletItemNo() const {
  return Current().GetNextTabletItemNo();
}
int PlayersListType::GetScore() const {
  return Current().Score;
}
void PlayersListType::AddScore(int n) {
  Current().Score += n;
}

int PlayersListType::IsToolFound(int i) const {
  const PlayerType& p = Current();
  return i >= 0 && i < static_cast<int>(p.ToolFound.size()) ? p.ToolFound[i] : 0;
}
int PlayersListType::IsToolUsed(int i) const {
  const PlayerType& p = Current();
  return i >= 0 && i < static_cast<int>(p.ToolUsed.size()) ? p.ToolUsed[i] : 0;
}
void PlayersListType::SetToolFoundByName(const std::string& name, int v) {
  Current().SetToolFoundByName(name, v);
}
void PlayersListType::SetToolUsedByName(const std::string& name, int v) {
  Current().SetToolUsedByName(name, v);
}

void PlayersListType::StartBestTimeBurst() {
  BestTimeBurstOn = 1;
  BestTimeBurstTime = plat::Millis();
  BestTimeBurstFX.Start();
}

void PlayersListType::DrawBestTimeBurst() {
  const int64_t t = plat::Millis() - BestTimeBurstTime;
  BestTimeBurstFX.Draw();
  if (t > BURST_TEXT_FADE_START_MS) {
    plat::SetAlpha(1.0f - static_cast<float>(t - BURST_TEXT_FADE_START_MS) * 0.001f);
  }
  const std::string& title = PlayerMessages[47];
  progress_ui::DrawText(
      title, 3,
      static_cast<float>(static_cast<int>(512 - progress_ui::TextWidth(TitleFont, title) / 2.0f)),
      250, 1.0f, 1);
  progress_ui::DrawText(PlayerMessages[48], 0, static_cast<float>(MessageX[48]), 320, 0.6666667f,
                        1);
  progress_ui::DrawText(PlayerMessages[49], 0, static_cast<float>(MessageX[49]), 370, 0.6666667f,
                        1);
  plat::SetAlpha(1.0f);
  if (t > BURST_ONE_SHOT_MS) {
    if (!BestTimeBurstFX.OneShotOn) BestTimeBurstFX.StartOneShot();
    BestTimeBurstFX.DrawOneShot();
  }
  // The celebration lasts as long as its firework; the clock only guards a missing strip.
  if (!BestTimeBurstFX.On || t >= BURST_END_MS * 4) {
    BestTimeBurstOn = 0;
    // Read again at the next best time: its six megabytes need not wait through the levels between.
    plat::LetPictureGo(BestTimeBurstFX.Image);
  }
}

int PlayersListType::IsItemFound(int n) const {
  for (const TabletEntryType& e : Current().TabletEntries) {
    if (e.ItemNo == n && e.Found) return 1;
  }
  return 0;
}

int PlayersListType::IsGemListed(int n) const {
  for (int i = 0; i < LISTED_TABLET_ITEMS; ++i) {
    if (Current().TabletEntries[i].HoldsGem(n)) return 1;
  }
  return 0;
}

int PlayersListType::GetRestoreNeeded() const {
  return Current().RestoreNeeded;
}
void PlayersListType::SetRestoreNeeded(int v) {
  Current().RestoreNeeded = v;
}
int64_t PlayersListType::GetRestoreTime() const {
  return Current().RestoreTime;
}
void PlayersListType::SetRestoreTime(int64_t ms) {
  Current().RestoreTime = std::clamp<int64_t>(ms, 0, MAX_RESTORE_TIME);
}
int PlayersListType::GetCurrHelpMessage() const {
  return Current().CurrHelpMessage;
}
void PlayersListType::SetCurrHelpMessage(int n) {
  Current().CurrHelpMessage = n;
  Current().CurrHelpMessageDone = 0;
  HelpMessage.Read();
}
int PlayersListType::IsCurrHelpMessageDone() const {
  return Current().CurrHelpMessageDone;
}
void PlayersListType::SetCurrHelpMessageDone(int v) {
  Current().CurrHelpMessageDone = v;
}
int PlayersListType::GetCurrStoryBoard() const {
  return Current().CurrStoryBoard;
}
void PlayersListType::SetCurrStoryBoard(int n) {
  Current().CurrStoryBoard = n;
}
int PlayersListType::IsCurrStoryBoardDone() const {
  return Current().CurrStoryBoardDone;
}
void PlayersListType::SetCurrStoryBoardStatus(int v) {
  Current().CurrStoryBoardDone = v;
}
int PlayersListType::IsNewPlayer() const {
  return Current().NewPlayer;
}
void PlayersListType::SetNewPlayer(int v) {
  Current().NewPlayer = v;
}

void PlayersListType::AddTabletItem(int n, int kind, int found) {
  Current().AddTabletItem(n, kind, found);
}
void PlayersListType::SetTabletEntryFound(int n) {
  for (TabletEntryType& e : Current().TabletEntries) {
    if (e.ItemNo == n) e.Found = 1;
  }
}
void PlayersListType::RemoveGemItem(int n) {
  Current().RemoveGemItem(n);
}

int PlayersListType::CheckCurrLevelFinished() {
  if (ItemList.RewardLanding()) return 0;
  if (ScenesList.IsSpotDiff(-1) || ScenesList.IsSpotOdd(-1)) {
    return GetTabletItemsFoundCount() >= MAX_TABLET_SPOTODD_ITEMS ? 1 : 0;
  }
  if (GetTabletItemsNotFoundCount() > 0 || ItemList.ObjectLandingAtLocket()) return 0;
  if (ToolsList.ToolStillNeedsToBeUsed()) {
    if (AlertMessage.CurrMessageNo != AlertMessageType::TOOL_NOTUSED)
      AlertMessage.Start(AlertMessageType::TOOL_NOTUSED);
    ToolsList.DrawToolNotUsedInSceneAreaFX();
    return 0;
  }
  return 1;
}

int PlayersListType::GetTabletItemsFoundCount() const {
  int n = 0;
  for (int i = 0; i < LISTED_TABLET_ITEMS; ++i) {
    if (Current().TabletEntries[i].Found) ++n;
  }
  return n;
}

int PlayersListType::GetTabletItemsNotFoundCount() const {
  int n = 0;
  for (int i = 0; i < LISTED_TABLET_ITEMS; ++i) {
    if (!Current().TabletEntries[i].Found) ++n;
  }
  return n;
}

void PlayersListType::ClearTabletEntries() {
  Current().ClearTabletEntries();
}
int PlayersListType::GetTabletEntriesCount() const {
  return Current().TabletEntriesCount;
}
int PlayersListType::GetTabletEntryNo(int i) const {
  return i >= 0 && i < MAX_TABLET_ITEMS ? Current().TabletEntries[i].ItemNo : -1;
}
int PlayersListType::GetTabletEntryX(int i) const {
  return i >= 0 && i < MAX_TABLET_ITEMS ? Current().TabletEntries[i].X : 0;
}
int PlayersListType::GetTabletEntryY(int i) const {
  return i >= 0 && i < MAX_TABLET_ITEMS ? Current().TabletEntries[i].Y : 0;
}
void PlayersListType::ResolveGems() {
  Current().ResolveGems();
}
void PlayersListType::DrawSpotOddList() const {
  Current().DrawSpotOddItems();
}
void PlayersListType::DrawTabletItems(int) const {
  for (int i = 0; i < LISTED_TABLET_ITEMS; ++i) Current().TabletEntries[i].Draw();
}
int PlayersListType::GetCurrLevel() const {
  return Current().CurrLevel;
}
void PlayersListType::SetCurrLevel(int n) {
  Current().CurrLevel = n;
}
void PlayersListType::AddCurrLevel(int n) {
  Current().CurrLevel += n;
}
void PlayersListType::UpdateStatus() {
  Current().UpdateStatus();
}
std::string PlayersListType::GetName() const {
  return Current().Name;
}
void PlayersListType::SetName(const std::string& name) {
  Current().Name = name;
}
void PlayersListType::SetCurrPlayerNameSave() {
  CurrPlayerNameSave = Current().Name;
}
int PlayersListType::IsDifferentPlayer() const {
  return CurrPlayerNameSave != Current().Name;
}
int PlayersListType::GetHintsFound() const {
  return Current().HintsFound;
}
void PlayersListType::SetHintsFound(int n) {
  Current().HintsFound = n;
}
void PlayersListType::AddHintsFound(int n) {
  Current().HintsFound += n;
}
int PlayersListType::GetClueBookPage() const {
  return Current().CurrClueBookPage;
}
void PlayersListType::AddClueBookPage(int n) {
  Current().CurrClueBookPage += n;
}
