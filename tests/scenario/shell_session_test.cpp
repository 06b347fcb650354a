// Scenarios that drive the real start-up, main menu and frame end headlessly.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/base/DataFolder.h"
#include "app/base/Display.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "harness/GameHarness.h"
#include "harness/OtherAccount.h"
#include "headless/HeadlessBackend.h"
#include "headless/TestInput.h"
#include "platform/Audio.h"
#include "platform/DataFiles.h"
#include "platform/Input.h"
#include "platform/OsServices.h"
#include "progress/PlayersListType.h"
#include "ui/WelcomeLines.h"

using harness::GameSession;
using harness::SessionOptions;

namespace {

// A profile file with one player at the start of the game.
std::string OneProfile(const std::string& name) {
  // The header line is the zero-based index of the current player, so "0" picks the only record
  // here. The record line holds the name and eleven more fields parted by bars.
  std::string s = "0\r\n" + name + "|0|0|0|0|0|0|-1|0|-1|0|0\r\n";
  // Sixteen triples of "-1|-1|0" share one line. Only the first goes without a leading bar, so the
  // line neither starts nor ends with a separator.
  for (int i = 0; i < 16; ++i) s += std::string(i ? "|" : "") + "-1|-1|0";
  // The first line break closes the line of triples and the second leaves the blank line that ends
  // the record.
  s += "\r\n\r\n";
  return s;
}

}  // namespace

TEST(StartUp, ReachesTheMainMenuAndAsksANewPlayerForAName) {
  GameSession s;
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitStatus() << " " << s.ExitMessage();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  EXPECT_EQ(GameState, GameStateId::MAIN_MENU);
  // No profile yet: once the title has slid in, the name dialog takes over.
  EXPECT_TRUE(PlayersList.Players[0].Name.empty());
  s.Type("Ann");
  s.Type("\r");
  // MenuActive turns 1 only after the dialog has taken the name, so this wait also shows that the
  // carriage return confirmed it.
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 120));
  EXPECT_EQ(PlayersList.Players[0].Name, "Ann");
  EXPECT_NE(WelcomeLines[0].Text.find("Ann"), std::string::npos);
}

TEST(StartUp, ASecondCopyEndsAtOnceWithoutAWindow) {
  GameSession s;
  // The other copy must be running before Start() and stays alive to the end of the test. Without
  // the Held() check, a failed set-up would look like a fault in the game.
  const harness::OtherCopy other;
  ASSERT_TRUE(other.Held());
  s.Start();
  EXPECT_TRUE(s.Exited());
  EXPECT_EQ(s.ExitStatus(), 0);
  EXPECT_EQ(ScreenWidth, 0) << "no window may open";
  EXPECT_EQ(s.FramesRun(), 0);
}

TEST(MainMenu, EscapePausesAndResumesTheMusic) {
  GameSession s;
  // The profile has to be on disk before start-up reads it. With a named player no name dialog
  // opens, so the menu is active as soon as StartToMenu() returns.
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", OneProfile("Ann"));
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitStatus() << " " << s.ExitMessage();
  ASSERT_EQ(MenuActive, 1) << s.ExitMessage();
  // The fade must first climb well above 0.5; otherwise the low volume expected after resuming
  // would not prove that it started again.
  s.RunFrames(120);
  ASSERT_GT(MusicFadeVolume, 0.5f);
  // Counting the sounds so far lets PlayedSince() ignore whatever start-up has already played.
  const size_t before = headless::PlayedSounds().size();
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(2);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(MenuActive, 0);
  EXPECT_TRUE(MusicChannel.Paused());
  EXPECT_TRUE(headless::PlayedSince(before, "Sounds\\EscapeKeyHit.ogg"));

  // A click while paused resumes; the music restarts silently and fades in.
  // Input reaches the game at a frame end and is handled in the next frame.
  s.Click(900, 100);
  s.RunFrames(2);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(MenuActive, 1);
  EXPECT_FALSE(MusicChannel.Paused());
  EXPECT_LT(MusicFadeVolume, 0.05f);
  s.RunFrames(30);
  // The fade gains about 0.01 a frame, so 30 more frames bring it from near zero to roughly 0.30.
  EXPECT_NEAR(MusicFadeVolume, 0.30f, 0.03f);
}

TEST(MainMenu, AClickOnNothingSoundsAMiss) {
  GameSession s;
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", OneProfile("Ann"));
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitStatus() << " " << s.ExitMessage();
  const size_t before = headless::PlayedSounds().size();
  s.Click(900, 300);
  s.RunFrames(2);
  EXPECT_TRUE(headless::PlayedSince(before, "Sounds\\ItemNotFound.ogg"));
  EXPECT_EQ(GameState, GameStateId::MAIN_MENU);
}

TEST(Quit, AWindowCloseWritesOptionsProfilesAndScenes) {
  {
    GameSession s;
    s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", OneProfile("Ann"));
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitStatus() << " " << s.ExitMessage();
    headless::PushWindowClose();
    s.RunFrames(2);
    ASSERT_TRUE(s.Exited());
    EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
    // 0.8 has no exact float form, and nine decimals show the nearest one, 0.800000012. Values
    // such as 0.5 and 0.25 are exact and come back with plain zeros.
    EXPECT_EQ(s.Game().ReadFile("data/Kessa Drevlin 2/Options"), "0.800000012|0.800000012|0\r\n");
    EXPECT_NE(s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2").find("Ann|"),
              std::string::npos);
  }
}

TEST(Quit, TheSceneCatalogueIsWrittenLast) {
  namespace fs = std::filesystem;
  {
    // When the catalogue can't be written the other two files already are,
    // and the game stops with its message.
    SessionOptions o;
    o.optionsLine = "0.5|0.25|0";
    GameSession s(o);
    s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", OneProfile("Bea"));
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitStatus() << " " << s.ExitMessage();
    const std::string scenes = s.Game().SharedDir() + "/SceneList.TXT";
    // The file has to go first, since a folder can't be created over it. The swap waits for the
    // menu so that start-up still finds a readable catalogue.
    fs::remove(scenes);
    fs::create_directory(scenes);  // a folder where the file must go: the write fails
    headless::PushWindowClose();
    s.RunFrames(2);
    ASSERT_TRUE(s.Exited());
    EXPECT_EQ(s.ExitStatus(), -1);
    EXPECT_EQ(s.ExitMessage(), " unable to open Text Files\\SceneList.TXT For writing.");
    EXPECT_EQ(s.Game().ReadFile("data/Kessa Drevlin 2/Options"), "0.500000000|0.250000000|0\r\n");
    EXPECT_NE(s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2").find("Bea|"),
              std::string::npos);
  }
}

TEST(Profile, DamagedRecordsKeepTheirPlayersAndTheCurrentOneStaysCurrent) {
  // Four finished games: the second record has lost its name, Bo's score is unreadable, and the
  // header names the fourth record, Cy's.
  const std::string original =
      "3\r\n"
      "Ann|47|0|0|0|12|1|-1|0|-1|5|0\r\n\r\n"
      "|47|0|0|0|12|1|-1|0|-1|6|0\r\n\r\n"
      "Bo|47|0|0|0|12|1|-1|0|-1|7x|0\r\n\r\n"
      "Cy|47|0|0|0|12|1|-1|0|-1|8|0\r\n\r\n";
  GameSession s;
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", original);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitStatus() << " " << s.ExitMessage();
  std::vector<std::string> names, problems;
  std::string current, welcome;
  // The game's state is copied into locals on the game thread, and the checks then run on those
  // copies.
  s.OnGameThread([&] {
    for (const PlayerType& p : PlayersList.Players) names.push_back(p.Name);
    current = PlayersList.Current().Name;
    welcome = WelcomeLines[0].Text;
    problems = PlayersList.ProfileProblems;
  });
  // The nameless record is dropped and the later ones move up, leaving three of the six slots
  // empty. Cy goes from index 3 to index 2, which is why the saved header becomes "2".
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bo", "Cy", "", "", ""}));
  EXPECT_EQ(current, "Cy");
  EXPECT_NE(welcome.find("Cy"), std::string::npos) << welcome;
  const std::string reported = testing::PrintToString(problems);
  EXPECT_NE(reported.find("line 4:"), std::string::npos) << reported;
  EXPECT_NE(reported.find("line 6:"), std::string::npos) << reported;

  headless::PushWindowClose();
  s.RunFrames(2);
  ASSERT_TRUE(s.Exited());
  EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
  const std::string saved = s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2");
  EXPECT_EQ(saved.substr(0, 3), "2\r\n") << saved;
  // Only the unreadable score "7x" falls back to 0; Bo's other fields are saved as they were.
  EXPECT_NE(saved.find("\r\nBo|47|0|0|0|12|1|-1|0|-1|0|0\r\n"), std::string::npos) << saved;
  EXPECT_EQ(s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2.bad"), original);
}

TEST(Display, AltEnterTwiceReturnsToTheSameModeAndTheLetterboxFollows) {
  SessionOptions o;
  o.desktopWidth = 1920;
  o.desktopHeight = 1080;
  o.optionsLine = "0.8|0.8|0";
  GameSession s(o);
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", OneProfile("Ann"));
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitStatus() << " " << s.ExitMessage();
  ASSERT_EQ(Fullscreen, 0);
  EXPECT_EQ(ScreenWidth, 1024);
  EXPECT_EQ(ProjectionWidth, 1024);
  EXPECT_EQ(LetterboxOriginX, 0);

  // Alt stays down through the frame that handles Enter and is released in a frame of its own, so
  // the second call starts from a clean key state.
  auto altEnter = [&] {
    s.HoldKey(plat::KEY_LALT, true);
    s.PressKey(plat::KEY_ENTER);
    s.RunFrames(1);
    s.HoldKey(plat::KEY_LALT, false);
    s.RunFrames(1);
  };
  altEnter();
  EXPECT_EQ(Fullscreen, 1);
  EXPECT_EQ(ScreenWidth, 1920);
  EXPECT_EQ(ScreenHeight, 1080);
  // The height sets the scale: 1080 / 768 = 1.40625. The width is then 1920 / 1.40625 = 1365
  // virtual units, with (1365 - 1024) / 2 = 170 left of the picture. In real pixels the picture is
  // 1024 * 1.40625 = 1440 wide and starts at (1920 - 1440) / 2 = 240.
  EXPECT_EQ(ProjectionWidth, 1365);
  EXPECT_EQ(ProjectionHeight, 768);
  EXPECT_EQ(LetterboxOriginX, 170);
  EXPECT_FLOAT_EQ(GrabRect.Width, 1440);
  EXPECT_FLOAT_EQ(GrabRect.X, 240);

  // The pointer maps onto the letterboxed picture: the cursor stays under it.
  s.MoveTo(512, 384);
  s.RunFrames(2);
  EXPECT_NEAR(Mouse.X, 512, 1);
  EXPECT_NEAR(Mouse.Y, 384, 1);
  // The bars are black and the picture is inside them.
  const formats::RgbaImage frame = s.Capture();
  ASSERT_EQ(frame.width, 1920);
  // x = 100 lies inside the left bar, which covers pixels 0 to 239. The channels are unsigned, so
  // their sum is 0 only when each one is.
  const uint8_t* bar = frame.At(100, 540);
  EXPECT_EQ(bar[0] + bar[1] + bar[2], 0);

  altEnter();
  EXPECT_EQ(Fullscreen, 0);
  EXPECT_EQ(ScreenWidth, 1024);
  EXPECT_EQ(ProjectionWidth, 1024);
  EXPECT_EQ(LetterboxOriginX, 0);
  EXPECT_FLOAT_EQ(GrabRect.Width, 1024);
}

TEST(Display, ASmallWindowShowsTheWholeVirtualScreen) {
  SessionOptions o;
  o.desktopWidth = 800;
  o.desktopHeight = 600;
  o.optionsLine = "0.8|0.8|0";
  GameSession s(o);
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", OneProfile("Ann"));
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitStatus() << " " << s.ExitMessage();
  EXPECT_EQ(ScreenWidth, 640);
  EXPECT_EQ(ScreenHeight, 480);
  // The virtual screen keeps its full size and is scaled by 640 / 1024 = 0.625. One window pixel
  // spans 1.6 virtual units, hence the tolerance of 2 for the pointer below.
  EXPECT_EQ(ProjectionWidth, 1024);
  EXPECT_EQ(ProjectionHeight, 768);
  s.MoveTo(1000, 700);
  s.RunFrames(2);
  EXPECT_NEAR(Mouse.X, 1000, 2);
  EXPECT_NEAR(Mouse.Y, 700, 2);
  // The cursor stays on screen.
  s.MoveTo(1023, 767);
  s.RunFrames(2);
  // The cursor is held 10 units short of the right and bottom edges: 1024 - 10 = 1014 and 768 - 10
  // = 758.
  EXPECT_EQ(Mouse.X, 1014);
  EXPECT_EQ(Mouse.Y, 758);
}
