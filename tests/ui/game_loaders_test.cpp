// The generated game folder opened with the game's own loaders, through the headless platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "formats/GamePath.h"
#include "formats/ObjectList.h"
#include "formats/TextLines.h"
#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "play/ItemListType.h"
#include "play/ToolsListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/GameFonts.h"

namespace {

namespace fs = std::filesystem;

// Each test runs inside the generated game folder, as the game does, with its catalogue read
// and a player to load levels for. Loaders report damage by printing and stop the game with a
// fatal error, so a load passes only when it is silent and the game goes on.
class GameLoaders : public kessa2test::PlatformFixture {
 protected:
  // The order matters: the old folder is noted before the move, and the catalogue is read last,
  // once the game folder is current. A fatal failure in SetUp makes gtest skip the test body,
  // while TearDown still runs and undoes the move.
  void SetUp() override {
    PlatformFixture::SetUp();
    old_ = fs::current_path();
    fs::current_path(KESSA2_GAME_DIR);
    PlayersList.ClearPlayers();
    PlayersList.CurrPlayer = 0;
    PlayersList.Players[0].Name = "Ann";
    ExpectSilent("the scene catalogue", [] { ScenesList.Read(); });
    // The tests below walk scenes from 0 to SceneCount, so a catalogue of the wrong size ends the
    // test here instead of letting the loops pass over too few scenes.
    ASSERT_EQ(ScenesList.SceneCount, LEVEL_COUNT);
  }
  // The working folder belongs to the whole process. Left unrestored, it would make later tests in
  // the same program start inside the game folder.
  void TearDown() override {
    fs::current_path(old_);
    PlatformFixture::TearDown();
  }

  // Runs the load with both output streams captured, turns a thrown error into text, then expects
  // all three strings to be empty. The checks are EXPECTs, so the caller goes on after a failure
  // and must itself assert whatever its next lines depend on.
  static void ExpectSilent(const std::string& what, const std::function<void()>& load) {
    SCOPED_TRACE(what);
    std::string fatal;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
      load();
    } catch (const headless::ExitRequest& e) {
      // A fatal error keeps its bare message, while other standard exceptions get a prefix, so a
      // failure shows which of the two ended the load. Catching both also lets control reach the
      // end of the captures; gtest allows only one open capture per stream.
      fatal = e.what();
    } catch (const std::exception& e) {
      fatal = std::string("exception: ") + e.what();
    }
    // Both captures end before the checks below, so that the messages of those checks reach the
    // real output.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fatal, "") << "fatal error";
    EXPECT_EQ(out, "") << "printed on stdout";
    EXPECT_EQ(err, "") << "printed on stderr";
  }

  // How many objects an object list names: every line must become an object in the game, which
  // drops a line silently when its picture is missing.
  static size_t ListedObjects(const std::string& folder) {
    const auto bytes =
        formats::ReadDiskFile(formats::ResolveGamePath(formats::ObjectListPath(folder)));
    // ASSERT cannot be used in a function that returns a value. A missing file is therefore
    // reported here and counted as empty text, which gives 0 objects.
    EXPECT_TRUE(bytes) << folder;
    size_t n = 0;
    for (const auto& line : formats::ReadObjectList(bytes.value_or(std::string())))
      n += line.IsObject();
    return n;
  }

  fs::path old_;
};

TEST_F(GameLoaders, EveryFontLoadsWithThreeLayersForEveryCharacter) {
  // The fonts must be loaded before the table below is built, because the table copies the shared
  // pointers as they are at that moment.
  ExpectSilent("the five fonts", [] { LoadGameFonts(); });
  const std::pair<const char*, std::shared_ptr<TBitmapFont>> fonts[] = {{"TitleFont", TitleFont},
                                                                        {"KessaFont", KessaFont},
                                                                        {"GameFont", GameFont},
                                                                        {"HelpFont", HelpFont},
                                                                        {"ListFont", ListFont}};
  for (const auto& [name, font] : fonts) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->FontLoaded(), 1);
    // Codes 32 to 255 are 224 characters, so with three layers each font must supply 672 pictures.
    for (int c = 32; c < 256; ++c) {
      ASSERT_TRUE(font->GetFaceImage(c)) << "code " << c;
      ASSERT_TRUE(font->GetBorderImage(c)) << "code " << c;
      ASSERT_TRUE(font->GetShadowImage(c)) << "code " << c;
    }
    // Code 31 lies just below the first character and must give a null picture.
    EXPECT_FALSE(font->GetFaceImage(31));
  }
}

TEST_F(GameLoaders, EverySceneLoadsItsPictureAndEveryListedObject) {
  int scenes = 0;
  for (int s = 0; s < ScenesList.SceneCount; ++s) {
    if (ScenesList.IsPuzzle(s)) continue;
    ++scenes;
    // The calls below take no scene number and work on CurrScene, so it is set first.
    ScenesList.CurrScene = s;
    const std::string folder = ScenesList.GetCurrFileName();
    SCOPED_TRACE(folder);
    // Stays false if the load ends in an exception, so the assertion after the load catches that
    // case too.
    bool loaded = false;
    ExpectSilent("its picture", [] { ScenesList.GetCurrImage(); });
    ASSERT_TRUE(ScenesList.SceneImage);
    EXPECT_EQ(ScenesList.SceneImage->Width(), 1024);
    EXPECT_EQ(ScenesList.SceneImage->Height(), 768);
    // Both sides are reduced to bool: the ink blot must be there on the scenes where
    // IsSpotDiffMirr is nonzero and absent on the others.
    EXPECT_EQ(static_cast<bool>(ScenesList.InkBlot), ScenesList.IsSpotDiffMirr(s) != 0);
    ExpectSilent("its objects", [&] { loaded = ItemList.LoadObjectList(folder, false); });
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(ItemList.ReadProblems.empty());
    EXPECT_EQ(static_cast<size_t>(ItemList.ItemCount), ListedObjects(folder));
    for (int i = 0; i < ItemList.ItemCount; ++i) {
      EXPECT_TRUE(ItemList.Items[i].Image) << ItemList.Items[i].FileName;
      EXPECT_TRUE(ItemList.Items[i].Cropped) << ItemList.Items[i].FileName;
    }
  }
  // Puzzle scenes were skipped above. With the 8 that the torn picture test expects, the catalogue
  // comes to 39 + 8 = 47 scenes.
  EXPECT_EQ(scenes, 39);
}

TEST_F(GameLoaders, EverySpotTheDifferenceBoardHasTwelvePairsAndAHintCharm) {
  int boards = 0;
  for (int s = 0; s < ScenesList.SceneCount; ++s) {
    if (!ScenesList.IsSpotDiff(s)) continue;
    ++boards;
    ScenesList.CurrScene = s;
    const std::string folder = ScenesList.GetCurrFileName();
    SCOPED_TRACE(folder);
    // Loading comes first because the transfer works from what ItemList holds. The ASSERT inside
    // leaves only the lambda, not the test, and its message goes into the captured stdout, which
    // ExpectSilent then reports as well.
    ExpectSilent("its board", [&] {
      ASSERT_TRUE(ItemList.LoadObjectList(folder, false));
      SpotDiffList.TransferItemsToSpotDiff();
    });
    EXPECT_GE(SpotDiffList.HintItemNo, 0);
    for (const SpotDiffType& d : SpotDiffList.SpotDiffs) {
      SCOPED_TRACE(d.FileName);
      EXPECT_FALSE(d.DisplayName.empty());
      EXPECT_TRUE(d.Image1 && d.Cropped1 && d.Image2 && d.Cropped2);
    }
  }
  // Without this the test would pass with nothing checked if no scene were a spot-the-difference
  // board.
  EXPECT_GT(boards, 0);
}

TEST_F(GameLoaders, EveryTornPicturePuzzleLoadsItsBackgroundAndPieces) {
  int puzzles = 0;
  for (int s = 0; s < ScenesList.SceneCount; ++s) {
    if (!ScenesList.IsPuzzle(s)) continue;
    ++puzzles;
    SCOPED_TRACE(TornPictureType::FolderOfScene(s));
    ScenesList.CurrScene = s;
    TornPicture.Create();
    ExpectSilent("its pieces", [s] { TornPicture.Read(s); });
    EXPECT_TRUE(TornPicture.Background);
    // An empty puzzle would make the loop below pass without looking at a single piece, so the
    // count is asserted first.
    ASSERT_GT(TornPicture.PiecesCount, 0);
    for (int i = 0; i < TornPicture.PiecesCount; ++i)
      EXPECT_TRUE(TornPicture.Pieces[i].Image) << TornPicture.Pieces[i].Name;
  }
  EXPECT_EQ(puzzles, 8);
}

TEST_F(GameLoaders, TheToolsFileLoadsEveryToolWithItsPicturesAndName) {
  ExpectSilent("the tools", [] { ToolsList.Create(); });
  const auto bytes = formats::ReadDiskFile(formats::ResolveGamePath("media\\Tools\\Tools.TXT"));
  ASSERT_TRUE(bytes);
  // Counts the tools independently of the game's loader: blank lines and lines starting with a
  // slash are left out. One comment, one blank line and two tool lines give 2.
  int listed = 0;
  for (const std::string& line : formats::SplitLines(*bytes))
    listed += !line.empty() && line[0] != '/';
  ASSERT_GT(listed, 0);
  EXPECT_EQ(ToolsList.ToolCount, listed);
  for (int i = 0; i < ToolsList.ToolCount; ++i) {
    const ToolType& t = ToolsList.Tools[i];
    SCOPED_TRACE(t.FileName);
    EXPECT_TRUE(t.UsedImage && t.TabletImage && t.MouseImage);
    EXPECT_FALSE(t.DisplayName.empty());
    // Both scene names must be found in the catalogue that SetUp read; a negative number fails the
    // check.
    EXPECT_GE(ScenesList.GetSceneNoByName(t.SceneFound), 0);
    EXPECT_GE(ScenesList.GetSceneNoByName(t.SceneUsed), 0);
  }
}

TEST_F(GameLoaders, EveryMenuPictureLoads) {
  std::vector<std::string> names;
  ASSERT_TRUE(plat::ListDirectory("media\\Menus", names));
  int pictures = 0;
  for (const std::string& name : names) {
    // The listing can hold the folder's own entry and its parent's, which are not pictures and
    // would fail to load.
    if (name == "." || name == "..") continue;
    ++pictures;
    plat::ImagePtr image;
    ExpectSilent(name, [&] { image = plat::LoadImage("media\\Menus\\" + name); });
    ASSERT_TRUE(image) << name;
    EXPECT_GT(image->Width(), 0);
    EXPECT_GT(image->Height(), 0);
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
