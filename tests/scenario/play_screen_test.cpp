// Scenarios in the running game: the opening story board and the hint charger button.
#include <gtest/gtest.h>

#include "app/base/GameState.h"
#include "harness/GameHarness.h"
#include "harness/PlayFixture.h"
#include "play/HintWindowType.h"
#include "progress/PlayersListType.h"
#include "ui/AlertMessageType.h"
#include "ui/ButtonType.h"
#include "ui/TStoryBoard.h"

namespace {

using harness::GameSession;

// The cursor is read at the end of a frame: point first, then click.
void ClickAt(GameSession& s, float x, float y) {
  s.MoveTo(x, y);
  s.RunFrames(2);
  s.Click(x, y);
  s.RunFrames(2);
}

void ClickCentre(GameSession& s, const ImageButton& b) {
  ClickAt(s, float(b.X + b.Width / 2), float(b.Y + b.Height / 2));
}

void ClickTextButton(GameSession& s, int index) {
  const ButtonType& b = ButtonList[index];
  ClickAt(s, b.X + b.Width / 2, b.Y + b.Height / 2);
}

TEST(PlayScenario, TheOpeningBoardWantsPageTwoThenTheChargerAnswersWithItsAlerts) {
  GameSession s;
  // A catalogue whose scenes are a folder of the game's own images: the story
  // board and the panel need no particular objects.
  std::string catalogue;
  for (int i = 0; i < 47; ++i) catalogue += "FX|Room|0|-\r\n";
  s.Game().WriteFile("game/Text Files/SceneList.TXT", catalogue);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  s.Type("Ann");
  s.Type("\r");
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 120));

  // A new player starts with the first scene, which opens with the story board.
  ClickTextButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil([] { return StoryBoard.CurrStoryBoard == 1; }, 30))
      << s.ExitMessage() << " state " << static_cast<int>(GameState);
  const auto& done = StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON];
  const auto& right = StoryBoard.BoardButtons[TStoryBoardButton::RIGHT_ARROW_BUTTON];
  const auto& left = StoryBoard.BoardButtons[TStoryBoardButton::LEFT_ARROW_BUTTON];
  ClickCentre(s, done);
  EXPECT_EQ(StartLevelPending, 1) << "the done button waits until page 2 has been seen";
  EXPECT_EQ(StoryBoard.CurrStoryBoard, 1);
  ClickCentre(s, right);
  EXPECT_EQ(StoryBoard.CurrStoryBoard, 2);
  EXPECT_EQ(StoryBoard.Page2Seen, 1);
  ClickCentre(s, left);
  EXPECT_EQ(StoryBoard.CurrStoryBoard, 1);
  EXPECT_EQ(StartLevelPending, 1);
  ClickCentre(s, done);
  ASSERT_TRUE(s.RunUntil([] { return StartLevelPending == 0; }, 10))
      << "page 2 was seen; " << s.ExitMessage();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  EXPECT_EQ(GameState, GameStateId::PLAY);
  s.RunFrames(5);

  // No charm in reserve.
  ASSERT_EQ(PlayersList.GetHintsFound(), 0);
  ClickTextButton(s, BUTTON_RECHARGE_HINT);
  EXPECT_TRUE(s.RunUntil([] { return AlertMessage.CurrMessageNo == 37; }, 60));
  ASSERT_TRUE(s.RunUntil([] { return AlertMessage.CurrMessageNo != 37; }, 400));

  // A charm while the window is full is kept.
  s.OnGameThread([] { PlayersList.AddHintsFound(1); });
  ClickTextButton(s, BUTTON_RECHARGE_HINT);
  EXPECT_TRUE(s.RunUntil([] { return AlertMessage.CurrMessageNo == 38; }, 60));
  EXPECT_EQ(PlayersList.GetHintsFound(), 1);

  // While it charges, the charm fills it at once for ten points.
  s.OnGameThread([] { HintWindow.ActivateHintFX(); });
  ASSERT_EQ(HintWindow.Charging(), 1);
  const int score = PlayersList.GetScore();
  ClickTextButton(s, BUTTON_RECHARGE_HINT);
  EXPECT_EQ(PlayersList.GetHintsFound(), 0);
  EXPECT_EQ(HintWindow.Charging(), 0);
  EXPECT_EQ(PlayersList.GetScore(), score - 10);
}

}  // namespace
