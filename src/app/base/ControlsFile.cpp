// The Controls file beside Options in the data folder: the keys and buttons a player chose.
#include "app/base/ControlsFile.h"

#include <array>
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
  std::array<bool, CONTROL_ACTION_COUNT> written{};
  File().Read([&written](const std::string& bytes) {
    for (const formats::ControlLine& l : formats::ParseControls(bytes)) {
      for (int i = 0; i < CONTROL_ACTION_COUNT; ++i) {
        if (l.action != ControlsType::Name(static_cast<ControlAction>(i))) continue;
        ControlBinding& b = Controls.Bindings[static_cast<size_t>(i)];
        written[static_cast<size_t>(i)] = true;
        // A number the game has no key or button for keeps the default.
        if (UsableKey(l.key)) b.Key = l.key;
        if (UsableButton(l.button)) b.PadButton = l.button;
      }
    }
  });
  // A file from before an action existed has no line for it: the action starts at its default,
  // unless the player gave that key or button to another action, which keeps it alone.
  for (size_t i = 0; i < Controls.Bindings.size(); ++i) {
    if (written[i]) continue;
    ControlBinding& fresh = Controls.Bindings[i];
    for (size_t j = 0; j < Controls.Bindings.size(); ++j) {
      if (!written[j]) continue;
      if (fresh.Key > 0 && Controls.Bindings[j].Key == fresh.Key) fresh.Key = 0;
      if (fresh.PadButton >= 0 && Controls.Bindings[j].PadButton == fresh.PadButton)
        fresh.PadButton = -1;
    }
  }
}

std::string SaveControls() {
  std::vector<formats::ControlLine> lines;
  for (int i = 0; i < CONTROL_ACTION_COUNT; ++i) {
    const ControlBinding& b = Controls.Bindings[static_cast<size_t>(i)];
    lines.push_back({ControlsType::Name(static_cast<ControlAction>(i)), b.Key, b.PadButton});
  }
  return File().Write(formats::FormatControls(lines));
}
