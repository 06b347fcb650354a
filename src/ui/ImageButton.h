// The shared shape of the menu screens' image buttons: normal and glow image, caption, hit tests.
#pragma once

#include <string>

#include "platform/Image.h"

class ImageButton {
 public:
  int ID = 0;
  plat::ImagePtr Image;
  plat::ImagePtr GlowImage;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  int StartRollOverSound = 0;

  // Where one button of a screen stands: X = XBase, or XBase - image width / 2 when centred.
  struct Layout {
    const char* ImagePath;
    const char* GlowPath;
    int XBase;
    bool Centred;
    int Y;
    int Caption;  // index into ButtonList, or -1
  };

  void Draw(int enabled);
  // Options, help and credits buttons: a hit plays the selection sound.
  int Selected();
  // Profile and dialog buttons: a hit on a disabled button plays the miss sound instead.
  int Selected(int enabled);

 protected:
  void CreateFrom(int id, const Layout& layout);
  // The credits close button leaves the drawing alpha alone.
  bool KeepsAlpha = false;

 private:
  int Caption = -1;
};

// The image pairs the menu screens' buttons are made of.
namespace MenuButtonImages {
inline constexpr const char* CLOSE = "media\\Menus\\CloseButton.png";
inline constexpr const char* CLOSE_GLOW = "media\\Menus\\CloseButtonGlow.png";
inline constexpr const char* PLAIN = "media\\Menus\\Button.png";
inline constexpr const char* PLAIN_GLOW = "media\\Menus\\ButtonGlow.png";
inline constexpr const char* ARROW_LEFT = "media\\Menus\\ArrowLeft.png";
inline constexpr const char* ARROW_LEFT_GLOW = "media\\Menus\\ArrowLeftGlow.png";
inline constexpr const char* ARROW_RIGHT = "media\\Menus\\ArrowRight.png";
inline constexpr const char* ARROW_RIGHT_GLOW = "media\\Menus\\ArrowRightGlow.png";
inline constexpr const char* SLIDER = "media\\Menus\\Slider.png";
inline constexpr const char* SLIDER_GLOW = "media\\Menus\\SliderGlow.png";
inline constexpr const char* CHECK_BOX = "media\\Menus\\CheckBox.png";
inline constexpr const char* CHECK_BOX_GLOW = "media\\Menus\\CheckBoxGlow.png";
}  // namespace MenuButtonImages
