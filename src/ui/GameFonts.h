// Start-up loading of the game's five bitmap fonts.
#pragma once

#include <memory>

#include "platform/Image.h"
#include "ui/TBitmapFont.h"

// The five bitmap fonts (font numbers 3, 2, 0, 4 and 1 of DrawGameText) and the plain font.
extern std::shared_ptr<TBitmapFont> TitleFont, KessaFont, GameFont, HelpFont, ListFont;
extern plat::ImageFontPtr PlainFont;

// Loads TitleFont, KessaFont, GameFont, HelpFont and ListFont in that order
// and gives TitleFont its wave renderer. A missing or damaged font file stops
// the game with a fatal error naming the file.
void LoadGameFonts();
