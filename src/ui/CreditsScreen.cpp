// The credits: a roll of headings and names that scrolls up through the panel, endlessly.
#include "ui/CreditsScreen.h"

#include <vector>

#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "ui/GameText.h"
#include "ui/MenuPanel.h"
#include "ui/PlayerMessages.h"
#include "ui/TCreditsButton.h"

namespace {

constexpr float DEFAULT_SCALE = 0.41666666f;
constexpr float HEADING_SCALE = 0.5f;
constexpr float ROLL_TOP = 250;
constexpr float ROLL_BOTTOM = 550;
constexpr float REENTRY_Y = 1060;
constexpr float ROLL_CENTRE_X = 360;

// Which lines of the roll carry the credited names, in file order.
constexpr std::array<int, 16> NAME_LINES = {3,  7,  8,  9,  10, 14, 15, 16,
                                            17, 18, 19, 20, 21, 22, 23, 24};

// Fades a line over the 10 pixels inside each edge: 0 at y 250, 0.5 at 255, 1 from 260 to 540, and
// 0 again at 550. Beyond the edges it gives 1, so the caller has to leave those lines out.
float LineAlpha(float y) {
  if (y >= ROLL_TOP && y < ROLL_TOP + 10) return (y - ROLL_TOP) * 0.1f;
  if (y > ROLL_BOTTOM - 10 && y <= ROLL_BOTTOM) return (ROLL_BOTTOM - y) * 0.1f;
  return 1;
}

}  // namespace

std::array<CreditLine, CREDIT_LINE_COUNT> BuildCreditLines() {
  std::array<CreditLine, CREDIT_LINE_COUNT> lines;
  for (int i = 0; i < CREDIT_LINE_COUNT; ++i) {
    // Built, not assigned from a literal: GCC 12 warns wrongly of overlapping copies there.
    lines[i].Text = std::string(1, ' ');
    lines[i].Scale = DEFAULT_SCALE;
    lines[i].Y = ROLL_BOTTOM + 30.0f * i;
  }
  lines[1].Text = PlayerMessages[24];
  lines[5].Text = PlayerMessages[25];
  lines[12].Text = PlayerMessages[26];
  // These rows must stay out of NAME_LINES, as the names are written later and would replace the
  // headings.
  for (int i : {1, 5, 12}) lines[i].Scale = HEADING_SCALE;

  std::vector<std::string> names;
  // An unreadable file is reported but does not stop the screen; the headings still roll.
  if (!plat::ReadLines("Text Files\\Credits.TXT", names)) {
    std::printf("ERROR - Unable to open Credits.TXT\n");
    std::fflush(stdout);
  }
  // The shorter list ends the loop: names beyond the sixteenth are ignored, and rows without a
  // name keep their space.
  for (size_t n = 0; n < NAME_LINES.size() && n < names.size(); ++n) {
    lines[NAME_LINES[n]].Text = names[n];
  }
  return lines;
}

void ScrollCreditLines(std::array<CreditLine, CREDIT_LINE_COUNT>& lines) {
  for (CreditLine& line : lines) {
    // The step is per call, so a line needs 600 frames to cross the 300 pixels of the roll.
    line.Y -= 0.5f;
    if (line.Y < ROLL_TOP) line.Y = REENTRY_Y;
  }
}

void CreditsScreen() {
  PlayEffect(SubMenuWhooshSound);
  TCreditsButton close;
  close.Create(TCreditsButton::CORNER_BUTTON);
  MenuPanel panel;
  panel.Load("media\\Menus\\MenuCredits.png");
  std::array<CreditLine, CREDIT_LINE_COUNT> lines = BuildCreditLines();

  bool open = true;
  while (open) {
    panel.DrawBackdrop();
    panel.DrawTitle(PlayerMessages[23], 2.0f / 3.0f, 180, 195);
    ScrollCreditLines(lines);
    for (const CreditLine& line : lines) {
      // Lines still below the panel are skipped here, since LineAlpha would show them at full
      // strength.
      if (line.Y > ROLL_BOTTOM) continue;
      plat::SetAlpha(LineAlpha(line.Y));
      const float x =
          static_cast<float>(CentredTextX(line.Text, LIST_FONT, ROLL_CENTRE_X, line.Scale));
      DrawGameText(line.Text, LIST_FONT, x, line.Y, line.Scale, 0);
    }
    // Without this the close button would take on the fade of the last line drawn.
    plat::SetAlpha(1);
    close.Draw(1);

    if (plat::MouseHit(1) && close.Selected()) open = false;
    if (open && plat::KeyHit(plat::KEY_ESCAPE)) {
      PlayEffect(EscapeKeyHitSound);
      GameState = GameStateId::MAIN_MENU;
      open = false;
    }
    if (open) EndMenuFrame("Credits");
  }
  plat::FlushKeys();
  plat::FlushMouse();
}
