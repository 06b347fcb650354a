// The fuzz targets' and the replay's scratch folder: the readers' files and the data folder.
#include "fuzz/ScratchFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/base/DataFolder.h"

namespace fuzzing {

ScratchFolder::ScratchFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "kessa2-fuzz-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("no scratch folder");
  path_ = tmpl;
  oldCwd_ = std::filesystem::current_path().string();
  if (const char* root = std::getenv("KESSA2_DATA_ROOT")) {
    hadRoot_ = true;
    oldRoot_ = root;
  }
  // Profiles and options go to a data folder of its own, made as an administrator makes the
  // shared one, never the player's.
  setenv("KESSA2_DATA_ROOT", (path_ + "/data").c_str(), 1);
  std::filesystem::create_directories(path_ + "/data/Kessa Drevlin 2");
  std::filesystem::current_path(path_);
  ForgetDataFolder();
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::current_path(oldCwd_, ec);
  if (hadRoot_)
    setenv("KESSA2_DATA_ROOT", oldRoot_.c_str(), 1);
  else
    unsetenv("KESSA2_DATA_ROOT");
  std::filesystem::remove_all(path_, ec);
  ForgetDataFolder();
}

}  // namespace fuzzing
