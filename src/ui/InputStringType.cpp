// A one-line text-entry field for player names.
#include "ui/InputStringType.h"

#include "app/base/GameSound.h"
#include "app/base/PointerSteering.h"
#include "platform/Input.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"

// Edits one line of text at a caret and draws it, one step per Update call. Create sets the text,
// place and limit, and Init swaps the text for a new entry. Update returns 1 while editing goes
// on, 13 after Enter and 27 after Escape; both endings clear InputOn and skip that frame's
// drawing.
void InputStringType::Create(const std::string& text, int x, int y, int maxChars, int font,
                             float fontScale) {
  InputOn = 0;
  InputString = text;
  InputX = x;
  InputY = y;
  InputCurrChar = int(text.size());
  InputMaxChars = maxChars;
  InputFont = font;
  InputFontScale = fontScale;
}

void InputStringType::Init(const std::string& text) {
  // Keys pressed before the field opened must not be typed into it.
  plat::FlushKeys();
  InputString = text;
  InputCurrChar = int(text.size());
}

void InputStringType::SetXY(int x, int y) {
  InputX = x;
  InputY = y;
}

int InputStringType::Update() {
  // Enter, Space and the arrows are the field's while it is open, not the keyboard pointer's.
  PointerSteering::ClaimTyping();
  const int c = plat::GetChar();
  if (c == 13) {
    PlayEffect(KeyStrokeSound);
    InputOn = 0;
    return 13;
  }
  if (c == 27) {
    PlayEffect(EscapeKeyHitSound);
    // The edited text stays in InputString, so only the return value tells a cancelled entry from
    // an accepted one.
    InputOn = 0;
    return 27;
  }
  // The caret never sits past the text, whatever the fields were set to.
  if (InputCurrChar > int(InputString.size())) InputCurrChar = int(InputString.size());
  if (InputCurrChar < 0) InputCurrChar = 0;
  if (c >= 32 && c <= 126 && c != 124) {
    PlayEffect(KeyStrokeSound);
    InputString.insert(InputString.begin() + InputCurrChar, char(c));
    InputCurrChar += 1;
    // With a limit of 8 and the caret at 7 in "abcdefgh", typing X gives "abcdefgXh"; the caret
    // goes back to 7 and the trim leaves "abcdefgX".
    if (InputCurrChar > InputMaxChars - 1) InputCurrChar = InputMaxChars - 1;
    // A full field keeps its length: the new character replaces the last one.
    if (InputMaxChars >= 0 && int(InputString.size()) > InputMaxChars)
      InputString.resize(size_t(InputMaxChars));
    // A limit of 0 makes the caret -1 above, which would turn into a huge position once cast to
    // size_t.
    if (InputCurrChar < 0) InputCurrChar = 0;
  } else if (c != 124) {
    if (plat::KeyHit(plat::KEY_DELETE)) {
      PlayEffect(KeyStrokeSound);
      if (InputCurrChar < int(InputString.size())) InputString.erase(size_t(InputCurrChar), 1);
    }
    if (plat::KeyHit(plat::KEY_BACKSPACE)) {
      PlayEffect(KeyStrokeSound);
      if (InputCurrChar > 0) {
        InputCurrChar -= 1;
        InputString.erase(size_t(InputCurrChar), 1);
      }
    }
    if (plat::KeyHit(plat::KEY_LEFT)) {
      PlayEffect(KeyStrokeSound);
      if (InputCurrChar > 0) InputCurrChar -= 1;
    }
    if (plat::KeyHit(plat::KEY_RIGHT)) {
      PlayEffect(KeyStrokeSound);
      if (InputCurrChar < int(InputString.size()) && InputCurrChar < InputMaxChars - 1)
        InputCurrChar += 1;
    }
  }
  DrawGameText(InputString, 0, float(InputX), float(InputY), InputFontScale, 0);
  float x = float(InputX);
  if (GameFont) {
    // The caret mark stands after the measured width of the text before it, in the font the text
    // is drawn with.
    x +=
        float(GameFont->GetTxtWidth(InputString.substr(0, size_t(InputCurrChar)))) * InputFontScale;
    if (InputCurrChar != 0) x -= float(GameFont->GetTxtWidth("W")) * InputFontScale / 2;
  }
  DrawGameText("_", 0, x, float(InputY + 4), InputFontScale, 1);
  return 1;
}
