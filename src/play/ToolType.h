// One tool: where it is found and used, its pictures and its label in the tools bar.
#pragma once

#include <string>

#include "platform/Image.h"

class ToolType {
 public:
  std::string FileName;
  std::string DisplayName;
  std::string SceneFound;
  std::string SceneUsed;
  plat::ImagePtr UsedImage;
  int UsedImageX = 0, UsedImageY = 0;
  int UsedImageCenterX = 0, UsedImageCenterY = 0;
  float FadeAlpha = 0;
  int FadeOn = 0;
  int Grabbed = 0;
  plat::ImagePtr TabletImage;
  int TabletImageX = 0, TabletImageY = 0;
  int TabletImageWidth = 0, TabletImageHeight = 0;
  plat::ImagePtr MouseImage;
  float MouseImageWidth = 0, MouseImageHeight = 0;
  int StartRollOverSound = 1;

  virtual ~ToolType() = default;
  virtual void GetImageData();
  virtual void GetDisplayName();
  virtual void DrawTabletImage(int x, int y);
  virtual void DrawTabletImageRollOver(int x, int w, int y, int h);

  // Using the tool makes its picture appear in the scene.
  bool IsAppearing() const;
  // Using the tool makes its picture (an obstacle) vanish from the scene.
  bool IsVanishing() const;
};
