// The 39 text buttons: labels from Buttons.TXT, glow, roll-over sound and click tests.
#pragma once

#include <string>

#include "platform/Image.h"

class ButtonType {
 public:
  plat::ImagePtr Image;
  std::string Text;
  float X = 0;
  float Y = 0;
  int Font = 0;
  float FontScale = 0;
  float Width = 0;
  float Height = 0;
  int Active = 0;
  int StartRollOverSound = 0;

  // Reads "Text Files\Buttons.TXT" and builds every entry of ButtonList.
  void CreateButtons();
  // The pointer comes from Mouse; the two mouse arguments are kept for the callers' sake.
  void Draw(int index, float mouseX, float mouseY, int enabled);
  int Hovering(int index, float mouseX, float mouseY);
  int Selected(int index, float x, float y);
  void SetActive(int index, int value);
  int IsActive(int index);
};
