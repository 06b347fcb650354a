// The machine-wide data folder shared by all users, the system name and the single-instance lock.
#include "app/SharedFolder.h"

#include "app/Globals.h"
#include "app/Startup.h"
#include "formats/GamePath.h"
#include "platform/Files.h"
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

std::string SharedFolderPath() {
  return CommonAppDataPath() + GameName;
}

void CreateSharedFolder(const std::string& name) {
  std::string path = CommonAppDataPath() + name;
  if (plat::IsDirectory(path)) return;
  if (!plat::CreateDirectories(path)) FatalError("Cannot create shared data folder " + path);
  // Every local user shares the profiles, so the folder and each newly made
  // parent below the common root are opened to all of them.
  const std::string root = CommonAppDataPath().empty() ? "" : AddTrailingSlash(CommonAppDataPath());
  while (!path.empty() && path != root) {
    if (!GrantFullAccess(path)) FatalError("Cannot give shared data folder full access!");
    path.pop_back();
    size_t cut = path.find_last_of("/\\");
    if (cut == std::string::npos) break;
    path.resize(cut + 1);
  }
}

bool GrantFullAccess(const std::string& path) {
  return plat::GrantAllUsersAccess(formats::ResolveGamePath(path));
}

bool SingleInstance(const std::string& name) {
  return plat::AcquireInstanceLock(name);
}

void ReleaseInstanceMutex() {
  plat::DebugLog("Release Mutex");
  plat::ReleaseInstanceLock();
}
