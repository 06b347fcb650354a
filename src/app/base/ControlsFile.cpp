// The Controls file beside Options in the data folder: the keys and buttons a player chose.
#include "app/base/ControlsFile.h"

#include <iostream>
#include <vector>

#include "app/base/Controls.h"
#include "app/base/DataFolder.h"
#include "formats/ControlsText.h"
#include "platform/DataFiles.h"
#include "platform/Input.h"

namespace {

constexpr const char* kControlsFile = "Controls";

// A file this account may not read is another player's: it is not saved over.
bool heldBack = false;

bool UsableKey(int key) {
  return key >= 0 && key < plat::KEY_COUNT;
}

bool UsableButton(int button) {
  return button == -1 || (button >= 0 && button <= plat::PAD_DPAD_RIGHT) ||
         button == plat::PAD_LEFT_TRIGGER || button == plat::PAD_RIGHT_TRIGGER;
}

}  // namespace

void LoadControls() {
  heldBack = false;
  Controls = ControlsType::Defaults();
  const std::string folder = DataFolderPath();
  const plat::DataRead file = plat::ReadDataFile(folder, kControlsFile);
  switch (file.status) {
    case plat::DataStatus::MISSING:
      return;
    case plat::DataStatus::OK: {
      for (const formats::ControlLine& l : formats::ParseControls(file.bytes)) {
        for (int i = 0; i < CONTROL_ACTION_COUNT; ++i) {
          if (l.action != ControlsType::Name(static_cast<ControlAction>(i))) continue;
          ControlBinding& b = Controls.Bindings[static_cast<size_t>(i)];
          // A number the game has no key or button for keeps the default.
          if (UsableKey(l.key)) b.Key = l.key;
          if (UsableButton(l.button)) b.PadButton = l.button;
        }
      }
      return;
    }
    case plat::DataStatus::NO_ACCESS:
      heldBack = true;
      std::cout << "Controls in " << folder << " cannot be read: " << file.why
                << "; the defaults are used, and the file is left as it is." << std::endl;
      return;
    default:
      break;
  }
  std::cout << "Controls in " << folder << " cannot be read: " << file.why << "." << std::endl;
  std::string keptAs;
  const std::string why = plat::SetAsideDataFile(folder, kControlsFile, keptAs);
  if (!why.empty()) {
    heldBack = true;
    std::cout << "The damaged Controls could not be kept under another name (" << why
              << "); it is left as it is." << std::endl;
    return;
  }
  std::cout << "The damaged Controls is kept as " << keptAs << "." << std::endl;
}

std::string SaveControls() {
  if (heldBack) return "Controls was not saved: it could not be read and is left as it is.";
  std::vector<formats::ControlLine> lines;
  for (int i = 0; i < CONTROL_ACTION_COUNT; ++i) {
    const ControlBinding& b = Controls.Bindings[static_cast<size_t>(i)];
    lines.push_back({ControlsType::Name(static_cast<ControlAction>(i)), b.Key, b.PadButton});
  }
  const std::string why =
      plat::SaveDataFile(DataFolderPath(), kControlsFile, formats::FormatControls(lines));
  if (!why.empty()) std::cout << "Controls could not be saved: " << why << "." << std::endl;
  return why;
}
