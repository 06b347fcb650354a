// The main menu: title slide, lightning, welcome lines, the four menu buttons and the first-start
// name dialog.
#include <cmath>
#include <string>

#include "app/GameFlow.h"
#include "app/Globals.h"
#include "app/Startup.h"
#include "app/base/CalmGlow.h"
#include "app/base/Comfort.h"
#include "app/base/Display.h"
#include "app/base/FrameEnd.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "app/base/StartUpSteps.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/OsServices.h"
#include "play/DarkenSceneFXType.h"
#include "play/ItemAtLocketFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/ButtonType.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"
#include "ui/InputStringType.h"
#include "ui/PausedScreen.h"
#include "ui/PlayerMessages.h"
#include "ui/ProfileScreen.h"
#include "ui/WelcomeLines.h"

int LightningOn;
int TitleX;
float SubtitleMarkX;
std::string UpSellText;

namespace {
int64_t LightningStart = 0;
// Frames the whole menu is drawn before what it does not draw is let go.
constexpr int kFramesToStand = 5;

}  // namespace

// Returns the x for the next frame, which the caller passes back in; once it reaches the target
// the title stands still.
int MenuTitleSlide(int target, int y, int current) {
  DrawGameText(PlayerMessages[0], 3, float(current), float(y), 4.0f / 3.0f, 0);
  if (current > target) {
    const int d = current - target;
    static const float k[4] = {0.002f, 0.006f, 0.009f, 0.012f};
    for (int i = 0; i < 4; ++i) {
      // The labels come from the left by the distance still to go and appear one after another: 50
      // pixels before the mark their alphas are 0.9, 0.7, 0.55 and 0.4.
      plat::SetAlpha(1.0f - float(d) * k[i]);
      const ButtonType& b = ButtonList[i];
      DrawGameText(b.Text, b.Font, b.X - float(d), b.Y, b.FontScale, 0);
    }
    plat::SetAlpha(1);
    // A tenth of the way per frame, cut toward zero after the subtraction: the cut takes the
    // fraction off the position, not off the step, so the title moves at least a pixel a frame
    // and lands on its mark.
    current = int(double(current) - double(d) * 0.1);
  }
  DrawGameText(PlayerMessages[1], 2, float(TitleX), 100, 0.5f, 0);
  DrawGameText("\xA9", 2, SubtitleMarkX, 115, 1.0f / 3.0f, 0);
  return current;
}

void LightningFlash(const plat::ImagePtr& image) {
  if (LightningOn == 0) {
    LightningStart = plat::Millis();
    plat::Channel ch = plat::CueSound(WyndlemarSound);
    ch.SetVolume(SoundVolume);
    ch.Resume();
    LightningOn = 1;
  }
  const int64_t elapsed = plat::Millis() - LightningStart;
  if (elapsed > 10000) {
    LightningOn = 0;
    return;
  }
  plat::SetBlend(plat::LIGHTBLEND);
  const int64_t s = elapsed / 1000;
  if (image && Comfort.FlashesOff) {
    // One slow, soft brightening over the seconds the flicker would take; the thunder still rolls.
    const float alpha = CalmGlowAlpha(elapsed, 3000, 7000, 0.3f);
    if (alpha > 0) {
      plat::SetAlpha(alpha);
      plat::DrawImage(image, 0, 0);
    }
  } else if (image) {
    if (s == 3) {
      plat::SetAlpha(float(plat::Rnd(0.1, 0.5)));
      plat::DrawImage(image, 0, 0);
    } else if (s == 5) {
      plat::SetAlpha(float(plat::Rnd(0.4, 1.0)));
      plat::DrawImage(image, 0, 0);
    } else if (s == 6) {
      plat::SetAlpha(float(plat::Rnd(0.1, 0.7)));
      plat::DrawImage(image, 0, 0);
    }
  }
  plat::SetBlend(plat::ALPHABLEND);
  plat::SetAlpha(1);
}

void MainMenuLoop() {
  // What was loaded before the menu and is not drawn on it (the pictures of play, of a level's
  // end) need not wait in memory at the menu: let go once the menu stands whole.
  const unsigned menuFrom = plat::FramesShown();
  int framesWhole = 0;
  const plat::ImagePtr background = plat::LoadImage("media\\Menus\\MainMenuBackground.jpg");
  const plat::ImagePtr frame = plat::LoadImage("media\\Menus\\MainMenuFrame.png");
  // Not in the menu's first frame: read behind the next ones, or when first drawn if sooner.
  plat::ImagePtr paused, lightning;
  bool pausedRead = false, lightningRead = false;
  auto readPaused = [&] {
    // Checked here, its pixels read again when the menu is paused: held till then, they would
    // stand beside everything the menu's first frames make.
    if (!pausedRead)
      paused = plat::LoadImage("media\\Menus\\PausedBackground.png",
                               plat::DEFAULT_IMAGE_FLAGS | plat::DRAWNLATERIMAGE);
    pausedRead = true;
  };
  auto readLightning = [&] {
    if (!lightningRead) lightning = plat::LoadImage("media\\Menus\\MainMenuLightning.png");
    lightningRead = true;
  };
  InputStringType input;
  input.Create("", 370, 420, 12, 1, 0.625f);
  const int mx = int(Mouse.X), my = int(Mouse.Y);
  for (int n = BUTTON_PLAY; n <= BUTTON_QUIT; ++n) Buttons.Draw(n, mx, my, MenuActive);
  int64_t lastFlash = plat::Millis();
  LightningOn = 0;
  int titleX = 1030;
  bool leaveAfterFrame = false;

  while (GameState == GameStateId::MAIN_MENU) {
    plat::Cls();
    if (background) plat::DrawImage(background, 0, 0);
    const int wait = plat::Rand(15000, 30000);
    if (LightningOn == 0 && plat::Millis() - lastFlash > wait) {
      readLightning();
      LightningFlash(lightning);
      lastFlash = plat::Millis();
    }
    if (LightningOn == 1) LightningFlash(lightning);
    if (frame) plat::DrawImage(frame, 0, 0);
    titleX = MenuTitleSlide(400, 15, titleX);

    const int cx = int(Mouse.X), cy = int(Mouse.Y);
    if (titleX > 400) {
      MenuActive = 0;
    } else {
      for (int n = BUTTON_PLAY; n <= BUTTON_QUIT; ++n) Buttons.Draw(n, cx, cy, MenuActive);
      if (!UpSellText.empty()) Buttons.Draw(BUTTON_UPSELL, cx, cy, MenuActive);
      if (!PlayersList.Players[0].Name.empty()) {
        MenuActive = 1;
        if (++framesWhole == kFramesToStand) plat::LetUnseenPicturesGo(menuFrom);
      } else {
        FinishStartUp();
        CaptureScreenSnapshot();
        if (PlayerNameScreen() == 0) PlayersList.Add("Kessa");
        GameState = GameStateId::MAIN_MENU;
        PlayersList.SetCurrPlayerNameSave();
        BuildWelcomeLines();
      }
    }
    DrawWelcomeLines();
    if (DeveloperMode && plat::KeyHit(plat::KEY_F5)) TakeScreenShot("Main Menu");
    if (Paused) {
      MenuActive = 0;
      FinishStartUp();
      readPaused();
      DarkenSceneFX.Draw();
      DrawPausedScreen(paused);
    }

    if (plat::MouseHit(1)) {
      // Whatever a click leads to finds the game fully set up.
      FinishStartUp();
      bool used = false;
      if (MenuActive) {
        ItemAtLocketFX.On = 0;
        if (!UpSellText.empty() && Buttons.Selected(BUTTON_UPSELL, Mouse.X, Mouse.Y))
          plat::OpenUrl(UpSellText);
        if (Buttons.Selected(BUTTON_QUIT, Mouse.X, Mouse.Y)) QuitGame();
        if (Buttons.Selected(BUTTON_PLAY, Mouse.X, Mouse.Y)) {
          if (PlayersList.GetCurrLevel() < LEVEL_COUNT) {
            GameState = GameStateId::PLAY;
            if (PlayersList.IsNewPlayer()) {
              PlayersList.SetRestoreNeeded(0);
              StartLevelPending = 1;
            } else if (PlayersList.IsDifferentPlayer()) {
              StartLevelPending = 1;
              PlayersList.SetRestoreNeeded(1);
            }
            PlayersList.SetNewPlayer(0);
            break;
          }
          GameState = GameStateId::CLUE_BOOK;
          used = true;
          leaveAfterFrame = true;
        }
        if (!leaveAfterFrame) {
          if (Buttons.Selected(BUTTON_OPTIONS, Mouse.X, Mouse.Y)) {
            GameState = GameStateId::OPTIONS_SCREEN;
            break;
          }
          if (Buttons.Selected(BUTTON_PROFILES, Mouse.X, Mouse.Y)) {
            GameState = GameStateId::PROFILE_SCREEN;
            break;
          }
        }
      }
      if (Paused) {
        Paused = 0;
        MenuActive = 1;
        RestartMusic();
      }
      if (!used) PlayEffect(ItemNotFoundSound);
    }
    if (plat::KeyHit(plat::KEY_ESCAPE)) {
      FinishStartUp();
      PlayEffect(EscapeKeyHitSound);
      Paused = !Paused;
      if (Paused) {
        MenuActive = 0;
        MusicChannel.Pause();
        EffectChannel.Pause();
      } else {
        MenuActive = 1;
        RestartMusic();
      }
    }
    FinishFrame(!input.InputOn);
    if (leaveAfterFrame) break;
    // Behind the first frames: the rest of start-up, then the pictures this menu draws later.
    if (!BeforeMenu.Done() || !BehindMenu.Done())
      RunStartUpStep();
    else if (!lightningRead)
      readLightning();
    else
      readPaused();
  }
  FinishStartUp();
  plat::FlushKeys();
  plat::FlushMouse();
}
