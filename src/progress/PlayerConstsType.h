// Constants shared by the profiles, the profile list and the tablet: profile rows and tablet
// layout.
#pragma once

class PlayerConstsType {
 public:
  static constexpr int PLAYER_NAME_X = 120;
  static constexpr int PLAYER_NAME_Y = 279;
  static constexpr int PLAYER_NAME_WIDTH = 250;
  static constexpr int PLAYER_NAME_HEIGHT = 35;
  static constexpr int MAX_TABLET_ITEMS = 16;
  static constexpr int MAX_TABLET_SPOTODD_ITEMS = 12;
  static constexpr int MAX_GEMS = 12;
  static constexpr int TABLET_ITEM_WIDTH = 180;
  static constexpr int TABLET_ITEM_HEIGHT = 21;
  static constexpr int TABLET_ITEM_X = 80;
  static constexpr int TABLET_ITEM_Y = 638;
  // Entries 0-14 are listed; entry 15 holds the scene's hint charm.
  static constexpr int LISTED_TABLET_ITEMS = 15;
  static constexpr int HINT_TABLET_ENTRY = 15;
  static constexpr int MAX_PLAYERS = 6;
  // A level number at or above this means the game is completed.
  static constexpr int GAME_COMPLETED_LEVEL = 47;
  // The longest play time a level in progress keeps: just under 100 hours, the most that its
  // hours, minutes and seconds show in two digits each. Kept this far from the clock's limits,
  // no sum of clock values and play times can overflow.
  static constexpr long long MAX_RESTORE_TIME = 100LL * 60 * 60 * 1000 - 1;
};
