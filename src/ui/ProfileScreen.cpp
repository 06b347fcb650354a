// The profile screen's frame loop: pick, add and remove players.
#include "ui/ProfileScreen.h"

#include <array>

#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/PointerSteering.h"
#include "platform/Input.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/GameText.h"
#include "ui/MenuPanel.h"
#include "ui/PlayerMessages.h"
#include "ui/TProfileButton.h"
#include "ui/WelcomeLines.h"

namespace {

constexpr float HEADING_SCALE = 0.41666666f;

// Used slots are those with a name; an empty name marks a free one.
int CountProfiles() {
  int n = 0;
  for (const auto& player : PlayersList.Players) {
    if (!player.Name.empty()) ++n;
  }
  return n;
}

// The arrow keys walk through the profiles, wrapping at both ends; with no
// profile at all they only complain.
void StepProfile(int direction, int n) {
  // An unnamed first slot is taken to mean an empty list. Returning here also keeps n = 0 from the
  // wrap below, where n - 1 would give index -1.
  if (PlayersList.CurrPlayer == 0 && PlayersList.Players[0].Name.empty()) {
    PlayEffect(ItemNotFoundSound2);
    return;
  }
  PlayEffect(ButtonSelectedSound);
  int next = PlayersList.CurrPlayer + direction;
  // With n = 3, stepping down from 2 gives 3 and wraps to 0, and stepping up from 0 gives -1 and
  // wraps to 2.
  if (next < 0) next = n - 1;
  if (next > n - 1) next = 0;
  PlayersList.CurrPlayer = next;
}

}  // namespace

// Picks, additions and removals act on PlayersList at once, while n follows the number of profiles
// and decides which buttons work. Close puts back the index the screen opened with, but additions
// and removals stay; Select and Escape keep the current pick. Each way out ends in the same
// welcome text and list write.
void ProfileScreen() {
  MenuPanel::OpenOverSnapshot();
  MenuPanel panel;
  panel.Load("media\\Menus\\MenuProfile.png");
  std::array<TProfileButton, 4> buttons;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) buttons[i].Create(i);
  TProfileButton& close = buttons[TProfileButton::CORNER_BUTTON];
  TProfileButton& add = buttons[TProfileButton::ADD_BUTTON];
  TProfileButton& select = buttons[TProfileButton::SELECT_BUTTON];
  TProfileButton& remove = buttons[TProfileButton::REMOVE_BUTTON];

  PlayersList.SetCurrPlayerNameSave();
  const int openedWith = PlayersList.CurrPlayer;
  int n = CountProfiles();
  const int maxProfiles = static_cast<int>(PlayersList.Players.size());

  bool open = true;
  while (open) {
    panel.DrawBackdrop();
    panel.DrawTitle(PlayerMessages[17], 2.0f / 3.0f, 180, 195);
    DrawGameText(
        PlayerMessages[19], LIST_FONT,
        static_cast<float>(CentredTextX(PlayerMessages[19], LIST_FONT, 455, HEADING_SCALE)), 235,
        HEADING_SCALE, 0);
    DrawGameText(
        PlayerMessages[20], LIST_FONT,
        static_cast<float>(CentredTextX(PlayerMessages[20], LIST_FONT, 545, HEADING_SCALE)), 235,
        HEADING_SCALE, 0);
    DrawGameText(PlayerMessages[18], LIST_FONT, 615, 235, HEADING_SCALE, 0);
    close.Draw(1);
    // The 0 or 1 follows the same limits on n that guard the clicks below; change the two
    // together.
    select.Draw(n > 0 ? 1 : 0);
    add.Draw(n < maxProfiles ? 1 : 0);
    remove.Draw(n > 0 ? 1 : 0);
    PlayersList.DrawProfileList();

    if (plat::MouseHit(1)) {
      for (int j = 0; j < maxProfiles; ++j) {
        if (PlayersList.MouseOnPlayer(j)) {
          PlayersList.CurrPlayer = j;
          PlayersList.CurrEpisodeSave = ScenesList.CurrEpisode;
          PlayEffect(ButtonSelectedSound);
        }
      }
      const bool selected = n > 0 && select.Selected(1) == 1;
      if (close.Selected(1)) {
        PlayersList.CurrPlayer = openedWith;
        open = false;
      } else if (selected) {
        open = false;
      }
      if (open && n < maxProfiles && add.Selected(1)) {
        // The dialog runs its own loop and sets GameState itself, but this loop depends only on
        // open and so continues. 1 means a profile was added, 2 that an existing one became
        // current, so n stays, and 0 that nothing was entered, so the opening choice returns.
        const int named = PlayerNameScreen();
        if (named == 1) {
          ++n;
        } else if (named == 0) {
          PlayersList.CurrPlayer = openedWith;
        }
      }
      // The order of the tests matters: the confirmation opens only after a click on the button,
      // and only with a profile to remove. n is lowered by hand because it is not counted again.
      if (open && n > 0 && remove.Selected(1) && ConfirmRemoveScreen() == 1) {
        PlayersList.Remove();
        --n;
      }
    }
    // The arrows step through the players here; Tab walks the buttons.
    PointerSteering::ClaimArrows();
    if (open && plat::KeyHit(plat::KEY_UP)) StepProfile(-1, n);
    if (open && plat::KeyHit(plat::KEY_DOWN)) StepProfile(+1, n);
    if (open && plat::KeyHit(plat::KEY_ESCAPE)) {
      PlayEffect(EscapeKeyHitSound);
      open = false;
    }
    if (open) EndMenuFrame("Profile");
  }
  plat::FlushKeys();
  plat::FlushMouse();
  // Done once the loop is over, when the current player can no longer change here.
  BuildWelcomeLines();
  PlayersList.WriteList();
  GameState = GameStateId::MAIN_MENU;
}
