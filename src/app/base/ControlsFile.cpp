// The Controls file beside Options in the data folder: the keys and buttons a player chose.
#include "app/base/ControlsFile.h"

#include <vector>

#include "app/base/Controls.h"
#include "app/base/SettingsFile.h"
#include "formats/ControlsText.h"
#include "platform/Input.h"

namespace {

SettingsFile& File() {
  static auto* file = new SettingsFile("Controls");
  return *file;
}

bool UsableKey(int key) {
  return key >= 0 && key < plat::KEY_COUNT;
}

bool UsableButton(int button) {
  return button == -1 || (button >= 0 && button <= plat::PAD_DPAD_RIGHT) ||
         button == plat::PAD_LEFT_TRIGGER || button == plat::PAD_RIGHT_TRIGGER;
}

}  // namespace

void LoadControls() {
  Controls = ControlsType::Defaults();
  File().Read([](const std::string& bytes) {
    for (const formats::ControlLine& l : formats::ParseControls(bytes)) {
      for (int i = 0; i < CONTROL_ACTION_COUNT; ++i) {
        if (l.action != ControlsType::Name(static_cast<ControlAction>(i))) continue;
        ControlBinding& b = Controls.Bindings[static_cast<size_t>(i)];
        // A number the game has no key or button for keeps the default.
        if (UsableKey(l.key)) b.Key = l.key;
        if (UsableButton(l.button)) b.PadButton = l.button;
      }
    }
  });
}

std::string SaveControls() {
  std::vector<formats::ControlLine> lines;
  for (int i = 0; i < CONTROL_ACTION_COUNT; ++i) {
    const ControlBinding& b = Controls.Bindings[static_cast<size_t>(i)];
    lines.push_back({ControlsType::Name(static_cast<ControlAction>(i)), b.Key, b.PadButton});
  }
  return File().Write(formats::FormatControls(lines));
}
