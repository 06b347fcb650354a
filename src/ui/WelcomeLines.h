// The three lines under the main menu's title: a welcome to the current player, or a notice.
#pragma once

#include <array>
#include <string>

struct WelcomeLine {
  std::string Text;
  int X = 0;
};
extern std::array<WelcomeLine, 3> WelcomeLines;

void BuildWelcomeLines();
// Shows three lines of notice where the welcome lines stand, until these are built again.
void ShowMenuNotice(const std::string& first, const std::string& second, const std::string& third);
void DrawWelcomeLines();
