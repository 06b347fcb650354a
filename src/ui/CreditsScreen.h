// The credits roll opened from the options screen.
#pragma once

#include <array>
#include <string>

constexpr int CREDIT_LINE_COUNT = 28;

struct CreditLine {
  std::string Text;
  float Scale = 0;
  float Y = 0;
};

// The 28 lines at their starting places: headings from PlayerMessages, the
// names from "Text Files\Credits.TXT" (one per line), spaces between.
std::array<CreditLine, CREDIT_LINE_COUNT> BuildCreditLines();
// Moves the roll up by half a pixel; a line that leaves at the top re-enters at the bottom.
void ScrollCreditLines(std::array<CreditLine, CREDIT_LINE_COUNT>& lines);
void CreditsScreen();
