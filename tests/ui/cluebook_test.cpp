// Scenarios of the clue book in the real game loop: the last clue of the game opens its own page.
#include <gtest/gtest.h>

#include <string>

#include "app/base/GameState.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "play/ItemListType.h"
#include "progress/PlayersListType.h"
#include "ui/ButtonType.h"
#include "ui/ClueBookType.h"

namespace {

using harness::ClickAt;
using harness::GameSession;

// The weaver's house (level 40) holds the last clue of the game; the player has earned the
// twenty-one pages before it.
void PrepareLastClueLevel(GameSession& s) {
  std::string profile = "0\r\nAnn|40|0|0|0|20|1|-1|0|20|0|1\r\n";
  for (int i = 0; i < 16; ++i) profile += std::string(i ? "|" : "") + "-1|-1|0";
  profile += "\r\n\r\n";
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", profile);
}

int CurrPageOf(GameSession& s) {
  int page = -2;
  s.OnGameThread([&] { page = ClueBook.CurrPage; });
  return page;
}

TEST(ClueBookScenario, TheLastClueOpensTheLastPage) {
  GameSession s;
  PrepareLastClueLevel(s);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  harness::ClickTextButton(s, BUTTON_PLAY);  // play
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1; }, 1200));
  s.RunFrames(200);  // the mist clears

  int calendar = -1;
  float cx = 0, cy = 0;
  s.OnGameThread([&] {
    for (int i = 0; i < ItemList.ItemCount; ++i)
      if (ItemList.Items[i].FileName == "#Woven Calendar") {
        calendar = i;
        cx = ItemList.Items[i].CenterX;
        cy = ItemList.Items[i].CenterY;
      }
  });
  ASSERT_GE(calendar, 0) << "the weaver's house holds no woven calendar";
  ClickAt(s, cx, cy);
  // Flight, arrival sparkle, then the book opens by itself on the page just earned.
  ASSERT_TRUE(s.RunUntil([] { return ClueBook.IsOn() == 1; }, 400));
  s.RunFrames(5);
  int earned = 0;
  bool shown = false;
  s.OnGameThread([&] {
    earned = PlayersList.GetClueBookPage();
    shown = ClueBook.PageImage != nullptr;
  });
  EXPECT_EQ(earned, 21);
  EXPECT_EQ(CurrPageOf(s), 21);
  EXPECT_TRUE(shown);

  // Back to the page before, and forward again to the last one.
  ClickAt(s, 75, 727);
  s.RunFrames(3);
  EXPECT_EQ(CurrPageOf(s), 20);
  ClickAt(s, 945, 727);
  s.RunFrames(3);
  EXPECT_EQ(CurrPageOf(s), 21);
  // At the newest page the right arrow is gone: a click there turns nothing.
  ClickAt(s, 945, 727);
  s.RunFrames(3);
  EXPECT_EQ(CurrPageOf(s), 21);

  ClickAt(s, 513, 722);  // done
  EXPECT_TRUE(
      s.RunUntil([] { return ClueBook.IsOn() == 0 && GameState == GameStateId::PLAY; }, 10));
}

TEST(ClueBookScenario, AfterAChangeOfPlayerTheBookShowsOnlyWhatThatPlayerEarned) {
  GameSession s;
  // Ann (the current player) has earned pages up to 20, Bo up to 1.
  std::string entries;
  for (int i = 0; i < 16; ++i) entries += std::string(i ? "|" : "") + "-1|-1|0";
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2",
                     "1\r\nBo|1|0|0|0|20|1|-1|0|1|0|1\r\n" + entries +
                         "\r\n\r\nAnn|40|0|0|0|20|1|-1|0|20|0|1\r\n" + entries + "\r\n\r\n");
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  // Ann has just read her newest page; then Bo takes over in the profile screen.
  s.OnGameThread([] {
    ClueBook.SetCurrPage(PlayersList.GetClueBookPage());
    PlayersList.CurrPlayer = 0;
  });
  ASSERT_EQ(CurrPageOf(s), 20);

  harness::ClickTextButton(s, BUTTON_PLAY);  // play
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1; }, 1200));
  s.RunFrames(200);                               // the mist clears
  harness::ClickTextButton(s, BUTTON_CLUE_BOOK);  // the clue book
  ASSERT_TRUE(s.RunUntil([] { return ClueBook.IsOn() == 1; }, 10));
  EXPECT_EQ(CurrPageOf(s), 1);
  ClickAt(s, 513, 722);  // done
  EXPECT_TRUE(s.RunUntil([] { return ClueBook.IsOn() == 0; }, 10));
}

// The book is set up after the profiles are read: it still opens where the player's profile says,
// from play and, for a finished game, from the main menu.
TEST(ClueBookScenario, AfterAStartTheBookOpensAtThePlayersNewestPage) {
  std::string entries;
  for (int i = 0; i < 16; ++i) entries += std::string(i ? "|" : "") + "-1|-1|0";
  // A player in the weaver's house with twenty-one pages, and one who has finished the game.
  for (const int level : {40, 47}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const int newest = level == 47 ? 21 : 20;
    GameSession s;
    s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2",
                       "0\r\nAnn|" + std::to_string(level) + "|0|0|0|20|1|-1|0|" +
                           std::to_string(newest) + "|0|1\r\n" +
                           (level < 47 ? entries + "\r\n" : "") + "\r\n");
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    harness::ClickTextButton(s, BUTTON_PLAY);
    if (level < 47) {
      ASSERT_TRUE(
          s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1; }, 1200));
      s.RunFrames(200);  // the mist clears
      harness::ClickTextButton(s, BUTTON_CLUE_BOOK);
    }
    ASSERT_TRUE(s.RunUntil([] { return ClueBook.IsOn() == 1; }, 10));
    EXPECT_EQ(CurrPageOf(s), newest);
    ClickAt(s, 513, 722);  // done
    EXPECT_TRUE(s.RunUntil([] { return ClueBook.IsOn() == 0; }, 10));
  }
}

}  // namespace
