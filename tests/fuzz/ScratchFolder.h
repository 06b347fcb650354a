// A fresh folder made the working directory and the shared data root for as long as it lives.
#pragma once

#include <string>

namespace fuzzing {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_, oldCwd_, oldRoot_;
  bool hadRoot_ = false;
};

}  // namespace fuzzing
