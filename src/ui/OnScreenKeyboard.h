// The keyboard drawn under the player-name dialog for a player with a controller: the stick or the
// D-pad chooses a key, Click presses it, and what it types goes to the name as typed keys would.
#pragma once

#include <string>
#include <vector>

class OnScreenKeyboard {
 public:
  // Where the player-name dialog lays out its top row.
  static constexpr int NAME_DIALOG_TOP = 500;
  // Keys that type nothing themselves.
  enum Special : int { SHIFT = -1, BACKSPACE = -2, DONE = -3 };
  struct Key {
    int Char = 0;  // the character typed (upper case), or a Special
    int X = 0, Y = 0, Width = 0, Height = 0;
  };

  std::vector<Key> Keys;
  int Chosen = 0;
  // Letters type in lower case; a name's first letter comes in upper case.
  bool Lower = false;

  OnScreenKeyboard() = default;
  OnScreenKeyboard(const OnScreenKeyboard&) = default;
  OnScreenKeyboard& operator=(const OnScreenKeyboard&) = default;
  ~OnScreenKeyboard();
  // The keyboard on the screen now, or null: the one that drew itself last, until it is gone.
  static const OnScreenKeyboard* Shown();

  // Lays the keys out with the top row at `top`, centred on the virtual screen.
  void Create(int top);
  // Steps the choice as the controller asks, presses the chosen key when Click was pressed, and
  // draws the keys. `typed` is the name so far (an empty one starts in upper case).
  void Update(const std::string& typed);
  // A click of the pointer on a key presses it; false when the pointer is on none.
  bool Click();
  // The character key `c` types (in either case), or -1.
  int KeyOf(int c) const;
  // What a key shows.
  std::string Label(const Key& k) const;

  // Moves the choice one key as a press of the D-pad would.
  void Step(int dx, int dy);

 private:
  void Press(const Key& k);
  bool atStart_ = true;  // nothing typed yet
};
