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

#include "formats/GamePath.h"
#include "formats/TextLines.h"
#include "platform/SafeWrite.h"

namespace plat {

// ---------------------------------------------------------------- Stream

Stream::Stream(std::vector<uint8_t> owned) : owned_(std::move(owned)) {
  // Taken from the member, not the parameter, whose buffer has moved away by now. The pointer
  // stays good as long as owned_ is not changed.
  data_ = owned_.data();
  size_ = owned_.size();
}

// The bytes are borrowed, so they must outlive the stream. A null pointer forces the size to 0,
// which keeps every read off it.
Stream::Stream(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

size_t Stream::Read(void* dst, size_t n) {
  // Cannot wrap below zero: Seek and the readers keep pos_ at or under size_. With 10 bytes and
  // pos_ at 8, a request for 4 copies 2 and returns 2.
  size_t avail = size_ - pos_;
  if (n > avail) n = avail;
  if (n > 0) std::memcpy(dst, data_ + pos_, n);
  pos_ += n;
  return n;
}

int32_t Stream::ReadInt(bool* ok) {
  if (size_ - pos_ < 4) {
    // The 1 to 3 leftover bytes are skipped, so Eof() turns true and a loop waiting for it ends.
    pos_ = size_;
    if (ok) *ok = false;
    return 0;
  }
  // Built byte by byte, so neither the machine's byte order nor alignment matters: 01 02 00 00
  // gives 513. The casts to unsigned keep a high last byte from overflowing a signed shift.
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

// The map sorts by name, so `order` keeps the sequence of registration for EmbeddedNames. Names
// are held without the "embed::" prefix.
struct Registry {
  std::map<std::string, EmbeddedEntry> byName;
  std::vector<std::string> order;
};

// Built on the first call, so a registration made during static initialisation finds it ready.
Registry& Embedded() {
  static Registry* r = new Registry;  // never destroyed: in use until the very end
  return *r;
}

bool HasEmbedPrefix(const std::string& p) {
  // Searching backwards from position 0 can match only at the very start, so the rest of the path
  // is not scanned.
  return p.rfind(kEmbedPrefix, 0) == 0;
}

}  // namespace

// Only the pointer is kept: the bytes must stay valid and unchanged for as long as streams may
// read them.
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
  // "a/b/c" makes "a", "a/b", then "a/b/c". Starting at 1 keeps a leading "/" from yielding an
  // empty prefix.
  for (size_t pos = 1; pos <= disk.size(); ++pos) {
    if (pos != disk.size() && disk[pos] != '/') continue;
    std::string prefix = disk.substr(0, pos);
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  // EEXIST is also what a plain file at that name gives, so the last part is checked to be a
  // folder.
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
  // A pipe in the game folder would hold the start forever: nothing waits on opening.
  int fd = open(disk.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat st;
  // Asked of the open descriptor, not the path, so the answer concerns the very file that is read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<uint64_t>(st.st_size) > GAME_FILE_MAX_BYTES) {
    close(fd);
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // A file that grows while it is read is cut at the bound, never held whole.
    if (n < 0 || bytes.size() + static_cast<size_t>(n) > GAME_FILE_MAX_BYTES) {
      // A read error and an overlong file both end in null; the bytes gathered so far are dropped.
      close(fd);
      return nullptr;
    }
    // An empty file ends here at once and gives a valid stream of size 0, not null.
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

bool WriteFileAtomic(const std::string& gamePath, const std::string& bytes) {
  std::string target = formats::ResolveGamePath(gamePath);
  if (target.empty() || target.back() == '/') return false;
  size_t slash = target.rfind('/');
  // "a.txt" gives ".", "/a.txt" gives "/", and "x/y/a.txt" gives "x/y".
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return false;
  // The helper returns text, empty on success; callers here learn only whether it worked.
  const bool ok = detail::WriteReplacing(dirFd, base, bytes, detail::NewFileMode{}).empty();
  close(dirFd);
  return ok;
}

bool RenamePath(const std::string& fromGamePath, const std::string& toGamePath, bool* missing) {
  if (missing) *missing = false;
  if (HasEmbedPrefix(fromGamePath) || HasEmbedPrefix(toGamePath)) return false;
  const std::string from = formats::ResolveGamePath(fromGamePath);
  const std::string to = formats::ResolveGamePath(toGamePath);
  if (from.empty() || to.empty()) return false;
  if (rename(from.c_str(), to.c_str()) == 0) return true;
  // errno is read straight after the failed rename, before another call can change it. The earlier
  // refusals leave `*missing` false.
  if (missing) *missing = errno == ENOENT;
  return false;
}

}  // namespace plat
