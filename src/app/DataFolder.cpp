// Where the players' data lives (profiles, options, best times, screen shots), and one copy of the
// game per data folder.
#include "app/DataFolder.h"

#include <iostream>
#include <vector>

#include "app/Globals.h"
#include "app/Startup.h"
#include "formats/GamePath.h"
#include "platform/OsServices.h"
#include "platform/System.h"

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

std::string DataFolderPath() {
  // The shared folder is an administrator's choice: the game uses it when it is there and open to
  // this player, and never makes it itself.
  const std::string shared = CommonAppDataPath() + GameName;
  if (plat::IsWritableDirectory(shared)) return shared;
  const std::string user = plat::UserDataRoot();
  if (!user.empty()) return user + USER_DATA_FOLDER_NAME;
  return shared;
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
    const std::string to = folder + "/" + name;
    switch (plat::MoveFileNoReplace(from, to)) {
      case plat::MoveResult::MOVED:
        ++moved;
        break;
      case plat::MoveResult::TARGET_EXISTS:
        ++kept;
        std::cout << "Left " << from << " where it is: " << to << " is there already." << std::endl;
        break;
      case plat::MoveResult::FAILED:
        ++kept;
        std::cout << "Left " << from << " where it is: it could not be moved to " << folder << "."
                  << std::endl;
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
  // test, another account) does not.
  return plat::AcquireInstanceLock(name + "@" + DataFolderPath());
}

void ReleaseInstanceMutex() {
  plat::DebugLog("Release Mutex");
  plat::ReleaseInstanceLock();
}
