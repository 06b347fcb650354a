// Game paths ("media\Menus\Frame.png") on a case-sensitive disk, names matched ignoring case.
#include "formats/GamePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace formats {

namespace {

// Turns game paths into disk paths one component at a time, listing a folder only when the exact
// name is not in it. A name without a match is kept as written, so the result can also name
// something yet to be created. The existence test uses lstat, so a symbolic link counts even if
// its target is gone.
bool LExists(const std::string& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // Only ASCII letters are folded, whatever the locale; other bytes must be equal.
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Appends the components of `p` ("/" separated) to `out`, which ends in "/" or is empty.
std::string ResolveBelow(std::string out, const std::string& p, size_t i) {
  bool parentExists = true;
  // The bound includes p.size() so that a trailing separator yields one last empty component,
  // which adds nothing: "a/" stays "a/".
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    const std::string comp = p.substr(i, j - i);
    const bool lastComp = j == p.size();
    i = j + 1;
    if (comp.empty()) {
      // Doubled or trailing separators are kept as written.
      if (!lastComp) out += "/";
      continue;
    }
    std::string candidate = out + comp;
    // An exact name wins over other spellings. If only "Media" exists, "media/x" fails here, finds
    // "Media" in the listing and continues below "Media/".
    if (comp != "." && comp != ".." && parentExists && !LExists(candidate)) {
      std::vector<std::string> names;
      bool found = false;
      if (ListDiskFolder(out, names)) {
        // The names are sorted by byte, so with both "FRAME.PNG" and "Frame.png" on disk,
        // "frame.png" gives "FRAME.PNG".
        for (const std::string& n : names) {
          if (EqualNoCase(n, comp)) {
            candidate = out + n;
            found = true;
            break;
          }
        }
      }
      // Once a folder is missing nothing below it can be matched.
      if (!found) parentExists = false;
    }
    out = candidate;
    if (!lastComp) out += "/";
  }
  return out;
}

std::string WithSlashes(std::string p) {
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

}  // namespace

std::string ResolveGamePath(const std::string& gamePath) {
  const std::string p = WithSlashes(gamePath);
  if (!p.empty() && p[0] == '/') return ResolveBelow("/", p, 1);
  return ResolveBelow("", p, 0);
}

std::string ResolveGamePath(const std::string& root, const std::string& gamePath) {
  if (root.empty()) return ResolveGamePath(gamePath);
  // The root is used as given, without case matching. A leading separator in the game path only
  // doubles the slash, so the path still starts below the root.
  return ResolveBelow(root.back() == '/' ? root : root + "/", WithSlashes(gamePath), 0);
}

std::optional<std::string> FindGamePath(const std::string& root, const std::string& gamePath) {
  std::string disk = ResolveGamePath(root, gamePath);
  struct stat st;
  // Unlike lstat, stat follows links, so a link without a target gives nullopt; a folder counts as
  // found.
  if (stat(disk.c_str(), &st) != 0) return std::nullopt;
  return disk;
}

bool ListDiskFolder(const std::string& diskPath, std::vector<std::string>& names) {
  names.clear();
  // An empty path means the current folder, as it does for relative paths in ResolveBelow.
  DIR* d = opendir(diskPath.empty() ? "." : diskPath.c_str());
  if (!d) return false;
  while (dirent* e = readdir(d)) names.emplace_back(e->d_name);
  closedir(d);
  // The order of readdir is unspecified; sorting makes the choice between spellings repeatable.
  std::sort(names.begin(), names.end());
  return true;
}

// An empty file gives an empty string, and nullopt means that it could not be read.
std::optional<std::string> ReadDiskFile(const std::string& diskPath) {
  // A folder opens as a stream too, and then reads as empty.
  struct stat st;
  if (stat(diskPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::ifstream in(diskPath, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace formats
