// Game paths on disk: "\" separators, names matched ignoring case, folder lists, whole files.
#include "formats/GamePath.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "harness/PlatformFixture.h"

namespace {

namespace fs = std::filesystem;
using kessa2test::TempDir;

// Each test gets a fresh tree with mixed-case names, built by SetUp before the test body, so a
// path in another case has to be matched against the names on disk.
class GamePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "media/Menus");
    fs::create_directories(dir_ / "Logos");
    fs::create_directories(dir_ / "Text Files");
    Write("media/Menus/Frame.png", "x");
    Write("Text Files/SceneList.TXT", "x");
    Write("Logos/Studio.png", "x");
  }
  // The parent folder must exist already, since an ofstream creates the file but no folders;
  // binary mode keeps CR LF and NUL bytes as given.
  void Write(const std::string& rel, const std::string& bytes) {
    std::ofstream(dir_ / rel, std::ios::binary) << bytes;
  }
  TempDir dir_;
};

// Both paths are relative to the test's folder; disk is the expected spelling, with doubled and
// trailing separators kept.
struct PathCase {
  std::string game, disk;
};

const PathCase kPaths[] = {
    {"media\\Menus\\Frame.png", "media/Menus/Frame.png"},
    {"MEDIA\\menus\\frame.PNG", "media/Menus/Frame.png"},
    {"logos\\studio.png", "Logos/Studio.png"},
    {"text files\\scenelist.txt", "Text Files/SceneList.TXT"},
    {"media/menus/FRAME.png", "media/Menus/Frame.png"},
    {"Logos", "Logos"},
    {"logos\\", "Logos/"},
    {"logos\\\\studio.png", "Logos//Studio.png"},
    // What does not exist is kept as written, below a matched folder and below a missing one.
    {"media\\menus\\Missing.png", "media/Menus/Missing.png"},
    {"Nowhere\\media\\x.png", "Nowhere/media/x.png"},
    {"media\\..\\LOGOS\\Studio.png", "media/../Logos/Studio.png"},
};

TEST_F(GamePathTest, MatchesEachComponentIgnoringCaseAndKeepsMissingOnes) {
  // The closing slash lets the loop pass the folder both with and without one; either way exactly
  // one slash must join it to the path.
  const std::string root = dir_.Path() + "/";
  for (const PathCase& c : kPaths) {
    EXPECT_EQ(formats::ResolveGamePath(root + c.game), root + c.disk) << c.game;
    // Under a folder given apart, that folder is put in front as it is.
    EXPECT_EQ(formats::ResolveGamePath(dir_.Path(), c.game), root + c.disk) << c.game;
    EXPECT_EQ(formats::ResolveGamePath(root, c.game), root + c.disk) << c.game;
  }
}

TEST_F(GamePathTest, RelativePathsStartInTheWorkingFolder) {
  // The working folder belongs to the whole process, so it is put back at the end; the EXPECT
  // checks carry on after a mismatch and still reach that line.
  const fs::path old = fs::current_path();
  fs::current_path(dir_.Path());
  EXPECT_EQ(formats::ResolveGamePath("MEDIA\\MENUS\\frame.png"), "media/Menus/Frame.png");
  // An empty folder must add no leading slash, which would make the result absolute.
  EXPECT_EQ(formats::ResolveGamePath("", "logos\\STUDIO.PNG"), "Logos/Studio.png");
  EXPECT_EQ(formats::ResolveGamePath(""), "");
  fs::current_path(old);
}

TEST_F(GamePathTest, AnExactNameWinsAndOtherwiseTheFirstInSortedOrder) {
  // Two entries that differ only in case: the exact one is taken, else the first sorted.
  fs::create_directories(dir_ / "Pair/Beta");
  fs::create_directories(dir_ / "Pair/BETA");
  EXPECT_EQ(formats::ResolveGamePath(dir_.Path(), "Pair\\Beta"), dir_ / "Pair/Beta");
  EXPECT_EQ(formats::ResolveGamePath(dir_.Path(), "Pair\\BETA"), dir_ / "Pair/BETA");
  // Neither entry matches exactly, and "BETA" sorts first because 'E' (0x45) comes before 'e'
  // (0x65).
  EXPECT_EQ(formats::ResolveGamePath(dir_.Path(), "Pair\\beta"), dir_ / "Pair/BETA");
}

TEST_F(GamePathTest, FindsOnlyWhatExists) {
  EXPECT_EQ(formats::FindGamePath(dir_.Path(), "MEDIA\\MENUS\\FRAME.PNG"),
            dir_ / "media/Menus/Frame.png");
  EXPECT_EQ(formats::FindGamePath(dir_.Path(), "logos"), dir_ / "Logos");
  EXPECT_EQ(formats::FindGamePath(dir_.Path(), "logos\\nothing.png"), std::nullopt);
  EXPECT_EQ(formats::FindGamePath(dir_.Path(), "nowhere\\studio.png"), std::nullopt);
  // A link counts by what it points at.
  ASSERT_EQ(symlink("Logos/Studio.png", (dir_ / "Linked.png").c_str()), 0);
  // Creating a link succeeds even when its target is missing; a relative target is looked up from
  // the folder that holds the link.
  ASSERT_EQ(symlink("Logos/Gone.png", (dir_ / "Dangling.png").c_str()), 0);
  EXPECT_EQ(formats::FindGamePath(dir_.Path(), "linked.png"), dir_ / "Linked.png");
  EXPECT_EQ(formats::FindGamePath(dir_.Path(), "dangling.png"), std::nullopt);
}

TEST_F(GamePathTest, ListsFoldersSortedAndReadsWholeFiles) {
  std::vector<std::string> names;
  ASSERT_TRUE(formats::ListDiskFolder(dir_.Path(), names));
  // Byte order puts '.' before letters and capitals before small letters, so "media" comes last.
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "Logos", "Text Files", "media"}));
  // names still holds five entries here, so the next check shows that a failed listing clears
  // them.
  EXPECT_FALSE(formats::ListDiskFolder(dir_ / "nothing", names));
  EXPECT_TRUE(names.empty());

  // The length 3 + 2 + 1 + 3 = 9 is given because a plain literal would end at the NUL, after 5
  // bytes.
  const std::string bytes("one\r\n\0two", 9);
  Write("Bytes.TXT", bytes);
  EXPECT_EQ(formats::ReadDiskFile(dir_ / "Bytes.TXT"), bytes);
  EXPECT_EQ(formats::ReadDiskFile(dir_ / "Missing.TXT"), std::nullopt);
  EXPECT_EQ(formats::ReadDiskFile(dir_ / "Logos"), std::nullopt);  // a folder is not a file
  Write("Empty.TXT", "");
  // An empty file yields an empty string, distinct from the nullopt of a missing one.
  EXPECT_EQ(formats::ReadDiskFile(dir_ / "Empty.TXT"), "");
}

}  // namespace
