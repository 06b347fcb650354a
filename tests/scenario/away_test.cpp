// The game out of sight (hidden or minimised) in the real loop: nothing drawn, and play on again
// once the window is back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/base/GameState.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "headless/TestInput.h"
#include "platform/DrawRecording.h"
#include "platform/Input.h"
#include "play/MistFXType.h"
#include "ui/ButtonType.h"

namespace {

using harness::GameSession;

std::string ProfileAtLevelOne() {
  std::string s = "0\r\nAnn|1|0|0|0|20|1|-1|0|-1|0|1\r\n";
  for (int i = 0; i < 16; ++i) s += std::string(i ? "|" : "") + "-1|-1|0";
  return s + "\r\n\r\n";
}

// Whether a frame was presented while the session ran `frames` frames (or waits), and how many
// pictures it drew.
int PicturesPresented(GameSession& s, int frames) {
  s.OnGameThread([] { plat::StartDrawRecording(); });
  s.RunFrames(frames);
  plat::DrawRecording frame;
  bool presented = false;
  s.OnGameThread([&] { presented = plat::TakeDrawRecording(frame); });
  return presented ? frame.Count("copy") : -1;
}

// Minimised with the focus kept (as under a compositing window manager) or hidden with the focus
// gone: two seconds away present no frame; shown again, the scene is drawn as it was and takes
// the player's keys.
TEST(Away, NothingIsDrawnOutOfSightAndPlayGoesOnOnceShown) {
  const struct {
    const char* name;
    bool focusGoes;
  } ways[] = {{"minimised, the focus kept", false}, {"hidden, the focus gone", true}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    GameSession s;
    s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", ProfileAtLevelOne());
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    harness::ClickTextButton(s, BUTTON_PLAY);
    ASSERT_TRUE(s.RunUntil(
        [] { return GameState == GameStateId::PLAY && SceneLoaded == 1 && !MistFX.IsOn(); }, 900));
    s.RunFrames(60);
    ASSERT_GT(PicturesPresented(s, 1), 0) << "the scene is drawn before it goes out of sight";
    const formats::RgbaImage before = s.Capture();

    headless::PushWindowHidden(true);
    if (way.focusGoes) headless::PushFocus(false);
    ASSERT_TRUE(s.RunUntil([] { return AppHidden == 1; }, 10));
    EXPECT_EQ(AppSuspended, way.focusGoes ? 1 : 0);
    EXPECT_EQ(PicturesPresented(s, 120), -1) << "a frame was presented out of sight";

    headless::PushWindowHidden(false);
    if (way.focusGoes) headless::PushFocus(true);
    ASSERT_TRUE(s.RunUntil([] { return AppHidden == 0 && AppSuspended == 0; }, 10));
    s.RunFrames(2);
    EXPECT_GT(PicturesPresented(s, 1), 0) << "the scene is drawn again";
    const formats::RgbaImage after = s.Capture();
    std::string why;
    EXPECT_TRUE(harness::SimilarImages(before, after, 48, 0.05, &why)) << why;
    if (const char* dir = std::getenv("KESSA2_AWAY_SHOTS"); dir && *dir)
      formats::SavePng(
          after, std::string(dir) + "/back-" + (way.focusGoes ? "hidden" : "minimised") + ".png",
          6);

    s.PressKey(plat::KEY_ESCAPE);
    EXPECT_TRUE(s.RunUntil([] { return Paused == 1; }, 30)) << "the scene takes keys again";
  }
}

// The pause screen's background is let go when play carries on and read again at the next pause:
// every pause looks as the first.
TEST(Away, EveryPauseLooksAsTheFirst) {
  GameSession s;
  ASSERT_TRUE(harness::StartAtLevel(s, 1)) << s.ExitMessage();
  formats::RgbaImage first;
  for (int pause = 0; pause < 3; ++pause) {
    SCOPED_TRACE("pause " + std::to_string(pause + 1));
    s.PressKey(plat::KEY_ESCAPE);
    ASSERT_TRUE(s.RunUntil([] { return Paused == 1; }, 30));
    s.RunFrames(3);
    const formats::RgbaImage shown = s.Capture();
    if (pause == 0) {
      first = shown;
    } else {
      // The title's shadow sways: the panel itself, an eighth of the screen, must be there.
      std::string why;
      EXPECT_TRUE(harness::SimilarImages(first, shown, 48, 0.02, &why)) << why;
    }
    s.PressKey(plat::KEY_ESCAPE);  // carries on
    ASSERT_TRUE(s.RunUntil([] { return Paused == 0; }, 30));
    s.RunFrames(5);
  }
}

}  // namespace
