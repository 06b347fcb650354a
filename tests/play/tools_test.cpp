// Tools: the tools file, the bar, carrying and dropping, obstacles and levels waiting for a tool.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/MouseType.h"
#include "harness/PlayFixture.h"
#include "headless/HeadlessBackend.h"
#include "play/ItemType.h"
#include "play/MistFXType.h"
#include "play/ToolDroppedFXType.h"
#include "play/ToolMouseOverFXType.h"
#include "play/ToolsListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/AlertMessageType.h"
#include "ui/HelpMessageType.h"

namespace {

using headless::PlayedSince;
namespace fs = std::filesystem;

// Follows a tool from its file entry through the bar to its use in the scene. A tool has to be
// found before it can be taken; DrawTabletTools lays out the bar, GrabTool picks up what is under
// the mouse, and DropTool either uses it or sends it back. For a tool that clears an obstacle,
// DrawUsedToolsAfter then runs the fade, and the tool counts as used only when that ends. Blocked
// clicks and the end of the level both hang on that moment. The numbers below are the places of
// the two tools in the fixture file.
enum : int { CROW_BAR, BOARD };

class ToolsTest : public playtest::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    old_ = fs::current_path();
    // Create looks for the tools file relative to the working directory, so the fixture folder is
    // current only around that call.
    fs::current_path(KESSA2_FIXTURES_DIR "/play");
    ToolsList.Create();
    fs::current_path(old_);
    ToolDroppedFX = ToolDroppedFX.Create();
    ToolMouseOverFX = ToolMouseOverFX.Create();
    MistFX.SetOff();
    ScenesList.SetItemsListOn(0);  // the tools bar in sight
    formats::RgbaImage tip;
    tip.width = tip.height = 1;
    tip.rgba = {255, 255, 255, 255};
    Mouse.TipImage = plat::CreateImageFromPixels(tip);
  }
  // Finds the crow bar and picks it up from its place in the bar.
  void GrabCrowBar() {
    PlayersList.SetToolFoundByName("$Crow Bar", 1);
    ScenesList.SetItemsListOn(0);  // a drop shows the objects list again
    // Lays out the bar first, because the mouse is aimed at the position stored in the tool.
    ToolsList.DrawTabletTools();
    const ToolType& t = ToolsList.Tools[CROW_BAR];
    Mouse.X = float(t.TabletImageX + 45);
    Mouse.Y = float(t.TabletImageY + 45);
    // A failing ASSERT in this helper ends only the helper; the calling test goes on.
    ASSERT_EQ(ToolsList.GrabTool(), 1);
    ASSERT_EQ(ToolsList.CurrTool, CROW_BAR);
  }
  fs::path old_;
};

TEST_F(ToolsTest, TheToolsFileSkipsCommentsAndTheProfilesLearnTheNames) {
  ASSERT_EQ(ToolsList.ToolCount, 2);
  const ToolType& bar = ToolsList.Tools[CROW_BAR];
  EXPECT_EQ(bar.FileName, "$Crow Bar");
  EXPECT_EQ(bar.DisplayName, "Crow Bar");
  EXPECT_EQ(bar.SceneUsed, "Fixture Room");
  EXPECT_EQ(bar.UsedImageCenterX, 350);
  EXPECT_EQ(bar.UsedImageCenterY, 240);
  EXPECT_EQ(bar.FadeAlpha, 1.0f) << "an obstacle starts whole";
  EXPECT_EQ(bar.MouseImageWidth, 40.0f);
  const ToolType& board = ToolsList.Tools[BOARD];
  EXPECT_EQ(board.DisplayName, "Old Board");
  EXPECT_EQ(board.UsedImageX, 600) << "leading blanks are allowed";
  EXPECT_EQ(board.UsedImageY, 100) << "text after the digits is ignored";
  EXPECT_EQ(board.FadeAlpha, 0.0f) << "an appearing picture starts hidden";
  // Creating the tools list also hands its names to the profiles, in the same order, so one index
  // serves both.
  EXPECT_EQ(PlayersList.ToolNames, (std::vector<std::string>{"$Crow Bar", "$Board"}));
}

TEST_F(ToolsTest, ADropOnTheBoxEdgeUsesTheToolOnePixelOutsideReturnsIt) {
  const struct {
    float dx, dy;
    int used;
  } cases[] = {{51, 0, 0}, {0, -51, 0}, {50.5f, 0, 0}, {50, 0, 1}, {-50, 50, 1}, {0, 0, 1}};
  for (const auto& c : cases) {
    PlayersList.SetToolNames(PlayersList.ToolNames);
    // An earlier case that used the tool left its fade running. It is cleared so that the check
    // below sees only this drop.
    ToolsList.Tools[CROW_BAR].FadeOn = 0;
    GrabCrowBar();
    Mouse.X = 350 + c.dx;
    Mouse.Y = 240 + c.dy;
    const size_t before = headless::PlayedSounds().size();
    EXPECT_EQ(ToolsList.DropTool(), c.used) << c.dx << "," << c.dy;
    EXPECT_EQ(ToolsList.CurrTool, -1);
    EXPECT_EQ(ToolsList.Tools[CROW_BAR].Grabbed, 0);
    EXPECT_EQ(ToolsList.Tools[CROW_BAR].FadeOn, c.used);
    EXPECT_EQ(ToolDroppedFX.On, c.used);
    EXPECT_EQ(PlayedSince(before, "ToolDropped.ogg"), c.used == 1);
    ToolDroppedFX.On = 0;
  }
}

TEST_F(ToolsTest, AToolDroppedInAnotherSceneGoesBack) {
  PlayersList.SetToolFoundByName("$Board", 1);
  ToolsList.DrawTabletTools();
  const ToolType& t = ToolsList.Tools[BOARD];
  Mouse.X = float(t.TabletImageX);
  Mouse.Y = float(t.TabletImageY);
  ASSERT_EQ(ToolsList.GrabTool(), 1);
  // This is the exact middle of the board's picture, 60 x 40 at (600, 100). The place is right and
  // only the scene is wrong, so the scene alone causes the refusal.
  Mouse.X = 630;
  Mouse.Y = 120;
  EXPECT_EQ(ToolsList.DropTool(), 0);
  EXPECT_EQ(PlayersList.IsToolUsed(BOARD), 0);
}

TEST_F(ToolsTest, TheFourthToolSitsRightOfTheHintWindow) {
  // Only the slots matter here: four found tools, whatever their names.
  ToolsList.ToolCount = 4;
  ToolsList.Tools[2] = ToolsList.Tools[BOARD];
  ToolsList.Tools[3] = ToolsList.Tools[BOARD];
  ToolsList.Tools[2].FileName = "$Mallet";
  ToolsList.Tools[3].FileName = "$Axe";
  PlayersList.SetToolNames({"$Crow Bar", "$Board", "$Mallet", "$Axe"});
  for (const char* n : {"$Crow Bar", "$Board", "$Mallet", "$Axe"})
    PlayersList.SetToolFoundByName(n, 1);
  ToolsList.DrawTabletTools();
  EXPECT_EQ(ToolsList.Tools[0].TabletImageX, 100);
  // Slots are 120 pixels apart: 100, 220, 340. The fourth would come to 460 but jumps to 640, past
  // the hint window.
  EXPECT_EQ(ToolsList.Tools[2].TabletImageX, 340);
  EXPECT_EQ(ToolsList.Tools[3].TabletImageX, 640);
  EXPECT_EQ(ToolsList.Tools[3].TabletImageY, 645);
}

TEST_F(ToolsTest, AnObstacleBlocksClicksUntilItsFadeEnds) {
  Mouse.X = 310;
  Mouse.Y = 210;
  EXPECT_EQ(ToolsList.ItemBehind(), 1);
  EXPECT_EQ(ToolsList.ToolStillNeedsToBeUsed(), 1);
  GrabCrowBar();
  Mouse.X = 350;
  Mouse.Y = 240;
  ASSERT_EQ(ToolsList.DropTool(), 1);
  EXPECT_EQ(PlayersList.IsToolUsed(CROW_BAR), 0) << "a vanishing tool is used when its fade ends";
  Mouse.X = 310;
  Mouse.Y = 210;
  int frames = 0;
  while (ToolsList.ItemBehind() && frames < 300) {
    ToolsList.DrawUsedToolsAfter();
    ++frames;
  }
  // The fade takes about a hundred draws. The small range leaves room for rounding in the alpha
  // steps.
  EXPECT_GE(frames, 100);
  EXPECT_LE(frames, 102);
  EXPECT_EQ(PlayersList.IsToolUsed(CROW_BAR), 1);
  EXPECT_EQ(ToolsList.ToolStillNeedsToBeUsed(), 0);
  Mouse.X = 290;
  EXPECT_EQ(ToolsList.ItemBehind(), 0);
}

TEST_F(ToolsTest, APictureThatAppearsOnlyWhenUsedBlocksNothingBeforehand) {
  // The board's picture belongs to "Other Room" at (600, 100), 60 x 40, and
  // is not drawn until the board is used there.
  ScenesList.Scenes[1].FileName = "Other Room";
  Mouse.X = 620;
  Mouse.Y = 120;
  // The two questions differ: a tool can still be waiting for its use while nothing of it covers
  // the scene.
  EXPECT_EQ(ToolsList.ToolStillNeedsToBeUsed(), 1);
  EXPECT_EQ(ToolsList.ItemBehind(), 0);
}

TEST_F(ToolsTest, TheCrowBarEndsTheToolTutorialInSceneFour) {
  ScenesList.CurrScene = 4;
  PlayersList.SetCurrHelpMessage(HELP_USE_CROW_BAR);
  GrabCrowBar();
  Mouse.X = 350;
  Mouse.Y = 240;
  ASSERT_EQ(ToolsList.DropTool(), 1);
  // The message is done as soon as the tool is dropped; no fade frame has been drawn yet.
  EXPECT_EQ(PlayersList.IsCurrHelpMessageDone(), 1);
}

TEST_F(ToolsTest, HoveringTheDropPlaceOfAnUnfoundToolShowsTheSparkleAndTheHint) {
  // (400, 290) is the corner of the drop box, 50 pixels from the centre both ways, and still
  // counts. One more pixel in x switches the sparkle off.
  Mouse.X = 400;
  Mouse.Y = 290;
  ToolsList.DrawMouseOverToolInSceneAreaFX();
  EXPECT_EQ(ToolMouseOverFX.On, 1);
  EXPECT_EQ(ToolMouseOverFX.X, 350.0f);
  EXPECT_EQ(AlertMessage.CurrMessageNo, AlertMessageType::TOOL_HINT);
  Mouse.X = 401;
  ToolsList.DrawMouseOverToolInSceneAreaFX();
  EXPECT_EQ(ToolMouseOverFX.On, 0);
}

TEST_F(ToolsTest, TheLevelWaitsForAFoundToolAndSaysSo) {
  // Everything listed is found; only the crow bar is still to be used.
  PlayersList.ClearTabletEntries();
  // All fifteen places are filled and found, so an unfinished level can only be due to the tool.
  for (int i = 0; i < 15; ++i) PlayersList.AddTabletItem(i, ItemType::NORMAL_ITEM, 1);
  PlayersList.SetToolFoundByName("$Crow Bar", 1);
  EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 0);
  EXPECT_EQ(AlertMessage.CurrMessageNo, AlertMessageType::TOOL_NOTUSED);
  EXPECT_EQ(ToolMouseOverFX.On, 1) << "the place of the unused tool is marked";
  GrabCrowBar();
  Mouse.X = 350;
  Mouse.Y = 240;
  ASSERT_EQ(ToolsList.DropTool(), 1);
  // 102 draws cover the longest fade that the obstacle test allows. Before the fade ends the tool
  // is not yet used and the level stays open.
  for (int i = 0; i < 102; ++i) ToolsList.DrawUsedToolsAfter();
  EXPECT_EQ(PlayersList.CheckCurrLevelFinished(), 1);
}

}  // namespace
