// The spot-the-difference board alone: pairs, copied patches, second cursor, panel list.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "harness/PlayFixture.h"
#include "platform/Graphics.h"
#include "play/ItemListType.h"
#include "progress/PlayersListType.h"
#include "progress/ProgressUi.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"

namespace {

// Scene numbers of the three layouts in the catalogue.
constexpr int VERTICAL_SCENE = 8;
constexpr int HORIZONTAL_SCENE = 3;
constexpr int MIRRORED_SCENE = 16;

plat::ImagePtr Square(int w, int h) {
  formats::RgbaImage pm;
  pm.width = w;
  pm.height = h;
  pm.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
  plat::ImagePtr img = plat::CreateImageFromPixels(pm);
  img->SetHandle(0, 0);
  return img;
}

class SpotDiffBoardTest : public playtest::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    std::vector<std::string> lines;
    for (int i = 0; i < 20; ++i) lines.push_back("Fixture Room|Room|1|P");
    ScenesList.ParseLines(lines, "SceneList.TXT");
    ScenesList.CurrScene = VERTICAL_SCENE;
    ItemList.Create();
    SpotDiffList.Create();
    PlayersList.ClearTabletEntries();
  }
  // Object n of the scene: a w x h square at (x, y).
  static void PutObject(int n, const std::string& name, float x, float y, int w = 40, int h = 40) {
    ItemType& it = ItemList.Items[n];
    it.ItemNo = n;
    it.FileName = name;
    it.DisplayName = name[0] == '%' ? name.substr(1) : name;
    it.Image = it.Cropped = Square(w, h);
    it.X = x;
    it.Y = y;
    it.MeasureCropped();
    it.TypeFromPrefix();
    if (n >= ItemList.ItemCount) ItemList.ItemCount = n + 1;
  }
};

TEST_F(SpotDiffBoardTest, PairsAreBuiltInObjectOrderAndExtraObjectsAreLeftOut) {
  // A stale board from an earlier scene must not survive a smaller one.
  SpotDiffList.SpotDiffs[11].DisplayName = "Stale";
  SpotDiffList.SpotDiffs[11].Found = 1;
  for (int n = 0; n < 6; ++n) PutObject(n, "Lamp" + std::to_string(n % 2 + 1), 10.0f * n, 20);
  PutObject(6, "%Bear", 300, 300);
  SpotDiffList.TransferItemsToSpotDiff();
  EXPECT_EQ(SpotDiffList.HintItemNo, 6);
  EXPECT_EQ(SpotDiffList.SpotDiffs[0].DisplayName, "Lamp");
  EXPECT_EQ(SpotDiffList.SpotDiffs[2].Image1X, 40);
  EXPECT_EQ(SpotDiffList.SpotDiffs[2].Image2X, 50);
  EXPECT_EQ(SpotDiffList.SpotDiffs[2].Cropped2, ItemList.Items[5].Cropped);
  EXPECT_EQ(SpotDiffList.SpotDiffs[11].DisplayName, "");
  EXPECT_EQ(SpotDiffList.SpotDiffs[11].Found, 0);
  EXPECT_EQ(SpotDiffList.SpotDiffs[3].Cropped1, nullptr);
  EXPECT_EQ(SpotDiffList.FirstUnfoundPair(), 0);

  // Thirty objects: the twelve pairs take the first twenty-four, the rest stay out of the board.
  ItemList.Create();
  for (int n = 0; n < 30; ++n) PutObject(n, "Cup" + std::to_string(n), 4.0f * n, 0);
  SpotDiffList.TransferItemsToSpotDiff();
  EXPECT_EQ(SpotDiffList.HintItemNo, -1);
  EXPECT_EQ(SpotDiffList.SpotDiffs[11].Image2X, 4.0f * 23);
  EXPECT_EQ(SpotDiffList.SpotDiffs[11].DisplayName, "Cup2");
}

// One found patch copied across: the layout, the side clicked, both patches and where the
// clicked side's patch must then stand.
struct SwapCase {
  const char* what;
  int scene;
  int side;
  float x1, y1, x2, y2;
  int width;
  float wantX, wantY;
  int wantMirrored;
};

void PrintTo(const SwapCase& c, std::ostream* os) {
  *os << c.what;
}

class SpotDiffSwap : public SpotDiffBoardTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SpotDiffSwap, TheClickedSideTakesTheOtherVersionInItsOwnPlace) {
  const SwapCase c = GetParam();
  ScenesList.CurrScene = c.scene;
  PutObject(0, "Clock1", c.x1, c.y1, c.width, 40);
  PutObject(1, "Clock2", c.x2, c.y2, c.width, 40);
  SpotDiffList.TransferItemsToSpotDiff();
  SpotDiffList.SwapFoundItems(0, c.side);
  const SpotDiffType& d = SpotDiffList.SpotDiffs[0];
  const ItemType& other = ItemList.Items[c.side == 1 ? 1 : 0];
  EXPECT_EQ(c.side == 1 ? d.Cropped1 : d.Cropped2, other.Cropped);
  EXPECT_EQ(c.side == 1 ? d.Image1X : d.Image2X, c.wantX);
  EXPECT_EQ(c.side == 1 ? d.Image1Y : d.Image2Y, c.wantY);
  EXPECT_EQ(c.side == 1 ? d.Image1Mirrored : d.Image2Mirrored, c.wantMirrored);
  // The side not clicked stays as it was.
  EXPECT_EQ(c.side == 1 ? d.Image2X : d.Image1X, c.side == 1 ? c.x2 : c.x1);
  EXPECT_EQ(c.side == 1 ? d.Image2Y : d.Image1Y, c.side == 1 ? c.y2 : c.y1);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SpotDiffSwap,
    ::testing::Values(
        // A first patch centred at y 400 lies in the lower copy: it goes to the upper one's y +
        // 307.
        SwapCase{"horizontal_lower_first", HORIZONTAL_SCENE, 1, 200, 380, 200, 73, 40, 200, 380, 0},
        SwapCase{"horizontal_upper_first", HORIZONTAL_SCENE, 1, 200, 100, 200, 407, 40, 200, 100,
                 0},
        SwapCase{"horizontal_side_two", HORIZONTAL_SCENE, 2, 200, 100, 200, 407, 40, 200, 407, 0},
        SwapCase{"vertical_side_one", VERTICAL_SCENE, 1, 120, 300, 632, 300, 40, 120, 300, 0},
        SwapCase{"vertical_side_two", VERTICAL_SCENE, 2, 120, 300, 632, 300, 40, 632, 300, 0},
        // Flipped, the patch is drawn leftwards from x, so x moves right by its width.
        SwapCase{"mirrored_side_one", MIRRORED_SCENE, 1, 100, 250, 864, 250, 60, 160, 250, 1},
        SwapCase{"mirrored_side_two", MIRRORED_SCENE, 2, 100, 250, 864, 250, 60, 924, 250, 1}),
    [](const auto& info) { return std::string(info.param.what); });

struct CursorCase {
  const char* what;
  int scene;
  int mx, my;
  float wantX, wantY;
};

void PrintTo(const CursorCase& c, std::ostream* os) {
  *os << c.what;
}

class SpotDiffSecondCursor : public SpotDiffBoardTest,
                             public ::testing::WithParamInterface<CursorCase> {};

TEST_P(SpotDiffSecondCursor, StandsOnTheCorrespondingPointOfTheOtherPicture) {
  const CursorCase c = GetParam();
  ScenesList.CurrScene = c.scene;
  float x = 0, y = 0;
  SpotDiffListType::SecondCursorAt(c.mx, c.my, x, y);
  EXPECT_EQ(x, c.wantX);
  EXPECT_EQ(y, c.wantY);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SpotDiffSecondCursor,
    ::testing::Values(CursorCase{"mirrored", MIRRORED_SCENE, 100, 200, 894, 170},
                      CursorCase{"horizontal_upper", HORIZONTAL_SCENE, 300, 200, 275, 480},
                      CursorCase{"horizontal_lower", HORIZONTAL_SCENE, 300, 500, 275, 160},
                      CursorCase{"vertical_left", VERTICAL_SCENE, 100, 200, 582, 170},
                      CursorCase{"vertical_right", VERTICAL_SCENE, 700, 200, 158, 170}),
    [](const auto& info) { return std::string(info.param.what); });

// The panel list: numbered places, found names filling them from the first in pair order.
TEST_F(SpotDiffBoardTest, TheListNumbersTwelvePlacesAndFillsThemInPairOrder) {
  for (int n = 0; n < 24; ++n)
    PutObject(n, (n < 12 ? "Kettle" : "Owl") + std::to_string(n % 2 + 1), 0, 0);
  SpotDiffList.TransferItemsToSpotDiff();
  SpotDiffList.SpotDiffs[9].Found = 1;
  SpotDiffList.SpotDiffs[2].Found = 1;
  plat::SetProjection(1024, 768);

  plat::Cls();
  SpotDiffList.DrawTabletEntries();
  const formats::RgbaImage actual = plat::GrabPixels();

  // What a player must read: " 9:" one blank in, "10:" ten pixels further left, and the two
  // found names in the first two places (pair 2 before pair 9).
  plat::Cls();
  for (int n = 1; n <= 12; ++n) {
    const float x = float(((n - 1) / 3) * 235 + 80), y = float(((n - 1) % 3) * 21 + 638);
    const std::string label = (n <= 9 ? " " : "") + std::to_string(n) + ":";
    progress_ui::DrawText(label, 1, n <= 9 ? x - 30 : x - 40, y, 0.375f, 0);
  }
  progress_ui::DrawText("Kettle", 1, 80, 638, 0.375f, 0);
  progress_ui::DrawText("Owl", 1, 80, 659, 0.375f, 0);
  const formats::RgbaImage expected = plat::GrabPixels();
  std::string why;
  EXPECT_TRUE(harness::SimilarImages(actual, expected, 0, 0.0, &why)) << why;

  // The same list with "10:" one blank in as well would look different.
  plat::Cls();
  progress_ui::DrawText(" 10:", 1, 745, 638, 0.375f, 0);
  const formats::RgbaImage wrong = plat::GrabPixels();
  plat::Cls();
  progress_ui::DrawText("10:", 1, 745, 638, 0.375f, 0);
  EXPECT_FALSE(harness::SimilarImages(wrong, plat::GrabPixels(), 0, 0.0, &why));
}

}  // namespace
