// Files of the players' data folder: read without following links and within a bound, saved
// crash-safe with the folder's sharing, set aside without replacing anything, moved in from an
// earlier folder, and the lock that keeps one copy of the game per folder.
#pragma once

#include <cstddef>
#include <string>

namespace plat {

// The largest data file the game reads (its profile, options and best times are a few
// kilobytes): anything larger is damaged.
inline constexpr size_t DATA_FILE_MAX_BYTES = 64u << 10;

enum class DataStatus {
  OK,          // read whole
  MISSING,     // nothing of that name
  NO_ACCESS,   // there, but this player may not read it
  NOT_A_FILE,  // a link, a folder, a pipe or a device in its place
  TOO_LARGE,   // larger than the bound
  FAILED,      // the system could not read it
};

struct DataRead {
  DataStatus status = DataStatus::FAILED;
  std::string bytes;  // with OK
  std::string why;    // otherwise, for messages: what is wrong
};

// Reads `name` in `folder` (a disk path; the folder itself may be reached through links) without
// following a link at `name` and without waiting on a pipe or a device.
DataRead ReadDataFile(const std::string& folder, const std::string& name,
                      size_t maxBytes = DATA_FILE_MAX_BYTES);

// Saves `name` in `folder` crash-safe. `name` may lead through subfolders ("ScreenShots/x.png"),
// none of which may be a link. In a folder its group may write to, the file is readable and
// writable by that group and nobody else; in any other folder by the player alone. "" when saved,
// else why not.
std::string SaveDataFile(const std::string& folder, const std::string& name,
                         const std::string& bytes);

// Makes the subfolder `name` of `folder` if it is missing, with the folder's sharing (its group,
// or the player alone). "" when it is there afterwards and is no link, else why not.
std::string MakeDataSubfolder(const std::string& folder, const std::string& name);

// Keeps a damaged `name` under "<name>.bad", else "<name>.bad.2" up to "<name>.bad.99", whichever
// is free: a second name for the same file, or the file renamed when no second name can be made.
// Nothing already there is replaced. "" on success with `keptAs` set, else why not.
std::string SetAsideDataFile(const std::string& folder, const std::string& name,
                             std::string& keptAs);

// Moves the file `name` of `fromFolder` into `toFolder`: only a regular file that the player owns,
// from a folder the player owns, copied through a synced temporary file that takes its name only
// whole and never replaces anything; the original goes last.
enum class DataMove {
  MOVED,
  TARGET_EXISTS,       // something is there already; nothing changed
  NOT_OURS,            // the file or its folder belongs to another account, or is no file
  COPIED_NOT_REMOVED,  // the copy is whole in the new folder, but the original stays too
  FAILED,              // nothing changed
};
DataMove MoveDataFile(const std::string& fromFolder, const std::string& name,
                      const std::string& toFolder, std::string& why);

// Takes the lock file `name` inside `folder`, which the kernel releases when the process ends
// however it ends. Only accounts that may open the folder can take it.
enum class DataLock { TAKEN, HELD_ELSEWHERE, FAILED };
DataLock LockDataFolder(const std::string& folder, const std::string& name, std::string& why);
void UnlockDataFolder();

}  // namespace plat
