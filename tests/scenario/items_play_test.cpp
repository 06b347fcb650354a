// Scenarios of hidden-object play through the real game loop: the fixture scene, flights, the hint,
// the menu, the profile file and a damaged catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/base/GameState.h"
#include "formats/TextLines.h"
#include "harness/GameHarness.h"
#include "headless/TestInput.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "play/HintSceneFXType.h"
#include "play/ItemListType.h"
#include "play/ItemType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/ButtonType.h"
#include "ui/WelcomeLines.h"

namespace {

namespace fs = std::filesystem;
using harness::GameSession;

// Object numbers of the fixture scene.
enum : int { BACKPACK, MOTEL_NOTE, CROW_BAR, BEAR, RUBY, EMERALD, TELEPHONE, PLANT, CLUE_BOOK };

// The generated media with the fixture scene beside it, every scene of the
// catalogue being that scene, and one player at level 1 with the help done.
void PrepareFixtureGame(GameSession& s,
                        const std::string& playerLine = "Ann|1|0|0|0|20|1|-1|0|-1|0|0",
                        const std::string& levelLine = "") {
  const fs::path media = fs::path(s.Game().GameDir()) / "media";
  fs::remove(media);
  fs::create_directory(media);
  const fs::path generated = fs::path(KESSA2_GAME_DIR) / "media";
  if (fs::exists(generated)) {
    for (const auto& e : fs::directory_iterator(generated)) {
      fs::create_symlink(e.path(), media / e.path().filename());
    }
  }
  fs::copy(fs::path(KESSA2_FIXTURES_DIR) / "progress/media/Fixture Room", media / "Fixture Room",
           fs::copy_options::recursive);
  std::string catalogue = "/ every level plays the fixture room\r\n";
  for (int i = 0; i < LEVEL_COUNT; ++i) catalogue += "Fixture Room|Fixture Room|600000|Nobody\r\n";
  s.Game().WriteFile("game/Text Files/SceneList.TXT", catalogue);
  std::string profile = "0\r\n" + playerLine + "\r\n";
  if (levelLine.empty()) {
    for (int i = 0; i < 16; ++i) profile += std::string(i ? "|" : "") + "-1|-1|0";
  } else {
    profile += levelLine;
  }
  profile += "\r\n\r\n";
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", profile);
}

// Centre of text button n, read on the game thread.
void ButtonCentre(GameSession& s, int n, float& x, float& y) {
  s.OnGameThread([&] {
    x = ButtonList[n].X + ButtonList[n].Width / 2;
    y = ButtonList[n].Y + ButtonList[n].Height / 2;
  });
}

// The cursor is read at the end of each frame: move there first, then click.
void ClickAt(GameSession& s, float x, float y) {
  s.MoveTo(x, y);
  s.RunFrames(2);
  s.Click(x, y);
}

void ClickButton(GameSession& s, int n) {
  float x = 0, y = 0;
  ButtonCentre(s, n, x, y);
  ClickAt(s, x, y);
}

bool PlayingFixture() {
  return GameState == GameStateId::PLAY && SceneLoaded == 1 && ItemList.ItemCount == 9;
}

TEST(HiddenObjectPlay, FindFlyLeaveForTheMenuAndSaveTheProgress) {
  GameSession s;
  PrepareFixtureGame(s);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();

  ClickButton(s, BUTTON_PLAY);
  const bool started = s.RunUntil(PlayingFixture, 600);
  int gs = 0, sl = 0, ic = 0;
  s.OnGameThread([&] {
    gs = static_cast<int>(GameState);
    sl = SceneLoaded;
    ic = ItemList.ItemCount;
  });
  ASSERT_TRUE(started) << "the saved level did not start " << gs << " " << sl << " " << ic;
  s.RunFrames(5);

  // A tool's flight: 30 + 60 + 30 frames, then the reward.
  ClickAt(s, 505, 105);
  ASSERT_TRUE(s.RunUntil([] { return ItemList.Items[CROW_BAR].SelectedTime > 0; }, 5));
  const int64_t clickFrame = s.FramesRun();
  int score = 0;
  s.OnGameThread([&] { score = PlayersList.GetScore(); });
  EXPECT_EQ(score, 0);
  ASSERT_TRUE(s.RunUntil([] { return ItemList.Items[CROW_BAR].Selected == 1; }, 300));
  EXPECT_NEAR(static_cast<double>(s.FramesRun() - clickFrame), 119, 1);
  s.OnGameThread([&] { score = PlayersList.GetScore(); });
  EXPECT_EQ(score, 2);

  // A click on the found tool's place finds nothing more.
  ClickAt(s, 505, 105);
  s.RunFrames(3);
  s.OnGameThread([&] { score = PlayersList.GetScore(); });
  EXPECT_EQ(score, 2);

  // The hint charm is still flying when the player leaves for the menu: it arrives at once.
  ClickAt(s, 705, 105);
  ASSERT_TRUE(s.RunUntil([] { return ItemList.Items[BEAR].SelectedTime > 0; }, 5));
  s.RunFrames(10);
  ClickButton(s, BUTTON_MENU);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 10));
  int hints = 0;
  bool bearFound = false;
  s.OnGameThread([&] {
    hints = PlayersList.GetHintsFound();
    score = PlayersList.GetScore();
    bearFound = ItemList.Items[BEAR].Selected == 1 && ItemList.IsAnItemInMotion() == 0;
  });
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(score, 12);
  EXPECT_TRUE(bearFound);

  // Back to play: the level in memory goes on.
  s.RunFrames(60);
  ClickButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::PLAY; }, 120));
  s.RunFrames(5);
  ClickAt(s, 305, 105);  // the clue page
  ASSERT_TRUE(s.RunUntil([] { return ItemList.Items[MOTEL_NOTE].Selected == 1; }, 300));
  ClickButton(s, BUTTON_MENU);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 10));

  // Quit: the profile keeps what was found.
  s.RunFrames(60);
  ClickButton(s, BUTTON_QUIT);
  s.RunFrames(10);
  ASSERT_TRUE(s.Exited());
  EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
  const std::string saved = s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2");
  EXPECT_EQ(saved.find("0\r\nAnn|1|1|6|"), 0u) << saved;
  // Help 20 done, no story board, clue page 0, score 2 + 10 + 5, clue book not found.
  EXPECT_NE(saved.find("|20|1|-1|0|0|17|0\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\n0|3|0|1|5|1|2|1|1|4|4|0:4:5|6|3|0|8|3|0|"), std::string::npos) << saved;
  EXPECT_NE(saved.find("|3|2|1\r\n"), std::string::npos) << saved;  // the charm, found
}

// A scene folder without an object list is built from its pictures, off screen until an author
// places them; each object's size and centre are its own, not those left in its slot by the
// scene played before, where the hint's halo and the found burst would land.
TEST(HiddenObjectPlay, ObjectsOfAFolderWithoutAListAreMeasuredAsTheirOwn) {
  harness::SessionOptions o;
  o.args = {"tavik"};
  GameSession s(o);
  PrepareFixtureGame(s);
  const fs::path media = fs::path(s.Game().GameDir()) / "media";
  fs::copy(media / "Fixture Room", media / "Bare Room", fs::copy_options::recursive);
  fs::remove(media / "Bare Room" / "ObjectList.TXT");
  // Fewer objects than the fixture's, in folder order: slots change hands.
  for (const char* gone : {"$Crow Bar.png", "%Bear.png"}) fs::remove(media / "Bare Room" / gone);
  std::string catalogue;
  for (int i = 0; i < LEVEL_COUNT; ++i)
    catalogue += i == 2 ? "Bare Room|Bare Room|600000|Nobody\r\n"
                        : "Fixture Room|Fixture Room|600000|Nobody\r\n";
  s.Game().WriteFile("game/Text Files/SceneList.TXT", catalogue);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ClickButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil(PlayingFixture, 600)) << s.ExitMessage();
  s.PressKey(plat::KEY_PAGEUP);
  ASSERT_TRUE(s.RunUntil(
      [] {
        return GameState == GameStateId::PLAY && ScenesList.GetCurrScene() == 2 &&
               SceneLoaded == 1 && StartLevelPending == 0;
      },
      900))
      << s.ExitMessage();
  s.OnGameThread([&] {
    ASSERT_GT(ItemList.ItemCount, 0);
    for (int i = 0; i < ItemList.ItemCount; ++i) {
      const ItemType& item = ItemList.Items[i];
      SCOPED_TRACE(item.FileName);
      ASSERT_TRUE(item.Cropped);
      EXPECT_EQ(item.Width, item.Cropped->Width());
      EXPECT_EQ(item.Height, item.Cropped->Height());
      EXPECT_EQ(item.CenterX, item.X + float(item.Width / 2));
      EXPECT_EQ(item.CenterY, item.Y + float(item.Height / 2));
      EXPECT_LT(item.CenterX, 0) << "waits off screen";
    }
  });
}

TEST(HiddenObjectPlay, ASavedLevelIsRebuiltWithItsClock) {
  GameSession s;
  // The backpack and the emerald were found; 61 s had been played.
  std::string level = "0|3|1|1|5|0|2|1|0|4|4|0:4|6|3|0|8|3|0";
  for (int i = 0; i < 8; ++i) level += "|-1|-1|0";
  level += "|-1|-1|1|3|2|0";
  PrepareFixtureGame(s, "Ann|1|0|6|61000|20|1|-1|0|-1|3|0", level);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ClickButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil(PlayingFixture, 600));
  s.RunFrames(3);
  int backpack = -1, ruby = -1, emerald = -1, note = -1;
  int64_t played = 0;
  s.OnGameThread([&] {
    backpack = ItemList.Items[BACKPACK].Selected;
    ruby = ItemList.Items[RUBY].Selected;
    emerald = ItemList.Items[EMERALD].Selected;
    note = ItemList.Items[MOTEL_NOTE].Selected;
    played = plat::Millis() - ScenesList.StartTime;
  });
  EXPECT_EQ(backpack, 1);
  EXPECT_EQ(emerald, 1);
  EXPECT_EQ(ruby, 0);
  EXPECT_EQ(note, 0);
  EXPECT_GE(played, 61000);
  EXPECT_LT(played, 71000);

  // The last gem empties the gem line.
  ClickAt(s, 105, 305);
  ASSERT_TRUE(s.RunUntil([] { return ItemList.Items[RUBY].Selected == 1; }, 5));
  int third = -1;
  s.OnGameThread([&] { third = PlayersList.GetTabletEntryNo(3); });
  EXPECT_EQ(third, TELEPHONE);
}

TEST(HiddenObjectPlay, TheHintPassesOverTheFoundGemAGemLineIsNamedAfter) {
  GameSession s;
  // Backpack, note and crow bar found. The gem line carries the ruby's number, but the ruby is
  // found and only the emerald is left under it.
  std::string level = "0|3|1|1|5|1|2|1|1|4|4|0:5|6|3|0|8|3|0";
  for (int i = 0; i < 8; ++i) level += "|-1|-1|0";
  level += "|-1|-1|1|3|2|0";
  PrepareFixtureGame(s, "Ann|1|0|6|0|20|1|-1|0|-1|3|0", level);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ClickButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil(PlayingFixture, 600));
  s.RunFrames(3);
  ClickButton(s, BUTTON_HINT_WINDOW);
  ASSERT_TRUE(s.RunUntil([] { return HintSceneFX.On == 1; }, 10));
  float haloX = 0, haloY = 0;
  int ruby = -1;
  s.OnGameThread([&] {
    haloX = HintSceneFX.X;
    haloY = HintSceneFX.Y;
    ruby = ItemList.Items[RUBY].Selected;
  });
  EXPECT_EQ(ruby, 1);
  EXPECT_EQ(haloX, ItemList.Items[EMERALD].CenterX);
  EXPECT_EQ(haloY, ItemList.Items[EMERALD].CenterY);
}

// The fixture catalogue whose line of scene `damaged` lost its best time and best player.
std::string CatalogueWithADamagedLine(int damaged, bool withComment) {
  std::string catalogue = withComment ? "/ every level plays the fixture room\r\n" : "";
  for (int i = 0; i < LEVEL_COUNT; ++i) {
    catalogue += i == damaged ? "Fixture Room|Fixture Room\r\n"
                              : "Fixture Room|Fixture Room|600000|Nobody\r\n";
  }
  return catalogue;
}

TEST(DamagedCatalogue, ALevelOnADamagedSceneLineIsRefusedAndNothingIsLost) {
  GameSession s;
  PrepareFixtureGame(s);  // Ann at level 1
  s.Game().WriteFile("game/Text Files/SceneList.TXT", CatalogueWithADamagedLine(1, true));
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();

  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    ClickButton(s, BUTTON_PLAY);
    s.RunFrames(20);
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    GameStateId state = GameStateId::PLAY;
    std::string message;
    int level = -1;
    s.OnGameThread([&] {
      state = GameState;
      for (const auto& line : WelcomeLines) message += line.Text + "\n";
      level = PlayersList.GetCurrLevel();
    });
    EXPECT_EQ(state, GameStateId::MAIN_MENU);
    EXPECT_NE(message.find("line 3 of SceneList.TXT"), std::string::npos) << message;
    EXPECT_EQ(level, 1);
    ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 120));
  }

  headless::PushWindowClose();
  s.RunFrames(2);
  ASSERT_TRUE(s.Exited());
  EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
  EXPECT_EQ(s.Game().ReadFile("data/Kessa Drevlin 2/SceneList.TXT"),
            CatalogueWithADamagedLine(1, false));
  EXPECT_EQ(s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2").find("0\r\nAnn|1|"), 0u);
}

TEST(DamagedCatalogue, FinishingTheLevelBeforeItLeadsToTheMenuAndKeepsBothLevelsCounted) {
  harness::SessionOptions o;
  o.args = {"tavik"};  // developer keys: Page Up finishes the level
  GameSession s(o);
  PrepareFixtureGame(s, "Ann|2|0|0|0|20|1|-1|0|-1|0|0");
  s.Game().WriteFile("game/Text Files/SceneList.TXT", CatalogueWithADamagedLine(3, true));
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ClickButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil(PlayingFixture, 600));
  s.RunFrames(3);
  s.PressKey(plat::KEY_PAGEUP);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 3000));
  int level = -1;
  std::string notice;
  s.OnGameThread([&] {
    level = PlayersList.GetCurrLevel();
    notice = WelcomeLines[1].Text;
  });
  EXPECT_EQ(level, 3);
  EXPECT_EQ(notice, "line 5 of SceneList.TXT is damaged.");

  headless::PushWindowClose();
  s.RunFrames(2);
  ASSERT_TRUE(s.Exited());
  EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
  EXPECT_EQ(s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2").find("0\r\nAnn|3|"), 0u);
  // The level finished set a best time on its scene; the damaged line is kept beside it.
  const std::vector<std::string> lines =
      formats::SplitLines(s.Game().ReadFile("data/Kessa Drevlin 2/SceneList.TXT"));
  ASSERT_EQ(lines.size(), static_cast<size_t>(LEVEL_COUNT));
  EXPECT_EQ(lines[3], "Fixture Room|Fixture Room");
  EXPECT_NE(lines[2], "Fixture Room|Fixture Room|600000|Nobody");
  EXPECT_EQ(lines[2].substr(lines[2].rfind('|')), "|Ann");
}

}  // namespace
