// The Controls file beside Options in the data folder: the keys and buttons a player chose.
#pragma once

#include <string>

// Start-up: the bindings in the file over the defaults; a missing file is the defaults (and no
// file is written until the player changes one). A damaged file is kept under another name; one
// this account may not read is left alone and not saved over.
void LoadControls();
// Writes the bindings in use crash-safe; "" when saved, else why not.
std::string SaveControls();
