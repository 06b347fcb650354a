// Menu screens driven frame by frame through their own loops: the options sliders, closing keys,
// the logos.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "app/base/DataFolder.h"
#include "app/base/Display.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "harness/PlatformFixture.h"
#include "harness/UiSupport.h"
#include "headless/TestInput.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/OsServices.h"
#include "platform/System.h"
#include "ui/CreditsScreen.h"
#include "ui/GameFonts.h"
#include "ui/HelpScreens.h"
#include "ui/LogoScreens.h"
#include "ui/OptionsScreen.h"

namespace {

using kessa2test::TempDir;
using uitest::ScreenTest;

// Read as binary, so the \r\n that ends the options line can be compared.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ScreenTest, MusicKnobMovesInTenthsAndTheVolumesAreSavedOnEscape) {
  uitest::WorkingFolder game(KESSA2_GAME_DIR);
  LoadGameFonts();
  CreateDataFolder();
  MusicVolume = 0.5f;
  SoundVolume = 0.25f;
  Fullscreen = 0;
  GameState = GameStateId::OPTIONS_SCREEN;
  // Each reading is taken four frames after the cursor moved, just before the next move, so the
  // screen has had time to act on it.
  std::vector<float> seen;
  const float knobY = 289 + 4;
  Cursor(370 + 115 + 3, knobY);  // on the knob at volume 0.5
  RunFrames(OptionsScreen, [&](int frame) {
    switch (frame) {
      case 2:
        headless::PushMouseButton(1, true);
        break;
      case 6:
        // 22 pixels is one short of the first step and gives 0; 23 then gives 0.1.
        Cursor(370 + 22, knobY);
        break;
      case 10:
        seen.push_back(MusicVolume);
        Cursor(370 + 23, knobY);
        break;
      case 14:
        seen.push_back(MusicVolume);
        // Far beyond the right end of the track, where the volume stops at 1.
        Cursor(1010, knobY);
        break;
      case 18:
        seen.push_back(MusicVolume);
        // 116 pixels is five whole steps and one pixel over, so the volume is 0.5.
        Cursor(370 + 5 * 23 + 1, knobY);
        break;
      case 22:
        seen.push_back(MusicVolume);
        headless::PushMouseButton(1, false);
        break;
      case 26:
        Cursor(370, knobY);  // no longer dragging
        break;
      case 30:
        seen.push_back(MusicVolume);
        break;
      default:
        break;
    }
    // Called on every frame, but the key goes in from frame 32, after the last reading at 30.
    Tap(plat::KEY_ESCAPE, frame, 32);
  });
  // The floats are compared exactly, so the slider must yield the very value of 0.1f and not a
  // near one.
  EXPECT_EQ(seen, (std::vector<float>{0, 0.1f, 1, 0.5f, 0.5f}));
  EXPECT_EQ(GameState, GameStateId::MAIN_MENU);
  EXPECT_FLOAT_EQ(SoundVolume, 0.25f);
  EXPECT_EQ(ReadWhole(DataFolderPath() + "/Options"), "0.500000000|0.250000000|0\r\n");
}

TEST_F(ScreenTest, HelpAndCreditsCloseWithEscape) {
  uitest::WorkingFolder game(KESSA2_GAME_DIR);
  LoadGameFonts();
  for (auto screen : {HelpScreens, CreditsScreen}) {
    // Set again for each screen, since the one before left MAIN_MENU behind and the check would
    // pass by itself.
    GameState = GameStateId::OPTIONS_SCREEN;
    const int frames = RunFrames(screen, [](int frame) { Tap(plat::KEY_ESCAPE, frame, 5); });
    EXPECT_EQ(GameState, GameStateId::MAIN_MENU);
    EXPECT_LT(frames, 20);
  }
}

TEST_F(ScreenTest, PublisherLogosRunTenSecondsEachUnlessAKeyIsPressed) {
  // Declared before the working folder, so it is deleted only after that object is gone.
  TempDir game;
  uitest::WorkingFolder inside(game.Path());
  std::filesystem::create_directories(game / "Logos");
  uitest::WriteText(game / "Logos/Thumbs.db", "not a picture");
  // Only Thumbs.db: nothing to show.
  EXPECT_EQ(RunFrames(ShowPublisherLogos, [](int) {}), 0);

  uitest::WriteBytes(game / "Logos/First.png", uitest::SolidPng(64, 32, 9, 9, 9, 255));
  uitest::WriteBytes(game / "Logos/Second.png", uitest::SolidPng(64, 32, 9, 9, 9, 255));
  // A picture by its name only: it must add no time, so the total stays at two logos, 20000 ms.
  uitest::WriteText(game / "Logos/Broken.png", "not a picture either");
  const int64_t start = plat::Millis();
  RunFrames(ShowPublisherLogos, [](int) {});
  const int64_t shown = plat::Millis() - start;
  EXPECT_GE(shown, 2 * 10000 - 50);
  EXPECT_LE(shown, 2 * 10000 + 100);

  // A typed character skips the logo being shown.
  const int frames = RunFrames(ShowPublisherLogos, [](int frame) {
    // The first character ends one logo and the second the other, so the run stays under 60
    // frames.
    if (frame == 30 || frame == 40) headless::PushChar('x');
  });
  EXPECT_LT(frames, 60);
}

}  // namespace
