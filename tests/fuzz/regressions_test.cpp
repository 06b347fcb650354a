// Inputs that once broke a reader, replayed through the entry their fuzz target feeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzEntries.h"
#include "fuzz/ScratchFolder.h"
#include "headless/HeadlessBackend.h"
#include "platform/System.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Feed(const fuzzing::Entry& entry, const std::string& bytes) {
  entry.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

class FuzzRegressions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::Init(headless::Backend()));
    fuzzing::PrepareWorkFolder(KESSA2_FIXTURES_DIR);
  }
  // Made before the platform starts and removed after the test's globals are reset.
  fuzzing::ScratchFolder scratch_;
};

// A crash, a sanitizer report or a broken promise of the reader ends the test process.
TEST_F(FuzzRegressions, EveryKeptInputIsReadSoundly) {
  const fs::path root = fs::path(KESSA2_FIXTURES_DIR) / "fuzz-regressions";
  if (!fs::exists(root)) GTEST_SKIP() << "no inputs kept yet";
  std::vector<fs::path> folders;
  for (const fs::directory_entry& e : fs::directory_iterator(root)) folders.push_back(e.path());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) {
    const fuzzing::Entry* entry = fuzzing::FindEntry(folder.filename().string());
    ASSERT_NE(entry, nullptr) << folder << " is named after no reader";
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) inputs.push_back(e.path());
    std::sort(inputs.begin(), inputs.end());
    EXPECT_FALSE(inputs.empty()) << folder << " keeps no input";
    for (const fs::path& input : inputs) {
      SCOPED_TRACE(input.string());
      Feed(*entry, ReadBytes(input));
    }
  }
}

// The smallest damage every reader meets first: nothing at all, a lone byte, a cut line.
TEST_F(FuzzRegressions, EveryReaderTakesTinyInputs) {
  const std::string tiny[] = {"", std::string(1, '\0'), "|", "\xff", "/\r\n|||\r", "0|0|0\n9"};
  for (const fuzzing::Entry& entry : fuzzing::Entries()) {
    for (const std::string& bytes : tiny) {
      SCOPED_TRACE(std::string(entry.name) + " fed " + std::to_string(bytes.size()) + " bytes");
      Feed(entry, bytes);
    }
  }
}

}  // namespace
