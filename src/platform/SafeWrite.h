// The crash-safe write under the game's saves: a synced temporary file in the target's folder,
// then a rename or a link, then the folder synced. Shared by the game's files and the players'.
#pragma once

#include <sys/types.h>

#include <string>

namespace plat::detail {

// The permissions a new file gets.
struct NewFileMode {
  bool exact = false;                    // false: 0666 under the process's umask, as any new file
  mode_t mode = 0600;                    // with `exact`
  gid_t group = static_cast<gid_t>(-1);  // with `exact`: -1 keeps the process's group
};

// Replaces `base` in the folder open at `dirFd` (opened for reading, as a folder) by a file that
// holds `bytes`. A link at `base` is replaced itself, never written through. "" when the new file
// and its name are on disk, else why not (the old file is then as it was, or a power loss may
// still undo the change when only the folder's sync failed).
std::string WriteReplacing(int dirFd, const std::string& base, const std::string& bytes,
                           const NewFileMode& mode);

// Like WriteReplacing, but only when nothing is at `base`: then `*exists` is set and nothing is
// written. The name never shows a part of the file.
std::string WriteNew(int dirFd, const std::string& base, const std::string& bytes,
                     const NewFileMode& mode, bool* exists);

// The system's words for errno `err`.
std::string ErrorText(int err);

}  // namespace plat::detail
