// The player-name dialog: a text entry that adds a new profile in the play mode chosen beside it,
// or picks the one already named so.
#include <array>

#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "platform/Input.h"
#include "progress/PlayMode.h"
#include "progress/PlayerModes.h"
#include "progress/PlayersListType.h"
#include "ui/GameText.h"
#include "ui/InputStringType.h"
#include "ui/MenuPanel.h"
#include "ui/OnScreenKeyboard.h"
#include "ui/PlayerMessages.h"
#include "ui/ProfileScreen.h"
#include "ui/TPlayerNameButton.h"
#include "ui/TextImageButton.h"

namespace {

constexpr const char* MODE_LABEL = "Play mode";

// Adds the typed name as a new profile in `mode` (1), or makes the profile of that
// name the current one, in the mode it has (2). A name of nothing but blanks would leave a
// profile that the list cannot tell from an empty slot, so it adds nothing (0).
int CommitName(const std::string& name, PlayMode mode) {
  if (name.find_first_not_of(' ') == std::string::npos) {
    PlayEffect(ItemNotFoundSound2);
    return 0;
  }
  const int existing = PlayersList.CheckNameDup(name);
  if (existing == -1) {
    PlayersList.Add(name);
    // Also when Standard: a name that was someone's before starts afresh.
    SetCurrentPlayMode(mode);
    return 1;
  }
  PlayEffect(ItemNotFoundSound2);
  PlayersList.CurrPlayer = existing;
  return 2;
}

}  // namespace

int PlayerNameScreen() {
  int result = 0;
  MenuPanel panel;
  panel.Load("media\\Menus\\MenuPlayerName.png");
  InputStringType entry;
  entry.Create("", 395, 340, 12, 1, 0.5f);
  entry.InputOn = 1;
  std::array<TPlayerNameButton, 2> buttons;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) buttons[i].Create(i);
  TPlayerNameButton& close = buttons[TPlayerNameButton::CORNER_BUTTON];
  TPlayerNameButton& done = buttons[TPlayerNameButton::DONE_BUTTON];
  PlayMode mode = PlayMode::Standard;
  TextImageButton modeButton;
  modeButton.Create(TPlayerNameButton::ModeLayout(), PlayModeName(mode));

  // A player with a controller in hand has no keyboard: one is drawn under the dialog.
  OnScreenKeyboard keyboard;
  keyboard.Create(OnScreenKeyboard::NAME_DIALOG_TOP);
  bool open = true;
  while (open) {
    const bool onScreen = plat::LastDevice() == plat::InputDevice::Pad;
    panel.DrawBackdrop();
    panel.DrawTitle(PlayerMessages[22], 0.5f, 270, 195);
    close.Draw(1);
    done.Draw(1);
    modeButton.Draw(1);
    DrawGameText(MODE_LABEL, LIST_FONT,
                 static_cast<float>(CentredTextX(MODE_LABEL, LIST_FONT,
                                                 float(modeButton.X + modeButton.Width / 2), 0.4f)),
                 float(modeButton.Y - 22), 0.4f, 0);
    if (onScreen) keyboard.Update(entry.InputString);
    const int key = entry.Update();
    if (key == 13) {
      result = CommitName(entry.InputString, mode);
      PlayEffect(EscapeKeyHitSound);
      open = false;
    } else if (key == 27 || plat::KeyHit(plat::KEY_ESCAPE)) {
      PlayEffect(EscapeKeyHitSound);
      open = false;
    } else if (plat::MouseHit(1)) {
      if (onScreen && keyboard.Click()) {
        // typed into the name at the next frame, as a key would be
      } else if (close.Selected(1)) {
        open = false;
      } else if (done.Selected(1)) {
        result = CommitName(entry.InputString, mode);
        open = false;
      } else if (modeButton.Selected(1)) {
        mode = NextPlayMode(mode);
        modeButton.SetCaption(PlayModeName(mode));
      }
    }
    if (open) EndMenuFrame("Enter Player Name");
  }
  plat::FlushKeys();
  plat::FlushMouse();
  GameState = GameStateId::MAIN_MENU;
  return result;
}
