// Reading and writing the Options file, tolerant of damaged lines.
#include "ui/OptionsFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/DataFolder.h"
#include "app/Display.h"
#include "app/GameSound.h"
#include "app/Globals.h"
#include "app/Startup.h"
#include "formats/TextLines.h"
#include "platform/Files.h"

namespace {

// Skips leading blanks and a plus sign, which the number parsers do not take.
const char* NumberStart(const std::string& field) {
  const char* p = field.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  // Only one plus sign is skipped, so " +0.5" is read from the 0.
  if (*p == '+') ++p;
  return p;
}

// A volume: the leading number of the field, clamped into 0..1. A field
// without a number, or NaN or infinity, keeps the default.
float ParseVolume(const std::string& field, float fallback) {
  const char* begin = NumberStart(field);
  const char* end = field.c_str() + field.size();
  double value = 0;
  // Parsing stops at the first character that does not belong to the number, so "0.5abc" still
  // gives 0.5.
  const auto result = std::from_chars(begin, end, value, std::chars_format::general);
  // A number too large for a double, such as 1e999, reports an error and also ends in the
  // fallback.
  if (result.ec != std::errc() || !std::isfinite(value)) return fallback;
  if (value < 0) return 0;
  if (value > 1) return 1;
  return static_cast<float>(value);
}

// The screen mode: only 0 (window) and 1 (full screen) mean anything.
int ParseFullscreen(const std::string& field, int fallback) {
  const char* begin = NumberStart(field);
  const char* end = field.c_str() + field.size();
  long long value = 0;
  // The integer parser stops at a decimal point, so "1.7" reads as 1, while "2" parses but is
  // refused below.
  const auto result = std::from_chars(begin, end, value);
  if (result.ec != std::errc() || (value != 0 && value != 1)) return fallback;
  return static_cast<int>(value);
}

std::string OptionsPath() {
  return DataFolderPath() + "/Options";
}

void UseDefaultsAndSave() {
  // The defaults are the member initialisers of OptionsValues. They must reach the globals before
  // SaveOptions, which writes whatever the globals hold.
  const OptionsValues defaults;
  MusicVolume = defaults.MusicVolume;
  SoundVolume = defaults.SoundVolume;
  Fullscreen = defaults.Fullscreen;
  SaveOptions();
}

}  // namespace

std::string FormatOptionsLine(const OptionsValues& values) {
  char buffer[128];
  // Nine significant digits are enough to read the same float back, and # keeps the trailing
  // zeros: 0.5 is written as 0.500000000.
  std::snprintf(buffer, sizeof buffer, "%#.9g|%#.9g|%d\r\n",
                static_cast<double>(values.MusicVolume), static_cast<double>(values.SoundVolume),
                values.Fullscreen);
  return buffer;
}

OptionsValues ParseOptionsLine(const std::string& line) {
  OptionsValues values;
  const std::vector<std::string> fields = formats::SplitFields(line);
  const OptionsValues defaults;
  // Each field is read only if it is there, and a missing one keeps the default already in values.
  // Fields of 0.5 and 2 with no third give volumes 0.5 and 1 and full screen.
  if (fields.size() > 0) values.MusicVolume = ParseVolume(fields[0], defaults.MusicVolume);
  if (fields.size() > 1) values.SoundVolume = ParseVolume(fields[1], defaults.SoundVolume);
  if (fields.size() > 2) values.Fullscreen = ParseFullscreen(fields[2], defaults.Fullscreen);
  return values;
}

void LoadOptions() {
  if (!plat::IsDirectory(DataFolderPath())) {
    // The folder has to exist before the defaults can be written into it.
    CreateDataFolder();
    UseDefaultsAndSave();
    return;
  }
  std::vector<std::string> lines;
  if (!plat::ReadLines(OptionsPath(), lines)) {
    UseDefaultsAndSave();
    return;
  }
  // An empty file counts as an empty line and gives the defaults, without being rewritten here.
  const OptionsValues values = ParseOptionsLine(lines.empty() ? std::string() : lines[0]);
  MusicVolume = values.MusicVolume;
  SoundVolume = values.SoundVolume;
  Fullscreen = values.Fullscreen;
}

void SaveOptions() {
  const OptionsValues values{MusicVolume, SoundVolume, Fullscreen};
  if (!plat::WriteFileAtomic(OptionsPath(), FormatOptionsLine(values))) {
    FatalError(" could not open " + DataFolderPath() + "/Options For writing!");
  }
}
