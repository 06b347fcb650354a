// The comfort settings in use (text, pointer, lens, flashes) and the Comfort file that keeps them.
#pragma once

#include <string>

#include "formats/ComfortText.h"

// The settings in use.
extern formats::ComfortValues Comfort;

// Start-up: the file's settings, or the defaults when there is none (no file is written until the
// player changes one). A damaged file is kept under another name; one this account may not read
// is left alone and not saved over.
void LoadComfort();
// Writes the settings in use crash-safe; "" when saved, else why not.
std::string SaveComfort();
