// Game paths resolved case-insensitively on disk, byte streams, the embedded-resource registry and
// crash-safe writes.
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

bool WriteFileAtomic(const std::string& gamePath, const std::string& bytes) {
  std::string target = formats::ResolveGamePath(gamePath);
  if (target.empty() || target.back() == '/') return false;
  size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

  static std::mt19937_64 tempNames{std::random_device{}()};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(tempNames()));
    temp = dir + "/." + base + "." + suffix + ".tmp";
    // O_EXCL|O_NOFOLLOW: a planted file or link at the temporary name is never written through.
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  // rename() replaces a symbolic link at the target itself rather than the file it points to.
  if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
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
