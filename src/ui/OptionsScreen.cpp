// The options screen's frame loop.
#include "ui/OptionsScreen.h"

#include "app/base/Comfort.h"
#include "app/base/Display.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "ui/AccessibilityScreen.h"
#include "ui/CreditsScreen.h"
#include "ui/GameText.h"
#include "ui/HelpScreens.h"
#include "ui/MenuPanel.h"
#include "ui/OptionsFile.h"
#include "ui/PlayerMessages.h"
#include "ui/TOptionsButton.h"
#include "ui/TextImageButton.h"

// Runs the options screen as one blocking loop. Each frame draws the panel and the controls, then
// lets one click act, then handles a drag and Escape. The volumes, Fullscreen and Comfort are
// changed directly, so a change is in force before the screen closes, and the files are written
// once the loop has ended. A slider turns the cursor into a volume here and KnobX turns that
// volume back into a position, so a dragged knob moves in tenths: 50 pixels right of the start
// gives 2 steps, volume 0.2. Volumes outside 0..1 are clamped.
float SliderVolumeAt(float cursorX) {
  const int steps = static_cast<int>((cursorX - TOptionsButton::SLIDER_START_X) / 23);
  const float volume = static_cast<float>(steps) / 10;
  if (volume < 0) return 0;
  if (volume > 1) return 1;
  return volume;
}

namespace {

constexpr const char* LARGER_TEXT_LABEL = "Larger text";

// The inverse of SliderVolumeAt, cut to a whole pixel. A volume read from the file need not be a
// multiple of 0.1, and its knob then stands between two steps until it is dragged.
int KnobX(float volume) {
  return static_cast<int>(TOptionsButton::SLIDER_START_X + volume * TOptionsButton::SLIDER_LENGTH);
}

}  // namespace

void OptionsScreen() {
  MenuPanel::OpenOverSnapshot();
  MenuPanel panel;
  panel.Load("media\\Menus\\MenuOptions.png");
  // The array outlives this call, so each button is replaced by a new one before Create, and
  // nothing carries over from an earlier visit. The references taken below stay bound to these
  // elements.
  for (int i = 0; i < static_cast<int>(OptionsButtons.size()); ++i) {
    OptionsButtons[i] = TOptionsButton();
    OptionsButtons[i].Create(i);
  }
  TOptionsButton& close = OptionsButtons[TOptionsButton::CORNER_BUTTON];
  TOptionsButton& music = OptionsButtons[TOptionsButton::MUSIC_SLIDER];
  TOptionsButton& effects = OptionsButtons[TOptionsButton::SFX_SLIDER];
  TOptionsButton& checkBox = OptionsButtons[TOptionsButton::FULLSCREEN_BUTTON];
  TOptionsButton& help = OptionsButtons[TOptionsButton::HELP_BUTTON];
  TOptionsButton& credits = OptionsButtons[TOptionsButton::CREDITS_BUTTON];
  const plat::ImagePtr checkMark = plat::LoadImage("media\\Menus\\CheckMark.png");
  music.X = KnobX(MusicVolume);
  effects.X = KnobX(SoundVolume);
  // Between help and credits: the play mode, what makes the game easier to see, and the controls.
  TextImageButton access;
  access.Create({MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 512, true, 535, -1},
                "Accessibility");
  // Beside the full screen's box, on its row: larger letters everywhere.
  TextImageButton largerText;
  largerText.Create(
      {MenuButtonImages::CHECK_BOX, MenuButtonImages::CHECK_BOX_GLOW, 798, false, 470, -1}, "");
  // A copy from before any change, compared on the way out to decide whether Comfort has to be
  // written. Switching larger text on and off again leaves nothing to save.
  const formats::ComfortValues comfortBefore = Comfort;

  // A drag lasts from the press on a knob until the button is released, so the cursor may leave
  // the knob on the way.
  bool draggingMusic = false;
  bool draggingEffects = false;
  bool open = true;
  while (open) {
    panel.DrawBackdrop();
    panel.DrawTitle(PlayerMessages[12], 2.0f / 3.0f, 180, 195);
    DrawGameText(PlayerMessages[13], LIST_FONT,
                 static_cast<float>(CentredTextX(PlayerMessages[13], LIST_FONT, 512, 0.5f)), 260,
                 0.5f, 0);
    DrawGameText(PlayerMessages[14], LIST_FONT,
                 static_cast<float>(CentredTextX(PlayerMessages[14], LIST_FONT, 512, 0.5f)), 350,
                 0.5f, 0);
    DrawGameText(PlayerMessages[15], LIST_FONT,
                 static_cast<float>(RightAlignedTextX(PlayerMessages[15], LIST_FONT, 560, 0.5f)),
                 475, 0.5f, 0);
    for (TOptionsButton& button : OptionsButtons) button.Draw(1);
    access.Draw(1);
    DrawGameText(LARGER_TEXT_LABEL, LIST_FONT,
                 static_cast<float>(RightAlignedTextX(LARGER_TEXT_LABEL, LIST_FONT, 788, 0.5f)),
                 475, 0.5f, 0);
    largerText.Draw(1);
    // Without the image the mark is not drawn, but the box still switches the setting.
    if (Comfort.LargerText && checkMark) {
      plat::DrawImage(checkMark, static_cast<float>(largerText.X + 5),
                      static_cast<float>(largerText.Y - 5));
    }
    if (Fullscreen == 1 && checkMark) {
      plat::DrawImage(checkMark, static_cast<float>(checkBox.X + 5),
                      static_cast<float>(checkBox.Y - 5));
    }
    music.X = KnobX(MusicVolume);
    effects.X = KnobX(SoundVolume);

    // One click does one thing, the first match in this chain. The credits, help and accessibility
    // pages run inside their calls, and this loop goes on when they return.
    if (plat::MouseHit(1)) {
      if (close.Selected()) {
        GameState = GameStateId::MAIN_MENU;
        open = false;
      } else if (checkBox.Selected()) {
        App::ToggleFullscreen();
        // Puts the pointer back over the box after the switch of screen mode, 20 pixels right of
        // and below the box's X and Y.
        Mouse.Move(static_cast<float>(checkBox.X + 20), static_cast<float>(checkBox.Y + 20));
      } else if (credits.Selected()) {
        CreditsScreen();
      } else if (help.Selected()) {
        HelpScreens();
      } else if (access.Selected()) {
        AccessibilityScreen();
      } else if (largerText.Selected()) {
        Comfort.LargerText = !Comfort.LargerText;
      }
    }
    // A click that closed the screen must not also move a slider or play the Escape sound.
    if (open) {
      if (plat::MouseDown(1)) {
        if (!draggingMusic && music.Selected()) draggingMusic = true;
        if (!draggingEffects && effects.Selected()) draggingEffects = true;
      } else {
        draggingMusic = false;
        draggingEffects = false;
      }
      if (draggingMusic) {
        MusicVolume = SliderVolumeAt(Mouse.X);
        // The channel is set as well as the global, so the new volume applies during the drag;
        // SaveOptions later reads the global.
        MusicChannel.SetVolume(MusicVolume);
      }
      if (draggingEffects) {
        SoundVolume = SliderVolumeAt(Mouse.X);
        EffectChannel.SetVolume(SoundVolume);
      }
      if (plat::KeyHit(plat::KEY_ESCAPE)) {
        PlayEffect(EscapeKeyHitSound);
        GameState = GameStateId::MAIN_MENU;
        open = false;
      }
    }
    if (open) EndMenuFrame("Options");
  }
  // Drops input left over from this screen, so the main menu does not act on it.
  plat::FlushKeys();
  plat::FlushMouse();
  SaveOptions();
  if (Comfort.LargerText != comfortBefore.LargerText) SaveComfort();
  GameState = GameStateId::MAIN_MENU;
}
