// Shared test fixture for platform tests: the headless backend, a window of a chosen size and a
// temp folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kessa2test {

// A unique empty folder under the system's temp directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  // Path of an entry inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Keeps the game's shared data under another folder while it lives, as KESSA2_DATA_ROOT does for
// a player, and the player's own data folder ($XDG_DATA_HOME) in "home-data" inside it; puts back
// what was there before.
class DataRootOverride {
 public:
  // `home`: the player's own data folder root instead of "home-data" inside `root`.
  explicit DataRootOverride(const std::string& root, const std::string& home = "");
  ~DataRootOverride();
  DataRootOverride(const DataRootOverride&) = delete;
  DataRootOverride& operator=(const DataRootOverride&) = delete;

 private:
  bool had_ = false, hadXdg_ = false;
  std::string old_, oldXdg_;
};

// Starts the headless platform and opens a hidden window of 320 x 240 surface pixels.
class PlatformFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;
};

}  // namespace kessa2test
