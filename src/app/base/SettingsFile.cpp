// The settings files the game keeps beside Options in the data folder (Controls, Comfort): read and
// written alike, a damaged one kept under another name, one this account may not read left alone.
#include "app/base/SettingsFile.h"

#include <iostream>

#include "app/base/DataFolder.h"
#include "platform/DataFiles.h"

void SettingsFile::Read(const std::function<void(const std::string& bytes)>& use) {
  heldBack_ = false;
  const std::string folder = DataFolderPath();
  const plat::DataRead file = plat::ReadDataFile(folder, name_);
  switch (file.status) {
    case plat::DataStatus::MISSING:
      return;
    case plat::DataStatus::OK:
      use(file.bytes);
      return;
    case plat::DataStatus::NO_ACCESS:
      heldBack_ = true;
      std::cout << name_ << " in " << folder << " cannot be read: " << file.why
                << "; the defaults are used, and the file is left as it is." << std::endl;
      return;
    default:
      break;
  }
  std::cout << name_ << " in " << folder << " cannot be read: " << file.why << "." << std::endl;
  std::string keptAs;
  const std::string why = plat::SetAsideDataFile(folder, name_, keptAs);
  if (!why.empty()) {
    heldBack_ = true;
    std::cout << "The damaged " << name_ << " could not be kept under another name (" << why
              << "); it is left as it is." << std::endl;
    return;
  }
  std::cout << "The damaged " << name_ << " is kept as " << keptAs << "." << std::endl;
}

std::string SettingsFile::Write(const std::string& bytes) const {
  if (heldBack_) return name_ + " was not saved: it could not be read and is left as it is.";
  const std::string why = plat::SaveDataFile(DataFolderPath(), name_, bytes);
  if (!why.empty()) std::cout << name_ << " could not be saved: " << why << "." << std::endl;
  return why;
}
