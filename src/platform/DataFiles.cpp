// The players' data files on Linux: every name opened relative to its folder, links refused,
// permissions set from the folder's sharing rather than the player's umask.
#include "platform/DataFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/SafeWrite.h"

namespace plat {

namespace {

using detail::ErrorText;

// A descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  void reset(int fd) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

int OpenFolder(const std::string& folder) {
  return open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The permissions of a new file or folder in the folder open at `dirFd`: shared with the
// folder's group when that group may write there, else the player's alone.
detail::NewFileMode SharingOf(int dirFd, bool folder) {
  detail::NewFileMode m;
  m.exact = true;
  struct stat st;
  const bool shared = fstat(dirFd, &st) == 0 && (st.st_mode & S_IWGRP) != 0;
  if (shared) {
    m.mode = folder ? 02770 : 0660;
    m.group = st.st_gid;
  } else {
    m.mode = folder ? 0700 : 0600;
  }
  return m;
}

// Opens the folder that holds the last part of `name` ("a/b/file" gives a/b), walking the
// subfolders without following links. `leaf` gets the last part.
int OpenParentOf(const std::string& folder, const std::string& name, std::string& leaf,
                 std::string& why) {
  Fd dir(OpenFolder(folder));
  if (!dir.ok()) {
    why = "the folder " + folder + " cannot be opened (" + ErrorText(errno) + ")";
    return -1;
  }
  size_t start = 0;
  for (size_t slash; (slash = name.find('/', start)) != std::string::npos; start = slash + 1) {
    const std::string part = name.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") continue;
    Fd sub(openat(dir.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!sub.ok()) {
      why = part + (errno == ELOOP || errno == ENOTDIR
                        ? " is not a folder of the game's"
                        : " cannot be opened (" + ErrorText(errno) + ")");
      return -1;
    }
    dir.reset(sub.release());
  }
  leaf = name.substr(start);
  if (leaf.empty() || leaf == "." || leaf == "..") {
    why = "\"" + name + "\" names no file";
    return -1;
  }
  return dir.release();
}

std::string KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a plain file";
}

// Reads at most `maxBytes` + 1 bytes; `*tooLarge` when there were more than `maxBytes`.
bool ReadBounded(int fd, size_t maxBytes, std::string& out, bool* tooLarge) {
  *tooLarge = false;
  out.clear();
  char buf[16384];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      *tooLarge = true;
      return true;
    }
    out.append(buf, static_cast<size_t>(n));
  }
}

struct HeldLock {
  int fd = -1;
  dev_t dev = 0;
  ino_t ino = 0;
};
HeldLock heldLock;

}  // namespace

DataRead ReadDataFile(const std::string& folder, const std::string& name, size_t maxBytes) {
  DataRead r;
  Fd dir(OpenFolder(folder));
  if (!dir.ok()) {
    r.status = errno == ENOENT   ? DataStatus::MISSING
               : errno == EACCES ? DataStatus::NO_ACCESS
                                 : DataStatus::FAILED;
    r.why = "its folder cannot be opened (" + ErrorText(errno) + ")";
    return r;
  }
  // Looked at before it is opened: opening a device or a pipe may already do something.
  struct stat st;
  if (fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    r.status = errno == ENOENT   ? DataStatus::MISSING
               : errno == EACCES ? DataStatus::NO_ACCESS
                                 : DataStatus::FAILED;
    r.why = ErrorText(errno);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.status = DataStatus::NOT_A_FILE;
    r.why = "it is " + KindOf(st.st_mode);
    return r;
  }
  Fd fd(openat(dir.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.ok()) {
    const int err = errno;
    r.status = err == EACCES || err == EPERM ? DataStatus::NO_ACCESS
               : err == ELOOP                ? DataStatus::NOT_A_FILE
               : err == ENOENT               ? DataStatus::MISSING
                                             : DataStatus::FAILED;
    r.why = err == EACCES || err == EPERM ? "this account may not read it (" + ErrorText(err) + ")"
            : err == ELOOP                ? "it is a link"
                                          : ErrorText(err);
    return r;
  }
  // What was opened is what counts: the name may have been swapped since it was looked at.
  if (fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    r.status = DataStatus::NOT_A_FILE;
    r.why = "it is " + KindOf(st.st_mode);
    return r;
  }
  const std::string bound = std::to_string(maxBytes / 1024) + " KB";
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    r.status = DataStatus::TOO_LARGE;
    r.why = "it is larger than " + bound;
    return r;
  }
  bool tooLarge = false;
  if (!ReadBounded(fd.get(), maxBytes, r.bytes, &tooLarge)) {
    r.status = DataStatus::FAILED;
    r.why = ErrorText(errno);
    r.bytes.clear();
    return r;
  }
  if (tooLarge) {
    r.status = DataStatus::TOO_LARGE;
    r.why = "it is larger than " + bound;
    r.bytes.clear();
    return r;
  }
  r.status = DataStatus::OK;
  return r;
}

std::string SaveDataFile(const std::string& folder, const std::string& name,
                         const std::string& bytes) {
  std::string leaf, why;
  Fd dir(OpenParentOf(folder, name, leaf, why));
  if (!dir.ok()) return why;
  why = detail::WriteReplacing(dir.get(), leaf, bytes, SharingOf(dir.get(), false));
  // What an administrator can mend: a sticky folder lets only a file's owner replace it.
  struct stat dirSt, fileSt;
  if (!why.empty() && fstat(dir.get(), &dirSt) == 0 && (dirSt.st_mode & S_ISVTX) != 0 &&
      fstatat(dir.get(), leaf.c_str(), &fileSt, AT_SYMLINK_NOFOLLOW) == 0 &&
      fileSt.st_uid != geteuid()) {
    why += "; " + leaf +
           " belongs to another account, and the folder's sticky bit lets only its "
           "owner replace it";
  }
  return why;
}

std::string MakeDataSubfolder(const std::string& folder, const std::string& name) {
  Fd dir(OpenFolder(folder));
  if (!dir.ok()) return "the folder " + folder + " cannot be opened (" + ErrorText(errno) + ")";
  const detail::NewFileMode mode = SharingOf(dir.get(), true);
  const bool made = mkdirat(dir.get(), name.c_str(), 0700) == 0;
  if (!made && errno != EEXIST) return name + " cannot be made (" + ErrorText(errno) + ")";
  Fd sub(openat(dir.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!sub.ok()) {
    return name + (errno == ELOOP || errno == ENOTDIR
                       ? " is not a folder of the game's"
                       : " cannot be opened (" + ErrorText(errno) + ")");
  }
  if (made) {
    // Given its sharing before anything goes in; mkdir alone would take the umask's.
    if (mode.group != static_cast<gid_t>(-1) &&
        fchown(sub.get(), static_cast<uid_t>(-1), mode.group) != 0 && errno != EPERM)
      return name + " cannot be given its group (" + ErrorText(errno) + ")";
    if (fchmod(sub.get(), mode.mode) != 0)
      return name + " cannot be given its permissions (" + ErrorText(errno) + ")";
    fsync(dir.get());
  }
  return "";
}

std::string SetAsideDataFile(const std::string& folder, const std::string& name,
                             std::string& keptAs) {
  keptAs.clear();
  Fd dir(OpenFolder(folder));
  if (!dir.ok()) return "the folder " + folder + " cannot be opened (" + ErrorText(errno) + ")";
  std::string linkWhy;
  for (int n = 1; n < 100; ++n) {
    const std::string candidate = name + ".bad" + (n == 1 ? "" : "." + std::to_string(n));
    // A second name for the entry itself (flags 0: a link is linked, not what it points to):
    // what was there stays under its name until a save replaces it.
    if (linkat(dir.get(), name.c_str(), dir.get(), candidate.c_str(), 0) == 0) {
      fsync(dir.get());
      keptAs = candidate;
      return "";
    }
    if (errno == EEXIST) continue;
    if (errno == ENOENT) return "it is gone";
    // No second name can be made for a folder, or for another account's file that this one may
    // not write: the entry itself moves to the free name.
    linkWhy = ErrorText(errno);
    if (renameat2(dir.get(), name.c_str(), dir.get(), candidate.c_str(), RENAME_NOREPLACE) == 0) {
      fsync(dir.get());
      keptAs = candidate;
      return "";
    }
    if (errno == EEXIST) continue;
    return "it can neither be linked (" + linkWhy + ") nor renamed (" + ErrorText(errno) + ")";
  }
  return "every name from " + name + ".bad to " + name + ".bad.99 is taken";
}

DataMove MoveDataFile(const std::string& fromFolder, const std::string& name,
                      const std::string& toFolder, std::string& why) {
  why.clear();
  Fd from(open(fromFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!from.ok()) {
    why = errno == ELOOP ? fromFolder + " is a link" : ErrorText(errno);
    return errno == ELOOP ? DataMove::NOT_OURS : DataMove::FAILED;
  }
  struct stat st;
  if (fstat(from.get(), &st) != 0) {
    why = ErrorText(errno);
    return DataMove::FAILED;
  }
  if (st.st_uid != geteuid()) {
    why = fromFolder + " belongs to another account";
    return DataMove::NOT_OURS;
  }
  if (fstatat(from.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    why = ErrorText(errno);
    return DataMove::FAILED;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "it is " + KindOf(st.st_mode);
    return DataMove::NOT_OURS;
  }
  if (st.st_uid != geteuid()) {
    why = "it belongs to another account";
    return DataMove::NOT_OURS;
  }
  Fd fd(
      openat(from.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened;
  if (!fd.ok() || fstat(fd.get(), &opened) != 0) {
    why = ErrorText(errno);
    return DataMove::FAILED;
  }
  if (opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
    why = "it changed while it was opened";
    return DataMove::FAILED;
  }
  std::string bytes;
  bool tooLarge = false;
  if (!ReadBounded(fd.get(), DATA_FILE_MAX_BYTES, bytes, &tooLarge)) {
    why = ErrorText(errno);
    return DataMove::FAILED;
  }
  if (tooLarge) {
    why = "it is larger than any file of the game's";
    return DataMove::FAILED;
  }
  Fd to(OpenFolder(toFolder));
  if (!to.ok()) {
    why = ErrorText(errno);
    return DataMove::FAILED;
  }
  bool exists = false;
  why = detail::WriteNew(to.get(), name, bytes, SharingOf(to.get(), false), &exists);
  if (exists) return DataMove::TARGET_EXISTS;
  if (!why.empty()) return DataMove::FAILED;
  if (unlinkat(from.get(), name.c_str(), 0) != 0) {
    why = "the original cannot be removed (" + ErrorText(errno) + ")";
    return DataMove::COPIED_NOT_REMOVED;
  }
  // Should a power loss undo the removal, the file is in both folders, and the copy stays.
  fsync(from.get());
  return DataMove::MOVED;
}

DataLock LockDataFolder(const std::string& folder, const std::string& name, std::string& why) {
  why.clear();
  Fd dir(OpenFolder(folder));
  struct stat dirSt;
  if (!dir.ok() || fstat(dir.get(), &dirSt) != 0) {
    why = "the folder " + folder + " cannot be opened (" + ErrorText(errno) + ")";
    return DataLock::FAILED;
  }
  if (heldLock.fd >= 0) {
    if (heldLock.dev == dirSt.st_dev && heldLock.ino == dirSt.st_ino) return DataLock::TAKEN;
    UnlockDataFolder();
  }
  const detail::NewFileMode mode = SharingOf(dir.get(), false);
  int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  Fd fd(openat(dir.get(), name.c_str(), flags, 0600));
  // A lock file that another player of the group made and kept to themselves still locks.
  if (!fd.ok() && errno == EACCES) {
    fd.reset(openat(dir.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  }
  struct stat st;
  if (!fd.ok() || fstat(fd.get(), &st) != 0) {
    why = name + (errno == ELOOP ? " is a link" : " cannot be opened (" + ErrorText(errno) + ")");
    return DataLock::FAILED;
  }
  if (!S_ISREG(st.st_mode)) {
    why = name + " is " + KindOf(st.st_mode);
    return DataLock::FAILED;
  }
  if (st.st_uid == geteuid()) {
    if (mode.group != static_cast<gid_t>(-1))
      (void)!fchown(fd.get(), static_cast<uid_t>(-1), mode.group);
    (void)!fchmod(fd.get(), mode.mode);
  }
  if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return DataLock::HELD_ELSEWHERE;
    why = name + " cannot be locked (" + ErrorText(errno) + ")";
    return DataLock::FAILED;
  }
  heldLock = {fd.release(), dirSt.st_dev, dirSt.st_ino};
  return DataLock::TAKEN;
}

void UnlockDataFolder() {
  // Closing is enough, and leaves alone a copy of the descriptor that a forked process holds.
  if (heldLock.fd >= 0) close(heldLock.fd);
  heldLock = {};
}

}  // namespace plat
