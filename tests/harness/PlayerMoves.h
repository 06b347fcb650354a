// What a player does with the mouse in a session: clicking buttons and reaching scene objects.
#pragma once

#include <vector>

#include "harness/GameHarness.h"

class ImageButton;

namespace harness {

// One player, Ann, saved at `level` with the help done; the game started, Play pressed and the
// level's opening mist gone. False when the level did not come up.
bool StartAtLevel(GameSession& s, int level);
// Points, lets the cursor settle for a frame end, then clicks.
void ClickAt(GameSession& s, float x, float y);
// From the main menu through the options and the accessibility screen to the controls, with the
// mouse; and back out of the three to the main menu with Escape, and out of the game by Quit.
void OpenControlsScreen(GameSession& s);
void LeaveControlsScreenAndQuit(GameSession& s);
// A level is in play: loaded, started and out of its mist.
bool Playing();
// A session with the developer's switch on the command line.
SessionOptions DeveloperSession();
// The middle of text button `index` of the button list.
void ClickTextButton(GameSession& s, int index);
void ClickImageButton(GameSession& s, const ImageButton& b);
// Number of the object with this file name in the loaded scene, or -1.
int ItemNamed(GameSession& s, const std::string& fileName);
// A point of the scene area where a click reaches object i: a pixel of it that the player sees
// and that the game's hit test gives to it (harness/ScenePoints.h).
bool ReachablePoint(GameSession& s, int i, float& x, float& y);
// Clicks object i where it can be reached; false when nowhere.
bool ClickObject(GameSession& s, int i);
// Found and arrived (no longer flying).
bool ObjectFound(int i);
// The objects still to find that are listed (not the hint charm), in object order.
std::vector<int> UnfoundListed(GameSession& s);

}  // namespace harness
