// The comfort settings in use (larger text), and the Comfort file beside Options that keeps them.
#include "app/base/Comfort.h"

#include <iostream>

#include "app/base/DataFolder.h"
#include "platform/DataFiles.h"

formats::ComfortValues Comfort;

namespace {

constexpr const char* kComfortFile = "Comfort";
bool heldBack = false;

}  // namespace

void LoadComfort() {
  heldBack = false;
  Comfort = formats::ComfortValues{};
  const std::string folder = DataFolderPath();
  const plat::DataRead file = plat::ReadDataFile(folder, kComfortFile);
  switch (file.status) {
    case plat::DataStatus::MISSING:
      return;
    case plat::DataStatus::OK:
      Comfort = formats::ParseComfort(file.bytes);
      return;
    case plat::DataStatus::NO_ACCESS:
      heldBack = true;
      std::cout << "Comfort in " << folder << " cannot be read: " << file.why
                << "; the defaults are used, and the file is left as it is." << std::endl;
      return;
    default:
      break;
  }
  std::cout << "Comfort in " << folder << " cannot be read: " << file.why << "." << std::endl;
  std::string keptAs;
  const std::string why = plat::SetAsideDataFile(folder, kComfortFile, keptAs);
  if (!why.empty()) {
    heldBack = true;
    std::cout << "The damaged Comfort could not be kept under another name (" << why
              << "); it is left as it is." << std::endl;
    return;
  }
  std::cout << "The damaged Comfort is kept as " << keptAs << "." << std::endl;
}

std::string SaveComfort() {
  if (heldBack) return "Comfort was not saved: it could not be read and is left as it is.";
  const std::string why =
      plat::SaveDataFile(DataFolderPath(), kComfortFile, formats::FormatComfort(Comfort));
  if (!why.empty()) std::cout << "Comfort could not be saved: " << why << "." << std::endl;
  return why;
}
