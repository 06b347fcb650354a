// The accessibility screen, opened from the options: the play mode of the player in play, larger
// text, flashes, the pointer's size, the lens's zoom, and the way to the controls.
#pragma once

// Runs the screen until it is closed. Every change takes effect at once and is saved as it is made.
void AccessibilityScreen();

// Where the screen lays out its rows: row 0 is the play mode, then larger text, flashes off,
// pointer size and lens zoom; the rectangle is the row's box or value button.
struct AccessibilityRow {
  int X, Y, Width, Height;
};
enum AccessibilityRowId {
  ACCESS_PLAY_MODE,
  ACCESS_LARGER_TEXT,
  ACCESS_FLASHES_OFF,
  ACCESS_POINTER_SIZE,
  ACCESS_LENS_ZOOM,
  ACCESS_ROW_COUNT
};
AccessibilityRow AccessibilityScreenRow(int row);
