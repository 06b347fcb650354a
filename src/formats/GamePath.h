// Game paths ("media\Menus\Frame.png") on a case-sensitive disk, names matched ignoring case.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace formats {

// The disk path a game path names: "\" becomes "/", and each component that does not exist as
// written is matched without regard to (ASCII) case against the folder's entries in sorted order.
// Components that match nothing are kept as written, and so is everything below them.
std::string ResolveGamePath(const std::string& gamePath);
// The same for a game folder other than the working one: `root` is a disk folder put in front
// as it is.
std::string ResolveGamePath(const std::string& root, const std::string& gamePath);
// The resolved path when something is there (a file, a folder, or what a link points at).
std::optional<std::string> FindGamePath(const std::string& root, const std::string& gamePath);

// Entry names of a disk folder ("" is the working one) sorted by name, "." and ".." included.
// Empty and false when it cannot be opened.
bool ListDiskFolder(const std::string& diskPath, std::vector<std::string>& names);
// The bytes of a regular disk file; nullopt when there is none or it cannot be read.
std::optional<std::string> ReadDiskFile(const std::string& diskPath);

}  // namespace formats
