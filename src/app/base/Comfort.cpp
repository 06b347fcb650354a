// The comfort settings in use (text, pointer, lens, flashes) and the Comfort file that keeps them.
#include "app/base/Comfort.h"

#include "app/base/SettingsFile.h"

formats::ComfortValues Comfort;

namespace {

SettingsFile& File() {
  static auto* file = new SettingsFile("Comfort");
  return *file;
}

}  // namespace

void LoadComfort() {
  Comfort = formats::ComfortValues{};
  File().Read([](const std::string& bytes) { Comfort = formats::ParseComfort(bytes); });
}

std::string SaveComfort() {
  return File().Write(formats::FormatComfort(Comfort));
}
