// The settings files beside Options (Controls, Comfort): what a damaged one turns into, and that
// what is saved reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/base/Comfort.h"
#include "app/base/Controls.h"
#include "app/base/ControlsFile.h"
#include "app/base/DataFolder.h"
#include "harness/PlatformFixture.h"
#include "harness/UiSupport.h"
#include "platform/Input.h"

namespace {

namespace fs = std::filesystem;
using kessa2test::PlatformFixture;
using kessa2test::TempDir;

class SettingsFileTest : public PlatformFixture {
 protected:
  std::string PathOf(const std::string& name) const { return DataFolderPath() + "/" + name; }

  TempDir root_;
  kessa2test::DataRootOverride dataRoot_{root_.Path() + "/"};
};

struct Settings {
  const char* name;
  std::function<void()> load;
  std::function<std::string()> save;
  std::function<void()> change;     // away from the defaults
  std::function<bool()> isDefault;  // the settings in use are the defaults
};

const Settings kSettings[] = {
    {"Controls", LoadControls, SaveControls,
     [] { Controls.Bindings[static_cast<size_t>(ControlAction::Hint)].Key = plat::KEY_J; },
     [] { return Controls.Of(ControlAction::Hint).Key == plat::KEY_N; }},
    {"Comfort", LoadComfort, SaveComfort, [] { Comfort.LargerText = true; },
     [] { return !Comfort.LargerText; }},
};

TEST_F(SettingsFileTest, WhatIsSavedReadsBackAndAMissingFileIsTheDefaultsWithNothingWritten) {
  CreateDataFolder();
  for (const Settings& s : kSettings) {
    s.load();
    EXPECT_TRUE(s.isDefault()) << s.name;
    EXPECT_FALSE(fs::exists(PathOf(s.name))) << s.name << " was written without a change";
    s.change();
    ASSERT_EQ(s.save(), "") << s.name;
    s.load();
    EXPECT_FALSE(s.isDefault()) << s.name << " did not read back what was saved";
  }
}

// A file too large to be the game's, or a folder in its place: the defaults, the damaged file kept
// under another name, and the next save written over it.
TEST_F(SettingsFileTest, ADamagedFileIsKeptAsideAndTheDefaultsTakeItsPlace) {
  CreateDataFolder();
  for (const Settings& s : kSettings) {
    for (bool folder : {false, true}) {
      const std::string path = PathOf(s.name);
      fs::remove_all(path);
      fs::remove_all(path + ".bad");
      if (folder) {
        fs::create_directories(path + "/inside");
      } else {
        uitest::WriteText(path, std::string(200000, 'x'));
      }
      s.change();
      s.load();
      EXPECT_TRUE(s.isDefault()) << s.name;
      EXPECT_TRUE(fs::exists(path + ".bad")) << s.name << " was not kept aside";
      s.change();
      EXPECT_EQ(s.save(), "") << s.name << " cannot be saved after the damaged one";
      EXPECT_TRUE(fs::is_regular_file(path)) << s.name;
      s.load();
      EXPECT_FALSE(s.isDefault()) << s.name << ": the save after the damaged one did not read back";
    }
  }
}

}  // namespace
