// What a player does with the mouse in a session: clicking buttons and reaching scene objects.
#include "harness/PlayerMoves.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/base/GameState.h"
#include "formats/SceneKinds.h"
#include "harness/ScenePoints.h"
#include "harness/ScriptedPlayer.h"
#include "platform/Input.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "ui/ButtonType.h"
#include "ui/ImageButton.h"

namespace harness {

// Turns a player's actions into cursor moves, clicks and key presses on a running GameSession.
// StartAtLevel comes first, since it writes the profile the game loads and brings the level into
// play. After that the object helpers look up an item, find a point where it can be hit and click
// there, all clicks going through ClickAt. Game state such as the button and item lists is mostly
// read inside OnGameThread and copied to locals, and the input is sent afterwards from outside it.
bool StartAtLevel(GameSession& s, int level) {
  // For level 4 the player's line begins "Ann|4|0|0|0|20".
  std::string profile = "0\r\nAnn|" + std::to_string(level) + "|0|0|0|20|1|-1|0|-1|0|1\r\n";
  // A level not yet begun, as the profile writes one of each kind (level i plays scene i).
  switch (formats::KindOfScene(level)) {
    case formats::SceneKind::Hidden:
      // Sixteen triples joined by bars, 48 fields in all; the bar goes before every triple but the
      // first, so none trails.
      for (int i = 0; i < 16; ++i) profile += std::string(i ? "|" : "") + "-1|-1|0";
      break;
    case formats::SceneKind::Puzzle:
      profile += "0|";
      break;
    default:
      profile += "<empty>";
  }
  // Has to be in place before StartToMenu starts the game.
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", profile + "\r\n\r\n");
  s.StartToMenu();
  if (s.Exited()) return false;
  ScriptedPlayer player(s);
  return player.PressPlay() && player.WaitForLevel();
}

void ClickAt(GameSession& s, float x, float y) {
  s.MoveTo(x, y);
  s.RunFrames(2);
  s.Click(x, y);
  s.RunFrames(2);
}

void ClickTextButton(GameSession& s, int index) {
  float x = 0, y = 0;
  // Only the position is taken here; ClickAt runs frames, so it is called after the lambda has
  // returned.
  s.OnGameThread([&] {
    x = ButtonList[index].X + ButtonList[index].Width / 2;
    y = ButtonList[index].Y + ButtonList[index].Height / 2;
  });
  ClickAt(s, x, y);
}

void ClickImageButton(GameSession& s, const ImageButton& b) {
  ClickAt(s, float(b.X + b.Width / 2), float(b.Y + b.Height / 2));
}

int ItemNamed(GameSession& s, const std::string& fileName) {
  int n = -1;
  s.OnGameThread([&] { n = ItemList.GetItemNoFromFileName(fileName); });
  return n;
}

// On false px and py are left as they were.
bool ReachablePoint(GameSession& s, int i, float& px, float& py) {
  std::optional<Point> at;
  s.OnGameThread([&] { at = ObjectPoint(i); });
  if (!at) return false;
  px = at->x;
  py = at->y;
  return true;
}

bool ClickObject(GameSession& s, int i) {
  float x = 0, y = 0;
  if (!ReachablePoint(s, i, x, y)) return false;
  ClickAt(s, x, y);
  return true;
}

bool ObjectFound(int i) {
  // Selected alone is not enough: a nonzero SelectedTime means the object is still on its way.
  return ItemList.Items[i].Selected == 1 && ItemList.Items[i].SelectedTime == 0;
}

std::vector<int> UnfoundListed(GameSession& s) {
  std::vector<int> left;
  s.OnGameThread([&] {
    for (int i = 0; i < ItemList.ItemCount; ++i) {
      const ItemType& item = ItemList.Items[i];
      // An object in flight is left out through its SelectedTime, even if Selected is not set yet.
      if (item.Selectable && !item.Selected && item.SelectedTime == 0 && !item.IsHint())
        left.push_back(i);
    }
  });
  return left;
}

void OpenControlsScreen(GameSession& s) {
  ClickTextButton(s, BUTTON_OPTIONS);
  // The clicks below use fixed screen positions, which fit only the options screen and the one it
  // opens, so nothing is clicked if it does not appear.
  if (!s.RunUntil([] { return GameState == GameStateId::OPTIONS_SCREEN; }, 30)) return;
  s.RunFrames(20);
  ClickAt(s, 512, 555);  // the accessibility button, between help and credits
  s.RunFrames(5);
  ClickAt(s, 400, 594);  // its controls button
  s.RunFrames(5);
}

void LeaveControlsScreenAndQuit(GameSession& s) {
  for (int i = 0; i < 3; ++i) {  // the controls, the accessibility screen, the options
    s.PressKey(plat::KEY_ESCAPE);
    s.RunFrames(5);
  }
  // A failed ASSERT_TRUE returns from this function, so Quit is not clicked unless the main menu
  // is back and active.
  ASSERT_TRUE(
      s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 60));
  ClickTextButton(s, BUTTON_QUIT);
  s.RunFrames(10);
  ASSERT_TRUE(s.Exited());
}

// Takes no arguments, so it can be handed to RunUntil as a condition; a loaded level still under
// its mist does not count.
bool Playing() {
  return GameState == GameStateId::PLAY && SceneLoaded == 1 && StartLevelPending == 0 &&
         !MistFX.IsOn();
}

SessionOptions DeveloperSession() {
  SessionOptions o;
  o.args = {"tavik"};
  return o;
}

}  // namespace harness
