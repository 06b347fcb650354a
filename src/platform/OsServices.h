// Operating-system services: the data folders, the executable's place, the system name, opening
// web addresses.
#pragma once

#include <string>

namespace plat {

// The machine-wide folder under which an administrator may keep the game's data for every
// account, with a trailing "/": the folder named by KESSA2_DATA_ROOT when that is set, else
// "/var/games/".
std::string CommonDataRoot();
// The player's own data folder of the XDG base-directory convention, with a trailing "/":
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share/. "" when there is no home.
std::string UserDataRoot();
// A folder that exists and that this process may create files in.
bool IsWritableDirectory(const std::string& diskPath);
// Makes the folder and any missing parents, each new one readable and writable by the player
// alone. True when the folder is there afterwards.
bool CreatePrivateDirectories(const std::string& diskPath);
// Removes a folder when it is empty; false otherwise.
bool RemoveEmptyDirectory(const std::string& diskPath);
// Same folder, however each path spells it (links, "..", a trailing "/").
bool SameDirectory(const std::string& a, const std::string& b);
// The folder of the running executable, "" when the system cannot say.
std::string ExecutableDir();
// The process's working folder ("" when it cannot be read) and a change of it.
std::string WorkingDirectory();
bool ChangeWorkingDirectory(const std::string& diskPath);

// "Linux 6.1.0-13-amd64" and the like, from uname.
std::string SystemName();

// Opens an http or https address with xdg-open, without a shell. False for
// any other address or when it can't be started.
bool OpenUrl(const std::string& url);

}  // namespace plat
