// A saved copy of the whole drawing state, kept on a stack.
#pragma once

#include <vector>

#include "platform/Graphics.h"

// One record of drawing settings, filled and restored through static methods that work on the
// shared stack, not on an instance.
class RenderState {
 public:
  // Push overwrites these defaults; a field added here must be handled in both methods.
  float Alpha = 1;
  int Blend = 0;
  int ClsColor_R = 0, ClsColor_G = 0, ClsColor_B = 0;
  int Color_R = 0, Color_G = 0, Color_B = 0;
  float Handle_X = 0, Handle_Y = 0;
  plat::ImageFontPtr ImageFont;
  float LineWidth = 1;
  int MaskColor_R = 0, MaskColor_G = 0, MaskColor_B = 0;
  float Origin_X = 0, Origin_Y = 0;
  float Rotation = 0;
  float Scale_X = 1, Scale_Y = 1;
  int Viewport_X = 0, Viewport_Y = 0, Viewport_Width = 0, Viewport_Height = 0;

  static void Push();
  static void Pop();
};

extern std::vector<RenderState> RenderStateStack;
