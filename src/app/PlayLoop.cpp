// The play loop: each frame of a level in its fixed order, the start of a level and its end.
#include <array>
#include <iostream>
#include <string>

#include "app/GameFlow.h"
#include "app/base/Controls.h"
#include "app/base/Display.h"
#include "app/base/FrameEnd.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "app/base/Pause.h"
#include "app/base/ZoomLens.h"
#include "formats/SceneKinds.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "play/AlertMessageFXType.h"
#include "play/ClueAtListFXType.h"
#include "play/DarkenSceneFXType.h"
#include "play/EffectBase.h"
#include "play/HintAtBearCounterFXType.h"
#include "play/HintSceneFXType.h"
#include "play/HintWindowType.h"
#include "play/ItemAtLocketFXType.h"
#include "play/ItemFoundFXType.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "play/ToolAtListFXType.h"
#include "play/ToolDroppedFXType.h"
#include "play/ToolMouseOverFXType.h"
#include "play/ToolsListType.h"
#include "progress/PlayerModes.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/AlertMessageType.h"
#include "ui/ButtonType.h"
#include "ui/ClueBookType.h"
#include "ui/HelpMessageType.h"
#include "ui/TStoryBoard.h"
#include "ui/WelcomeLines.h"

namespace {

// The on-screen button that a controller's or a key's shortcut stands for, pressed in the frame
// that just ended; -1 for none. A shortcut presses its button as a click on it would, under the
// same rules (the tutorial's, the pause's), and leaves the pointer where it is.
int ShortcutButton() {
  if (ControlPressed(ControlAction::Menu)) return BUTTON_MENU;
  if (ControlPressed(ControlAction::Hint)) return BUTTON_HINT_WINDOW;
  if (ControlPressed(ControlAction::ClueBook)) return BUTTON_CLUE_BOOK;
  if (ControlPressed(ControlAction::Tools))
    return ScenesList.GetItemsListOn() ? BUTTON_SHOW_TOOLS : BUTTON_SHOW_OBJECTS;
  return -1;
}
int LevelStartedHere = 0;
}  // namespace

bool StartLevel() {
  const int level = PlayersList.GetCurrLevel();
  const int clamped = level < 0 ? 0 : (level >= LEVEL_COUNT ? LEVEL_COUNT - 1 : level);
  if (const int line = ScenesList.DamagedLine(LevelOrder[clamped])) {
    // Nothing of the scene can be loaded. Skipping it would cost the player a level once the line
    // is mended, so the level stays theirs and stays pending.
    std::cout << "Level " << clamped + 1 << " cannot be played: line " << line
              << " of Text Files\\SceneList.TXT is damaged." << std::endl;
    ShowMenuNotice("Level " + std::to_string(clamped + 1) + " cannot be played:",
                   "line " + std::to_string(line) + " of SceneList.TXT is damaged.",
                   "Your progress is kept.");
    PlayEffect(ItemNotFoundSound);
    StartLevelPending = 1;
    // The level before is already counted; a save must not count it again.
    LevelFinished = 0;
    GameState = GameStateId::MAIN_MENU;
    return false;
  }
  // The screen before is gone: what it alone drew need not wait in memory through the level.
  plat::LetUnseenPicturesGo();
  ScenesList.LetCurrImageGo();
  ScenesList.SetCurrScene(LevelOrder[clamped]);
  ScenesList.SetCurrEpisode(EpisodeOfLevel(level));
  if (GameState != GameStateId::PLACEMENT_EDITOR &&
      ScenesList.GetCurrScene() == formats::kTutorialScene && !PlayersList.GetRestoreNeeded())
    StoryBoard.Draw();
  StartLevelPending = 0;
  LevelFinished = 0;
  PlayersList.SetCurrPlayerNameSave();
  ScenesList.SetItemsListOn(1);
  HintWindow.ResetCharge();
  ItemAtLocketFX.On = 0;
  ItemFoundFX.On = 0;
  HintSceneFX.On = 0;
  ToolDroppedFX.On = 0;
  ToolsList.StartLevel();
  PlayersList.UpdateStatus();
  MenuActive = 0;
  plat::MoveMouse(ScreenWidth / 2, ScreenHeight / 2);
  const int scene = ScenesList.GetCurrScene();
  // The heroine explains a kind of play at its first scene.
  if (scene == formats::FirstSceneOfKind(formats::SceneKind::OddOneOut) &&
      !PlayersList.GetRestoreNeeded())
    PlayersList.SetCurrHelpMessage(HELP_ODD_ONE_OUT);
  if (scene == formats::FirstSceneOfKind(formats::SceneKind::Mirrored) &&
      !PlayersList.GetRestoreNeeded())
    PlayersList.SetCurrHelpMessage(HELP_MIRRORED_PICTURE);
  if (!PlayersList.IsCurrHelpMessageDone()) HelpMessage.Read();
  if (!ScenesList.IsPuzzle(-1)) {
    SceneLoaded = 0;
    ItemList.Read(scene);
  } else {
    TornPicture.Read(scene);
  }
  // Read once the loading frames are done: no loading frame draws it, and its pixels would stand
  // beside the loading screen's capture and its texture.
  ScenesList.GetCurrImage();
  PlayEffect(SubMenuWhooshSound);
  AlertMessage.Reset();
  if (GameState != GameStateId::PLACEMENT_EDITOR) MistFX.StartIntro();
  HintWindow.ResetCharge();
  ScenesList.StartTimer();
  return true;
}

// Returns false when the last level is done, and PlayLoop then has to return, as no next level is
// pending.
bool MoveToNextLevel() {
  PlayersList.AddCurrLevel(1);
  // The finished level is behind the player now: a save from here on must not count it again.
  LevelFinished = 0;
  PlayersList.Current().PuzzleBoard.clear();
  // Nothing of it stays in progress either, the game's last level included: a finished game
  // keeps no tablet and no play time of a level, as a save during the last mist writes it.
  PlayersList.ClearTabletEntries();
  PlayersList.SetRestoreTime(0);
  // The next level begins fresh; StartLevel would otherwise skip its story and help messages.
  PlayersList.SetRestoreNeeded(0);
  if (PlayersList.GetCurrLevel() > LEVEL_COUNT - 1) {
    StoryBoard.Draw();
    GameState = GameStateId::MAIN_MENU;
    // The level now equals LEVEL_COUNT, so the greeting gains its note that the game is finished.
    BuildWelcomeLines();
    return false;
  }
  StartLevelPending = 1;
  return true;
}

namespace {

// The effects of play in the order they are drawn, each with its size; each is drawn only while
// it runs.
struct EffectAt {
  EffectBase* effect;
  float scale;
};
// Over the scene: the burst of a find, the markers, the glow of an alert.
const std::array<EffectAt, 5> kOverScene = {{{&ItemFoundFX, 4},
                                             {&HintSceneFX, 1},
                                             {&ToolDroppedFX, 1},
                                             {&ToolMouseOverFX, 1},
                                             {&AlertMessageFX, 1}}};
// Over the player area: the sparkles where rewards arrive.
const std::array<EffectAt, 4> kOverPlayerArea = {
    {{&ItemAtLocketFX, 3}, {&ToolAtListFX, 3}, {&ClueAtListFX, 3}, {&HintAtBearCounterFX, 3}}};

template <size_t N>
void DrawRunning(const std::array<EffectAt, N>& effects) {
  for (const EffectAt& e : effects) {
    if (e.effect->On) e.effect->Draw(e.scale);
  }
}

}  // namespace

void PlayLoop() {
  Paused = 0;
  PlayEffect(SubMenuWhooshSound);
  if (!StartLevelPending) ScenesList.ResumeTimer();
  LevelStartedHere = 0;

  for (;;) {
    if (StartLevelPending) {
      if (!StartLevel()) return;
      LevelStartedHere = 1;
    }
    plat::Cls();

    if (ScenesList.IsPuzzle(-1)) {
      // The puzzle runs its own frames until it is solved, left for the menu or skipped.
      TornPicture.Play();
      if (GameState == GameStateId::MAIN_MENU) return;
      if (!MoveToNextLevel()) return;
      continue;
    }

    if (SceneLoaded) ScenesList.Draw(0);
    ToolsList.DrawMouseOverToolInSceneAreaFX();
    DrawRunning(kOverScene);
    if (PlayersList.BestTimeBurstOn) {
      DarkenSceneFX.Draw();
      PlayersList.DrawBestTimeBurst();
    }
    ScenesList.DrawPlayerArea();
    DrawRunning(kOverPlayerArea);

    bool used = false;
    if (DeveloperMode) {
      if (plat::KeyHit(plat::KEY_F1)) {
        GameState = GameStateId::PLACEMENT_EDITOR;
        PlayersList.SetRestoreNeeded(0);
        return;
      }
      if (plat::KeyHit(plat::KEY_F5)) {
        std::string name = std::to_string(PlayersList.GetCurrLevel() + 1) + " - " +
                           ScenesList.GetCurrDisplayName();
        if (!PlayersList.IsCurrHelpMessageDone()) name += " (Help)";
        TakeScreenShot(name);
      }
      if (plat::KeyHit(plat::KEY_F9)) {
        DeveloperLevelSelect();
        used = true;
      }
      if (plat::KeyHit(plat::KEY_PAGEUP)) {
        if (PlayersList.GetCurrLevel() >= LEVEL_COUNT) PlayersList.SetCurrLevel(0);
        LevelFinished = 1;
        used = true;
      }
      if (plat::KeyHit(plat::KEY_PAGEDOWN)) {
        PlayersList.AddCurrLevel(-2);
        if (PlayersList.GetCurrLevel() < 0) PlayersList.SetCurrLevel(LEVEL_COUNT - 1);
        LevelFinished = 1;
        used = true;
      }
      if (plat::KeyHit(plat::KEY_H)) {
        PlayersList.AddHintsFound(1);
        used = true;
      }
      if (plat::KeyHit(plat::KEY_I)) {
        ToolsList.GiveToolsForCurrScene();
        used = true;
      }
      if (plat::KeyHit(plat::KEY_M)) {
        ScenesList.ResetBestTimes();
        used = true;
      }
    }

    // A shortcut is a click on its button: the pointer is there for the click's tests only.
    const int shortcut = ShortcutButton();
    const float pointerX = Mouse.X, pointerY = Mouse.Y;
    if (shortcut >= 0) {
      const ButtonType& b = ButtonList[shortcut];
      Mouse.X = b.X + b.Width / 2;
      Mouse.Y = b.Y + b.Height / 2;
    }
    const bool clicked = plat::MouseHit(1) > 0 || shortcut >= 0;
    if (clicked && !LevelFinished) {
      if (!Paused) {
        if (!ToolsList.IsAToolGrabbed()) {
          if (ScenesList.MouseInSceneArea()) {
            const int found = ScenesList.IsSpotDiff(-1) ? SpotDiffList.CheckCurrFoundItem()
                                                        : ItemList.CheckCurrFoundItem();
            if (found >= 0) {
              HintSceneFX.On = 0;
              used = true;
            }
          } else if ((PlayersList.IsCurrHelpMessageDone() ||
                      PlayersList.GetCurrHelpMessage() == HELP_USE_CROW_BAR) &&
                     (Buttons.Selected(BUTTON_SHOW_TOOLS, Mouse.X, Mouse.Y) ||
                      Buttons.Selected(BUTTON_SHOW_OBJECTS, Mouse.X, Mouse.Y))) {
            ScenesList.ToggleItemsListOn();
            used = true;
          }
        }
        if (PlayersList.GetCurrHelpMessage() == HELP_ODD_ONE_OUT ||
            PlayersList.GetCurrHelpMessage() == HELP_MIRRORED_PICTURE)
          PlayersList.SetCurrHelpMessageDone(1);
        if (!used)
          used = (ToolsList.IsAToolGrabbed() ? ToolsList.DropTool() : ToolsList.GrabTool()) != 0;
        if (Buttons.Selected(BUTTON_RECHARGE_HINT, Mouse.X, Mouse.Y)) {
          if (PlayersList.GetHintsFound() < 1) {
            AlertMessage.Start(AlertMessageType::CAN_NOT_RECHARGE);
          } else if (HintWindow.Charging()) {
            PlayersList.AddHintsFound(-1);
            HintWindow.ResetCharge();
            HintWindow.SetRestoreFXOn(1);
            PlayersList.AddScore(-HintRechargeCost(CurrentPlayMode()));
            used = true;
          } else {
            AlertMessage.Start(AlertMessageType::ALREADY_RECHARGED);
          }
        }
        if (!used) used = HintWindow.CheckSelection() != 0;
        if (Buttons.Selected(BUTTON_MENU, Mouse.X, Mouse.Y)) {
          Mouse.X = pointerX;
          Mouse.Y = pointerY;
          GameState = GameStateId::MAIN_MENU;
          ScenesList.SuspendTimer();
          PlayEffect(SubMenuWhooshSound);
          ItemList.CheckQuickSendToBasket();
          return;
        }
        if (PlayersList.IsClueBookFound() &&
            (PlayersList.IsCurrHelpMessageDone() ||
             PlayersList.GetCurrHelpMessage() == HELP_OPEN_CLUE_BOOK) &&
            !ItemList.IsAnItemInMotion() && Buttons.Selected(BUTTON_CLUE_BOOK, Mouse.X, Mouse.Y)) {
          ClueBook.DrawClueBook();
          used = true;
        }
      } else {
        Paused = 0;
        ScenesList.ResumeTimer();
        RestartMusic();
      }
      if (!used) PlayEffect(ItemNotFoundSound);
    }
    Mouse.X = pointerX;
    Mouse.Y = pointerY;

    if (plat::KeyHit(plat::KEY_ESCAPE)) TogglePause(false);

    if (!LevelFinished) LevelFinished = PlayersList.CheckCurrLevelFinished();
    if (LevelFinished) {
      if (!MistFX.IsOn()) {
        MistFX.StartExit();
        PlayEffect(LevelFinishedSound);
        PlayersList.AddScore(20);
        if (LevelStartedHere) ScenesList.RecordTimer();
      }
      // A new best time is celebrated over the finished scene, not over the next one.
      if (MistFX.IsAlphaFull() && !PlayersList.BestTimeBurstOn && !MoveToNextLevel()) return;
    }
    if (!ScenesList.IsPuzzle(-1)) ItemList.CheckSendingToBasket();

    plat::FlushMouse();
    // The right button has no work in these scenes: it holds the lens up as well as its key.
    if (SceneLoaded && !Paused) ZoomLens::Offer(true);
    FinishFrame();
  }
}
