// The text buttons: their fixed layout, the buttons file, drawing with glow and the click tests.
#include "ui/ButtonType.h"

#include <array>
#include <cstdio>

#include "app/base/FocusRing.h"
#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "progress/PlayersListType.h"
#include "ui/GameText.h"
#include "ui/TBitmapFont.h"

ButtonType Buttons;
std::array<ButtonType, BUTTON_COUNT> ButtonList;

namespace {

constexpr float SCALE_FULL = 1.0f;
constexpr float SCALE_TWO_THIRDS = 0.6666667f;
constexpr float SCALE_HALF = 0.5f;
constexpr float SCALE_ELEVEN_24THS = 0.45833334f;

// Each button's font and scale, and its place: X = XBase + XPerWidth * W.
struct ButtonLayout {
  int Font;
  float Scale;
  float XBase;
  float XPerWidth;
  float Y;
};

constexpr std::array<ButtonLayout, BUTTON_COUNT> LAYOUT = {{
    {GAME_FONT, SCALE_FULL, 200, -0.5f, 340},           // 0 main menu: play
    {GAME_FONT, SCALE_FULL, 200, -0.5f, 420},           // 1 main menu: options
    {GAME_FONT, SCALE_FULL, 200, -0.5f, 500},           // 2 main menu: profiles
    {GAME_FONT, SCALE_FULL, 200, -0.5f, 580},           // 3 main menu: quit
    {KESSA_FONT, SCALE_ELEVEN_24THS, 200, -0.5f, 700},  // 4 main menu: link
    {LIST_FONT, SCALE_HALF, 940, -0.5f, 724},           // 5 back to the menu
    {LIST_FONT, SCALE_HALF, 20, 0, 724},                // 6 hints in reserve
    {LIST_FONT, SCALE_HALF, 290, -0.5f, 724},           // 7 show tools
    {LIST_FONT, SCALE_HALF, 290, -0.5f, 724},           // 8 show objects
    {LIST_FONT, SCALE_HALF, 512, -0.5f, 724},           // 9 hint window
    {LIST_FONT, SCALE_HALF, 740, -0.5f, 724},           // 10 clue book
    {GAME_FONT, SCALE_TWO_THIRDS, 80, -0.5f, 715},      // 11
    {LIST_FONT, SCALE_ELEVEN_24THS, 315, -0.5f, 542},   // 12 options: help
    {LIST_FONT, SCALE_ELEVEN_24THS, 710, -0.5f, 542},   // 13 options: credits
    {LIST_FONT, SCALE_ELEVEN_24THS, 212, 0, 557},       // 14 help: back
    {LIST_FONT, SCALE_ELEVEN_24THS, 728, 0, 557},       // 15 help: next
    {LIST_FONT, SCALE_ELEVEN_24THS, 298, -0.5f, 527},   // 16 profiles: add
    {LIST_FONT, SCALE_ELEVEN_24THS, 510, -0.5f, 598},   // 17 profiles: select
    {LIST_FONT, SCALE_ELEVEN_24THS, 725, -0.5f, 527},   // 18 profiles: remove
    {LIST_FONT, SCALE_ELEVEN_24THS, 390, -0.5f, 378},   // 19 confirm: yes
    {LIST_FONT, SCALE_ELEVEN_24THS, 640, -0.5f, 378},   // 20 confirm: no
    {LIST_FONT, SCALE_ELEVEN_24THS, 428, -0.5f, 430},   // 21 player name: done, beside the mode
    {LIST_FONT, SCALE_HALF, 290, -0.5f, 724},           // 22
    {LIST_FONT, SCALE_HALF, 512, -0.5f, 724},           // 23 level select: leave
    {LIST_FONT, SCALE_HALF, 740, -0.5f, 724},           // 24
    {LIST_FONT, SCALE_HALF, 60, 0, 715},                // 25 book: left arrow
    {LIST_FONT, SCALE_HALF, 513, -0.5f, 705},           // 26 book: done
    {LIST_FONT, SCALE_HALF, 880, 0, 715},               // 27 book: right arrow
    {GAME_FONT, SCALE_TWO_THIRDS, 512, -0.5f, 700},     // 28
    {GAME_FONT, SCALE_TWO_THIRDS, 507, -0.5f, 300},     // 29
    {LIST_FONT, SCALE_HALF, 512, -0.5f, 724},           // 30 puzzle hint: solve
    {LIST_FONT, SCALE_HALF, 512, -0.5f, 724},           // 31 puzzle hint: done
    {GAME_FONT, SCALE_TWO_THIRDS, 415, -0.5f, 643},     // 32 editor: read images
    {GAME_FONT, SCALE_TWO_THIRDS, 415, -0.5f, 680},     // 33 editor: swap
    {GAME_FONT, SCALE_TWO_THIRDS, 415, -0.5f, 717},     // 34 editor: save
    {GAME_FONT, SCALE_TWO_THIRDS, 880, -0.5f, 643},     // 35 editor: numbers
    {GAME_FONT, SCALE_TWO_THIRDS, 880, -0.5f, 643},     // 36 editor: numbers
    {GAME_FONT, SCALE_TWO_THIRDS, 880, -0.5f, 680},     // 37 editor: current only
    {GAME_FONT, SCALE_TWO_THIRDS, 880, -0.5f, 680},     // 38 editor: current only
}};

// Room for the hint count that follows button 6's label.
constexpr float HINTS_ROOM = 40;

bool ValidIndex(int index) {
  return index >= 0 && index < BUTTON_COUNT;
}

ButtonType MakeButton(int index, const std::string& label) {
  const ButtonLayout& layout = LAYOUT[index];
  ButtonType b;
  b.Text = label;
  b.Font = layout.Font;
  b.FontScale = layout.Scale;
  const TBitmapFont* font = GameFontByNumber(layout.Font);
  b.Width = (font ? static_cast<float>(font->GetTxtWidth(label)) : 0.0f) * layout.Scale;
  if (index == BUTTON_RECHARGE_HINT) b.Width += HINTS_ROOM;
  b.Height = 48 * layout.Scale + 8;
  b.X = layout.XBase + layout.XPerWidth * b.Width;
  b.Y = layout.Y;
  b.StartRollOverSound = 1;
  return b;
}

}  // namespace

void ButtonType::CreateButtons() {
  plat::StreamPtr file = plat::OpenRead("Text Files\\Buttons.TXT");
  if (!file) {
    std::printf("ERROR - Unable to open Buttons.TXT\n");
    std::fflush(stdout);
    for (ButtonType& b : ButtonList) {
      b = ButtonType();
      b.Text = "ERROR";
    }
    return;
  }
  int i = 0;
  while (!file->Eof() && i < BUTTON_COUNT) {
    const std::string line = file->ReadLine();
    if (!line.empty() && line[0] == '/') continue;
    ButtonList[i] = MakeButton(i, line);
    ++i;
  }
  // A short file still leaves every button usable: an empty label at its
  // place, with a height, rather than an unset entry.
  for (; i < BUTTON_COUNT; ++i) ButtonList[i] = MakeButton(i, "");
}

void ButtonType::Draw(int index, float /*mouseX*/, float /*mouseY*/, int enabled) {
  if (!ValidIndex(index)) return;
  ButtonType& b = ButtonList[index];
  if (index == BUTTON_UPSELL) plat::SetAlpha(0.5f + PulseWave());
  std::string label = b.Text;
  if (index == BUTTON_RECHARGE_HINT) {
    label += " " + std::to_string(PlayersList.GetHintsFound());
  }
  if (enabled == 0) {
    b.Active = 0;
    plat::SetAlpha(0.7f);
    DrawGameText(label, b.Font, b.X, b.Y, b.FontScale, 0);
    plat::SetAlpha(1.0f);
  } else {
    b.Active = 1;
    // Where the glow and the click tests agree: the text's left 8 pixels only click.
    FocusRing::Offer(static_cast<int>(b.X + 8), static_cast<int>(b.Y),
                     static_cast<int>(b.Width - 8), static_cast<int>(b.Height));
    const bool inside = Mouse.InArea(static_cast<int>(b.X + 8), static_cast<int>(b.Width),
                                     static_cast<int>(b.Y), static_cast<int>(b.Height));
    DrawGameText(label, b.Font, b.X, b.Y, b.FontScale, 0);
    if (inside) {
      // Drawn again additively over itself: the glow. The font must not
      // switch its layers back to alpha blending for this pass.
      plat::SetBlend(plat::LIGHTBLEND);
      DrawGameText(label, b.Font, b.X, b.Y, b.FontScale, 0, 0);
      plat::SetBlend(plat::ALPHABLEND);
      if (b.StartRollOverSound == 1) {
        PlayEffect(ButtonRollOverSound);
        b.StartRollOverSound = 0;
      }
    } else {
      b.StartRollOverSound = 1;
    }
  }
  plat::SetAlpha(1.0f);
}

int ButtonType::Hovering(int index, float /*mouseX*/, float /*mouseY*/) {
  if (!ValidIndex(index)) return 0;
  const ButtonType& b = ButtonList[index];
  return Mouse.InArea(static_cast<int>(b.X), static_cast<int>(b.Width), static_cast<int>(b.Y),
                      static_cast<int>(b.Height))
             ? 1
             : 0;
}

int ButtonType::Selected(int index, float x, float y) {
  if (!ValidIndex(index)) return 0;
  const ButtonType& b = ButtonList[index];
  if (x >= b.X && x <= b.X + b.Width && y >= b.Y && y <= b.Y + b.Height) {
    PlayEffect(ButtonSelectedSound);
    return 1;
  }
  return 0;
}

void ButtonType::SetActive(int index, int value) {
  if (ValidIndex(index)) ButtonList[index].Active = value;
}

int ButtonType::IsActive(int index) {
  return ValidIndex(index) ? ButtonList[index].Active : 0;
}
