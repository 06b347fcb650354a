// Every file the game saves replaces a symbolic link planted in its place and never writes through
// it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/base/DataFolder.h"
#include "app/base/Display.h"
#include "app/base/GameSound.h"
#include "fuzz/ScratchFolder.h"
#include "play/ItemListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/OptionsFile.h"

namespace {

namespace fs = std::filesystem;

// Each case plants a symbolic link where a save will go, pointing at a victim file, then saves
// through the game's own globals. The victim must keep its text, and the path must end up as a
// regular file holding exactly the bytes the save meant to write.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SaveCase {
  const char* what;
  std::function<std::string()> file;  // where the save goes, once the scratch folder is current
  std::function<std::string()> save;  // saves as the game does and returns the bytes it meant
};

TEST(SaveLinks, EverySaveReplacesALinkInsteadOfWritingThroughIt) {
  const SaveCase cases[] = {
      {"profile", [] { return PlayersList.ProfilePath(); },
       [] {
         PlayersList.Add("Ann");
         PlayersList.WriteList();
         return PlayersList.FormatProfile();
       }},
      {"options", [] { return DataFolderPath() + "/Options"; },
       [] {
         MusicVolume = 0.25f;
         SaveOptions();
         // The expected bytes come from the same globals that were just saved, so the check does
         // not depend on a fixed text.
         return FormatOptionsLine({MusicVolume, SoundVolume, Fullscreen});
       }},
      {"scene catalogue", [] { return ScenesListType::BestTimesPath(); },
       [] {
         ScenesList.ParseLines({"Linked Room|Linked Room|1234|Ann"}, "SceneList.TXT");
         ScenesList.Write();
         return ScenesList.FormatCatalogue();
       }},
      {"object list", [] { return std::string("media/Linked Room/ObjectList.TXT"); },
       [] {
         ScenesList.ParseLines({"Linked Room|Linked Room|0|"}, "SceneList.TXT");
         // The scene parsed above is the only one, at index 0; its name matches the folder in this
         // case's path.
         ScenesList.CurrScene = 0;
         ItemList.Create();
         ItemList.Items[0].FileName = ItemList.Items[0].DisplayName = "Vase";
         ItemList.ItemCount = 1;
         EXPECT_EQ(ItemList.Write(0), 0);
         return ItemList.FormatObjectList(ScenesList.SceneKind(-1));
       }},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    fuzzing::ScratchFolder scratch;
    // PlayersList outlives each scratch folder, so its folder is cleared before ProfilePath is
    // asked for the new one.
    PlayersList.ProfileFolder.clear();
    CreateDataFolder();
    // create_symlink makes no missing parent folders, so these must exist before the link is
    // planted.
    fs::create_directories("Text Files");
    fs::create_directories("media/Linked Room");
    const fs::path victim = fs::path(scratch.Path()) / "victim";
    std::ofstream(victim) << "keep";
    const std::string file = c.file();
    // This must come before the save: creating the link fails if something already stands at that
    // path.
    fs::create_symlink(victim, file);
    const std::string meant = c.save();
    EXPECT_EQ(ReadAll(victim), "keep");
    struct stat st;
    // lstat looks at the entry itself. stat would follow a surviving link to the victim and report
    // a regular file, hiding the failure.
    ASSERT_EQ(lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ReadAll(file), meant);
  }
}

}  // namespace
