// The accessibility screen in the real loop: each setting changes at the click that asks for it,
// is kept in its own file as it changes, and comes back at the next start, with Options as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/base/Comfort.h"
#include "app/base/GameState.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "platform/Input.h"
#include "progress/PlayerModes.h"
#include "progress/PlayersListType.h"
#include "ui/AccessibilityScreen.h"
#include "ui/ButtonType.h"

namespace {

using harness::GameSession;

constexpr const char* kFolder = "data/Kessa Drevlin 2/";

// The ASSERT inside returns only from this helper, so the test calls it within
// ASSERT_NO_FATAL_FAILURE to stop as well when the options screen never comes.
void OpenAccessibility(GameSession& s) {
  harness::ClickTextButton(s, BUTTON_OPTIONS);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::OPTIONS_SCREEN; }, 30));
  s.RunFrames(20);
  harness::ClickAt(s, 512, 555);  // between help and credits
  s.RunFrames(5);
}

void ClickRow(GameSession& s, int row) {
  // The row's rectangle comes from the screen itself, so the click at its middle follows the
  // layout.
  const AccessibilityRow r = AccessibilityScreenRow(row);
  harness::ClickAt(s, float(r.X + r.Width / 2), float(r.Y + r.Height / 2));
  s.RunFrames(2);
}

// The value is copied out on the game's thread, between its own steps. T cannot be deduced from a
// lambda, so callers name it, as in Read<bool>.
template <typename T>
T Read(GameSession& s, const std::function<T()>& f) {
  T v{};
  s.OnGameThread([&] { v = f(); });
  return v;
}

void Shot(GameSession& s, const std::string& name) {
  const char* dir = std::getenv("KESSA2_ACCESS_SHOTS");
  // An unset and an empty variable both mean no picture, so an ordinary run writes none.
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  formats::SavePng(s.Capture(), std::string(dir) + "/" + name + ".png", 6);
}

}  // namespace

TEST(Accessibility, EachSettingChangesAtItsClickIsSavedAtOnceAndComesBackAtTheNextStart) {
  std::string options, comfort, modes, profile;
  {
    // The inner block ends this session before the second one starts; only the four strings
    // declared outside carry its files over.
    GameSession s;
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    s.Type("Ann\r");
    ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 300));
    ASSERT_NO_FATAL_FAILURE(OpenAccessibility(s));
    // Clicks count from the defaults of a new player: the pointer goes from Normal to Large to
    // ExtraLarge, hence two clicks and a saved 2.
    const struct {
      int row;
      int clicks;
      std::function<bool()> done;
      const char* savedLine;  // what the Comfort file holds right after, or "" for the play mode
    } steps[] = {
        {ACCESS_LARGER_TEXT, 1, [] { return Comfort.LargerText; }, "LargerText|1"},
        {ACCESS_FLASHES_OFF, 1, [] { return Comfort.FlashesOff; }, "FlashesOff|1"},
        {ACCESS_POINTER_SIZE, 2, [] { return Comfort.Pointer == formats::PointerSize::ExtraLarge; },
         "PointerSize|2"},
        {ACCESS_LENS_ZOOM, 1, [] { return Comfort.LensZoom == 3; }, "LensZoom|3"},
        {ACCESS_PLAY_MODE, 1, [] { return CurrentPlayMode() == PlayMode::Challenging; }, ""},
    };
    for (const auto& step : steps) {
      SCOPED_TRACE(step.row);
      for (int i = 0; i < step.clicks; ++i) ClickRow(s, step.row);
      EXPECT_TRUE(Read<bool>(s, step.done)) << "the click did not change the setting";
      if (*step.savedLine) {
        // Read while the game still runs, so a save made only on leaving the screen or quitting
        // would fail here.
        EXPECT_NE(s.Game().ReadFile(std::string(kFolder) + "Comfort").find(step.savedLine),
                  std::string::npos)
            << "not saved as it changed";
      }
    }
    Shot(s, "accessibility-screen");
    // Round the pointer's sizes once more: back to normal after the third.
    ClickRow(s, ACCESS_POINTER_SIZE);
    EXPECT_EQ(Read<int>(s, [] { return int(Comfort.Pointer); }), int(formats::PointerSize::Normal));
    // The fourth click in all leaves the pointer at Large, which is neither the default nor the
    // size checked in the table, so the next start must bring back the last choice.
    ClickRow(s, ACCESS_POINTER_SIZE);
    s.PressKey(plat::KEY_ESCAPE);  // into the options
    s.RunFrames(5);
    s.PressKey(plat::KEY_ESCAPE);
    ASSERT_TRUE(
        s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 60));
    harness::ClickTextButton(s, BUTTON_QUIT);
    s.RunFrames(10);
    ASSERT_TRUE(s.Exited());
    options = s.Game().ReadFile(std::string(kFolder) + "Options");
    comfort = s.Game().ReadFile(std::string(kFolder) + "Comfort");
    modes = s.Game().ReadFile(std::string(kFolder) + "PlayModes");
    profile = s.Game().ReadFile(std::string(kFolder) + "Profile.KD2");
  }
  // A comfort setting written into Options as well would add a second line break.
  EXPECT_EQ(std::count(options.begin(), options.end(), '\n'), 1) << "Options holds only its line";
  EXPECT_EQ(profile.find("Challenging"), std::string::npos) << "the profile file is as before";

  GameSession s;
  // The files must be in place before StartToMenu, which reads them. Options is not carried over,
  // so the settings can come back only from these three.
  s.Game().WriteFile(std::string(kFolder) + "Comfort", comfort);
  s.Game().WriteFile(std::string(kFolder) + "PlayModes", modes);
  s.Game().WriteFile(std::string(kFolder) + "Profile.KD2", profile);
  s.StartToMenu();
  // No name is typed this time: the profile already holds Ann.
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 300));
  EXPECT_TRUE(Read<bool>(s, [] {
    return Comfort.LargerText && Comfort.FlashesOff && Comfort.LensZoom == 3 &&
           Comfort.Pointer == formats::PointerSize::Large;
  }));
  EXPECT_TRUE(Read<bool>(s, [] { return CurrentPlayMode() == PlayMode::Challenging; }));
}
