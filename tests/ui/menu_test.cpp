// Menu screens: the credits roll, the logo timing and the image buttons of the panels.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameFlow.h"
#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "harness/PlatformFixture.h"
#include "harness/UiSupport.h"
#include "headless/HeadlessBackend.h"
#include "platform/Audio.h"
#include "ui/CreditsScreen.h"
#include "ui/GameFonts.h"
#include "ui/LogoScreens.h"
#include "ui/PlayerMessages.h"
#include "ui/TCreditsButton.h"
#include "ui/THelpButton.h"
#include "ui/TOptionsButton.h"
#include "ui/TProfileButton.h"

namespace {

using kessa2test::PlatformFixture;
using kessa2test::TempDir;

// The roll takes its three headings from the global PlayerMessages, so the whole array is saved,
// given short known texts at 24 to 26, and put back afterwards. Each test has its own temporary
// folder and decides whether a credits file exists in it.
class CreditsTest : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    saved_ = PlayerMessages;
    PlayerMessages[24] = "Story";
    PlayerMessages[25] = "Art";
    PlayerMessages[26] = "Sound";
  }
  void TearDown() override {
    PlayerMessages = saved_;
    PlatformFixture::TearDown();
  }
  TempDir dir_;
  std::array<std::string, PLAYER_MESSAGE_COUNT> saved_;
};

TEST_F(CreditsTest, RollHoldsHeadingsNamesAndSpacesInItsOrder) {
  std::string names;
  for (int i = 0; i < 16; ++i) names += "Name " + std::to_string(i) + "\r\n";
  uitest::WriteText(dir_ / "Text Files/Credits.TXT", names);
  uitest::WorkingFolder inside(dir_.Path());
  const auto lines = BuildCreditLines();
  EXPECT_EQ(lines[1].Text, "Story");
  EXPECT_EQ(lines[5].Text, "Art");
  EXPECT_EQ(lines[12].Text, "Sound");
  EXPECT_EQ(lines[3].Text, "Name 0");
  EXPECT_EQ(lines[7].Text, "Name 1");
  EXPECT_EQ(lines[10].Text, "Name 4");
  EXPECT_EQ(lines[14].Text, "Name 5");
  EXPECT_EQ(lines[24].Text, "Name 15");
  for (int i : {0, 2, 4, 6, 11, 13, 25, 26, 27}) EXPECT_EQ(lines[i].Text, " ") << i;
  for (int i = 0; i < CREDIT_LINE_COUNT; ++i) {
    EXPECT_FLOAT_EQ(lines[i].Y, 550 + 30.0f * i);
    const bool heading = i == 1 || i == 5 || i == 12;
    EXPECT_FLOAT_EQ(lines[i].Scale, heading ? 0.5f : 0.41666666f);
  }
}

TEST_F(CreditsTest, LinesLeaveAtTheTopAndReenterFromBelow) {
  uitest::WorkingFolder inside(dir_.Path());
  // No credits file was written here, so whatever the build prints about it is captured and
  // dropped. Only the positions matter in this test.
  testing::internal::CaptureStdout();
  auto lines = BuildCreditLines();
  testing::internal::GetCapturedStdout();
  for (int frame = 0; frame < 600; ++frame) ScrollCreditLines(lines);
  EXPECT_FLOAT_EQ(lines[0].Y, 250);
  ScrollCreditLines(lines);
  EXPECT_FLOAT_EQ(lines[0].Y, 1060);
  EXPECT_FLOAT_EQ(lines[1].Y, 279.5f);
}

// The alpha rises over the first 1000, stays at 1 until 9000 and falls to 0 at 10000, so 9500
// gives (10000 - 9500) / 1000 = 0.5. The tolerance of 0.0001 is small enough to tell the 0.001 at
// 9999 from zero.
TEST(LogoTiming, FadesInHoldsAndFadesOut) {
  struct Case {
    int64_t t;
    float alpha;
  } cases[] = {{0, 0},    {500, 0.5f}, {1000, 1},    {5000, 1},      {8000, 1},
               {8500, 1}, {9000, 1},   {9500, 0.5f}, {9999, 0.001f}, {12000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(LogoAlpha(c.t), c.alpha, 1e-4);
  }
}

class MenuTitleTest : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    LoadGameFonts();
  }
  // Members are built before SetUp runs, so the game folder is already current when the fonts are
  // loaded.
  uitest::WorkingFolder game_{KESSA2_GAME_DIR};
};

TEST_F(MenuTitleTest, TheTitleSlidesInATenthOfTheRestAtATimeInFortyFiveFrames) {
  // The list begins with the starting place, hence the minus one when frames are counted. The cap
  // of 200 entries ends the loop if the slide never reaches 400.
  std::vector<int> xs = {1030};
  while (xs.back() > 400 && xs.size() < 200) xs.push_back(MenuTitleSlide(400, 15, xs.back()));
  EXPECT_EQ(xs.size() - 1, 45u);
  // Each step is x - (x - 400) / 10 cut toward zero: 1030 - 63 = 967, 967 - 56.7 = 910.3 -> 910.
  const std::vector<int> first = {1030, 967, 910, 859, 813, 771};
  EXPECT_EQ(std::vector<int>(xs.begin(), xs.begin() + 6), first);
  // Near the end the cut makes it a pixel a frame, and it stops on the mark.
  const std::vector<int> last = {405, 404, 403, 402, 401, 400};
  // From 405 a tenth of the rest is 0.5, and 404.5 is cut to 404.
  EXPECT_EQ(std::vector<int>(xs.end() - 6, xs.end()), last);
  EXPECT_EQ(MenuTitleSlide(400, 15, 400), 400);
}

// The panels' buttons, with the generated menu art.
class ImageButtonTest : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    uitest::EnsureGameSounds();
    // The tests count played sounds, so each one must begin with an empty record.
    headless::ClearPlayedSounds();
  }
  uitest::WorkingFolder game_{KESSA2_GAME_DIR};
};

TEST_F(ImageButtonTest, EveryButtonStandsWhereItsScreenPutsIt) {
  TOptionsButton help;
  help.Create(TOptionsButton::HELP_BUTTON);
  ASSERT_TRUE(help.Image);
  ASSERT_TRUE(help.GlowImage);
  // The button is centred on 315 with whole-number division: a width of 101 would put its left
  // edge at 315 - 50 = 265.
  EXPECT_EQ(help.X, 315 - help.Width / 2);
  EXPECT_EQ(help.Y, 535);
  EXPECT_EQ(help.Width, help.Image->Width());

  TOptionsButton music;
  music.Create(TOptionsButton::MUSIC_SLIDER);
  EXPECT_EQ(music.X, 370);
  EXPECT_EQ(music.Y, 289);

  THelpButton next;
  next.Create(THelpButton::NEXT_ARROW_BUTTON);
  EXPECT_EQ(next.X, 720);
  EXPECT_EQ(next.Y, 542);

  TProfileButton remove;
  remove.Create(TProfileButton::REMOVE_BUTTON);
  EXPECT_EQ(remove.X, 727 - remove.Width / 2);

  TCreditsButton close;
  close.Create(TCreditsButton::CORNER_BUTTON);
  EXPECT_EQ(close.X, 837);
  EXPECT_EQ(close.Y, 137);
}

TEST_F(ImageButtonTest, GlowsAndSoundsOncePerEntryAndReportsClicks) {
  TProfileButton add;
  add.Create(TProfileButton::ADD_BUTTON);
  Mouse.X = static_cast<float>(add.X + add.Width);  // the right edge counts
  Mouse.Y = static_cast<float>(add.Y + 1);
  // The first draw under the cursor plays the sound and clears StartRollOverSound, so the second
  // stays quiet. The disabled draw further down sets the flag again, ready for the next entry.
  add.Draw(1);
  add.Draw(1);
  EXPECT_EQ(uitest::TimesPlayed(ButtonRollOverSound), 1);
  EXPECT_EQ(add.StartRollOverSound, 0);
  add.Draw(0);  // a disabled button never glows
  EXPECT_EQ(add.StartRollOverSound, 1);
  // Drawing must leave the global alpha at 1, or whatever is drawn next would be faded.
  EXPECT_EQ(plat::GetAlpha(), 1);

  EXPECT_EQ(add.Selected(1), 1);
  EXPECT_EQ(uitest::TimesPlayed(ButtonSelectedSound), 1);
  // A click on a disabled button is refused with the not-found sound. One pixel past the right
  // edge, the checks below expect no click and no further sound of either kind.
  EXPECT_EQ(add.Selected(0), 0);
  EXPECT_EQ(uitest::TimesPlayed(ItemNotFoundSound), 1);
  Mouse.X = static_cast<float>(add.X + add.Width + 1);
  EXPECT_EQ(add.Selected(1), 0);
  EXPECT_EQ(add.Selected(), 0);
  EXPECT_EQ(uitest::TimesPlayed(ButtonSelectedSound), 1);
  EXPECT_EQ(uitest::TimesPlayed(ItemNotFoundSound), 1);
}

}  // namespace
