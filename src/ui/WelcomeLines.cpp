// The three lines under the main menu's title: a welcome to the current player, or a notice.
#include "ui/WelcomeLines.h"

#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"
#include "ui/PlayerMessages.h"

// BuildWelcomeLines or ShowMenuNotice fills all three shared lines and then centres them.
// DrawWelcomeLines uses the stored X without measuring again, so a text changed in any other way
// keeps its old position.
std::array<WelcomeLine, 3> WelcomeLines;

namespace {
void CentreWelcomeLines() {
  for (auto& line : WelcomeLines) {
    const int w = ListFont ? ListFont->GetTxtWidth(line.Text) : 0;
    // The 7/12 must match the scale in DrawWelcomeLines. A width of 240 draws 140 wide, so X is
    // 670 - 70 = 600. Without a font the width counts as 0 and the text starts at 670.
    line.X = int(670.0f - float(w) * 7.0f / 12.0f / 2.0f);
  }
}
}  // namespace

void BuildWelcomeLines() {
  // An empty first name selects the texts that greet nobody by name.
  if (!PlayersList.Players[0].Name.empty()) {
    WelcomeLines[0].Text = PlayerMessages[3] + " " + PlayersList.GetName();
    if (PlayersList.GetCurrLevel() >= LEVEL_COUNT)
      WelcomeLines[0].Text += " (" + PlayerMessages[31] + ")";
    WelcomeLines[1].Text = PlayerMessages[4];
    WelcomeLines[2].Text = PlayerMessages[5];
  } else {
    WelcomeLines[0].Text = PlayerMessages[6];
    WelcomeLines[1].Text = PlayerMessages[7];
    WelcomeLines[2].Text = PlayerMessages[8];
  }
  CentreWelcomeLines();
}

void ShowMenuNotice(const std::string& first, const std::string& second, const std::string& third) {
  WelcomeLines[0].Text = first;
  WelcomeLines[1].Text = second;
  WelcomeLines[2].Text = third;
  CentreWelcomeLines();
}

void DrawWelcomeLines() {
  for (int i = 0; i < 3; ++i)
    DrawGameText(WelcomeLines[i].Text, 1, float(WelcomeLines[i].X), float(620 + 35 * i),
                 7.0f / 12.0f, 0);
}
