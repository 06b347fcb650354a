// The recharging hint window in the middle of the player area.
#include "play/HintWindowType.h"

#include <algorithm>
#include <cmath>

#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "play/HintSceneFXType.h"
#include "play/ItemListType.h"
#include "progress/PlayerModes.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/AlertMessageType.h"
#include "ui/ButtonType.h"
#include "ui/HelpMessageType.h"

// Runs the hint button as a timer: a click in CheckSelection spends the charge, ActivateHintFX
// picks an object for the halo, and the draw methods show the recharge and its end. RestoreTimer
// holds the moment of the last use, and the charge is worked out from it whenever asked.
// PlayRechargedSound remembers that a recharge is still to be announced, and DrawHintVersion
// clears it through ResetCharge.
HintWindowType HintWindow;

namespace {
constexpr float kPi = 3.14159265358979f;
}

void HintWindowType::Create() {
  MaskImage = plat::LoadImage("media\\Menus\\HintWindowMask.png");
  SliderImage = plat::LoadImage("media\\Menus\\HintWindowSlider.png");
  RestoreFXImage = plat::LoadImage("media\\Menus\\HintWindowFX.png");
  // Stays 0 without a slider picture, and DrawHintVersion then skips its division by this height.
  SliderHeight = SliderImage ? SliderImage->Height() - 5 : 0;
  ResetCharge();
  RestoreFXOn = 0;
  RestoreFXDir = 1;
  RestoreFXAlpha = 0;
}

void HintWindowType::ResetCharge() {
  SliderY = SLIDER_FULL_Y;
  // Charged for the slowest mode too: a change of mode never empties a charged window.
  RestoreTimer = plat::Millis() - LongestHintRechargeMs();
  PlayRechargedSound = 0;
}

// Compared with the current mode's recharge on each call, so a change of mode takes effect in the
// middle of a recharge.
int HintWindowType::Charging() const {
  return plat::Millis() - RestoreTimer < HintRechargeMs(CurrentPlayMode()) ? 1 : 0;
}

// HELP_USE_HINT itself counts while still showing; a later message counts once it is done, so the
// window goes dead again while a later one is pending.
int HintWindowType::Unlocked() {
  const int m = PlayersList.GetCurrHelpMessage();
  return (PlayersList.IsCurrHelpMessageDone() || m == HELP_USE_HINT) && m >= HELP_USE_HINT ? 1 : 0;
}

// Returns 1 when the click landed on the unlocked window, even if it was still charging and gave
// just the alert.
int HintWindowType::CheckSelection() {
  if (!Unlocked()) return 0;
  if (!Buttons.Selected(BUTTON_HINT_WINDOW, Mouse.X, Mouse.Y)) return 0;
  if (Charging()) {
    AlertMessage.Start(AlertMessageType::HINT_RECHARGING);
  } else {
    if (PlayersList.GetCurrHelpMessage() == HELP_USE_HINT)
      PlayersList.SetCurrHelpMessage(HELP_FIND_EVERYTHING);
    ActivateHintFX();
    PlayersList.AddScore(-HintCost(CurrentPlayMode()));
  }
  return 1;
}

void HintWindowType::ActivateHintFX() {
  // Restarted before a target is sought, so the early returns below spend the charge too.
  RestoreTimer = plat::Millis();
  PlayRechargedSound = 1;
  int n = 0;
  if (ScenesList.IsHiddenObject(-1)) {
    n = PlayersList.GetNextTabletItemNo();
    // Everything listed is found: the hint is spent without a halo.
    if (n < 0) return;
  } else if (ScenesList.IsSpotDiff(-1)) {
    // Pair p's first-picture patch is object 2p; all found, the hint is spent without a halo.
    const int pair = SpotDiffList.FirstUnfoundPair();
    if (pair < 0) return;
    n = 2 * pair;
  } else if (ScenesList.IsSpotOdd(-1)) {
    for (int i = 0; i < ItemList.ItemCount; ++i) {
      const ItemType& item = ItemList.Items[i];
      if (item.Selectable && !item.Selected && !item.IsHint()) {
        n = item.ItemNo;
        break;
      }
    }
  }
  PlayEffect(HintInSceneHaloSound);
  if (n < 0 || n >= ItemList.ItemCount) return;
  HintSceneFX.On = 1;
  HintSceneFX.X = ItemList.Items[n].CenterX;
  HintSceneFX.Y = ItemList.Items[n].CenterY;
}

void HintWindowType::SetRestoreFXOn(int on) {
  RestoreFXOn = on;
  // Played straight on its own channel: the flash is heard even at the level start.
  if (on && HintRestoreSound) plat::PlaySound(HintRestoreSound);
}

void HintWindowType::SetPlayRechargedSound(int on) {
  PlayRechargedSound = on;
}

void HintWindowType::DrawAmbientGlow(int r, int g, int b) {
  // A tenth of a degree per millisecond makes a cycle of 3600 ms. At 900 ms the sine is 1 and
  // alpha 0.5; through the second half the sine is negative and nothing is drawn.
  const double deg = double(plat::Millis()) * 0.1;
  const float alpha = float(std::sin(deg * kPi / 180.0)) * 0.5f;
  if (alpha > 0 && RestoreFXImage) {
    plat::SetAlpha(alpha);
    plat::SetColor(r, g, b);
    plat::DrawImage(RestoreFXImage, HINT_WINDOW_X, GLOW_Y);
    plat::SetColor(255, 255, 255);
  }
  plat::SetAlpha(1);
}

void HintWindowType::DrawFlash(int r, int g, int b) {
  if (!RestoreFXOn) return;
  // Stepped per draw and not by the clock: about twenty draws up and twenty down.
  RestoreFXAlpha += 0.05f * float(RestoreFXDir);
  if (RestoreFXAlpha > 1) RestoreFXDir = -1;
  if (RestoreFXAlpha < 0) {
    RestoreFXOn = 0;
    RestoreFXDir = 1;
    RestoreFXAlpha = 0;
  }
  if (RestoreFXImage) {
    plat::SetAlpha(RestoreFXAlpha);
    plat::SetColor(r, g, b);
    plat::DrawImage(RestoreFXImage, HINT_WINDOW_X, GLOW_Y);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
  }
}

void HintWindowType::DrawHintVersion() {
  const int64_t now = plat::Millis();
  if (Charging() && SliderHeight > 0) {
    const int64_t recharge = HintRechargeMs(CurrentPlayMode());
    const int64_t elapsed = std::min<int64_t>(now - RestoreTimer, recharge);
    // Whole milliseconds per pixel, at least 1 so the next line can't divide by zero. With a
    // recharge of 60000 and a height of 36 this is 1666; after 30000 ms the slider has risen 18
    // pixels, to 742.
    const int64_t perPixel = std::max<int64_t>(1, recharge / SliderHeight);
    SliderY = int(SLIDER_EMPTY_Y - elapsed / perPixel);
  }
  if (SliderImage) plat::DrawImage(SliderImage, HINT_WINDOW_X, float(SliderY));
  if (MaskImage) plat::DrawImage(MaskImage, HINT_WINDOW_X, HINT_WINDOW_Y);
  if (Unlocked() && !Charging()) {
    DrawAmbientGlow(21, 251, 4);
    Buttons.Draw(BUTTON_HINT_WINDOW, Mouse.X, Mouse.Y, MenuActive);
    // First frame after a recharge. ResetCharge clears the flag and sets the slider to its full
    // position, so one use gives one alert.
    if (PlayRechargedSound) {
      AlertMessage.Start(AlertMessageType::HINT_RESTORED);
      SetRestoreFXOn(1);
      ResetCharge();
    }
  } else {
    Buttons.Draw(BUTTON_HINT_WINDOW, Mouse.X, Mouse.Y, 0);
  }
  DrawFlash(21, 251, 4);
}

void HintWindowType::DrawPuzzleVersion() {
  DrawPuzzleVersion(TornPicture.IsSolved());
}

void HintWindowType::DrawPuzzleVersion(int solved) {
  if (MaskImage) plat::DrawImage(MaskImage, HINT_WINDOW_X, HINT_WINDOW_Y);
  if (solved) {
    // Clearing the flag here makes the flash start once, not on every frame the puzzle stays
    // solved.
    if (PlayRechargedSound) {
      SetRestoreFXOn(1);
      PlayRechargedSound = 0;
    }
    DrawAmbientGlow(134, 222, 222);
    Buttons.Draw(BUTTON_PUZZLE_DONE, Mouse.X, Mouse.Y, MenuActive);
  } else {
    Buttons.Draw(BUTTON_SOLVE_PUZZLE, Mouse.X, Mouse.Y,
                 PlayersList.IsCurrHelpMessageDone() ? MenuActive : 0);
  }
  DrawFlash(134, 222, 222);
}
