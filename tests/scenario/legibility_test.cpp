// The smallest letters on every screen: the capital height of the smallest text drawn, on a
// handheld's 1280 x 800 screen, in a window and in full screen, against the 9 pixels a player can
// read there, and with larger text 12. The play screen's alert line, score, time and odd-one-out
// list keep the small sizes the game gives them unless larger text is on; they are measured and
// reported apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/base/Comfort.h"
#include "app/base/StartUpSteps.h"
#include "app/base/Display.h"
#include "app/base/GameState.h"
#include "app/base/Pause.h"
#include "formats/ObjectList.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "harness/ScriptedPlayer.h"
#include "harness/TextSizes.h"
#include "headless/TestInput.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "play/ItemType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffType.h"
#include "progress/TabletEntryType.h"
#include "ui/AlertMessageType.h"
#include "ui/ButtonType.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"
#include "ui/PlayerMessages.h"
#include "ui/TProfileButton.h"
#include "ui/TStoryBoard.h"
#include "ui/TextSizeSurvey.h"

using harness::GameSession;

namespace {

using harness::kReadablePixels;
using Reading = harness::Letters;

// With larger text every text counts; without it, those the game keeps small are read apart.
bool largerNow = false;

Reading Survey(GameSession& s, int frames, bool fixed = false) {
  using harness::Counted;
  return harness::SmallestLetters(s, frames,
                                  fixed       ? Counted::FixedSmall
                                  : largerNow ? Counted::All
                                              : Counted::Others);
}

// Every screen a player meets, each surveyed over a few frames; `larger` turns larger text on
// first, with the box on the options screen.
void VisitScreens(GameSession& s, bool larger, std::map<std::string, Reading>& screens,
                  Reading& fixed) {
  harness::ScriptedPlayer player(s);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  s.Type("Ann\r");
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 300));
  harness::ClickTextButton(s, BUTTON_OPTIONS);
  s.RunFrames(20);
  largerNow = larger;
  if (larger) {
    harness::ClickAt(s, 816, 488);  // the larger text's box
    ASSERT_TRUE(Comfort.LargerText) << "the box did not turn larger text on";
  }
  screens["the options"] = Survey(s, 5);
  harness::ClickAt(s, 512, 555);
  s.RunFrames(5);
  screens["the accessibility"] = Survey(s, 5);
  harness::ClickAt(s, 400, 594);
  s.RunFrames(5);
  screens["the controls"] = Survey(s, 5);
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(5);
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(5);
  s.PressKey(plat::KEY_ESCAPE);
  ASSERT_TRUE(
      s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 60));
  if (larger) {
    EXPECT_NE(s.Game().ReadFile("data/Kessa Drevlin 2/Comfort").find("LargerText|1"),
              std::string::npos);
  }
  screens["the main menu"] = Survey(s, 5);
  harness::ClickTextButton(s, BUTTON_PROFILES);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::PROFILE_SCREEN; }, 30));
  s.RunFrames(20);
  screens["the profiles"] = Survey(s, 5);
  TProfileButton add;
  s.OnGameThread([&] { add.Create(TProfileButton::ADD_BUTTON); });
  harness::ClickImageButton(s, add);
  s.RunFrames(5);
  // The name dialog with its on-screen keyboard: a controller in hand.
  headless::PushPadAdded(harness::kTestPad);
  headless::PushPadButton(harness::kTestPad, plat::PAD_DPAD_RIGHT, true);
  headless::PushPadButton(harness::kTestPad, plat::PAD_DPAD_RIGHT, false);
  s.RunFrames(3);
  screens["the name dialog with its keyboard"] = Survey(s, 5);
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(5);
  // The name dialog leaves the game's state at the menu; the profiles close a frame later.
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(10);
  ASSERT_TRUE(
      s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 60));
  ASSERT_TRUE(player.PressPlay());
  ASSERT_TRUE(s.RunUntil([] { return StoryBoard.CurrStoryBoard == 1; }, 60));
  s.RunFrames(5);
  screens["the story board"] = Survey(s, 5);
  harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::RIGHT_ARROW_BUTTON]);
  harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON]);
  ASSERT_TRUE(player.WaitForLevel());
  screens["the play screen with a help balloon"] = Survey(s, 5);
  if (const char* dir = std::getenv("KESSA2_LEGIBILITY_SHOTS"); dir && *dir) {
    std::filesystem::create_directories(dir);
    formats::SavePng(
        s.Capture(),
        std::string(dir) + (larger ? "/play-screen-larger-text.png" : "/play-screen.png"), 6);
  }
  s.PressKey(plat::KEY_ESCAPE);
  ASSERT_TRUE(s.RunUntil([] { return Paused == 1; }, 10));
  screens["the pause"] = Survey(s, 5);
  // The alert line that a level opens with, and the score and time.
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(2);
  if (larger) {
    screens["the play screen"] = Survey(s, 60);
  } else {
    fixed = Survey(s, 60, true);
  }
}

struct Size {
  bool larger;
  bool fullscreen;
};

class LegibilityAt1280x800 : public ::testing::TestWithParam<Size> {};

TEST_P(LegibilityAt1280x800,
       EveryScreenDrawsItsSmallestCapitalNineOrWithLargerTextTwelvePixelsTall) {
  const Size size = GetParam();
  harness::SessionOptions o;
  o.desktopWidth = 1280;
  o.desktopHeight = 800;
  o.optionsLine = std::string("0.800000012|0.800000012|") + (size.fullscreen ? "1" : "0");
  GameSession s(o);
  std::map<std::string, Reading> screens;
  Reading fixed;
  ASSERT_NO_FATAL_FAILURE(VisitScreens(s, size.larger, screens, fixed));
  const std::string how = std::string(size.larger ? "larger text" : "default text") + ", " +
                          (size.fullscreen ? "full screen" : "a window");
  const float least = size.larger ? LARGER_TEXT_CAP_PIXELS : kReadablePixels;
  for (const auto& [name, r] : screens) {
    std::printf("%s, %s: %.1f px (\"%s\")\n", how.c_str(), name.c_str(), r.capPixels,
                r.text.c_str());
    EXPECT_GE(r.capPixels, least) << how << ", " << name << ": \"" << r.text << "\"";
  }
  // Without larger text, the alert, score and time keep their small size; with it they count
  // among the rest.
  if (!size.larger) {
    std::printf("%s, the play screen's alert, score and time: %.1f px (\"%s\")\n", how.c_str(),
                fixed.capPixels, fixed.text.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LegibilityAt1280x800,
                         ::testing::Values(Size{false, false}, Size{false, true}, Size{true, false},
                                           Size{true, true}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::string(info.param.larger ? "LargerText" : "DefaultText") +
                                  (info.param.fullscreen ? "FullScreen" : "Window");
                         });

}  // namespace

namespace {

// The names a scene's lists show: its objects without their kind's mark, a gem with its count.
std::vector<std::string> ListedNames(const std::string& folder) {
  std::vector<std::string> lines, names;
  plat::ReadLines(formats::ObjectListPath(folder), lines);
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\n";
  for (const formats::ObjectListLine& line : formats::ReadObjectList(bytes)) {
    if (!line.IsObject() || line.fileName.empty()) continue;
    ItemType item;
    item.FileName = line.fileName;
    item.TypeFromPrefix();
    std::string name = line.fileName;
    if (name[0] == '%' || name[0] == '^' || name[0] == '$' || name[0] == '+' || name[0] == '#')
      name = name.substr(1);
    if (item.TypeOfItem == ItemType::GEM_ITEM) name += " 9";
    names.push_back(name);
  }
  return names;
}

}  // namespace

// The size the lists of objects and of differences draw their names at, and the odd-one-out list.
constexpr float kListScale = 0.375f, kOddListScale = 0.29166666f;

// With larger text every name of every scene's list fits its column at the larger size, so none is
// shrunk below it, and every message fits across the screen.
TEST(Legibility, EveryNameOfEverySceneAndEveryMessageFitsAtTheLargerSize) {
  harness::SessionOptions o;
  o.desktopWidth = 1280;
  o.desktopHeight = 800;
  GameSession s(o);
  s.Start();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  s.OnGameThread([] {
    // The fonts and the scenes are read behind the first logo: all of start-up first.
    FinishStartUp();
    Comfort.LargerText = true;
    const float tabletLarger = LargerTextScale(LIST_FONT, kListScale);
    const float spotLarger = LargerTextScale(LIST_FONT, kListScale);
    const float oddLarger = LargerTextScale(LIST_FONT, kOddListScale);
    ASSERT_GT(tabletLarger, 0.375f) << "the list does not grow with larger text";
    int names = 0;
    for (int n = 0; n < ScenesList.SceneCount; ++n) {
      if (ScenesList.IsPuzzle(n)) continue;
      const bool spot = ScenesList.IsSpotDiff(n), odd = ScenesList.IsSpotOdd(n);
      for (const std::string& name : ListedNames(ScenesList.GetFileName(n))) {
        ++names;
        if (odd) {
          EXPECT_EQ(ColumnTextScale(name, LIST_FONT, kOddListScale,
                                    float(SpotDiffType::SPOTDIFF_ENTRY_ROOM)),
                    oddLarger)
              << "scene " << n << ": \"" << name << "\" is too long for its column";
        } else if (spot) {
          EXPECT_EQ(ColumnTextScale(name, LIST_FONT, kListScale,
                                    float(SpotDiffType::SPOTDIFF_ENTRY_ROOM)),
                    spotLarger)
              << "scene " << n << ": \"" << name << "\" is too long for its column";
        } else {
          EXPECT_EQ(ColumnTextScale(name, LIST_FONT, kListScale, float(TABLET_ENTRY_ROOM)),
                    tabletLarger)
              << "scene " << n << ": \"" << name << "\" is too long for its column";
        }
      }
    }
    EXPECT_GT(names, 500) << "the scenes' lists were not read";
    // The messages, at the smallest size the game draws one (the alert line) grown to the larger.
    const float alert = LargerTextScale(LIST_FONT, AlertMessageType::ALERT_MESSAGE_FONT_SIZE);
    for (int m = 0; m < PLAYER_MESSAGE_COUNT; ++m)
      EXPECT_LE(float(ListFont->GetTxtWidth(PlayerMessages[m])) * alert, 1000.0f)
          << "message " << m << ": \"" << PlayerMessages[m] << "\"";
    Comfort.LargerText = false;
  });
}
