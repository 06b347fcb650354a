// Files: game paths ("media\x.png") resolved case-insensitively, streams over disk files and
// embedded resources.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A read-only byte stream over a file's bytes or an embedded resource.
class Stream {
 public:
  explicit Stream(std::vector<uint8_t> owned);
  Stream(const uint8_t* data, size_t size);  // borrowed (embedded)
  bool Eof() const { return pos_ >= size_; }
  size_t Pos() const { return pos_; }
  size_t Size() const { return size_; }
  void Seek(size_t p) { pos_ = p < size_ ? p : size_; }
  const uint8_t* Data() const { return data_; }
  std::string_view Bytes() const { return {reinterpret_cast<const char*>(data_), size_}; }
  // Reads n bytes; returns how many were available.
  size_t Read(void* dst, size_t n);
  // Little-endian int32. `ok` false (and 0) when fewer than 4 bytes remain.
  int32_t ReadInt(bool* ok = nullptr);
  // Bytes up to LF or NUL (consumed, not returned) or the end; CRs dropped.
  std::string ReadLine();

 private:
  std::vector<uint8_t> owned_;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t pos_ = 0;
};
using StreamPtr = std::unique_ptr<Stream>;

// The largest file of the game folder that is read: a larger one reads as missing.
inline constexpr uint64_t GAME_FILE_MAX_BYTES = 256u << 20;

// Opens a game path for reading: "embed::" + a registered name, or a path
// relative to the working directory with "\" separators, resolved as
// formats::ResolveGamePath does. Null if missing, not a regular file or larger than the bound.
StreamPtr OpenRead(const std::string& gamePath);
bool FileExists(const std::string& gamePath);
bool IsDirectory(const std::string& gamePath);
// Entry names of a folder, in the platform's listing order (sorted by name),
// including "." and "..". Empty and false when it can't be opened.
bool ListDirectory(const std::string& gamePath, std::vector<std::string>& names);
// Creates a folder and all missing parents. False on failure.
bool CreateDirectories(const std::string& gamePath);
// Reads a whole text file into lines (LF or NUL end a line, CR dropped).
bool ReadLines(const std::string& gamePath, std::vector<std::string>& lines);

// Writes a whole file crash-safe: a temporary file in the same folder,
// flushed, then renamed over the target; never follows a symbolic link at the
// target. False on failure (the old file is then untouched).
bool WriteFileAtomic(const std::string& gamePath, const std::string& bytes);

// Renames a file, folder or link to a new name in the same file system; a file at the new name is
// replaced. False on failure, with `*missing` set when nothing was at the old name.
bool RenamePath(const std::string& fromGamePath, const std::string& toGamePath,
                bool* missing = nullptr);

// The embedded-resource registry.
void RegisterEmbedded(const std::string& name, const uint8_t* data, size_t size);
bool IsEmbedded(const std::string& name);
std::vector<std::string> EmbeddedNames();

}  // namespace plat
