// The controls screen, opened from the options: which key and which controller button does each
// action, changed by choosing a cell and pressing the new one, and a way back to the defaults.
#pragma once

// Runs the screen until it is closed; saves the Controls file when anything changed.
void ControlsScreen();

// Where the screen lays out its cells: the key (column 0) or controller button (column 1) of
// action row `row`.
struct ControlsCell {
  int X, Y, Width, Height;
};
ControlsCell ControlsScreenCell(int row, int column);
