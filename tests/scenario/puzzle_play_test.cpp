// Scenarios of the torn-picture puzzle through the real game loop, from first help to resume.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/base/GameState.h"
#include "harness/GameHarness.h"
#include "platform/Input.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"

namespace {

namespace fs = std::filesystem;
using harness::GameSession;

constexpr int kTutorialPuzzle = 5;  // the first puzzle, with its two help balloons
constexpr int kPuzzle = 10;         // a puzzle without help
enum : int { RED, GREEN, BLUE };
// Where the fixture's pieces belong (Red's x is written "300.7" in the list).
constexpr int kPlaceX[3] = {300, 400, 350};
constexpr int kPlaceY[3] = {300, 300, 400};

struct Piece {
  int x = 0, y = 0, angle = 0, placed = 0;
};

std::string Board(const std::vector<Piece>& pieces) {
  std::string line = std::to_string(pieces.size()) + "|";
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    line += (i ? "|" : "") + std::to_string(p.x) + "|" + std::to_string(p.y) + "|" +
            std::to_string(p.angle) + "|" + std::to_string(p.placed);
  }
  return line;
}

// The generated media, with the three-piece fixture (or the given piece list) in the puzzle
// folder of `scene`, and one player at that level whose saved board is `levelLine`.
void PreparePuzzleGame(GameSession& s, int scene, const std::string& levelLine, int score = 0,
                       const std::string& pieceList = "") {
  const std::string folder = scene == kTutorialPuzzle ? "Ulvara's Puzzle" : "Pellam's Puzzle";
  const fs::path media = fs::path(s.Game().GameDir()) / "media";
  const fs::path generated = fs::path(KESSA2_GAME_DIR) / "media";
  fs::remove(media);
  fs::create_directory(media);
  for (const auto& e : fs::directory_iterator(generated)) {
    if (e.path().filename() != folder) fs::create_symlink(e.path(), media / e.path().filename());
  }
  fs::copy(fs::path(KESSA2_FIXTURES_DIR) / "puzzle/three", media / folder);
  fs::copy_file(generated / folder / "Background.jpg", media / folder / "Background.jpg");
  if (!pieceList.empty()) {
    s.Game().WriteFile("game/media/" + folder + "/Pieces.TXT", pieceList);
  }
  const std::string profile = "0\r\nAnn|" + std::to_string(scene) + "|0|0|0|20|1|-1|0|-1|" +
                              std::to_string(score) + "|0\r\n" + levelLine + "\r\n\r\n";
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", profile);
}

void ClickAt(GameSession& s, float x, float y, int button = 1) {
  s.MoveTo(x, y);
  s.RunFrames(2);
  s.Click(x, y, button);
}

void ButtonCentre(GameSession& s, int n, float& x, float& y) {
  s.OnGameThread([&] {
    x = ButtonList[n].X + ButtonList[n].Width / 2;
    y = ButtonList[n].Y + ButtonList[n].Height / 2;
  });
}

void ClickButton(GameSession& s, int n) {
  float x = 0, y = 0;
  ButtonCentre(s, n, x, y);
  ClickAt(s, x, y);
}

bool PuzzleRunning() {
  return GameState == GameStateId::PLAY && PuzzleActive == 1 && TornPicture.GetPiecesCount() == 3;
}

// From the menu into the saved puzzle level.
void EnterPuzzle(GameSession& s) {
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ClickButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil(PuzzleRunning, 600)) << s.ExitMessage();
  s.RunFrames(3);
}

Piece PieceNow(GameSession& s, int i) {
  Piece p;
  s.OnGameThread([&] {
    p = {TornPicture.GetCurrX(i), TornPicture.GetCurrY(i), TornPicture.GetAngle(i),
         TornPicture.GetPlaced(i)};
  });
  return p;
}

int Score(GameSession& s) {
  int score = 0;
  s.OnGameThread([&] { score = PlayersList.GetScore(); });
  return score;
}

int Held(GameSession& s) {
  int held = -2;
  s.OnGameThread([&] { held = TornPicture.CurrPiece; });
  return held;
}

// Picks piece i up at its centre.
void PickUp(GameSession& s, int i) {
  const Piece p = PieceNow(s, i);
  ClickAt(s, static_cast<float>(p.x), static_cast<float>(p.y));
  ASSERT_TRUE(s.RunUntil([i] { return TornPicture.CurrPiece == i; }, 5)) << "piece " << i;
}

// Puts the held piece down with its centre at (x, y).
void PutDown(GameSession& s, int x, int y) {
  int dx = 0, dy = 0;
  s.OnGameThread([&] {
    dx = TornPicture.MouseXoffset;
    dy = TornPicture.MouseYoffset;
  });
  ClickAt(s, static_cast<float>(x + dx), static_cast<float>(y + dy));
  ASSERT_TRUE(s.RunUntil([] { return TornPicture.CurrPiece == -1; }, 5));
  s.RunFrames(1);
}

// Three loose, unturned pieces on the free desk.
const std::vector<Piece> kLooseBoard = {{600, 200, 0, 0}, {700, 200, 0, 0}, {800, 200, 0, 0}};

TEST(PuzzlePlay, APieceSnapsInOnlyCloserThanThirtyPixelsAndScoresOnce) {
  GameSession s;
  PreparePuzzleGame(s, kPuzzle, Board(kLooseBoard));
  EnterPuzzle(s);
  struct Case {
    int dx, dy;
    bool snaps;
  };
  const Case cases[] = {{29, 0, true}, {30, 0, false},  {-29, 0, true},  {-30, 0, false},
                        {0, 29, true}, {0, -30, false}, {29, -29, true}, {29, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    s.OnGameThread([] {
      TornPicture.Pieces[RED].CurrX = 600;
      TornPicture.Pieces[RED].CurrY = 200;
      TornPicture.Pieces[RED].Placed = 0;
    });
    const int before = Score(s);
    PickUp(s, RED);
    PutDown(s, kPlaceX[RED] + c.dx, kPlaceY[RED] + c.dy);
    const Piece p = PieceNow(s, RED);
    EXPECT_EQ(p.placed, c.snaps ? 1 : 0);
    if (c.snaps) {
      EXPECT_EQ(p.x, kPlaceX[RED]);
      EXPECT_EQ(p.y, kPlaceY[RED]);
    } else {
      EXPECT_EQ(p.x, kPlaceX[RED] + c.dx);
      EXPECT_EQ(p.y, kPlaceY[RED] + c.dy);
    }
    EXPECT_EQ(Score(s) - before, c.snaps ? 1 : 0);
    // A placed piece cannot be picked up again; a loose one lies on top of the others.
    s.OnGameThread([&] {
      EXPECT_EQ(TornPicture.Zorder[c.snaps ? 2 : 0], RED);
      EXPECT_FALSE(TornPicture.IsSolved());
    });
  }
}

TEST(PuzzlePlay, DroppedPiecesStayOnTheDesk) {
  GameSession s;
  PreparePuzzleGame(s, kPuzzle, Board(kLooseBoard));
  EnterPuzzle(s);
  struct Case {
    int x, y, keptX, keptY;
  };
  // The last row lands over the panel, clear of its buttons.
  const Case cases[] = {{1020, 300, 1014, 300}, {500, 700, 500, 688}, {1023, 740, 1014, 688}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    PickUp(s, GREEN);
    PutDown(s, c.x, c.y);
    const Piece p = PieceNow(s, GREEN);
    EXPECT_EQ(p.x, c.keptX);
    EXPECT_EQ(p.y, c.keptY);
    EXPECT_EQ(p.placed, 0);
    s.OnGameThread([] {
      TornPicture.Pieces[GREEN].CurrX = 700;
      TornPicture.Pieces[GREEN].CurrY = 200;
    });
  }
  GameStateId state = GameStateId::STARTUP;
  s.OnGameThread([&] { state = GameState; });
  EXPECT_EQ(state, GameStateId::PLAY);
}

TEST(PuzzlePlay, ATurnedPieceStaysLooseUntilTurnedUprightInPlaceWithoutAPoint) {
  GameSession s;
  PreparePuzzleGame(s, kPuzzle, Board({{600, 200, 90, 0}, {700, 200, 0, 0}, {800, 200, 0, 0}}), 7);
  EnterPuzzle(s);
  PickUp(s, RED);
  PutDown(s, kPlaceX[RED], kPlaceY[RED]);
  EXPECT_EQ(PieceNow(s, RED).placed, 0);
  EXPECT_EQ(Score(s), 7);
  for (int angle : {180, 270, 0}) {
    ClickAt(s, kPlaceX[RED], kPlaceY[RED], 2);
    ASSERT_TRUE(s.RunUntil([angle] { return TornPicture.GetAngle(RED) == angle; }, 5)) << angle;
    s.RunFrames(1);
    EXPECT_EQ(PieceNow(s, RED).placed, angle == 0 ? 1 : 0) << angle;
  }
  int flash = 0;
  s.OnGameThread([&] { flash = TornPicture.Pieces[RED].PlacedFlash; });
  EXPECT_GT(flash, 0);
  EXPECT_EQ(Score(s), 7);
  // The red flash runs out.
  s.RunFrames(12);
  s.OnGameThread([&] { flash = TornPicture.Pieces[RED].PlacedFlash; });
  EXPECT_EQ(flash, 0);
}

TEST(PuzzlePlay, RightClickWhileHoldingTurnsTheHeldPieceOnly) {
  GameSession s;
  PreparePuzzleGame(s, kPuzzle, Board(kLooseBoard));
  EnterPuzzle(s);
  PickUp(s, RED);
  // Over the green piece: the held one turns, the one under the cursor does not.
  ClickAt(s, 700, 200, 2);
  ASSERT_TRUE(s.RunUntil([] { return TornPicture.GetAngle(RED) == 90; }, 5));
  s.RunFrames(2);
  EXPECT_EQ(PieceNow(s, GREEN).angle, 0);
  EXPECT_EQ(Held(s), RED);
  PutDown(s, 500, 450);
  EXPECT_EQ(PieceNow(s, RED).angle, 90);
  // Not holding anything: the piece under the cursor turns.
  ClickAt(s, 700, 200, 2);
  ASSERT_TRUE(s.RunUntil([] { return TornPicture.GetAngle(GREEN) == 90; }, 5));
  EXPECT_EQ(PieceNow(s, RED).angle, 90);
}

TEST(PuzzlePlay, AClickWhilePausedOnlyEndsThePause) {
  GameSession s;
  PreparePuzzleGame(s, kPuzzle, Board(kLooseBoard));
  EnterPuzzle(s);
  s.PressKey(plat::KEY_ESCAPE);
  ASSERT_TRUE(s.RunUntil([] { return Paused == 1; }, 5));
  ClickAt(s, 600, 200);
  ASSERT_TRUE(s.RunUntil([] { return Paused == 0; }, 5));
  s.RunFrames(2);
  EXPECT_EQ(Held(s), -1);
  int active = 0;
  s.OnGameThread([&] { active = MenuActive; });
  EXPECT_EQ(active, 1);
  PickUp(s, RED);
}

TEST(PuzzlePlay, TheFirstPuzzleShowsTwoHelpStepsBeforePiecesMove) {
  GameSession s;
  // An empty saved board: nothing to restore, so the help starts.
  PreparePuzzleGame(s, kTutorialPuzzle, "0|");
  s.StartToMenu();
  ClickButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil(PuzzleRunning, 600)) << s.ExitMessage();
  s.RunFrames(3);
  int help = 0, done = 1;
  auto readHelp = [&] {
    s.OnGameThread([&] {
      help = PlayersList.GetCurrHelpMessage();
      done = PlayersList.IsCurrHelpMessageDone();
    });
  };
  readHelp();
  EXPECT_EQ(help, 9);
  EXPECT_EQ(done, 0);
  const Piece blue = PieceNow(s, BLUE);
  ClickAt(s, static_cast<float>(blue.x), static_cast<float>(blue.y));
  s.RunFrames(3);
  readHelp();
  EXPECT_EQ(help, 10);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Held(s), -1);
  ClickAt(s, static_cast<float>(blue.x), static_cast<float>(blue.y));
  s.RunFrames(3);
  readHelp();
  EXPECT_EQ(help, 10);
  EXPECT_EQ(done, 1);
  // The click that closes the help already counts for the puzzle.
  EXPECT_EQ(Held(s), BLUE);
}

TEST(PuzzlePlay, TheLastPieceGivesThirtyMoreAndDoneMovesToTheNextLevel) {
  GameSession s;
  PreparePuzzleGame(s, kPuzzle, Board({{300, 300, 0, 1}, {400, 300, 0, 1}, {600, 200, 0, 0}}), 5);
  EnterPuzzle(s);
  int solved = 1;
  s.OnGameThread([&] { solved = TornPicture.IsSolved(); });
  EXPECT_EQ(solved, 0);
  // Placed pieces are not picked up.
  ClickAt(s, kPlaceX[GREEN], kPlaceY[GREEN]);
  s.RunFrames(3);
  EXPECT_EQ(Held(s), -1);
  PickUp(s, BLUE);
  PutDown(s, kPlaceX[BLUE] + 3, kPlaceY[BLUE] - 4);
  s.OnGameThread([&] { solved = TornPicture.IsSolved(); });
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(Score(s), 5 + 1 + 30);
  ClickButton(s, BUTTON_PUZZLE_DONE);
  ASSERT_TRUE(s.RunUntil([] { return PlayersList.GetCurrLevel() == kPuzzle + 1; }, 10));
  s.RunFrames(2);
  GameStateId state = GameStateId::STARTUP;
  int active = 1, restore = 1;
  s.OnGameThread([&] {
    state = GameState;
    active = PuzzleActive;
    restore = PlayersList.GetRestoreNeeded();
  });
  EXPECT_EQ(state, GameStateId::PLAY);
  EXPECT_EQ(active, 0);
  EXPECT_EQ(restore, 0);
  EXPECT_EQ(Score(s), 36);
}

TEST(PuzzlePlay, TheSolveButtonLaysEveryPieceForNoPoints) {
  GameSession s;
  PreparePuzzleGame(s, kPuzzle, Board({{600, 200, 90, 0}, {700, 200, 180, 0}, {350, 400, 0, 1}}),
                    4);
  EnterPuzzle(s);
  ClickButton(s, BUTTON_SOLVE_PUZZLE);
  ASSERT_TRUE(s.RunUntil([] { return TornPicture.IsSolved() == 1; }, 5));
  for (int i : {RED, GREEN, BLUE}) {
    const Piece p = PieceNow(s, i);
    EXPECT_EQ(p.x, kPlaceX[i]);
    EXPECT_EQ(p.y, kPlaceY[i]);
    EXPECT_EQ(p.angle, 0);
    EXPECT_EQ(p.placed, 1);
  }
  int used = 0;
  s.OnGameThread([&] { used = TornPicture.HintAlreadyUsed; });
  EXPECT_EQ(used, 1);
  EXPECT_EQ(Score(s), 4);
  ClickButton(s, BUTTON_PUZZLE_DONE);
  ASSERT_TRUE(s.RunUntil([] { return PlayersList.GetCurrLevel() == kPuzzle + 1; }, 10));
}

TEST(PuzzlePlay, LeavingMidPuzzleKeepsTheBoardInTheProfileAndItComesBack) {
  std::string saved;
  const Piece expected[3] = {{600, 200, 180, 0}, {650, 420, 0, 0}, {350, 400, 0, 1}};
  {
    GameSession s;
    PreparePuzzleGame(s, kPuzzle, Board({{600, 200, 90, 0}, {700, 200, 0, 0}, {350, 400, 0, 1}}),
                      3);
    EnterPuzzle(s);
    ClickAt(s, 600, 200, 2);
    ASSERT_TRUE(s.RunUntil([] { return TornPicture.GetAngle(RED) == 180; }, 5));
    PickUp(s, GREEN);
    PutDown(s, 650, 420);
    ClickButton(s, BUTTON_MENU);
    ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 10));
    s.RunFrames(2);
    int active = 1;
    s.OnGameThread([&] { active = PuzzleActive; });
    EXPECT_EQ(active, 0);
    EXPECT_EQ(Held(s), -1);
    s.RunFrames(60);
    ClickButton(s, BUTTON_QUIT);
    s.RunFrames(10);
    ASSERT_TRUE(s.Exited());
    EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
    saved = s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2");
  }
  const std::string line = Board({expected[0], expected[1], expected[2]});
  ASSERT_NE(saved.find("\r\n" + line + "\r\n"), std::string::npos) << saved;

  GameSession s;
  PreparePuzzleGame(s, kPuzzle, line, 3);
  EnterPuzzle(s);
  for (int i : {RED, GREEN, BLUE}) {
    const Piece p = PieceNow(s, i);
    EXPECT_EQ(p.x, expected[i].x) << i;
    EXPECT_EQ(p.y, expected[i].y) << i;
    EXPECT_EQ(p.angle, expected[i].angle) << i;
    EXPECT_EQ(p.placed, expected[i].placed) << i;
  }
  // The placed piece lies under the loose ones.
  s.OnGameThread([] { EXPECT_EQ(TornPicture.Zorder[2], BLUE); });
}

// Two players on two puzzles of twelve pieces each keep a board each: the one who plays gets her
// own pieces, and saving writes both boards as they were.
TEST(PuzzlePlay, EachPlayerKeepsHerOwnBoard) {
  std::vector<Piece> ann, bob;
  for (int i = 0; i < 12; ++i) {
    ann.push_back({100 + 20 * i, 200, 0, 0});
    bob.push_back({500 + 20 * i, 300, 90, 0});
  }
  GameSession s;
  std::string profile = "0\r\n";
  profile += "Ann|10|0|0|0|20|1|-1|0|-1|0|0\r\n" + Board(ann) + "\r\n\r\n";
  profile += "Bob|15|0|0|0|20|1|-1|0|-1|0|0\r\n" + Board(bob) + "\r\n\r\n";
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", profile);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ClickButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil(
      [] { return GameState == GameStateId::PLAY && PuzzleActive == 1 && !MistFX.IsOn(); }, 900))
      << s.ExitMessage();
  for (int i = 0; i < 12; ++i) {
    const Piece p = PieceNow(s, i);
    EXPECT_EQ(p.x, ann[i].x) << i;
    EXPECT_EQ(p.y, ann[i].y) << i;
    EXPECT_EQ(p.angle, ann[i].angle) << i;
  }
  ClickButton(s, BUTTON_MENU);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 10));
  s.RunFrames(2);
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 600));
  ClickButton(s, BUTTON_QUIT);
  s.RunFrames(10);
  ASSERT_TRUE(s.Exited());
  const std::string saved = s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2");
  EXPECT_NE(saved.find("\r\n" + Board(ann) + "\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\n" + Board(bob) + "\r\n"), std::string::npos) << saved;
}

TEST(PuzzlePlay, ABoardSavedForAnotherPuzzleStartsAfresh) {
  GameSession s;
  PreparePuzzleGame(s, kPuzzle, Board({{1, 2, 90, 1}, {3, 4, 0, 1}}));
  EnterPuzzle(s);
  for (int i : {RED, GREEN, BLUE}) {
    const Piece p = PieceNow(s, i);
    EXPECT_EQ(p.placed, 0) << i;
    // Scattered on the desk right of the picture.
    EXPECT_GE(p.x, 760 - 80) << i;
    EXPECT_LE(p.y, 650) << i;
  }
}

TEST(PuzzlePlay, DeveloperLevelKeysLeaveThePuzzleForTheNeighbouringLevels) {
  struct Case {
    int key, level;
  };
  for (const Case& c :
       {Case{plat::KEY_PAGEUP, kPuzzle + 1}, Case{plat::KEY_PAGEDOWN, kPuzzle - 1}}) {
    SCOPED_TRACE(c.level);
    harness::SessionOptions o;
    o.args = {"tavik"};
    GameSession s(o);
    PreparePuzzleGame(s, kPuzzle, Board(kLooseBoard));
    EnterPuzzle(s);
    s.PressKey(c.key);
    ASSERT_TRUE(s.RunUntil([] { return PuzzleActive == 0; }, 5));
    s.RunFrames(1);
    int level = 0;
    GameStateId state = GameStateId::STARTUP;
    s.OnGameThread([&] {
      level = PlayersList.GetCurrLevel();
      state = GameState;
    });
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(state, GameStateId::PLAY);
  }
}

TEST(PuzzlePlay, DeveloperKeyWWritesTheBoardAsTheSolution) {
  harness::SessionOptions o;
  o.args = {"tavik"};
  GameSession s(o);
  PreparePuzzleGame(s, kPuzzle, Board({{600, 200, 90, 0}, {700, 210, 0, 0}, {350, 400, 0, 1}}));
  EnterPuzzle(s);
  s.PressKey(plat::KEY_W);
  s.RunFrames(3);
  EXPECT_EQ(s.Game().ReadFile("game/media/Pellam's Puzzle/Pieces.TXT"),
            "Red\r\n600\r\n200\r\nGreen\r\n700\r\n210\r\nBlue\r\n350\r\n400\r\n");
}

TEST(PuzzlePlay, ADamagedPieceListNamesTheFileAndLine) {
  std::string fifty_one;
  for (int i = 0; i < 51; ++i) fifty_one += "Red\r\n300\r\n300\r\n";
  struct Case {
    std::string list, where, what;
  };
  const Case cases[] = {
      {"Red\r\n300\r\n300\r\nGreen\r\n400\r\n", "Pieces.TXT line 6", "ends early"},
      {"Red\r\n300\r\nthree hundred\r\n", "Pieces.TXT line 3", "is not a number"},
      {"Red\r\n300\r\n300\r\nGold\r\n1\r\n2\r\n", "Pieces.TXT line 4", "Gold.png"},
      {fifty_one, "Pieces.TXT line 151", "at most 50 pieces"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    GameSession s;
    PreparePuzzleGame(s, kPuzzle, "0|", 0, c.list);
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    ClickButton(s, BUTTON_PLAY);
    s.RunUntil([] { return false; }, 120);
    ASSERT_TRUE(s.Exited());
    EXPECT_NE(s.ExitStatus(), 0);
    EXPECT_NE(s.ExitMessage().find("Pellam's Puzzle"), std::string::npos) << s.ExitMessage();
    EXPECT_NE(s.ExitMessage().find(c.where), std::string::npos) << s.ExitMessage();
    EXPECT_NE(s.ExitMessage().find(c.what), std::string::npos) << s.ExitMessage();
  }
}

// The level before a broken puzzle is won and the puzzle fails to load: the game stops naming the
// file and line, and the won level is in the profile, not lost with the process.
TEST(PuzzlePlay, ABrokenPuzzleStopsTheGameAfterSavingTheProfile) {
  struct Case {
    std::string list, where;
  };
  const Case cases[] = {
      {"Red\r\n300\r\nthree hundred\r\n", "Pieces.TXT line 3"},
      {"Red\r\n300\r\n300\r\nGold\r\n1\r\n2\r\n", "Pieces.TXT line 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    harness::SessionOptions o;
    o.args = {"tavik"};
    GameSession s(o);
    PreparePuzzleGame(s, kPuzzle, "0|", 0, c.list);
    std::string before = "0\r\nAnn|" + std::to_string(kPuzzle - 1) + "|0|0|0|20|1|-1|0|-1|50|0\r\n";
    for (int i = 0; i < 16; ++i) before += std::string(i ? "|" : "") + "-1|-1|0";
    s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", before + "\r\n\r\n");
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    ClickButton(s, BUTTON_PLAY);
    ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1; }, 900))
        << s.ExitMessage();
    s.PressKey(plat::KEY_PAGEUP);
    s.RunUntil([] { return false; }, 900);
    ASSERT_TRUE(s.Exited());
    EXPECT_NE(s.ExitStatus(), 0);
    EXPECT_NE(s.ExitMessage().find(c.where), std::string::npos) << s.ExitMessage();
    const std::string saved = s.Game().ReadFile("data/Kessa Drevlin 2/Profile.KD2");
    EXPECT_EQ(saved.rfind("0\r\nAnn|" + std::to_string(kPuzzle) + "|", 0), 0u) << saved;
  }
}

}  // namespace
