// An image button whose caption is not one of Buttons.TXT's labels: the screens beyond the
// game's own (the controls) name their buttons themselves, in the captions' font and size.
#pragma once

#include <string>

#include "ui/ImageButton.h"

class TextImageButton : public ImageButton {
 public:
  void Create(const Layout& layout, const std::string& caption);
  // The button and its caption, centred on it as the options' captions are.
  void Draw(int enabled);
  // For buttons that show a value that changes, such as a setting's.
  void SetCaption(const std::string& caption) { caption_ = caption; }

 private:
  std::string caption_;
};
