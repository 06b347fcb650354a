// The window, full screen and the letterboxed 1024 x 768 virtual screen.
#include "app/base/Display.h"

#include <cmath>
#include <string>

#include "app/base/FatalError.h"
#include "app/base/RenderState.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "platform/Window.h"

// Opens the game's window, switches it between windowed and full screen, and fits the fixed
// virtual screen onto whatever surface results. The functions work through the shared globals
// below: a mode switch sets the Screen sizes, SetLetterbox then derives the projection and the
// letterbox origin from the surface, and ComputeGrabRect needs those results to find the visible
// picture. The Window sizes and Fullscreen must hold their values before App::Create reads them.
// Snapshots use GrabRect twice, for the area to copy and for the scale to draw it back.
int WindowWidth, WindowHeight;
int FullscreenWidth, FullscreenHeight, FullscreenDepth;
int Fullscreen;
int ScreenWidth, ScreenHeight, ScreenDepth;
int ProjectionWidth, ProjectionHeight;
int VirtualWidth, VirtualHeight;
int LetterboxOriginX, LetterboxOriginY;
GrabRectType GrabRect;
plat::ImagePtr ScreenSnapshot;

namespace {

std::string WindowTitle;
bool WindowOpen = false;

// Images made after a mode switch start from the same drawing defaults.
void ResetDrawingLayer() {
  plat::SetBlend(plat::ALPHABLEND);
  plat::SetMaskColor(255, 0, 255);
}

}  // namespace

void App::Create(const std::string& title, int fullscreenWidth, int fullscreenHeight, int depth,
                 int useOpenGL) {
  (void)useOpenGL;  // the platform picks OpenGL when it is available either way
  plat::DebugLog("WARNING: Game running debug mode - Performance will be reduced!");
  WindowTitle = title;
  FullscreenWidth = fullscreenWidth;
  FullscreenHeight = fullscreenHeight;
  if (depth == 0) {
    // The loop does not stop at a match, so the deepest mode that exists wins. When none exists
    // depth stays 0, which SetFullscreen answers by going windowed.
    for (int d : {16, 24, 32})
      if (plat::FullscreenModeExists(fullscreenWidth, fullscreenHeight, d)) depth = d;
  }
  FullscreenDepth = depth;
  ScreenDepth = depth;
  if (!plat::OpenWindow(title, WindowWidth, WindowHeight))
    FatalError("Error in Application.SetWindowed() : Could not create canvas!");
  // Must be set before the mode is chosen, since SetWindowed ends the game while it is false.
  WindowOpen = true;
  if (Fullscreen == 0)
    SetWindowed();
  else if (Fullscreen == 1)
    SetFullscreen();
  else
    SetWindowed();
  plat::FlushKeys();
  plat::FlushMouse();
}

void App::SetWindowed(int*) {
  ScreenWidth = WindowWidth;
  ScreenHeight = WindowHeight;
  ScreenDepth = FullscreenDepth;
  GrabRect = GrabRectType{0, 0, float(WindowWidth), float(WindowHeight), 1, 1};
  if (!WindowOpen) FatalError("Error in Application.SetWindowed() : Could not create canvas!");
  if (!plat::SetWindowed(WindowWidth, WindowHeight))
    FatalError("Error in Application.SetWindowed() : Could not get canvas graphics context!");
  plat::ShowWindow();
  // The surface may be larger than the window on HiDPI screens.
  ScreenWidth = plat::SurfaceWidth();
  ScreenHeight = plat::SurfaceHeight();
  Fullscreen = 0;
  ResetDrawingLayer();
  ProjectionMatrix::SetLetterbox(App::VIRTUAL_WIDTH, App::VIRTUAL_HEIGHT);
  plat::PostMouseDownEvent();
}

// Failing here is not fatal: both failure paths end in SetWindowed, which overwrites the sizes and
// GrabRect set here and leaves Fullscreen at 0.
void App::SetFullscreen(int*) {
  ScreenWidth = FullscreenWidth;
  ScreenHeight = FullscreenHeight;
  ScreenDepth = FullscreenDepth;
  // Width of the window's picture once stretched to the full height: a 1024 x 768 window on 1920 x
  // 1080 gives 1440, so GrabRect starts at X 240 with scales of about 0.71.
  float w = float(FullscreenHeight) / float(WindowHeight) * float(WindowWidth);
  GrabRect = GrabRectType{(FullscreenWidth - w) / 2,
                          0,
                          w,
                          float(FullscreenHeight),
                          float(WindowWidth) / w,
                          float(WindowHeight) / float(FullscreenHeight)};
  plat::SetWindowTitle(WindowTitle);
  if (ScreenDepth == 0) {
    plat::DebugLog(
        "Error in Application.SetFullscreen() : Depth = 0.  Could not set full screen mode!");
    SetWindowed();
    return;
  }
  if (!plat::SetFullscreen(FullscreenWidth, FullscreenHeight, FullscreenDepth)) {
    plat::DebugLog(
        "Error in Application.SetFullscreen() : TG_Fullscreen = Null.  Could not set full screen "
        "mode!");
    plat::DebugLog(std::to_string(FullscreenWidth) + "," + std::to_string(FullscreenHeight) + "," +
                   std::to_string(FullscreenDepth));
    SetWindowed();
    return;
  }
  plat::ShowWindow();
  ScreenWidth = plat::SurfaceWidth();
  ScreenHeight = plat::SurfaceHeight();
  Fullscreen = 1;
  ResetDrawingLayer();
  ProjectionMatrix::SetLetterbox(App::VIRTUAL_WIDTH, App::VIRTUAL_HEIGHT);
  plat::PostMouseDownEvent();
}

void App::ToggleFullscreen(int*) {
  if (Fullscreen == 1)
    SetWindowed();
  else if (ScreenDepth != 0)
    SetFullscreen();
  // Comes last because it reads the Fullscreen flag, surface size and projection that the switch
  // has just settled, also after a fall back to windowed.
  ComputeGrabRect();
}

void ProjectionMatrix::SetScale(int width, int height) {
  ProjectionWidth = VirtualWidth = width;
  ProjectionHeight = VirtualHeight = height;
  plat::SetProjection(float(width), float(height));
}

void ProjectionMatrix::SetLetterbox(int vw, int vh) {
  const float gw = float(plat::SurfaceWidth() > 0 ? plat::SurfaceWidth() : ScreenWidth);
  const float gh = float(plat::SurfaceHeight() > 0 ? plat::SurfaceHeight() : ScreenHeight);
  float pw, ph;
  // The surface height in virtual units if the width is made to fit. At 1920 x 1080 it is 576,
  // less than 768, so the height is fitted instead: projection 1365 x 768, origin 170, 0. At 1280
  // x 1024 it is 819.2, which gives projection 1024 x 819 and origin 0, 25.
  const float hPrime = gh / (gw / float(vw));
  if (hPrime >= float(vh)) {
    pw = float(vw);
    ph = hPrime;
  } else {
    pw = gw / (gh / float(vh));
    ph = float(vh);
  }
  SetScale(int(pw), int(ph));
  // SetScale has just made the virtual size equal to the projection, so the real one has to be put
  // back after it.
  VirtualWidth = vw;
  VirtualHeight = vh;
  LetterboxOriginX = int(float(ProjectionWidth / 2) - float(vw) / 2.0f);
  LetterboxOriginY = int(float(ProjectionHeight / 2) - float(vh) / 2.0f);
}

// Draws in projection coordinates, so the origin must be 0, 0 at the call, as EndFrame arranges.
// When projection and virtual size are equal, the bars come out with zero width.
void ProjectionMatrix::DrawLetterbox() {
  RenderState::Push();
  plat::SetColor(0, 0, 0);
  plat::SetRotation(0);
  plat::SetScale(1, 1);
  plat::SetHandle(0, 0);
  if (VirtualHeight < ProjectionHeight) {
    const int b = (ProjectionHeight - VirtualHeight) / 2;
    plat::DrawRect(0, 0, float(ProjectionWidth), float(b));
    plat::DrawRect(0, float(ProjectionHeight - b), float(ProjectionWidth), float(b));
  } else {
    const int b = (ProjectionWidth - VirtualWidth) / 2;
    plat::DrawRect(0, 0, float(b), float(ProjectionHeight));
    plat::DrawRect(float(ProjectionWidth - b), 0, float(b), float(ProjectionHeight));
  }
  RenderState::Pop();
}

float ProjectionMatrix::Width() {
  return float(VirtualWidth);
}
float ProjectionMatrix::Height() {
  return float(VirtualHeight);
}
// Middle of the whole projection, bars included: 682 when the projection is 1365 wide, though
// Width still returns 1024.
float ProjectionMatrix::CenterX() {
  return float(ProjectionWidth / 2);
}
float ProjectionMatrix::CenterY() {
  return float(ProjectionHeight / 2);
}

void ComputeGrabRect() {
  if (Fullscreen == 0) {
    GrabRect.X = 0;
    GrabRect.Y = 0;
    GrabRect.Width = float(ScreenWidth);
    GrabRect.Height = float(ScreenHeight);
  } else if (VirtualHeight < ProjectionHeight) {
    // Bars lie above and below, so the width is full and the height follows the window's shape: a
    // 1024 x 768 window on 1280 x 1024 gives height 960 and Y 32.
    GrabRect.Width = float(ScreenWidth);
    GrabRect.Height = float(ScreenWidth) / float(WindowWidth) * float(WindowHeight);
    GrabRect.X = 0;
    GrabRect.Y = (float(ScreenHeight) - GrabRect.Height) / 2;
  } else {
    GrabRect.Width = float(ScreenHeight) / float(WindowHeight) * float(WindowWidth);
    GrabRect.Height = float(ScreenHeight);
    GrabRect.X = (float(ScreenWidth) - GrabRect.Width) / 2;
    GrabRect.Y = 0;
  }
  if (ScreenSnapshot && ScreenSnapshot->Width() > 0 && ScreenSnapshot->Height() > 0) {
    GrabRect.ScaleX = 1024.0f / float(ScreenSnapshot->Width());
    GrabRect.ScaleY = 768.0f / float(ScreenSnapshot->Height());
  } else {
    GrabRect.ScaleX = 1;
    GrabRect.ScaleY = 1;
  }
}

void CaptureScreenSnapshot() {
  ScreenSnapshot =
      plat::GrabImage(int(GrabRect.X), int(GrabRect.Y), int(GrabRect.Width), int(GrabRect.Height));
  // The scales come from the size of the picture just taken, so they must be worked out again
  // before DrawScreenSnapshot uses them.
  ComputeGrabRect();
}

void DrawScreenSnapshot() {
  if (!ScreenSnapshot) return;
  plat::SetScale(GrabRect.ScaleX, GrabRect.ScaleY);
  plat::DrawImage(ScreenSnapshot, 0, 0);
  plat::SetScale(1, 1);
}
