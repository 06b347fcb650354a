// The game's one way to draw text: fonts by number, guarded drawing, the shared pulse.
#pragma once

#include <memory>
#include <string>

class TBitmapFont;

// Font numbers of DrawGameText.
enum GameFontNumber : int {
  GAME_FONT = 0,
  LIST_FONT = 1,
  KESSA_FONT = 2,
  TITLE_FONT = 3,
  HELP_FONT = 4,
  PLAIN_FONT = 5,
};

// A loaded font, or null when the file cannot be opened. A damaged file
// raises TBitmapFontLoadException.
std::shared_ptr<TBitmapFont> LoadBitmapFont(const std::string& path);
// Draws with a font that may be null; every failure comes out as TDrawTextException.
void DrawBitmapText(TBitmapFont* font, const std::string& text, int x, int y, int applyBlends);
// applyBlends 0 draws every layer with the caller's blend mode (the buttons'
// additive glow); the game's texts use each layer's own mode.
void DrawGameText(const std::string& text, int fontNumber, float x, float y, float scale, int pulse,
                  int applyBlends = 1);
// How tall the capitals of every text are, in pixels of the screen, with larger text on.
constexpr float LARGER_TEXT_CAP_PIXELS = 12;
// The scale a text of this font drawn at `scale` is shown at: larger where larger text asks it.
float LargerTextScale(int fontNumber, float scale);
// The scale such a text in a column is shown at: the larger size where it fits, less where not.
float ColumnTextScale(const std::string& text, int fontNumber, float scale, float maxWidth);
// A text in a column `maxWidth` wide, left-aligned: with larger text on it grows from its left
// edge, and no wider than the column.
void DrawGameTextInWidth(const std::string& text, int fontNumber, float x, float y, float scale,
                         float maxWidth);
// |sin| of the clock at 0.2 degrees per millisecond: 0..1, once every 900 ms.
float PulseWave();
// The bitmap font behind a font number 0-4, or null.
TBitmapFont* GameFontByNumber(int fontNumber);
