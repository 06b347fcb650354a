// The sparkle on the clue-book button when a clue page arrives; it then opens the book.
#pragma once

#include "platform/Image.h"

class ClueAtListFXType {
 public:
  static constexpr int SIZE = 64;
  static constexpr int FRAMES = 64;

  plat::ImagePtr Image;
  int Frame = 0;
  float X = 670, Y = 740;
  int Wait = 0;
  int On = 0;

  ClueAtListFXType Create();
  void Start(int);
  void Draw(float scale);
};
