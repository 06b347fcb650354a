// The window, full screen and the letterboxed 1024 x 768 virtual screen.
#pragma once

#include <string>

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

void ComputeGrabRect();
// Captures the visible picture into ScreenSnapshot, and draws it back scaled to the virtual screen.
void CaptureScreenSnapshot();
void DrawScreenSnapshot();
