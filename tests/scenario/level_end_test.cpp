// Scenarios of a level's end through the real loop: what a quit during the mist saves, and the
// game's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/base/GameState.h"
#include "formats/TextLines.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "headless/TestInput.h"
#include "platform/Input.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"
#include "ui/ProfileScreen.h"
#include "ui/TProfileButton.h"
#include "ui/TStoryBoard.h"

namespace {

using harness::ClickImageButton;
using harness::ClickTextButton;
using harness::GameSession;

const char* const kProfile = "data/Kessa Drevlin 2/Profile.KD2";

std::string FreshHiddenLevel() {
  std::string s;
  for (int i = 0; i < 16; ++i) s += std::string(i ? "|" : "") + "-1|-1|0";
  return s;
}

// One player, Ann, at `level` with nothing of it played yet, and help and tools behind her.
std::string ProfileAt(int level, int score = 100) {
  return "0\r\nAnn|" + std::to_string(level) + "|0|0|0|20|1|-1|0|-1|" + std::to_string(score) +
         "|1\r\n" + FreshHiddenLevel() + "\r\n\r\n";
}

// The catalogue's best times cut to a millisecond, so that no level end waits for a celebration.
void NoBestTimes(GameSession& s) {
  const std::string path = "game/Text Files/SceneList.TXT";
  std::string out;
  for (const std::string& line : formats::SplitLines(s.Game().ReadFile(path))) {
    std::vector<std::string> f = formats::SplitFields(line);
    if (f.size() == 4) f[2] = "1";
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "|" : "") + f[i];
    out += "\r\n";
  }
  s.Game().WriteFile(path, out);
}

// From the menu into the saved level, its mist gone.
void EnterLevel(GameSession& s) {
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ClickTextButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil(harness::Playing, 900)) << s.ExitMessage();
}

// The fields of Ann's line P and her line S in a profile file.
struct SavedPlayer {
  std::vector<std::string> p;
  std::string s;
};
SavedPlayer Ann(const std::string& profile) {
  const std::vector<std::string> lines = formats::SplitLines(profile);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("Ann|", 0) == 0) {
      return {formats::SplitFields(lines[i]), i + 1 < lines.size() ? lines[i + 1] : ""};
    }
  }
  return {};
}

// The developer's Page Up finishes the level as finding its last object would.
void FinishLevel(GameSession& s) {
  s.PressKey(plat::KEY_PAGEUP);
  ASSERT_TRUE(s.RunUntil([] { return LevelFinished == 1 && MistFX.IsOn(); }, 30));
}

int FoundObjects(GameSession& s, int count) {
  int found = 0;
  for (int i : harness::UnfoundListed(s)) {
    if (found == count) break;
    if (harness::ClickObject(s, i) && s.RunUntil([i] { return harness::ObjectFound(i); }, 200))
      ++found;
  }
  return found;
}

// After the last level the game is over: saving again must not count the last level twice, and a
// player added afterwards starts at the first scene.
TEST(LevelEnd, TheLastLevelCountsOnceAndANewPlayerStartsAtTheBeginning) {
  GameSession s(harness::DeveloperSession());
  NoBestTimes(s);
  s.Game().WriteFile(kProfile, ProfileAt(46));
  ASSERT_NO_FATAL_FAILURE(EnterLevel(s));
  ASSERT_NO_FATAL_FAILURE(FinishLevel(s));
  // The closing story board, then the menu of a finished game.
  ASSERT_TRUE(s.RunUntil([] { return StoryBoard.CurrStoryBoard == 3; }, 900)) << s.ExitMessage();
  s.RunFrames(2);
  ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON]);
  ASSERT_TRUE(
      s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 600));
  EXPECT_EQ(PlayersList.GetCurrLevel(), LEVEL_COUNT);

  // A new player, added on the profile screen, which saves the profiles as it closes.
  ClickTextButton(s, BUTTON_PROFILES);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::PROFILE_SCREEN; }, 60));
  s.RunFrames(5);
  TProfileButton add;
  s.OnGameThread([&] { add.Create(TProfileButton::ADD_BUTTON); });
  ClickImageButton(s, add);
  s.RunFrames(5);
  s.Type("Bob\r");
  s.RunFrames(10);
  s.PressKey(plat::KEY_ESCAPE);  // leaves with the new player chosen
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 600));
  s.RunFrames(2);  // the title slides in again before the menu answers
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 600));
  EXPECT_EQ(PlayersList.GetName(), "Bob");
  EXPECT_EQ(PlayersList.GetCurrLevel(), 0);

  ClickTextButton(s, BUTTON_QUIT);
  s.RunFrames(5);
  ASSERT_TRUE(s.Exited());
  EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
  const std::string saved = s.Game().ReadFile(kProfile);
  EXPECT_EQ(Ann(saved).p.at(1), "47") << saved;
  EXPECT_EQ(Ann(saved).p.at(10), "120") << "the last level's 20 points, once";
  // No level is in progress any more: no tablet entries and no time of one, as a quit during the
  // last level's mist saves it.
  EXPECT_EQ(Ann(saved).p.at(3), "0") << saved;
  EXPECT_EQ(Ann(saved).p.at(4), "0") << saved;
  EXPECT_NE(saved.find("\r\nBob|0|"), std::string::npos) << saved;
}

// A quit while the mist of a finished level rises saves the next level as not yet begun, whatever
// its kind: on the next start it begins afresh, with nothing of the finished level in it.
TEST(LevelEnd, AQuitDuringTheMistSavesTheNextLevelFresh) {
  const struct {
    int level;         // a hidden-object level with some objects found before its end
    const char* next;  // the kind of the level after it
  } cases[] = {
      {1, "hidden objects"}, {2, "spot the difference"}, {9, "torn picture"}, {20, "odd one out"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next);
    std::string saved;
    {
      GameSession s(harness::DeveloperSession());
      NoBestTimes(s);
      s.Game().WriteFile(kProfile, ProfileAt(c.level));
      ASSERT_NO_FATAL_FAILURE(EnterLevel(s));
      ASSERT_EQ(FoundObjects(s, 3), 3);
      ASSERT_NO_FATAL_FAILURE(FinishLevel(s));
      s.RunFrames(20);
      ASSERT_EQ(PlayersList.GetCurrLevel(), c.level) << "the mist is still rising";
      headless::PushWindowClose();
      s.RunFrames(3);
      ASSERT_TRUE(s.Exited());
      saved = s.Game().ReadFile(kProfile);
    }
    const SavedPlayer ann = Ann(saved);
    ASSERT_EQ(ann.p.size(), 12u) << saved;
    EXPECT_EQ(ann.p[1], std::to_string(c.level + 1));
    EXPECT_EQ(ann.p[3], "0") << "no entries of the finished level";
    EXPECT_EQ(ann.p[4], "0") << "no time spent on the next level";

    GameSession s(harness::DeveloperSession());
    s.Game().WriteFile(kProfile, saved);
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    ClickTextButton(s, BUTTON_PLAY);
    ASSERT_TRUE(s.RunUntil(
        [] {
          return GameState == GameStateId::PLAY && StartLevelPending == 0 &&
                 (SceneLoaded == 1 || PuzzleActive == 1);
        },
        900))
        << s.ExitMessage();
    s.RunFrames(30);
    int level = -1, found = -1, placed = -1, finished = -1;
    s.OnGameThread([&] {
      level = PlayersList.GetCurrLevel();
      found = PlayersList.GetTabletItemsFoundCount();
      finished = LevelFinished;
      placed = 0;
      for (int i = 0; i < TornPicture.GetPiecesCount(); ++i) placed += TornPicture.GetPlaced(i);
    });
    EXPECT_EQ(level, c.level + 1);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(placed, 0);
    EXPECT_EQ(finished, 0);
  }
}

// A close that arrives in the very frame the mist turns opaque, when the player has just moved to
// the next level, saves that level, not the one after it.
TEST(LevelEnd, ACloseInTheFrameOfTheMoveSkipsNoLevel) {
  GameSession s(harness::DeveloperSession());
  NoBestTimes(s);
  s.Game().WriteFile(kProfile, ProfileAt(1));
  ASSERT_NO_FATAL_FAILURE(EnterLevel(s));
  ASSERT_NO_FATAL_FAILURE(FinishLevel(s));
  // One more step makes the mist opaque: the move and the close come in the same frame.
  s.OnGameThread([] { MistFX.Alpha = 0.9999f; });
  headless::PushWindowClose();
  s.RunFrames(3);
  ASSERT_TRUE(s.Exited());
  EXPECT_EQ(Ann(s.Game().ReadFile(kProfile)).p.at(1), "2");
}

}  // namespace
