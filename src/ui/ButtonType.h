// The 39 text buttons: labels from Buttons.TXT, glow, roll-over sound and click tests.
#pragma once

#include <array>
#include <string>

#include "platform/Image.h"

constexpr int BUTTON_COUNT = 39;

// What each entry of ButtonList is for; a caption is only drawn, the image button under it takes
// the click. Entries 11, 22, 24, 28 and 29 are read and laid out but never shown.
enum ButtonIndex : int {
  BUTTON_PLAY = 0,
  BUTTON_OPTIONS = 1,
  BUTTON_PROFILES = 2,
  BUTTON_QUIT = 3,
  BUTTON_UPSELL = 4,
  BUTTON_MENU = 5,
  BUTTON_RECHARGE_HINT = 6,
  BUTTON_SHOW_TOOLS = 7,    // shown while the object list is
  BUTTON_SHOW_OBJECTS = 8,  // shown while the tool list is
  BUTTON_HINT_WINDOW = 9,
  BUTTON_CLUE_BOOK = 10,
  CAPTION_OPTIONS_HELP = 12,
  CAPTION_OPTIONS_CREDITS = 13,
  CAPTION_HELP_BACK = 14,
  CAPTION_HELP_NEXT = 15,
  CAPTION_PROFILE_ADD = 16,
  CAPTION_PROFILE_SELECT = 17,
  CAPTION_PROFILE_REMOVE = 18,
  CAPTION_CONFIRM_YES = 19,
  CAPTION_CONFIRM_NO = 20,
  CAPTION_NAME_DONE = 21,
  BUTTON_LEAVE_LEVEL_SELECT = 23,
  CAPTION_BOOK_LEFT = 25,
  CAPTION_BOOK_DONE = 26,
  CAPTION_BOOK_RIGHT = 27,
  BUTTON_SOLVE_PUZZLE = 30,
  BUTTON_PUZZLE_DONE = 31,
  BUTTON_EDITOR_READ_IMAGES = 32,
  BUTTON_EDITOR_SWAP = 33,
  BUTTON_EDITOR_SAVE = 34,
  BUTTON_EDITOR_SHOW_NUMBERS = 35,
  BUTTON_EDITOR_HIDE_NUMBERS = 36,
  BUTTON_EDITOR_ONLY_CURRENT = 37,
  BUTTON_EDITOR_SHOW_ALL = 38,
};

class ButtonType {
 public:
  plat::ImagePtr Image;
  std::string Text;
  float X = 0;
  float Y = 0;
  int Font = 0;
  float FontScale = 0;
  float Width = 0;
  float Height = 0;
  int Active = 0;
  int StartRollOverSound = 0;

  // Reads "Text Files\Buttons.TXT" and builds every entry of ButtonList.
  void CreateButtons();
  // The pointer comes from Mouse; the two mouse arguments are kept for the callers' sake.
  void Draw(int index, float mouseX, float mouseY, int enabled);
  int Hovering(int index, float mouseX, float mouseY);
  int Selected(int index, float x, float y);
  void SetActive(int index, int value);
  int IsActive(int index);
};

// The text buttons: one manager through which all of them are drawn and tested, and the buttons.
extern ButtonType Buttons;
extern std::array<ButtonType, BUTTON_COUNT> ButtonList;
