// Where the players' data lives (profiles, options, best times, screen shots), and one copy of the
// game per data folder.
#pragma once

#include <string>

// The name of the player's own data folder under the XDG data root.
inline constexpr const char* USER_DATA_FOLDER_NAME = "kessa2";

// The common data folder with a trailing separator.
std::string CommonAppDataPath();
std::string OSName();
std::string AddTrailingSlash(const std::string& path);
// The folder the data would go to now (no trailing separator): the shared folder under the common
// data folder when an administrator has made it and this player can write there, else the
// player's own.
std::string ChooseDataFolder();
// The game's data folder, chosen once: at its first use after a start, so that the saves at quit
// go where the start read from even when a shared folder appears or goes meanwhile.
std::string DataFolderPath();
// The next use chooses again (a new start).
void ForgetDataFolder();
// Makes sure the data folder exists; a player's own folder is made private to them. Fatal when it
// cannot be made.
void CreateDataFolder();
// The game's own files that earlier builds kept in "Kessa Drevlin 2" under the folder the game ran
// in move to the data folder, once: only the player's own files from the player's own folder, and
// a file already in the data folder is never replaced. Says on standard output what it moved and
// what it left.
void MoveEarlierDataFolder(const std::string& oldParent);
// One copy of the game per data folder, by a locked file inside it: false when another copy holds
// it. Fatal when the lock cannot be taken at all.
bool SingleInstance(const std::string& name);
void ReleaseInstanceMutex();
