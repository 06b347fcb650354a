// A new player plays the whole first scene: story boards, every tutorial step, mist, profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/base/GameState.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "play/HintSceneFXType.h"
#include "play/HintWindowType.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/ButtonType.h"
#include "ui/ClueBookType.h"
#include "ui/HelpMessageType.h"
#include "ui/TStoryBoard.h"

namespace {

using harness::GameSession;

using harness::ClickAt;
using harness::ClickImageButton;
using harness::ClickObject;
using harness::ClickTextButton;
using harness::ItemNamed;
using harness::UnfoundListed;

bool Found(int i) {
  return harness::ObjectFound(i);
}

int HelpMessage() {
  return PlayersList.GetCurrHelpMessage();
}

TEST(TutorialScene, ANewPlayerPlaysTheFirstSceneThroughToTheMist) {
  GameSession s;
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  s.Type("Ann");
  s.Type("\r");
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 120));

  // The opening story board wants its second page seen.
  ClickTextButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil([] { return StoryBoard.CurrStoryBoard == 1; }, 60)) << s.ExitMessage();
  ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::RIGHT_ARROW_BUTTON]);
  ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON]);
  ASSERT_TRUE(s.RunUntil(
      [] { return GameState == GameStateId::PLAY && SceneLoaded == 1 && StartLevelPending == 0; },
      300))
      << s.ExitMessage();
  ASSERT_TRUE(s.RunUntil([] { return !MistFX.IsOn(); }, 300)) << "the mist's intro never ends";
  int scene = -1;
  s.OnGameThread([&] { scene = ScenesList.GetCurrScene(); });
  ASSERT_EQ(scene, 0);
  ASSERT_EQ(HelpMessage(), 0);

  const int backpack = ItemNamed(s, "^Backpack");
  const int clueBook = ItemNamed(s, "^Clue Book");
  const int note = ItemNamed(s, "#Motel Note");
  const int bear = ItemNamed(s, "%Bear");
  const int telephone = ItemNamed(s, "^Telephone");
  for (int n : {backpack, clueBook, note, bear, telephone}) ASSERT_GE(n, 0);

  // Help 0: only the backpack answers; another listed object stays.
  ASSERT_TRUE(ClickObject(s, telephone));
  s.RunFrames(3);
  EXPECT_FALSE(Found(telephone));
  EXPECT_EQ(PlayersList.GetScore(), 0);
  ASSERT_TRUE(ClickObject(s, backpack));
  ASSERT_TRUE(s.RunUntil([&] { return Found(backpack); }, 10));
  EXPECT_EQ(HelpMessage(), 1);

  // Help 1: the clue book flies to its place before the next message.
  ASSERT_TRUE(ClickObject(s, bear));
  s.RunFrames(3);
  EXPECT_EQ(ItemList.Items[bear].SelectedTime, 0) << "the charm must wait for its turn";
  ASSERT_TRUE(ClickObject(s, clueBook));
  ASSERT_TRUE(s.RunUntil([] { return HelpMessage() == HELP_FIND_MOTEL_NOTE; }, 300));
  EXPECT_TRUE(PlayersList.IsClueBookFound());

  // Help 2: the motel note is the book's first page; in this scene the book
  // does not open by itself.
  ASSERT_TRUE(ClickObject(s, note));
  ASSERT_TRUE(s.RunUntil([] { return HelpMessage() == HELP_OPEN_CLUE_BOOK; }, 300));
  EXPECT_EQ(ClueBook.IsOn(), 0);
  EXPECT_EQ(PlayersList.GetClueBookPage(), 0);

  // Help 3: nothing in the scene answers; the book opens from its button and
  // closing it moves the tutorial on.
  ASSERT_TRUE(ClickObject(s, bear));
  s.RunFrames(3);
  EXPECT_EQ(ItemList.Items[bear].SelectedTime, 0);
  ClickTextButton(s, BUTTON_CLUE_BOOK);
  ASSERT_TRUE(s.RunUntil([] { return ClueBook.IsOn() == 1; }, 10));
  float doneX = 0, doneY = 0;
  s.OnGameThread([&] {
    TClueBookButton done;
    done.Create(TClueBookButton::DONE_BUTTON);
    doneX = float(done.X + done.Width / 2);
    doneY = float(done.Y + done.Height / 2);
  });
  ClickAt(s, doneX, doneY);
  ASSERT_TRUE(s.RunUntil([] { return ClueBook.IsOn() == 0; }, 10));
  EXPECT_EQ(HelpMessage(), 4);

  // Help 4: the bear charm fills the reserve.
  ASSERT_TRUE(ClickObject(s, bear));
  ASSERT_TRUE(s.RunUntil([&] { return Found(bear); }, 300));
  EXPECT_EQ(HelpMessage(), 5);
  EXPECT_EQ(PlayersList.GetHintsFound(), 1);

  // Help 5: the telephone does not answer until a hint has been used; the hint
  // window shows the next object of the list.
  ASSERT_TRUE(ClickObject(s, telephone));
  s.RunFrames(3);
  EXPECT_FALSE(Found(telephone));
  ClickTextButton(s, BUTTON_HINT_WINDOW);
  ASSERT_TRUE(s.RunUntil([] { return HelpMessage() == HELP_FIND_EVERYTHING; }, 10));
  EXPECT_EQ(HintSceneFX.On, 1);
  EXPECT_EQ(HintWindow.Charging(), 1);

  // Help 6: everything can be found; the telephone ends the tutorial.
  ASSERT_TRUE(ClickObject(s, telephone));
  ASSERT_TRUE(s.RunUntil([&] { return Found(telephone); }, 10));
  EXPECT_EQ(HelpMessage(), 6);
  EXPECT_TRUE(PlayersList.IsCurrHelpMessageDone());

  // The rest of the list, then the mist closes the level and opens the next.
  for (int guard = 0; guard < 20; ++guard) {
    const std::vector<int> left = UnfoundListed(s);
    if (left.empty()) break;
    ASSERT_TRUE(ClickObject(s, left.front()))
        << ItemList.Items[left.front()].FileName << " cannot be reached";
    ASSERT_TRUE(s.RunUntil([&] { return Found(left.front()); }, 300))
        << ItemList.Items[left.front()].FileName << " was not found";
  }
  ASSERT_TRUE(s.RunUntil([] { return MistFX.IsOn(); }, 30)) << "the level did not finish";
  // The bot beats the catalogue's time: the celebration plays over this scene
  // and is over before the next one opens.
  ASSERT_TRUE(s.RunUntil([] { return PlayersList.BestTimeBurstOn == 1; }, 120));
  ASSERT_TRUE(s.RunUntil([] { return PlayersList.GetCurrLevel() == 1; }, 900));
  EXPECT_EQ(PlayersList.BestTimeBurstOn, 0);
  ASSERT_TRUE(s.RunUntil(
      [] { return GameState == GameStateId::PLAY && SceneLoaded == 1 && StartLevelPending == 0; },
      600));
  s.OnGameThread([&] { scene = ScenesList.GetCurrScene(); });
  EXPECT_EQ(scene, 1);

  // Fourteen story objects, the clue page 5, the charm 10, the hint -5 and the
  // level 20.
  const int expectedScore = 14 + 5 + 10 - 5 + 20;
  EXPECT_EQ(PlayersList.GetScore(), expectedScore);

  ClickTextButton(s, BUTTON_MENU);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 10));
  s.RunFrames(60);
  ClickTextButton(s, BUTTON_QUIT);
  s.RunFrames(10);
  ASSERT_TRUE(s.Exited());
  EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();

  // Level 1, the charm spent on nothing yet (one in reserve), tutorial done at
  // message 6, page 0 of the book found, the score, the book itself found.
  const std::string saved = s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2");
  EXPECT_EQ(saved.find("0\r\nAnn|1|1|"), 0u) << saved;
  EXPECT_NE(saved.find("|6|1|"), std::string::npos) << saved;
  EXPECT_NE(saved.find("|0|" + std::to_string(expectedScore) + "|1\r\n"), std::string::npos)
      << saved;
}

}  // namespace
