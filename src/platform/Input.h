// Polled input: key and mouse hits counted once per frame, held states, pointer, typed characters.
#pragma once

namespace plat {

// Key codes: SDL scancodes (stable, layout independent), named here so that
// game code need not include SDL.
enum Key : int {
  KEY_A = 4,
  KEY_B,
  KEY_C,
  KEY_D,
  KEY_E,
  KEY_F,
  KEY_G,
  KEY_H,
  KEY_I,
  KEY_J,
  KEY_K,
  KEY_L,
  KEY_M,
  KEY_N,
  KEY_O,
  KEY_P,
  KEY_Q,
  KEY_R,
  KEY_S,
  KEY_T,
  KEY_U,
  KEY_V,
  KEY_W,
  KEY_X,
  KEY_Y,
  KEY_Z,
  KEY_1 = 30,
  KEY_2,
  KEY_3,
  KEY_4,
  KEY_5,
  KEY_6,
  KEY_7,
  KEY_8,
  KEY_9,
  KEY_0,
  KEY_ENTER = 40,
  KEY_ESCAPE = 41,
  KEY_BACKSPACE = 42,
  KEY_TAB = 43,
  KEY_SPACE = 44,
  KEY_F1 = 58,
  KEY_F2,
  KEY_F3,
  KEY_F4,
  KEY_F5,
  KEY_F6,
  KEY_F7,
  KEY_F8,
  KEY_F9,
  KEY_F10,
  KEY_F11,
  KEY_F12,
  KEY_PAGEUP = 75,
  KEY_DELETE = 76,
  KEY_PAGEDOWN = 78,
  KEY_RIGHT = 79,
  KEY_LEFT = 80,
  KEY_DOWN = 81,
  KEY_UP = 82,
  KEY_KP_ENTER = 88,
  KEY_LCONTROL = 224,
  KEY_LSHIFT = 225,
  KEY_LALT = 226,
  KEY_RCONTROL = 228,
  KEY_RSHIFT = 229,
  KEY_RALT = 230,
  KEY_COUNT = 512
};

// Number of presses since the last call for this key (then reset).
int KeyHit(int key);
bool KeyDown(int key);
// Mouse buttons: 1 left, 2 right, 3 middle.
int MouseHit(int button);
bool MouseDown(int button);
// Pointer position in surface pixels (drawable pixels, HiDPI aware).
int MouseX();
int MouseY();
// Next typed character (Latin-1 code; Enter 13, Escape 27, Backspace 8), 0 if none.
int GetChar();
void FlushKeys();   // forget key hits and typed characters
void FlushMouse();  // forget mouse hits
// Moves the system pointer to a surface pixel.
void MoveMouse(int x, int y);
void ShowPointer(bool show);

}  // namespace plat
