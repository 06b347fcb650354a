// An image button whose caption is not one of Buttons.TXT's labels: the screens beyond the
// game's own (the controls) name their buttons themselves, in the captions' font and size.
#include "ui/TextImageButton.h"

#include "platform/Graphics.h"
#include "ui/ButtonType.h"
#include "ui/GameText.h"
#include "ui/MenuPanel.h"

void TextImageButton::Create(const Layout& layout, const std::string& caption) {
  CreateFrom(0, layout);
  caption_ = caption;
}

void TextImageButton::Draw(int enabled) {
  ImageButton::Draw(enabled);
  // The options' help caption sets the font, the size and the height over the image.
  const ButtonType& like = ButtonList[CAPTION_OPTIONS_HELP];
  const float scale = like.FontScale > 0 ? like.FontScale : 0.4f;
  const float dy = like.Y - 535;  // the help button's top
  const int x = CentredTextX(caption_, like.Font, float(X + Width / 2), scale);
  DrawGameText(caption_, like.Font, float(x), float(Y) + dy, scale, 0);
}
