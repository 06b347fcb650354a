// Tests of the file layer: case-insensitive game paths, the embedded registry, streams and
// crash-safe writes.
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "harness/PlatformFixture.h"

namespace {

using kessa2test::TempDir;

// Writes through the standard library alone, so a path is taken exactly as given, with no case
// matching. A failed open goes unreported.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

// A file that can't be opened reads as an empty string, so an expected "" needs a listing beside
// it to show that the file exists.
std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class GameFolderTest : public ::testing::Test {
 protected:
  // The tests ask for these mixed-case names in other cases and with backslashes, so a plain open
  // on a case-sensitive file system would miss them.
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(dir_ / "media/Menus");
    fs::create_directories(dir_ / "Logos");
    fs::create_directories(dir_ / "Text Files");
    WriteFile(dir_ / "media/Menus/Frame.png", "x");
    WriteFile(dir_ / "Text Files/SceneList.TXT", "x");
    WriteFile(dir_ / "Logos/Studio.png", "x");
  }
  TempDir dir_;
};

TEST_F(GameFolderTest, OpensAndTellsApartFilesAndFoldersWhateverTheCase) {
  const std::string root = dir_.Path() + "/";
  EXPECT_TRUE(plat::FileExists(root + "MEDIA\\MENUS\\FRAME.PNG"));
  EXPECT_FALSE(plat::FileExists(root + "media\\menus"));
  EXPECT_TRUE(plat::IsDirectory(root + "media\\menus"));
  EXPECT_TRUE(plat::OpenRead(root + "LOGOS\\STUDIO.PNG") != nullptr);
  EXPECT_TRUE(plat::OpenRead(root + "logos\\nothing.png") == nullptr);
  EXPECT_TRUE(plat::OpenRead(root + "logos") == nullptr);  // a folder is not a readable file
}

TEST_F(GameFolderTest, ListsSortedWithDotEntriesAndCreatesFolders) {
  const std::string root = dir_.Path() + "/";
  std::vector<std::string> names;
  ASSERT_TRUE(plat::ListDirectory(root + "MEDIA", names));
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "Menus"}));
  ASSERT_TRUE(plat::ListDirectory(dir_.Path(), names));
  // The order is by byte value: 'L' (76) and 'T' (84) come before 'm' (109), so "media" is last.
  // Sorting without regard to case would put it second.
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "Logos", "Text Files", "media"}));
  EXPECT_FALSE(plat::ListDirectory(root + "nothing", names));
  // A failed listing also clears the five names left from the call before.
  EXPECT_TRUE(names.empty());
  EXPECT_FALSE(plat::ListDirectory(root + "logos\\studio.png", names));

  ASSERT_TRUE(plat::CreateDirectories(root + "LOGOS\\a\\b"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Logos/a/b"));  // the existing folder is reused
  // This needs a case-sensitive file system; elsewhere "LOGOS" would find the existing "Logos".
  EXPECT_FALSE(std::filesystem::exists(dir_ / "LOGOS"));
  // A file in the middle of the path can't serve as a folder, so the call fails.
  EXPECT_FALSE(plat::CreateDirectories(root + "logos\\studio.png\\sub"));
}

TEST(EmbeddedRegistry, FirstRegistrationWinsAndNamesAreExact) {
  static const uint8_t first[] = {'o', 'n', 'e', '\n'};
  static const uint8_t second[] = {'t', 'w', 'o'};
  plat::RegisterEmbedded("Test\\Registry.txt", first, sizeof first);
  // The two arrays differ in length, 4 bytes against 3, so the size read back below tells which
  // registration was kept.
  plat::RegisterEmbedded("Test\\Registry.txt", second, sizeof second);
  EXPECT_TRUE(plat::IsEmbedded("Test\\Registry.txt"));
  // Unlike paths on disk, embedded names are matched with their case and their separators as
  // registered.
  EXPECT_FALSE(plat::IsEmbedded("test\\registry.txt"));
  EXPECT_FALSE(plat::IsEmbedded("Test/Registry.txt"));
  auto names = plat::EmbeddedNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Test\\Registry.txt"), 1);

  plat::StreamPtr s = plat::OpenRead("embed::Test\\Registry.txt");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Size(), sizeof first);
  EXPECT_EQ(s->ReadLine(), "one");
  EXPECT_TRUE(plat::OpenRead("embed::test\\registry.txt") == nullptr);
  EXPECT_TRUE(plat::FileExists("embed::Test\\Registry.txt"));
  EXPECT_FALSE(plat::FileExists("embed::Test\\Other.txt"));
}

TEST(Stream, LinesEndAtLineFeedOrZeroAndDropCarriageReturns) {
  // The length is given because the data holds a zero byte, at which a plain literal would be cut
  // short.
  const std::string data("a\r\nb\0c\r\rd\n\ne", 12);
  plat::Stream s(reinterpret_cast<const uint8_t*>(data.data()), data.size());
  std::vector<std::string> lines;
  while (!s.Eof()) lines.push_back(s.ReadLine());
  // "b" ends at the zero, "cd" loses the two carriage returns inside it, the second of two line
  // feeds gives the empty line, and "e" ends with the data.
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "cd", "", "e"}));
  EXPECT_EQ(s.ReadLine(), "");  // at the end: nothing, and no overrun
  EXPECT_EQ(s.Pos(), s.Size());

  plat::Stream trailing(std::vector<uint8_t>{'x', '\n'});
  EXPECT_EQ(trailing.ReadLine(), "x");
  // A final line feed closes its line without starting an empty one after it.
  EXPECT_TRUE(trailing.Eof());
}

TEST(Stream, IntsAreLittleEndianAndFailCleanlyAtTheEnd) {
  // Ten bytes make two whole ints and leave two over: 01 02 03 04 reads as 0x04030201, and fe ff
  // ff ff as 0xfffffffe, which is -2.
  plat::Stream s(std::vector<uint8_t>{0x01, 0x02, 0x03, 0x04, 0xfe, 0xff, 0xff, 0xff, 0x07, 0x08});
  bool ok = false;
  EXPECT_EQ(s.ReadInt(&ok), 0x04030201);
  EXPECT_TRUE(ok);
  EXPECT_EQ(s.ReadInt(&ok), -2);
  EXPECT_TRUE(ok);
  EXPECT_EQ(s.ReadInt(&ok), 0);  // two bytes left
  EXPECT_FALSE(ok);
  // The failed read used up the two leftover bytes instead of leaving them for a later call.
  EXPECT_TRUE(s.Eof());
  uint8_t buf[4];
  EXPECT_EQ(s.Read(buf, 4), 0u);
  // A position past the end is held to the size, here 10.
  s.Seek(100);
  EXPECT_EQ(s.Pos(), s.Size());
}

TEST(ReadLines, ReadsAFileAsLines) {
  TempDir dir;
  WriteFile(dir / "Lines.TXT", std::string("one\r\ntwo\r\n\r\nthree", 17));
  std::vector<std::string> lines;
  ASSERT_TRUE(plat::ReadLines(dir.Path() + "/lines.txt", lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three"}));
  EXPECT_FALSE(plat::ReadLines(dir.Path() + "/missing.txt", lines));
  EXPECT_TRUE(lines.empty());
}

class WriteFileAtomicTest : public ::testing::Test {
 protected:
  // The listing is sorted and includes the dot entries, so a temporary file left behind shows up
  // as an extra name.
  std::vector<std::string> Entries() {
    std::vector<std::string> names;
    plat::ListDirectory(dir_.Path(), names);
    return names;
  }
  TempDir dir_;
};

TEST_F(WriteFileAtomicTest, ReplacesContentAndLeavesNoTemporaryFile) {
  std::string target = dir_ / "Options";
  ASSERT_TRUE(plat::WriteFileAtomic(target, "first"));
  EXPECT_EQ(ReadFile(target), "first");
  // Eight bytes with a zero among them: content is written by its length, not up to the first
  // zero.
  ASSERT_TRUE(plat::WriteFileAtomic(target, std::string("second\0x", 8)));
  EXPECT_EQ(ReadFile(target), std::string("second\0x", 8));
  ASSERT_TRUE(plat::WriteFileAtomic(target, ""));
  EXPECT_EQ(ReadFile(target), "");
  EXPECT_EQ(Entries(), (std::vector<std::string>{".", "..", "Options"}));
  // Game paths resolve as for reading: the existing file is replaced, not a twin created.
  ASSERT_TRUE(plat::WriteFileAtomic(dir_.Path() + "\\OPTIONS", "third"));
  EXPECT_EQ(ReadFile(target), "third");
  EXPECT_EQ(Entries(), (std::vector<std::string>{".", "..", "Options"}));
}

TEST_F(WriteFileAtomicTest, DoesNotFollowASymbolicLinkAtTheTarget) {
  TempDir elsewhere;
  std::string victim = elsewhere / "victim";
  WriteFile(victim, "precious");
  std::string target = dir_ / "Profile.KD2";
  ASSERT_EQ(symlink(victim.c_str(), target.c_str()), 0);
  ASSERT_TRUE(plat::WriteFileAtomic(target, "profile"));
  EXPECT_EQ(ReadFile(victim), "precious");
  struct stat st;
  // lstat describes the entry itself, where stat would follow a link and report a regular file
  // either way.
  ASSERT_EQ(lstat(target.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(ReadFile(target), "profile");
}

TEST_F(WriteFileAtomicTest, LeavesTheOldFileOnFailure) {
  std::string target = dir_ / "Options";
  WriteFile(target, "old");
  // Root may write whatever the permission bits say, so the write would succeed and the check
  // would fail.
  if (geteuid() != 0) {
    // A folder nobody may write into: the temporary file can't be made.
    ASSERT_EQ(chmod(dir_.Path().c_str(), 0555), 0);
    EXPECT_FALSE(plat::WriteFileAtomic(target, "new"));
    // The write permission must come back before the steps below create folders here.
    chmod(dir_.Path().c_str(), 0755);
    EXPECT_EQ(ReadFile(target), "old");
  }
  // A target that is a folder can't be replaced by a file, whoever runs the test.
  std::filesystem::create_directories(dir_ / "Folder/inside");
  EXPECT_FALSE(plat::WriteFileAtomic(dir_ / "Folder", "new"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Folder/inside"));
  // A missing folder fails too.
  EXPECT_FALSE(plat::WriteFileAtomic(dir_ / "missing/Options", "new"));
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(Entries(), (std::vector<std::string>{".", "..", "Folder", "Options"}));
}

}  // namespace
