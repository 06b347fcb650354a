// Where the players' data lives (profiles, options, best times, screen shots), and one copy of the
// game per data folder.
#include "app/base/DataFolder.h"

#include <iostream>
#include <optional>
#include <vector>

#include "app/base/FatalError.h"
#include "app/base/GameState.h"
#include "formats/GamePath.h"
#include "platform/DataFiles.h"
#include "platform/OsServices.h"
#include "platform/System.h"

namespace {

std::optional<std::string> chosenDataFolder;

// What earlier builds kept in their folder: the profile, the options, and damaged profiles set
// aside ("Profile.KD2.bad", "Profile.KD2.bad.2" ...).
bool IsEarlierDataFile(const std::string& name) {
  if (name == "Profile.KD2" || name == "Options" || name == "Profile.KD2.bad") return true;
  const std::string head = "Profile.KD2.bad.";
  if (name.size() <= head.size() || name.compare(0, head.size(), head) != 0) return false;
  return name.find_first_not_of("0123456789", head.size()) == std::string::npos;
}

}  // namespace

std::string CommonAppDataPath() {
  return plat::CommonDataRoot();
}

std::string OSName() {
  return plat::SystemName();
}

std::string AddTrailingSlash(const std::string& path) {
  if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
  return path + "/";
}

std::string ChooseDataFolder() {
  // The shared folder is an administrator's choice: the game uses it when it is there and open to
  // this player, and never makes it itself.
  const std::string shared = CommonAppDataPath() + GameName;
  if (plat::IsWritableDirectory(shared)) return shared;
  const std::string user = plat::UserDataRoot();
  if (!user.empty()) return user + USER_DATA_FOLDER_NAME;
  return shared;
}

std::string DataFolderPath() {
  if (!chosenDataFolder) chosenDataFolder = ChooseDataFolder();
  return *chosenDataFolder;
}

void ForgetDataFolder() {
  chosenDataFolder.reset();
}

void CreateDataFolder() {
  const std::string path = DataFolderPath();
  if (plat::IsWritableDirectory(path)) return;
  if (!plat::CreatePrivateDirectories(path)) FatalError("Cannot create the data folder " + path);
}

void MoveEarlierDataFolder(const std::string& oldParent) {
  const std::string old = AddTrailingSlash(oldParent) + GameName;
  std::vector<std::string> names;
  if (!formats::ListDiskFolder(old, names)) return;
  // A folder of that name without the game's files is someone else's: it stays as it is.
  bool ours = false;
  for (const std::string& name : names) ours = ours || name == "Profile.KD2" || name == "Options";
  if (!ours) return;
  const std::string folder = DataFolderPath();
  if (plat::SameDirectory(old, folder)) return;
  CreateDataFolder();
  int moved = 0, kept = 0;
  for (const std::string& name : names) {
    if (name == "." || name == "..") continue;
    const std::string from = old + "/" + name;
    // Other files in the folder are not the game's to take.
    if (!IsEarlierDataFile(name)) {
      ++kept;
      continue;
    }
    std::string why;
    switch (plat::MoveDataFile(old, name, folder, why)) {
      case plat::DataMove::MOVED:
        ++moved;
        break;
      case plat::DataMove::TARGET_EXISTS:
        ++kept;
        std::cout << "Left " << from << " where it is: " << folder << "/" << name
                  << " is there already." << std::endl;
        break;
      case plat::DataMove::NOT_OURS:
        ++kept;
        std::cout << "Left " << from << " where it is: " << why << "." << std::endl;
        break;
      case plat::DataMove::COPIED_NOT_REMOVED:
        ++kept;
        std::cout << "Copied " << from << " to " << folder << ", but " << why
                  << "; it is in both folders." << std::endl;
        break;
      case plat::DataMove::FAILED:
        ++kept;
        std::cout << "Left " << from << " where it is: it could not be moved to " << folder << " ("
                  << why << ")." << std::endl;
        break;
    }
  }
  if (moved > 0)
    std::cout << "Moved " << moved << (moved == 1 ? " file" : " files") << " of saved data from "
              << old << " to " << folder << "." << std::endl;
  // An emptied old folder goes, so that the move is not tried again.
  if (kept == 0) plat::RemoveEmptyDirectory(old);
}

bool SingleInstance(const std::string& name) {
  // Copies that share a data folder exclude each other; a copy with a data folder of its own (a
  // test, another account) does not. Only accounts that may open the folder can hold its lock.
  CreateDataFolder();
  const std::string folder = DataFolderPath();
  std::string why;
  switch (plat::LockDataFolder(folder, "." + name + ".lock", why)) {
    case plat::DataLock::TAKEN:
      return true;
    case plat::DataLock::HELD_ELSEWHERE:
      std::cout << GameName << " is already running with the data folder " << folder << "."
                << std::endl;
      return false;
    case plat::DataLock::FAILED:
      break;
  }
  FatalError("Cannot lock the data folder " + folder + ": " + why);
}

void ReleaseInstanceMutex() {
  plat::DebugLog("Release Mutex");
  plat::UnlockDataFolder();
}
