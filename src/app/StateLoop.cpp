// The top-level state loop: runs the loop of the current game state for the life of the process.
#include "app/GameFlow.h"
#include "app/base/GameState.h"
#include "play/PlacementEditor.h"
#include "ui/ClueBookType.h"
#include "ui/OptionsScreen.h"
#include "ui/ProfileScreen.h"

void StateLoop() {
  for (;;) {
    while (GameState == GameStateId::MAIN_MENU) MainMenuLoop();
    while (GameState == GameStateId::PLAY) PlayLoop();
    while (GameState == GameStateId::PLACEMENT_EDITOR) PlacementEditorLoop();
    while (GameState == GameStateId::PROFILE_SCREEN) ProfileScreen();
    while (GameState == GameStateId::OPTIONS_SCREEN) OptionsScreen();
    while (GameState == GameStateId::CLUE_BOOK) ClueBook.DrawClueBook();
    // States without a screen yet fall back to the menu rather than spin.
    if (GameState != GameStateId::MAIN_MENU && GameState != GameStateId::PLAY &&
        GameState != GameStateId::PLACEMENT_EDITOR && GameState != GameStateId::PROFILE_SCREEN &&
        GameState != GameStateId::OPTIONS_SCREEN && GameState != GameStateId::CLUE_BOOK)
      GameState = GameStateId::MAIN_MENU;
  }
}
