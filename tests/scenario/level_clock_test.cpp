// The level clock through pauses and the window losing the focus, in any order, in the real loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/base/GameState.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "headless/TestInput.h"
#include "platform/Input.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "ui/ButtonType.h"

namespace {

using harness::GameSession;

std::string ProfileAtLevelOne() {
  std::string s = "0\r\nAnn|1|0|0|0|20|1|-1|0|-1|0|1\r\n";
  for (int i = 0; i < 16; ++i) s += std::string(i ? "|" : "") + "-1|-1|0";
  return s + "\r\n\r\n";
}

int64_t Clock(GameSession& s) {
  int64_t t = 0;
  s.OnGameThread([&] { t = PlayersList.GetRestoreTime(); });
  return t;
}

// Time away from play, paused or in the background, never counts, and the clock goes on from
// where it stopped whatever order the pause and the focus changes come in.
TEST(LevelClock, GoesOnFromWhereItStoppedThroughPausesAndFocusChanges) {
  const auto pause = [](GameSession& s) { s.PressKey(plat::KEY_ESCAPE); };
  const auto lose = [](GameSession&) { headless::PushFocus(false); };
  const auto gain = [](GameSession&) { headless::PushFocus(true); };
  const struct {
    const char* name;
    std::vector<std::function<void(GameSession&)>> steps;
    int playing;  // how many of the two-second stretches after the steps are play
  } orders[] = {
      {"pause, resume", {pause, pause}, 1},
      {"away and back", {lose, gain}, 1},
      {"pause, away, back, resume", {pause, lose, gain, pause}, 1},
      {"away, back, pause, resume", {lose, gain, pause, pause}, 2},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.name);
    GameSession s;
    s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", ProfileAtLevelOne());
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    harness::ClickTextButton(s, BUTTON_PLAY);
    ASSERT_TRUE(s.RunUntil(
        [] { return GameState == GameStateId::PLAY && SceneLoaded == 1 && !MistFX.IsOn(); }, 900));
    s.RunFrames(300);
    const int64_t before = Clock(s);
    ASSERT_GT(before, 4000);
    // Two seconds pass after each step.
    for (const auto& step : order.steps) {
      step(s);
      s.RunFrames(120);
    }
    const int64_t after = Clock(s);
    // Only the stretches of play count, give or take the frames a step takes to arrive.
    EXPECT_GE(after, before + order.playing * 2000 - 100);
    EXPECT_LE(after, before + order.playing * 2000 + 100);
    s.RunFrames(60);
    EXPECT_GT(Clock(s), after) << "the clock runs again";
  }
}

}  // namespace
