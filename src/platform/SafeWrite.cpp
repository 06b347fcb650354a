// The crash-safe write: temporary files named or unnamed, synced before they take their name, and
// the folder synced after.
#include "platform/SafeWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace plat::detail {

namespace {

bool WriteAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      if (w == 0) errno = EIO;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Temporary files are named ".<target name>.<16 hex digits>.tmp", hidden beside their target.
std::string TempName(const std::string& base) {
  static std::mt19937_64 tempNames{std::random_device{}()};
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(tempNames()));
  return "." + base + "." + suffix + ".tmp";
}

bool IsTempOf(const std::string& entry, const std::string& base) {
  const std::string head = "." + base + ".";
  static constexpr size_t kDigits = 16;
  static const std::string tail = ".tmp";
  if (entry.size() != head.size() + kDigits + tail.size()) return false;
  if (entry.compare(0, head.size(), head) != 0) return false;
  if (entry.compare(entry.size() - tail.size(), tail.size(), tail) != 0) return false;
  for (size_t i = head.size(); i < head.size() + kDigits; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(entry[i]))) return false;
  }
  return true;
}

// A process killed between naming its temporary file and renaming it leaves the file behind; the
// next write of the same target clears such leftovers so that they never pile up. Only one game
// runs per folder, so no other writer's file is taken.
void SweepStaleTemps(int dirFd, const std::string& base) {
  const int listFd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* d = fdopendir(listFd);
  if (!d) {
    close(listFd);
    return;
  }
  while (const dirent* e = readdir(d)) {
    if (IsTempOf(e->d_name, base)) unlinkat(dirFd, e->d_name, 0);
  }
  closedir(d);
}

// A file being written: unnamed until its bytes are on disk, or hidden under a temporary name
// where the folder's file system or a missing /proc gives no unnamed file a name.
struct Temp {
  int fd = -1;
  bool unnamed = false;
  std::string name;
};

void Discard(int dirFd, Temp& t) {
  if (t.fd >= 0) close(t.fd);
  if (!t.name.empty()) unlinkat(dirFd, t.name.c_str(), 0);
  t = Temp{};
}

// O_EXCL|O_NOFOLLOW: a planted file or link at the temporary name is never written through.
int CreateNamed(int dirFd, const std::string& base, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = TempName(base);
    int fd =
        openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  name.clear();
  return -1;
}

// Fills a new file with `bytes` and syncs it; the permissions are set before anything is in it.
bool Fill(int fd, const std::string& bytes, const NewFileMode& mode) {
  if (mode.exact) {
    if (mode.group != static_cast<gid_t>(-1)) {
      // A group the player is not in cannot be given: the file keeps the player's own.
      if (fchown(fd, static_cast<uid_t>(-1), mode.group) != 0 && errno != EPERM) return false;
    }
    if (fchmod(fd, mode.mode) != 0) return false;
  }
  return WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
}

// A synced temporary file holding `bytes`; unnamed when the system allows it.
std::string MakeTemp(int dirFd, const std::string& base, const std::string& bytes,
                     const NewFileMode& mode, Temp& t) {
  const mode_t createMode = mode.exact ? 0600 : 0666;
  t.fd = openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode);
  if (t.fd >= 0) {
    t.unnamed = true;
    if (Fill(t.fd, bytes, mode)) return "";
    const int err = errno;
    Discard(dirFd, t);
    return ErrorText(err);
  }
  t.fd = CreateNamed(dirFd, base, createMode, t.name);
  if (t.fd < 0) return ErrorText(errno);
  if (Fill(t.fd, bytes, mode)) return "";
  const int err = errno;
  Discard(dirFd, t);
  return ErrorText(err);
}

// Links the unnamed file as `name` in the folder. `*noProc` is set when /proc cannot name it.
bool LinkUnnamed(int fd, int dirFd, const std::string& name, bool* noProc) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, self.c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  const int err = errno;
  struct stat st;
  *noProc = lstat(self.c_str(), &st) != 0;
  errno = err;
  return false;
}

// Gives a synced unnamed file a hidden temporary name. Without /proc it is written again under
// such a name.
std::string NameTemp(int dirFd, const std::string& base, const std::string& bytes,
                     const NewFileMode& mode, Temp& t) {
  if (!t.unnamed) return "";
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string name = TempName(base);
    bool noProc = false;
    if (LinkUnnamed(t.fd, dirFd, name, &noProc)) {
      t.name = name;
      return "";
    }
    if (noProc) {
      Discard(dirFd, t);
      t.fd = CreateNamed(dirFd, base, mode.exact ? 0600 : 0666, t.name);
      if (t.fd < 0) return ErrorText(errno);
      if (Fill(t.fd, bytes, mode)) return "";
      const int err = errno;
      Discard(dirFd, t);
      return ErrorText(err);
    }
    if (errno != EEXIST) break;
  }
  const int err = errno;
  Discard(dirFd, t);
  return ErrorText(err);
}

// The new name lives in the folder: until the folder is synced, a power loss may undo it.
std::string SyncFolder(int dirFd) {
  if (fsync(dirFd) == 0) return "";
  return "the folder could not be synced (" + ErrorText(errno) + ")";
}

}  // namespace

std::string ErrorText(int err) {
  return std::strerror(err);
}

std::string WriteReplacing(int dirFd, const std::string& base, const std::string& bytes,
                           const NewFileMode& mode) {
  SweepStaleTemps(dirFd, base);
  Temp t;
  if (std::string why = MakeTemp(dirFd, base, bytes, mode, t); !why.empty()) return why;
  if (std::string why = NameTemp(dirFd, base, bytes, mode, t); !why.empty()) return why;
  if (close(t.fd) != 0) {
    t.fd = -1;
    const int err = errno;
    Discard(dirFd, t);
    return ErrorText(err);
  }
  t.fd = -1;
  // rename() replaces a symbolic link at the target itself rather than the file it points to.
  if (renameat(dirFd, t.name.c_str(), dirFd, base.c_str()) != 0) {
    const int err = errno;
    Discard(dirFd, t);
    return ErrorText(err);
  }
  return SyncFolder(dirFd);
}

std::string WriteNew(int dirFd, const std::string& base, const std::string& bytes,
                     const NewFileMode& mode, bool* exists) {
  *exists = false;
  SweepStaleTemps(dirFd, base);
  Temp t;
  if (std::string why = MakeTemp(dirFd, base, bytes, mode, t); !why.empty()) return why;
  bool noProc = false;
  // A link never replaces what is at its new name.
  bool linked = t.unnamed && LinkUnnamed(t.fd, dirFd, base, &noProc);
  int err = linked ? 0 : errno;
  if (!linked && t.unnamed && err != EEXIST) {
    if (!noProc) {
      Discard(dirFd, t);
      return ErrorText(err);
    }
    if (std::string why = NameTemp(dirFd, base, bytes, mode, t); !why.empty()) return why;
  }
  if (!linked && !t.name.empty()) {
    linked = linkat(dirFd, t.name.c_str(), dirFd, base.c_str(), 0) == 0;
    err = linked ? 0 : errno;
  }
  Discard(dirFd, t);
  if (!linked) {
    *exists = err == EEXIST;
    return ErrorText(err);
  }
  return SyncFolder(dirFd);
}

}  // namespace plat::detail
