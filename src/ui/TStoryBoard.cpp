// The story boards that open and close the story.
#include "ui/TStoryBoard.h"

#include "app/base/FrameEnd.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "progress/ScenesListType.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"
#include "ui/PlayerMessages.h"

// Shows the story boards in a loop that runs its own frames until the done button is clicked, then
// hands the game over to play. The current scene decides the pages: the opening has two to step
// between, the closing has one, and other scenes go straight to play. Create has to run before
// Draw, as it sets up the buttons and centres the title.
TStoryBoard StoryBoard;

namespace {
constexpr float TITLE_SCALE = 5.0f / 12.0f;
}

std::string TStoryBoard::BoardPath(int board) {
  return "media\\Story Boards\\StoryBoard" + std::to_string(board) + ".jpg";
}

void TStoryBoard::Create() {
  for (int i = 0; i < MAX_BOARD_BUTTONS; ++i) BoardButtons[i].Create(i);
  Page2Seen = 0;
  // The font measures unscaled, so the width is scaled here: 600 becomes 250, which puts TitleX at
  // 387.
  TitleWidth = GameFont ? float(GameFont->GetTxtWidth(PlayerMessages[1])) * TITLE_SCALE : 0.0f;
  TitleX = (1024.0f - TitleWidth) * 0.5f;
}

void TStoryBoard::Draw() {
  Paused = 0;
  const int scene = ScenesList.GetCurrScene();
  if (scene == OPENING_SCENE) {
    StoryBoardImage = plat::LoadImage(BoardPath(1));
    Page2Seen = 0;
    CurrStoryBoard = 1;
  } else if (scene == CLOSING_SCENE) {
    StoryBoardImage = plat::LoadImage(BoardPath(3));
    // The closing story has a single page, so the done button works at once.
    Page2Seen = 1;
    CurrStoryBoard = 3;
  } else {
    // Only the first and the last scene have a story to tell: nothing to show.
    GameState = GameStateId::PLAY;
    return;
  }
  bool leave = false;
  while (!leave) {
    plat::Cls();
    if (StoryBoardImage) plat::DrawImage(StoryBoardImage, 0, 0);
    DrawGameText(PlayerMessages[1], GAME_FONT, TitleX, 5, TITLE_SCALE, 0);
    // Pausing stops the sound and ignores clicks, but the loop goes on drawing frames so that
    // Escape can end the pause.
    if (plat::KeyHit(plat::KEY_ESCAPE)) {
      PlayEffect(EscapeKeyHitSound);
      Paused = !Paused;
      if (Paused)
        PauseAllChannels();
      else
        RestartMusic();
    }
    if (scene == OPENING_SCENE) {
      if (CurrStoryBoard == 1) BoardButtons[TStoryBoardButton::RIGHT_ARROW_BUTTON].Draw(1);
      if (CurrStoryBoard == 2) BoardButtons[TStoryBoardButton::LEFT_ARROW_BUTTON].Draw(1);
    }
    BoardButtons[TStoryBoardButton::DONE_BUTTON].Draw(!Paused && Page2Seen ? 1 : 0);
    if (plat::MouseHit(1) && !Paused) {
      if (Page2Seen && BoardButtons[TStoryBoardButton::DONE_BUTTON].Selected()) {
        leave = true;
      } else if (scene == OPENING_SCENE && CurrStoryBoard == 1 &&
                 BoardButtons[TStoryBoardButton::RIGHT_ARROW_BUTTON].Selected()) {
        StoryBoardImage = plat::LoadImage(BoardPath(2));
        CurrStoryBoard = 2;
        // Stays set when the player pages back, so done then works from either page.
        Page2Seen = 1;
      } else if (scene == OPENING_SCENE && CurrStoryBoard == 2 && Page2Seen &&
                 BoardButtons[TStoryBoardButton::LEFT_ARROW_BUTTON].Selected()) {
        StoryBoardImage = plat::LoadImage(BoardPath(1));
        CurrStoryBoard = 1;
      }
    }
    if (DeveloperMode && plat::KeyHit(plat::KEY_F5))
      TakeScreenShot("Story Board " + std::to_string(CurrStoryBoard));
    FinishFrame();
  }
  // Drops leftover clicks and key presses so that they don't carry over into play.
  plat::FlushMouse();
  plat::FlushKeys();
  GameState = GameStateId::PLAY;
}
