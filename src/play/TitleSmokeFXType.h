// The wisps of smoke over the main menu's title.
#pragma once

#include "platform/Image.h"

class TitleSmokeFXType {
 public:
  static constexpr int WIDTH = 64;
  static constexpr int HEIGHT = 48;
  static constexpr int FRAMES = 64;

  plat::ImagePtr Image;
  int Frame = 0;
  float X = 350, Y = 50;
  int Wait = 0;
  int On = 0;

  TitleSmokeFXType Create();
  void Start();
  void Draw(float scale);
};

// The smoke of the title.
extern TitleSmokeFXType TitleSmokeFX;
