// Start-up loading of the game's five bitmap fonts.
#pragma once

// Loads TitleFont, KessaFont, GameFont, HelpFont and ListFont in that order
// and gives TitleFont its wave renderer. A missing or damaged font file stops
// the game with a fatal error naming the file.
void LoadGameFonts();
