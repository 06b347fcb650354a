// The one seam through which scenes, profiles and objects measure and draw game text and text
// buttons.
#pragma once

#include <memory>
#include <string>

class TBitmapFont;

namespace progress_ui {

// Unscaled pixel width of a text in a bitmap font; 0 without a font, so that
// catalogue and object-list parsing works before (or without) the fonts.
int TextWidth(const std::shared_ptr<TBitmapFont>& font, const std::string& text);
// DrawGameText: font number 0 game, 1 list, 2 kessa, 3 title, 4 help, 5 plain red.
void DrawText(const std::string& text, int fontNo, float x, float y, float scale, int pulse);
// A left-aligned entry of a column `maxWidth` wide: larger text grows it no wider than that.
void DrawTextInWidth(const std::string& text, int fontNo, float x, float y, float scale,
                     float maxWidth);
// How wide such an entry is drawn, and how far below its y its line's middle lies.
void TextInWidthExtent(const std::string& text, int fontNo, float scale, float maxWidth,
                       float& width, float& middle);
// Text button n of the shared button set, drawn for the cursor at (x, y).
void DrawButton(int n, int x, int y, int active);
bool ButtonSelected(int n, int x, int y);
// The shared 900 ms pulse, 0..1.
float Pulse();

}  // namespace progress_ui
