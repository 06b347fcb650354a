// Golden pictures of the main menu while its title slides in and once it is ready, drawn
// headlessly.
#include <gtest/gtest.h>

#include "app/base/GameState.h"
#include "harness/GameHarness.h"

namespace {

std::string OneProfile(const std::string& name) {
  std::string s = "0\r\n" + name + "|3|0|0|0|0|0|-1|0|-1|0|0\r\n";
  for (int i = 0; i < 16; ++i) s += std::string(i ? "|" : "") + "-1|-1|0";
  return s + "\r\n\r\n";
}

TEST(MenuGolden, TheTitleSlidesInAndTheMenuWelcomesThePlayer) {
  harness::GameSession s;
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", OneProfile("Ann"));
  s.Start();
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 2000))
      << s.ExitMessage();
  // Ten frames in: the title is on its way and the captions are still faint.
  s.RunFrames(10);
  EXPECT_EQ(MenuActive, 0);
  std::string why;
  EXPECT_TRUE(harness::MatchesGolden(s.Capture(), "menu_title_sliding", &why)) << why;
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 300));
  s.MoveTo(200, 440);  // over Options: it glows
  s.RunFrames(10);
  EXPECT_TRUE(harness::MatchesGolden(s.Capture(), "menu_ready", &why)) << why;
}

}  // namespace
