// The play mode of each player, kept by name in the PlayModes file beside the profiles: the
// profile file stays as it is, and a player the file does not name plays Standard.
#include "progress/PlayerModes.h"

#include <iostream>
#include <map>
#include <vector>

#include "app/base/DataFolder.h"
#include "app/base/SettingsFile.h"
#include "formats/PlayModesText.h"
#include "platform/DataFiles.h"
#include "progress/PlayersListType.h"

namespace {

struct Store {
  // Only players who play other than Standard; names are unique among the profiles.
  std::map<std::string, PlayMode> modes;
  // Damaged and not kept under another name: saving would lose what could not be read.
  bool heldBack = false;
};

Store& Modes() {
  static auto* store = new Store();
  return *store;
}

SettingsFile& File() {
  static auto* file = new SettingsFile(PLAY_MODES_FILE);
  return *file;
}

void Save() {
  if (Modes().heldBack) {
    std::cout << PLAY_MODES_FILE << " was not saved: it is damaged and could not be kept under "
              << "another name." << std::endl;
    return;
  }
  CreateDataFolder();
  File().Write(FormatPlayModesFile());
}

// Lines that could not be read are told about, and the file as it was is kept beside the new one.
void KeepDamaged(const std::vector<std::string>& problems) {
  const std::string folder = DataFolderPath();
  for (const std::string& p : problems)
    std::cout << PLAY_MODES_FILE << " " << p << "; that player plays Standard." << std::endl;
  std::string keptAs;
  const std::string why = plat::SetAsideDataFile(folder, PLAY_MODES_FILE, keptAs);
  if (why.empty()) {
    std::cout << "The damaged " << PLAY_MODES_FILE << " is kept as " << keptAs << "." << std::endl;
    // What could be read is saved at once, so that the next start finds it too.
    Save();
    return;
  }
  Modes().heldBack = true;
  std::cout << "The damaged " << PLAY_MODES_FILE << " could not be kept under another name (" << why
            << "); it is left as it is." << std::endl;
}

}  // namespace

void ResetPlayModes() {
  Modes() = Store();
}

void LoadPlayModes() {
  ResetPlayModes();
  File().Read([](const std::string& bytes) {
    const formats::PlayModesText read = formats::ParsePlayModes(bytes);
    std::vector<std::string> problems = read.problems;
    for (const formats::PlayModeLine& l : read.lines) {
      const std::optional<PlayMode> mode = PlayModeNamed(l.mode);
      if (!mode) {
        problems.push_back("\"" + l.mode + "|" + l.name + "\": no mode is called \"" + l.mode +
                           "\"");
        continue;
      }
      if (*mode != PlayMode::Standard) Modes().modes[l.name] = *mode;
    }
    if (!problems.empty()) KeepDamaged(problems);
  });
}

PlayMode PlayModeOf(const std::string& player) {
  const auto it = Modes().modes.find(player);
  return it == Modes().modes.end() ? PlayMode::Standard : it->second;
}

void SetPlayModeOf(const std::string& player, PlayMode mode) {
  if (player.empty() || PlayModeOf(player) == mode) return;
  if (mode == PlayMode::Standard) {
    Modes().modes.erase(player);
  } else {
    Modes().modes[player] = mode;
  }
  Save();
}

void ForgetPlayMode(const std::string& player) {
  SetPlayModeOf(player, PlayMode::Standard);
}

PlayMode CurrentPlayMode() {
  return PlayModeOf(PlayersList.GetName());
}

void SetCurrentPlayMode(PlayMode mode) {
  SetPlayModeOf(PlayersList.GetName(), mode);
}

std::string FormatPlayModesFile() {
  std::vector<formats::PlayModeLine> lines;
  for (const auto& [name, mode] : Modes().modes) lines.push_back({PlayModeName(mode), name});
  return formats::FormatPlayModes(lines);
}
