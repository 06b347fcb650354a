// The top-level state loop: runs the loop of the current game state for the life of the process.
#include "app/GameFlow.h"
#include "app/Globals.h"
#include "play/PlacementEditor.h"
#include "ui/ClueBookType.h"
#include "ui/OptionsScreen.h"
#include "ui/ProfileScreen.h"

void StateLoop() {
  for (;;) {
    while (GameState == 1) MainMenuLoop();
    while (GameState == 2) PlayLoop();
    while (GameState == 5) PlacementEditorLoop();
    while (GameState == 6) ProfileScreen();
    while (GameState == 7) OptionsScreen();
    while (GameState == 11) ClueBook.DrawClueBook();
    // States without a screen yet fall back to the menu rather than spin.
    if (GameState != 1 && GameState != 2 && GameState != 5 && GameState != 6 && GameState != 7 &&
        GameState != 11)
      GameState = 1;
  }
}
