// Game paths resolved case-insensitively on disk, byte streams, the embedded-resource registry and
// crash-safe writes.
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>

#include "formats/GamePath.h"
#include "formats/TextLines.h"

namespace plat {

// ---------------------------------------------------------------- Stream

Stream::Stream(std::vector<uint8_t> owned) : owned_(std::move(owned)) {
  data_ = owned_.data();
  size_ = owned_.size();
}

Stream::Stream(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

size_t Stream::Read(void* dst, size_t n) {
  size_t avail = size_ - pos_;
  if (n > avail) n = avail;
  if (n > 0) std::memcpy(dst, data_ + pos_, n);
  pos_ += n;
  return n;
}

int32_t Stream::ReadInt(bool* ok) {
  if (size_ - pos_ < 4) {
    pos_ = size_;
    if (ok) *ok = false;
    return 0;
  }
  uint32_t v = static_cast<uint32_t>(data_[pos_]) | (static_cast<uint32_t>(data_[pos_ + 1]) << 8) |
               (static_cast<uint32_t>(data_[pos_ + 2]) << 16) |
               (static_cast<uint32_t>(data_[pos_ + 3]) << 24);
  pos_ += 4;
  if (ok) *ok = true;
  return static_cast<int32_t>(v);
}

std::string Stream::ReadLine() {
  return formats::ReadLine(Bytes(), pos_);
}

// ---------------------------------------------------------------- Embedded registry

namespace {

constexpr const char* kEmbedPrefix = "embed::";

struct EmbeddedEntry {
  const uint8_t* data;
  size_t size;
};

struct Registry {
  std::map<std::string, EmbeddedEntry> byName;
  std::vector<std::string> order;
};

Registry& Embedded() {
  static Registry* r = new Registry;  // never destroyed: in use until the very end
  return *r;
}

bool HasEmbedPrefix(const std::string& p) {
  return p.rfind(kEmbedPrefix, 0) == 0;
}

}  // namespace

void RegisterEmbedded(const std::string& name, const uint8_t* data, size_t size) {
  Registry& r = Embedded();
  // The first registration wins: a resource linked in twice must not silently change.
  if (r.byName.count(name)) return;
  r.byName.emplace(name, EmbeddedEntry{data, size});
  r.order.push_back(name);
}

bool IsEmbedded(const std::string& name) {
  return Embedded().byName.count(name) != 0;
}

std::vector<std::string> EmbeddedNames() {
  return Embedded().order;
}

// ---------------------------------------------------------------- Paths

bool FileExists(const std::string& gamePath) {
  if (HasEmbedPrefix(gamePath)) return IsEmbedded(gamePath.substr(std::strlen(kEmbedPrefix)));
  struct stat st;
  return stat(formats::ResolveGamePath(gamePath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& gamePath) {
  if (HasEmbedPrefix(gamePath)) return false;
  struct stat st;
  return stat(formats::ResolveGamePath(gamePath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ListDirectory(const std::string& gamePath, std::vector<std::string>& names) {
  std::string disk = formats::ResolveGamePath(gamePath);
  if (!disk.empty() && !IsDirectory(gamePath)) {
    names.clear();
    return false;
  }
  return formats::ListDiskFolder(disk, names);
}

bool CreateDirectories(const std::string& gamePath) {
  std::string disk = formats::ResolveGamePath(gamePath);
  if (disk.empty()) return false;
  for (size_t pos = 1; pos <= disk.size(); ++pos) {
    if (pos != disk.size() && disk[pos] != '/') continue;
    std::string prefix = disk.substr(0, pos);
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return stat(disk.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// ---------------------------------------------------------------- Reading

StreamPtr OpenRead(const std::string& gamePath) {
  if (HasEmbedPrefix(gamePath)) {
    const Registry& r = Embedded();
    auto it = r.byName.find(gamePath.substr(std::strlen(kEmbedPrefix)));
    if (it == r.byName.end()) return nullptr;
    return std::make_unique<Stream>(it->second.data, it->second.size);
  }
  std::string disk = formats::ResolveGamePath(gamePath);
  int fd = open(disk.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return nullptr;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buf, buf + n);
  }
  close(fd);
  return std::make_unique<Stream>(std::move(bytes));
}

bool ReadLines(const std::string& gamePath, std::vector<std::string>& lines) {
  lines.clear();
  StreamPtr s = OpenRead(gamePath);
  if (!s) return false;
  lines = formats::SplitLines(s->Bytes());
  return true;
}

// ---------------------------------------------------------------- Crash-safe writing

namespace {

bool WriteAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Temporary files are named ".<target name>.<16 hex digits>.tmp", hidden beside their target.
std::string TempName(const std::string& dir, const std::string& base) {
  static std::mt19937_64 tempNames{std::random_device{}()};
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(tempNames()));
  return dir + "/." + base + "." + suffix + ".tmp";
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
// runs at a time, so no other writer's file is taken.
void SweepStaleTemps(const std::string& dir, const std::string& base) {
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  while (const dirent* e = readdir(d)) {
    if (IsTempOf(e->d_name, base)) unlinkat(dirfd(d), e->d_name, 0);
  }
  closedir(d);
}

// O_EXCL|O_NOFOLLOW: a planted file or link at the temporary name is never written through.
int CreateNamedTemp(const std::string& dir, const std::string& base, std::string& temp) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = TempName(dir, base);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  temp.clear();
  return -1;
}

// Gives an unnamed file a temporary name; link() never follows a link planted at the new name.
bool NameUnnamed(int fd, const std::string& dir, const std::string& base, std::string& temp) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = TempName(dir, base);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) break;
  }
  temp.clear();
  return false;
}

}  // namespace

bool WriteFileAtomic(const std::string& gamePath, const std::string& bytes) {
  std::string target = formats::ResolveGamePath(gamePath);
  if (target.empty() || target.back() == '/') return false;
  size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

  SweepStaleTemps(dir, base);
  // An unnamed file gets its temporary name only once its bytes are on disk, so a process killed
  // while writing leaves nothing behind in the folder.
  int fd = open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  const bool unnamed = fd >= 0;
  std::string temp;
  if (!unnamed) {
    fd = CreateNamedTemp(dir, base, temp);
    if (fd < 0) return false;
  }
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
  if (ok && unnamed) ok = NameUnnamed(fd, dir, base, temp);
  ok = (close(fd) == 0) && ok;
  // rename() replaces a symbolic link at the target itself rather than the file it points to.
  if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    if (!temp.empty()) unlink(temp.c_str());
    return false;
  }
  // The rename lives in the folder: until the folder is synced, a power loss may undo it.
  int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
  return true;
}

bool RenamePath(const std::string& fromGamePath, const std::string& toGamePath, bool* missing) {
  if (missing) *missing = false;
  if (HasEmbedPrefix(fromGamePath) || HasEmbedPrefix(toGamePath)) return false;
  const std::string from = formats::ResolveGamePath(fromGamePath);
  const std::string to = formats::ResolveGamePath(toGamePath);
  if (from.empty() || to.empty()) return false;
  if (rename(from.c_str(), to.c_str()) == 0) return true;
  if (missing) *missing = errno == ENOENT;
  return false;
}

}  // namespace plat
