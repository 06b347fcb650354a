// The roof's globals, and the one place that gives every global of the game its first value.
#pragma once

#include <string>

// Gives every global of the game, whoever owns it, its initial value. Start-up begins with it, so
// a second start in one process (a test's) begins from the same state as the first.
void ResetGlobals();

// The main menu's: the lightning, the title's place and the offer of the extra button.
extern int LightningOn;
extern int TitleX;
extern float SubtitleMarkX;
extern std::string UpSellText;
