// The heroine's help balloons of the tutorial.
#pragma once

#include <array>
#include <string>

#include "platform/Image.h"

class HelpMessageType {
 public:
  static constexpr float HELP_MESSAGE_FONT_SIZE = 0.458333343f;
  static constexpr int MAX_HELP_MESSAGE_LINES = 20;
  static constexpr int BALLOON_Y = 370;

  int TextCount = 0;
  std::array<std::string, MAX_HELP_MESSAGE_LINES> Text;
  std::array<int, MAX_HELP_MESSAGE_LINES> X{}, Y{};
  int LeftSide = 1;
  int BalloonX = 0, BalloonY = 0;
  int BalloonWidth = 0, BalloonHeight = 0;
  float FontHeight = 25;
  plat::ImagePtr KessaImage;
  int KessaLeftPosit = 20, KessaRghtPosit = 790;
  plat::ImagePtr ArrowImage;
  int Arrow1X = -1, Arrow1Y = -1, Arrow1Rot = 0;
  int Arrow2X = -1, Arrow2Y = -1, Arrow2Rot = 0;

  void Create();
  void Clear();
  void DrawKessa();
  void Draw();
  void Read();
  // Lays out message `wanted` of the given file (the part of Read that tests drive).
  void ReadFrom(const std::string& gamePath, int wanted);

 private:
  void SetLayout(int number);
  static int LineWidth(const std::string& line);
};

// The heroine's help balloon.
extern HelpMessageType HelpMessage;
