// A saved copy of the whole drawing state, kept on a stack.
#include "app/base/RenderState.h"

// Push reads the current drawing settings into a fresh record and adds it to this one shared
// stack; Pop takes the newest record off and sets every value back. Code between the two can
// change colour, blend or scale and leave its caller's settings as they were. Pairs nest: after
// pushes A and B, the first Pop restores B, the second A.
std::vector<RenderState> RenderStateStack;

void RenderState::Push() {
  RenderState s;
  s.Alpha = plat::GetAlpha();
  s.Blend = plat::GetBlend();
  plat::GetClsColor(s.ClsColor_R, s.ClsColor_G, s.ClsColor_B);
  plat::GetColor(s.Color_R, s.Color_G, s.Color_B);
  plat::GetHandle(s.Handle_X, s.Handle_Y);
  s.ImageFont = plat::GetImageFont();
  s.LineWidth = plat::GetLineWidth();
  plat::GetMaskColor(s.MaskColor_R, s.MaskColor_G, s.MaskColor_B);
  plat::GetOrigin(s.Origin_X, s.Origin_Y);
  s.Rotation = plat::GetRotation();
  plat::GetScale(s.Scale_X, s.Scale_Y);
  plat::GetViewport(s.Viewport_X, s.Viewport_Y, s.Viewport_Width, s.Viewport_Height);
  RenderStateStack.push_back(s);
}

void RenderState::Pop() {
  // An unbalanced Pop would be a programming error; keep the state rather than crash.
  if (RenderStateStack.empty()) return;
  // Copied out first, since pop_back destroys the record on the stack.
  RenderState s = RenderStateStack.back();
  RenderStateStack.pop_back();
  plat::SetAlpha(s.Alpha);
  plat::SetBlend(s.Blend);
  plat::SetClsColor(s.ClsColor_R, s.ClsColor_G, s.ClsColor_B);
  plat::SetColor(s.Color_R, s.Color_G, s.Color_B);
  plat::SetHandle(s.Handle_X, s.Handle_Y);
  plat::SetImageFont(s.ImageFont);
  plat::SetLineWidth(s.LineWidth);
  plat::SetMaskColor(s.MaskColor_R, s.MaskColor_G, s.MaskColor_B);
  plat::SetOrigin(s.Origin_X, s.Origin_Y);
  plat::SetRotation(s.Rotation);
  plat::SetScale(s.Scale_X, s.Scale_Y);
  plat::SetViewport(s.Viewport_X, s.Viewport_Y, s.Viewport_Width, s.Viewport_Height);
}
