// The window, full screen and the letterboxed 1024 x 768 virtual screen.
#pragma once

#include <string>

#include "platform/Image.h"

class App {
 public:
  static constexpr int VIRTUAL_WIDTH = 1024;
  static constexpr int VIRTUAL_HEIGHT = 768;
  static void Create(const std::string& title, int fullscreenWidth, int fullscreenHeight, int depth,
                     int useOpenGL);
  static void ToggleFullscreen(int* step = nullptr);
  static void SetWindowed(int* step = nullptr);
  static void SetFullscreen(int* step = nullptr);
};

class ProjectionMatrix {
 public:
  static void SetScale(int width, int height);
  static void SetLetterbox(int virtualWidth, int virtualHeight);
  static void DrawLetterbox();
  static float Width();
  static float Height();
  static float CenterX();
  static float CenterY();
};

// Sizes of the window, the full screen, the surface drawn on and the virtual screen, and where the
// letterboxed picture starts.
extern int WindowWidth, WindowHeight;
extern int FullscreenWidth, FullscreenHeight, FullscreenDepth;
extern int Fullscreen;
extern int ScreenWidth, ScreenHeight, ScreenDepth;
extern int ProjectionWidth, ProjectionHeight;
extern int VirtualWidth, VirtualHeight;
extern int LetterboxOriginX, LetterboxOriginY;

// The visible picture's area on the surface, and the copy of it drawn darkened behind modal
// screens.
struct GrabRectType {
  float X = 0, Y = 0, Width = 0, Height = 0, ScaleX = 1, ScaleY = 1;
};
extern GrabRectType GrabRect;
extern plat::ImagePtr ScreenSnapshot;

void ComputeGrabRect();
// Captures the visible picture into ScreenSnapshot, and draws it back scaled to the virtual screen.
void CaptureScreenSnapshot();
void DrawScreenSnapshot();
