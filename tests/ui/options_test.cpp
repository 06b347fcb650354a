// The Options file: its exact line, damaged lines, first run and write failures; the slider volume
// steps.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/base/DataFolder.h"
#include "app/base/Display.h"
#include "app/base/GameSound.h"
#include "harness/PlatformFixture.h"
#include "harness/UiSupport.h"
#include "headless/HeadlessBackend.h"
#include "platform/OsServices.h"
#include "platform/System.h"
#include "ui/OptionsFile.h"
#include "ui/OptionsScreen.h"

namespace {

using kessa2test::PlatformFixture;
using kessa2test::TempDir;

// Binary mode keeps each \r\n as stored, so the tests compare exact bytes. A file that cannot be
// opened reads as an empty string.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Nine digits are enough to bring back the same float, which is why 0.8f shows its stored value
// 0.800000012. Trailing zeros stay, so 1 is written as 1.00000000.
TEST(OptionsLine, IsWrittenInTheNineDigitForm) {
  EXPECT_EQ(FormatOptionsLine({0.8f, 0.8f, 1}), "0.800000012|0.800000012|1\r\n");
  EXPECT_EQ(FormatOptionsLine({1, 1, 0}), "1.00000000|1.00000000|0\r\n");
  EXPECT_EQ(FormatOptionsLine({0.5f, 0.25f, 0}), "0.500000000|0.250000000|0\r\n");
  EXPECT_EQ(FormatOptionsLine({0, 0, 1}), "0.00000000|0.00000000|1\r\n");
}

// Each field is judged alone: a missing or unreadable one takes its default (0.8, 0.8, 1) and its
// neighbours keep their values. A number ends at the first character that does not fit, so
// "0.5abc" gives 0.5. Finite volumes are clamped (-0.5 to 0, 7 to 1), while nan, inf and 1e999
// count as unreadable and give 0.8. A fullscreen number other than 0 or 1 becomes 1.
TEST(OptionsLine, DamagedLinesGiveUsableValues) {
  struct Case {
    const char* line;
    float music, sound;
    int fullscreen;
  } cases[] = {
      {"0.5|0.25|0", 0.5f, 0.25f, 0},
      {"0.800000012|0.800000012|1", 0.8f, 0.8f, 1},
      {"1.00000000|0.00000000|0", 1, 0, 0},
      {"", 0.8f, 0.8f, 1},
      {"0.3", 0.3f, 0.8f, 1},
      {"0.3|0.6", 0.3f, 0.6f, 1},
      {"0.3|0.6|", 0.3f, 0.6f, 1},
      {"loud|0.6|0", 0.8f, 0.6f, 0},
      {"0.5abc|0.25 |1junk", 0.5f, 0.25f, 1},
      {" 0.5|+0.25| 0", 0.5f, 0.25f, 0},
      {"nan|inf|1", 0.8f, 0.8f, 1},
      {"-0.5|7|1", 0, 1, 1},
      {"1e999|0.1|1", 0.8f, 0.1f, 1},
      {"0.5|0.5|2", 0.5f, 0.5f, 1},
      {"0.5|0.5|-1", 0.5f, 0.5f, 1},
      {"0.5|0.5|99999999999999999999", 0.5f, 0.5f, 1},
      {"0.5|0.5|0|extra", 0.5f, 0.5f, 0},
      {"|||", 0.8f, 0.8f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const OptionsValues v = ParseOptionsLine(c.line);
    EXPECT_FLOAT_EQ(v.MusicVolume, c.music);
    EXPECT_FLOAT_EQ(v.SoundVolume, c.sound);
    EXPECT_EQ(v.Fullscreen, c.fullscreen);
  }
}

// The track starts at x = 370 and only whole steps count: 45.9 / 23 is just under 2, so the volume
// is 0.1, and 46 gives 0.2. Positions beyond either end give 0 or 1.
TEST(OptionsSlider, MovesInTenthsForEvery23Pixels) {
  struct Case {
    float x, volume;
  } cases[] = {{370 + 22, 0},    {370 + 23, 0.1f}, {370 + 45.9f, 0.1f},
               {370 + 46, 0.2f}, {370 + 230, 1},   {370, 0},
               {300, 0},         {1000, 1},        {370 + 115, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_FLOAT_EQ(SliderVolumeAt(c.x), c.volume);
  }
}

// The data folders live in a temp folder for these tests.
class OptionsFileTest : public PlatformFixture {
 protected:
  std::string OptionsPath() const { return DataFolderPath() + "/Options"; }

  // Must stay declared before dataRoot_, whose initialiser reads its path. Destruction runs the
  // other way, so the override ends before the folder goes.
  TempDir root_;
  kessa2test::DataRootOverride dataRoot_{root_.Path() + "/"};
};

TEST_F(OptionsFileTest, FirstRunCreatesThePlayersOwnFolderAndWritesTheDefaults) {
  // Values away from the defaults, so the checks at the end prove that LoadOptions set all three.
  MusicVolume = SoundVolume = 0.1f;
  Fullscreen = 0;
  ASSERT_EQ(DataFolderPath(), root_.Path() + "/home-data/kessa2") << "no shared folder was made";
  // Asking for the path must not create the folder; only LoadOptions does.
  ASSERT_FALSE(std::filesystem::exists(DataFolderPath()));
  LoadOptions();
  ASSERT_TRUE(std::filesystem::is_directory(DataFolderPath()));
  EXPECT_EQ(std::filesystem::status(DataFolderPath()).permissions(),
            std::filesystem::perms::owner_all)
      << "open to other accounts";
  EXPECT_EQ(ReadWhole(OptionsPath()), "0.800000012|0.800000012|1\r\n");
  EXPECT_FLOAT_EQ(MusicVolume, 0.8f);
  EXPECT_FLOAT_EQ(SoundVolume, 0.8f);
  EXPECT_EQ(Fullscreen, 1);
}

TEST_F(OptionsFileTest, ValuesSurviveARoundTrip) {
  CreateDataFolder();
  // 0.5 and 0.25 are exact in binary, so the saved text is the same numbers padded to nine digits.
  uitest::WriteText(OptionsPath(), "0.5|0.25|0\r\n");
  LoadOptions();
  EXPECT_FLOAT_EQ(MusicVolume, 0.5f);
  EXPECT_FLOAT_EQ(SoundVolume, 0.25f);
  EXPECT_EQ(Fullscreen, 0);
  SaveOptions();
  EXPECT_EQ(ReadWhole(OptionsPath()), "0.500000000|0.250000000|0\r\n");
}

TEST_F(OptionsFileTest, MissingFileInAnExistingFolderIsRewrittenWithDefaults) {
  CreateDataFolder();
  MusicVolume = 0.2f;
  LoadOptions();
  EXPECT_FLOAT_EQ(MusicVolume, 0.8f);
  EXPECT_EQ(ReadWhole(OptionsPath()), "0.800000012|0.800000012|1\r\n");
}

TEST_F(OptionsFileTest, GarbageFileGivesDefaultsInsteadOfSilence) {
  CreateDataFolder();
  // The letter g ends the \x02 escape; a letter from a to f there would be read as part of it.
  uitest::WriteText(OptionsPath(), "\x01\x02garbage\r\nmore\r\n");
  LoadOptions();
  EXPECT_FLOAT_EQ(MusicVolume, 0.8f);
  EXPECT_FLOAT_EQ(SoundVolume, 0.8f);
  EXPECT_EQ(Fullscreen, 1);
}

TEST_F(OptionsFileTest, AFailedWriteStopsTheGameNamingTheFile) {
  CreateDataFolder();
  // A folder where the file should be cannot be replaced by the file.
  std::filesystem::create_directories(OptionsPath() + "/blocked");
  try {
    SaveOptions();
    // FAIL records the failure and returns from the test, so the handler below sees only the exit
    // that SaveOptions asks for.
    FAIL() << "the write did not fail";
  } catch (const headless::ExitRequest& e) {
    EXPECT_EQ(e.status, -1);
    EXPECT_EQ(std::string(e.what()),
              " could not open " + DataFolderPath() + "/Options For writing!");
  }
}

}  // namespace
