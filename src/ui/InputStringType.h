// A one-line text-entry field for player names.
#pragma once

#include <string>

// Keeps a text field's content, caret and placement between frames; the owner calls Update each
// frame until it reports Enter or Escape.
class InputStringType {
 public:
  int InputOn = 0;
  std::string InputString;
  int InputX = 0, InputY = 0;
  int InputCurrChar = 0;
  int InputMaxChars = 0;
  int InputFont = 0;
  float InputFontScale = 0;

  void Create(const std::string& text, int x, int y, int maxChars, int font, float fontScale);
  void Init(const std::string& text);
  void SetXY(int x, int y);
  int Update();
};
