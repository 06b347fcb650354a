// Polled input: key, mouse and controller hits counted once per frame, held states, the pointer,
// typed characters, and which device the player used last.
#pragma once

#include <string>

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

// Controller buttons, in SDL's game-controller order (its positions: A is the bottom face button
// on every make); the two triggers count as buttons once pressed past a third of their travel.
enum PadButton : int {
  PAD_A = 0,
  PAD_B,
  PAD_X,
  PAD_Y,
  PAD_BACK,
  PAD_GUIDE,
  PAD_START,
  PAD_LEFT_STICK,
  PAD_RIGHT_STICK,
  PAD_LEFT_SHOULDER,
  PAD_RIGHT_SHOULDER,
  PAD_DPAD_UP,
  PAD_DPAD_DOWN,
  PAD_DPAD_LEFT,
  PAD_DPAD_RIGHT,
  PAD_LEFT_TRIGGER = 21,
  PAD_RIGHT_TRIGGER,
  PAD_BUTTON_COUNT
};

enum PadAxis : int { PAD_LEFT_X = 0, PAD_LEFT_Y, PAD_RIGHT_X, PAD_RIGHT_Y, PAD_AXIS_COUNT = 6 };

// How a controller labels its face buttons: the glyphs the game shows for it.
enum class PadStyle { Xbox, PlayStation, Nintendo };

// What the player touched last: a controller, the keyboard or the mouse.
enum class InputDevice { Mouse, Keyboard, Pad };

// Presses of a key or of a controller button (on any controller) since the last MarkInputFrame;
// reading them leaves them be, so the key hits that screens read are not taken from them.
int KeyPresses(int key);
int PadPresses(int button);
// The first key and the first controller button pressed since the last MarkInputFrame (0 and -1
// for none).
int FirstKeyPressed();
int FirstPadButtonPressed();
void MarkInputFrame();
bool PadDown(int button);
// A stick's position from -1 to 1 (right and down positive), the strongest of all controllers.
float PadStick(int axis);
// Controllers plugged in now.
int PadCount();
// The style of the controller used last (or plugged in last).
PadStyle LastPadStyle();
InputDevice LastDevice();

// Input made by the game on the player's behalf (a controller's or a key's click), applied as the
// real device would be: a press of a mouse button at the pointer, or a key press.
void PressPointer(int button, bool down);
void PressKey(int key);
void TypeChar(int latin1);

// The controller and keyboard names shown to the player ("A", "Enter").
std::string PadButtonName(int button, PadStyle style);
std::string KeyName(int key);

}  // namespace plat
