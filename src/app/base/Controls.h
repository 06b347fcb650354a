// What each button of a controller and each key does beyond the mouse: the bindings a player can
// change, and the actions pressed in the frame that just ended.
#pragma once

#include <array>
#include <string>

// The actions that a key or a controller button can be given. The pointer's own moves (a stick,
// the D-pad, the arrow keys) are not among them: they stay where every player expects them.
enum class ControlAction : int {
  Click,     // a left click where the pointer is
  Turn,      // a right click: turns a piece of a torn picture
  Back,      // as Escape: closes the screen that is open, pauses a level
  Menu,      // from play to the main menu (and back)
  Hint,      // uses the hint window
  ClueBook,  // opens the clue book
  Tools,     // shows the tools, or the objects again
  Precise,   // held: the pointer moves slowly
  Lens,      // held: a zoom lens magnifies the scene at the pointer
  Count
};
constexpr int CONTROL_ACTION_COUNT = static_cast<int>(ControlAction::Count);

// One action's key and controller button (0 = no key, -1 = no button).
struct ControlBinding {
  int Key = 0;
  int PadButton = -1;
};

class ControlsType {
 public:
  std::array<ControlBinding, CONTROL_ACTION_COUNT> Bindings{};

  // The bindings a new player starts with.
  static ControlsType Defaults();
  const ControlBinding& Of(ControlAction a) const { return Bindings[static_cast<size_t>(a)]; }
  // The action's name as the game and its controls file write it ("Click", "ClueBook").
  static const char* Name(ControlAction a);
};

// The bindings in use.
extern ControlsType Controls;

// True when the action was pressed in the frame that just ended (counted by the pointer's
// steering at each frame end, so it never waits for a later screen).
bool ControlPressed(ControlAction a);
// True while the action's key or button is held.
bool ControlHeld(ControlAction a);
