// Operating-system services: the machine-wide data folder, the single-instance lock, the system
// name, opening web addresses.
#pragma once

#include <string>

namespace plat {

// The machine-wide folder under which the game keeps its shared data, with a
// trailing "/": the folder named by KESSA2_DATA_ROOT when that is set, else
// "/var/games/" when it exists and is writable, else "" (the working directory).
std::string CommonDataRoot();
// Gives all local users read and write access to a folder (mode 0777 plus
// setgid-free inheritance by umask-independent chmod). False on failure.
bool GrantAllUsersAccess(const std::string& diskPath);

// Takes a lock that the kernel releases when the process dies. False if
// another process holds it.
bool AcquireInstanceLock(const std::string& name);
void ReleaseInstanceLock();

// "Linux 6.1.0-13-amd64" and the like, from uname.
std::string SystemName();

// Opens an http or https address with xdg-open, without a shell. False for
// any other address or when it can't be started.
bool OpenUrl(const std::string& url);

}  // namespace plat
