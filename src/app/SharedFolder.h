// The machine-wide data folder shared by all users, the system name and the single-instance lock.
#pragma once

#include <string>

// The common data folder with a trailing separator, or "".
std::string CommonAppDataPath();
std::string OSName();
std::string AddTrailingSlash(const std::string& path);
// The game's shared data folder (no trailing separator).
std::string SharedFolderPath();
// Makes sure the folder exists and all users can read and write it; fatal otherwise.
void CreateSharedFolder(const std::string& name);
bool GrantFullAccess(const std::string& path);
bool SingleInstance(const std::string& name);
void ReleaseInstanceMutex();
