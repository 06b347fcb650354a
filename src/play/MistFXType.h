// The mist that clears when a level starts and gathers when it ends.
#pragma once

#include <cstdint>

#include "platform/Image.h"

class MistFXType {
 public:
  static constexpr int MIST_OFF = 0;
  static constexpr int MIST_INTRO = 1;
  static constexpr int MIST_EXIT = 2;

  int State = MIST_OFF;
  float Xoffset = 0;
  int64_t Timer = 0;
  float Alpha = 0;
  plat::ImagePtr Image;
  int Width = 0, Height = 0;
  int X = 0, Y = 0;

  MistFXType Create();
  void StartIntro();
  void StartExit();
  bool IsOn() const { return State == MIST_INTRO || State == MIST_EXIT; }
  void SetOff() { State = MIST_OFF; }
  bool IsAlphaFull() const { return Alpha >= 1; }
  static float Oscillation();
  void Draw();
};

// The mist of a level's start and end.
extern MistFXType MistFX;
