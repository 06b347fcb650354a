// Golden pictures of the game's texts and of the options screen, drawn by the real game headlessly.
#include <gtest/gtest.h>

#include "app/base/GameState.h"
#include "harness/GameHarness.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "progress/PlayersListType.h"
#include "ui/ButtonType.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"

namespace {

using harness::GameSession;

// A profile file with one player, so that the menu opens without asking for a name.
std::string OneProfile(const std::string& name) {
  std::string s = "0\r\n" + name + "|0|0|0|0|0|0|-1|0|-1|0|0\r\n";
  for (int i = 0; i < 16; ++i) s += std::string(i ? "|" : "") + "-1|-1|0";
  return s + "\r\n\r\n";
}

TEST(UiGolden, TextsInEveryBitmapFontAndThePlainFont) {
  GameSession s;
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  formats::RgbaImage picture;
  s.OnGameThread([&] {
    plat::Cls();
    // The title font's waves move with the clock; it is drawn at rest here.
    auto waves = TitleFont->RenderFX;
    TitleFont->RenderFX = nullptr;
    const char* sample = "Kessa Drevlin 2 - \xC4\xD6\xDC \xE9\xE0\xE7 0123456789";
    for (int font = 0; font <= 5; ++font) {
      DrawGameText(sample, font, 20, 20 + 110.0f * font, font == 5 ? 1.0f : 0.75f, 0);
    }
    DrawGameText("Pulse", GAME_FONT, 700, 660, 0.5f, 1);
    TitleFont->RenderFX = waves;
    picture = plat::GrabPixels();
  });
  std::string why;
  EXPECT_TRUE(harness::MatchesGolden(picture, "ui_texts", &why)) << why;
}

TEST(UiGolden, OptionsScreenOverTheDarkenedMenu) {
  GameSession s;
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", OneProfile("Ann"));
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ASSERT_EQ(MenuActive, 1);
  const ButtonType& options = ButtonList[BUTTON_OPTIONS];
  // The cursor is read at a frame end: point first, then click.
  s.MoveTo(options.X + options.Width / 2, options.Y + options.Height / 2);
  s.RunFrames(2);
  s.Click(options.X + options.Width / 2, options.Y + options.Height / 2);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::OPTIONS_SCREEN; }, 10));
  s.MoveTo(315, 550);  // over the help button: it glows
  s.RunFrames(30);
  std::string why;
  EXPECT_TRUE(harness::MatchesGolden(s.Capture(), "ui_options_screen", &why)) << why;
  s.PressKey(plat::KEY_ESCAPE);
  EXPECT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 10));
}

TEST(UiGolden, ProfileScreenWithOnePlayer) {
  GameSession s;
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", OneProfile("Ann"));
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ASSERT_EQ(MenuActive, 1);
  const ButtonType& profiles = ButtonList[BUTTON_PROFILES];
  s.MoveTo(profiles.X + profiles.Width / 2, profiles.Y + profiles.Height / 2);
  s.RunFrames(2);
  s.Click(profiles.X + profiles.Width / 2, profiles.Y + profiles.Height / 2);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::PROFILE_SCREEN; }, 10));
  s.MoveTo(513, 600);  // over the select button
  s.RunFrames(30);
  std::string why;
  EXPECT_TRUE(harness::MatchesGolden(s.Capture(), "ui_profile_screen", &why)) << why;
  s.PressKey(plat::KEY_ESCAPE);
  EXPECT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 10));
  EXPECT_EQ(PlayersList.Players[0].Name, "Ann");
}

}  // namespace
