// The alert line's queue, the help balloons' layout and the clue book's page turning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/PlatformFixture.h"
#include "harness/PlayFixture.h"
#include "headless/HeadlessBackend.h"
#include "play/AlertMessageFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/AlertMessageType.h"
#include "ui/ClueBookType.h"
#include "ui/GameFonts.h"
#include "ui/HelpMessageType.h"

namespace {

using playtest::PlayFixture;
namespace fs = std::filesystem;

// Follows the alert line through its states: moving down into view, stationary, moving up and off.
// Time moves on through the headless clock and movement through drawn frames, so the tests advance
// the two separately.
class AlertTest : public PlayFixture {
 protected:
  // Draws frames, as the scene draws the line and its glow, until the alert reaches the given
  // state; returns the frames it took.
  int DrawUntil(int status, int limit = 200) {
    int frames = 0;
    // The state is checked before each draw, so an alert already in that state costs 0 frames. The
    // limit only ends the loop; a caller learns that the state was never reached by checking
    // Status or the returned count.
    while (AlertMessage.Status != status && frames < limit) {
      ScenesList.DrawAlertMessage();
      ++frames;
    }
    return frames;
  }
};

TEST_F(AlertTest, ANoticePushesTheBannerOutAndTheBannerComesBack) {
  AlertMessage.Start(AlertMessageType::HIDDEN_OBJECT_LEVEL);
  EXPECT_EQ(DrawUntil(AlertMessageType::STATUS_STATIONARY), 17);
  EXPECT_EQ(AlertMessageFX.On, 1) << "the glow starts once the line is in view";
  // The banner asked again changes nothing.
  AlertMessage.Start(AlertMessageType::HIDDEN_OBJECT_LEVEL);
  EXPECT_EQ(AlertMessage.Status, AlertMessageType::STATUS_STATIONARY);
  // Banners never time out.
  headless::AdvanceClock(60000);
  AlertMessage.Draw();
  EXPECT_EQ(AlertMessage.Status, AlertMessageType::STATUS_STATIONARY);

  // A notice does not replace a line in view at once. The banner remains the current message while
  // it moves up, and the number changes only when the notice starts down.
  AlertMessage.Start(AlertMessageType::HINT_RECHARGING);
  EXPECT_EQ(AlertMessage.Status, AlertMessageType::STATUS_MOVING_UP);
  EXPECT_EQ(AlertMessage.CurrMessageNo, AlertMessageType::HIDDEN_OBJECT_LEVEL);
  DrawUntil(AlertMessageType::STATUS_MOVING_DOWN);
  EXPECT_EQ(AlertMessage.CurrMessageNo, AlertMessageType::HINT_RECHARGING);
  DrawUntil(AlertMessageType::STATUS_STATIONARY);
  // A notice may stand for 3000 and leaves only when that is exceeded: the draw at 3000 keeps it,
  // and the draw at 3001 sends it up.
  headless::AdvanceClock(3000);
  AlertMessage.Draw();
  EXPECT_EQ(AlertMessage.Status, AlertMessageType::STATUS_STATIONARY);
  headless::AdvanceClock(1);
  AlertMessage.Draw();
  EXPECT_EQ(AlertMessage.Status, AlertMessageType::STATUS_MOVING_UP);
  // The loop stops as soon as the line is off, before another scene draw could ask for the banner.
  // That is why IsOn can be seen as 0 here.
  DrawUntil(AlertMessageType::STATUS_OFF);
  EXPECT_EQ(AlertMessage.IsOn(), 0);
  // With the line gone, the scene's banner is asked for again.
  ScenesList.DrawAlertMessage();
  EXPECT_EQ(AlertMessage.Status, AlertMessageType::STATUS_MOVING_DOWN);
  EXPECT_EQ(AlertMessage.CurrMessageNo, AlertMessageType::HIDDEN_OBJECT_LEVEL);
}

TEST_F(AlertTest, TheSameNoticeAskedAgainStaysFromTheSecondRequest) {
  AlertMessage.Start(AlertMessageType::HINT_RESTORED);
  DrawUntil(AlertMessageType::STATUS_STATIONARY);
  headless::AdvanceClock(2000);
  AlertMessage.Start(AlertMessageType::HINT_RESTORED);
  // By now 4500 have passed since the first request but only 2500 since the second, so the notice
  // stays. Another 501 make 3001 since the second and end it.
  headless::AdvanceClock(2500);
  AlertMessage.Draw();
  EXPECT_EQ(AlertMessage.Status, AlertMessageType::STATUS_STATIONARY);
  headless::AdvanceClock(501);
  AlertMessage.Draw();
  EXPECT_EQ(AlertMessage.Status, AlertMessageType::STATUS_MOVING_UP);
}

TEST_F(AlertTest, TheToolNoticeStandsUntilReplacedAndKeepsTheBannerAway) {
  AlertMessage.Start(AlertMessageType::TOOL_NOTUSED);
  DrawUntil(AlertMessageType::STATUS_STATIONARY);
  // Far beyond the 3000 after which the notices above leave.
  headless::AdvanceClock(10000);
  AlertMessage.Draw();
  EXPECT_EQ(AlertMessage.Status, AlertMessageType::STATUS_STATIONARY);
  // The scene list does not ask for the hidden-object banner over the tool notice.
  AlertMessage.Reset();
  ScenesList.DrawAlertMessage();
  // In the first test the same call on an empty line started the banner; after the tool notice the
  // line has to stay empty.
  EXPECT_EQ(AlertMessage.IsOn(), 0);
}

class HelpLayoutTest : public PlayFixture {
 protected:
  // The help file is named by a relative path, so the tests run inside the fixture folder. The old
  // folder is kept for TearDown.
  void SetUp() override {
    PlayFixture::SetUp();
    old_ = fs::current_path();
    fs::current_path(KESSA2_FIXTURES_DIR "/play");
  }
  void TearDown() override {
    fs::current_path(old_);
    PlayFixture::TearDown();
  }
  fs::path old_;
};

TEST_F(HelpLayoutTest, LeadingCommentsDoNotCountAndTheBalloonFitsTheWidestLine) {
  HelpMessage.Create();
  HelpMessage.ReadFrom("HelpMessages.TXT", 0);
  // TextCount is the index of the last line, not the number of lines: 1 means two lines, 0 and 1.
  ASSERT_EQ(HelpMessage.TextCount, 1);
  EXPECT_EQ(HelpMessage.Text[0], "Find the backpack.");
  EXPECT_EQ(HelpMessage.Text[1], "It is somewhere near the door, under the coats.");
  // The text width is scaled by 11/24 and cut to a whole number before the margin of 20 is added.
  // Rounding instead could make the balloon a pixel wider.
  const int wide = int(float(HelpFont->GetTxtWidth(HelpMessage.Text[1])) * 11.0f / 24.0f);
  EXPECT_EQ(HelpMessage.BalloonWidth, wide + 20);
  EXPECT_EQ(HelpMessage.BalloonHeight, 2 * 25 + 20);
  EXPECT_EQ(HelpMessage.LeftSide, 1);
  EXPECT_EQ(HelpMessage.Arrow2X, 140);
  // The balloon is 70 high and a line takes 25, so the second line stands at 370 - 70 + 25 + 5 =
  // 330.
  EXPECT_EQ(HelpMessage.Y[1], 370 - 70 + 25 + 5);
}

TEST_F(HelpLayoutTest, ALastMessageWithoutItsSlashKeepsItsLastLine) {
  HelpMessage.ReadFrom("HelpMessages.TXT", 2);
  EXPECT_EQ(HelpMessage.LeftSide, 0);
  EXPECT_EQ(HelpMessage.Arrow2X, 140);
  ASSERT_EQ(HelpMessage.TextCount, 1);
  EXPECT_EQ(HelpMessage.Text[0], "Now the note.");
  EXPECT_EQ(HelpMessage.Text[1], "This line has no closing slash after it.");
  EXPECT_EQ(HelpMessage.BalloonHeight, 70);
  const int wide = int(float(HelpFont->GetTxtWidth(HelpMessage.Text[1])) * 11.0f / 24.0f);
  EXPECT_EQ(HelpMessage.BalloonWidth, wide + 20);
}

// Messages are counted from 0 and closed by a slash line, so message 1 is whatever follows the
// first slash. It may end with the file, with or without a line break, and must not gain an empty
// line. The two-line case comes after the three-line one, so a leftover third line would show.
TEST_F(HelpLayoutTest, AFileEndingInsideAMessageGivesExactlyItsLines) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"First.\r\n/\r\nOnly line.", {"Only line."}},
      {"First.\r\n/\r\nOnly line.\r\n", {"Only line."}},
      {"First.\r\n/\r\nOne.\r\nTwo.\r\nThree.", {"One.", "Two.", "Three."}},
      {"First.\r\n/\r\nOne.\r\nTwo.\r\n/\r\n", {"One.", "Two."}},
  };
  kessa2test::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // ReadFrom opens the file. Binary mode keeps the line ends exactly as written in the case.
    std::ofstream(dir / "Help.TXT", std::ios::binary) << c.text;
    HelpMessage.ReadFrom(dir / "Help.TXT", 1);
    std::vector<std::string> lines;
    // The comparison includes TextCount itself because it is the last line's index.
    for (int i = 0; i <= HelpMessage.TextCount; ++i) lines.push_back(HelpMessage.Text[i]);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(HelpLayoutTest, AMissingFileShowsItsErrorAtTheCorner) {
  HelpMessage.ReadFrom("NoSuchHelp.TXT", 0);
  // The error takes the place of the message as a single line, at index 0.
  EXPECT_EQ(HelpMessage.TextCount, 0);
  EXPECT_EQ(HelpMessage.Text[0], "ERROR - Unable to open HelpMessages.TXT");
  EXPECT_EQ(HelpMessage.X[0], 100);
  EXPECT_EQ(HelpMessage.Y[0], 100);
}

class ClueBookPagesTest : public PlayFixture {};

// Pages 2, 4, 11 and 13 are shown only while they are the newest. From 3 going forward, page 4 is
// passed over when the newest is 5, giving 5, but is shown when the newest is 4.
TEST_F(ClueBookPagesTest, PagesOnlyShownWhileNewestArePassedOver) {
  const struct {
    int newest, from, step, to;
  } cases[] = {
      {5, 5, -1, 3},     // 4 passed over
      {5, 3, -1, 1},     // 2 passed over
      {2, 1, +1, 2},     // 2 is the newest: shown
      {5, 3, +1, 5},     // 4 passed over going forward
      {4, 3, +1, 4},     // 4 is the newest
      {12, 10, +1, 12},  // 11 passed over
      {11, 10, +1, 11},  // 11 is the newest
      {14, 14, -1, 12},  // 13 passed over
      {8, 8, -1, 7},     // 7 is always shown
  };
  for (const auto& c : cases) {
    PlayersList.Current().CurrClueBookPage = c.newest;
    ClueBook.CreateClueBook();
    // Set after CreateClueBook so that the flip starts from the case's page, whichever page the
    // book opened at.
    ClueBook.CurrPage = c.from;
    // Sounds pile up from case to case, so the count taken here limits the search below to what
    // this flip plays.
    const size_t before = headless::PlayedSounds().size();
    ClueBook.FlipPage(c.step);
    EXPECT_EQ(ClueBook.CurrPage, c.to) << "newest " << c.newest << " from " << c.from;
    EXPECT_TRUE(headless::PlayedSince(
        before, c.step < 0 ? "ClueBookPrevPage.ogg" : "ClueBookNextPage.ogg"));
    ASSERT_TRUE(ClueBook.PageImage) << ClueBookType::PagePath(c.to);
  }
}

TEST_F(ClueBookPagesTest, EveryEarnedPageOpensTheLastOneIncluded) {
  EXPECT_EQ(ClueBookType::PagePath(7), "media\\Clue Book\\Page07.png");
  EXPECT_EQ(ClueBookType::PagePath(21), "media\\Clue Book\\Page21.png");
  const struct {
    int page, shown;
  } cases[] = {
      {0, 0},
      {20, 20},
      {21, 21},  // the last clue's page opens like the others
      {25, 21},  // more pages earned than the book has: its last page
  };
  for (const auto& c : cases) {
    ClueBook.CreateClueBook();
    // The picture is dropped first, so the one checked below can only come from SetCurrPage.
    ClueBook.PageImage.reset();
    ClueBook.SetCurrPage(c.page);
    EXPECT_EQ(ClueBook.CurrPage, c.shown) << "page " << c.page;
    EXPECT_TRUE(ClueBook.PageImage) << "page " << c.page;
  }
}

TEST_F(ClueBookPagesTest, APlayerWithoutPagesSeesNoEarlierPlayersPage) {
  // Loads a real page first; otherwise the check for an empty picture at the end would prove
  // nothing. Page -1 must clear the picture as well as the number.
  ClueBook.SetCurrPage(9);
  ASSERT_TRUE(ClueBook.PageImage);
  ClueBook.SetCurrPage(-1);
  EXPECT_EQ(ClueBook.CurrPage, -1);
  EXPECT_FALSE(ClueBook.PageImage);
}

}  // namespace
