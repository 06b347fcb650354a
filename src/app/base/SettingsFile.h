// The settings files the game keeps beside Options in the data folder (Controls, Comfort): read and
// written alike, a damaged one kept under another name, one this account may not read left alone.
#pragma once

#include <functional>
#include <string>

class SettingsFile {
 public:
  explicit SettingsFile(std::string name) : name_(std::move(name)) {}
  // Hands the file's bytes to `use`; a missing file hands nothing (the defaults stand), a damaged
  // one is kept under another name, and one this account may not read is held back from saving.
  void Read(const std::function<void(const std::string& bytes)>& use);
  // Writes crash-safe; "" when saved, else why not (a held-back file is not written).
  std::string Write(const std::string& bytes) const;

 private:
  std::string name_;
  bool heldBack_ = false;
};
