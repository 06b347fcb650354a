// The Options file in the data folder: music and effect volumes and the screen mode.
#pragma once

#include <string>

struct OptionsValues {
  float MusicVolume = 0.8f;
  float SoundVolume = 0.8f;
  int Fullscreen = 1;
};

// "%#.9g|%#.9g|%d" followed by CR LF.
std::string FormatOptionsLine(const OptionsValues& values);
// Reads one line; fields that are missing, not numbers, not finite or out of
// range come out as usable values (volumes clamped into 0..1, the defaults otherwise).
OptionsValues ParseOptionsLine(const std::string& line);

// Start-up: reads the file into MusicVolume, SoundVolume and Fullscreen, or
// writes the defaults when the folder or the file is missing. A damaged file is kept under
// another name; one this account may not read is left alone and not saved over.
void LoadOptions();
// Writes the current values crash-safe; a failed write is fatal. A file left alone at start-up
// is not saved, and standard output says so.
void SaveOptions();
// The save at quit: "" when saved, else what the player is told.
std::string TrySaveOptions();
