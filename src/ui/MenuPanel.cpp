// The common frame of the modal menu screens: backdrop, panel, title and the end of each frame.
#include "ui/MenuPanel.h"

#include "app/base/Display.h"
#include "app/base/FrameEnd.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "ui/GameText.h"
#include "ui/TBitmapFont.h"

// Gives modal menu screens their backdrop, title and frame end, and helps them place text.
// OpenOverSnapshot captures the darkened picture once; after that each frame starts with
// DrawBackdrop, which repaints that capture, and finishes with EndMenuFrame. The text helpers turn
// a font's measured width into a position.
void MenuPanel::Load(const std::string& panelPath) {
  Panel = plat::LoadImage(panelPath);
  CurlyLeft = plat::LoadImage("media\\Menus\\CurlyLeft.png");
  CurlyRight = plat::LoadImage("media\\Menus\\CurlyRight.png");
}

void MenuPanel::OpenOverSnapshot() {
  PlayEffect(SubMenuWhooshSound);
  if (plat::ImagePtr darken = plat::LoadImage("media\\Menus\\Darken.png")) {
    plat::SetScale(4, 4);
    plat::DrawImage(darken, 0, 0);
    plat::SetScale(1, 1);
  }
  // Captured after the darkening is drawn, so DrawBackdrop gets it with the snapshot and need not
  // darken again.
  CaptureScreenSnapshot();
  ComputeGrabRect();
}

void MenuPanel::DrawBackdrop() const {
  plat::Cls();
  DrawScreenSnapshot();
  plat::SetScale(1, 1);
  if (Panel) plat::DrawImage(Panel, 0, 0);
}

void MenuPanel::DrawTitle(const std::string& title, float scale, int y, int cy) const {
  const TBitmapFont* font = GameFontByNumber(LIST_FONT);
  // The unscaled width times scale; without a font it is 0 and the ornaments close up around the
  // middle.
  const int b = static_cast<int>((font ? font->GetTxtWidth(title) : 0) * scale);
  const int x = (App::VIRTUAL_WIDTH - b) / 2;
  if (CurlyLeft) {
    plat::DrawImage(CurlyLeft, static_cast<float>(x - CurlyLeft->Width() - 15),
                    static_cast<float>(cy));
  }
  if (CurlyRight)
    plat::DrawImage(CurlyRight, static_cast<float>(x + b + 10), static_cast<float>(cy));
  DrawGameText(title, LIST_FONT, static_cast<float>(x), static_cast<float>(y), scale, 0);
}

void EndMenuFrame(const std::string& screenShotName) {
  if (MusicFadeVolume < MusicVolume) MusicFadeStep();
  if (plat::KeyHit(plat::KEY_F5) && DeveloperMode) TakeScreenShot(screenShotName);
  FinishFrame();
}

namespace {

float TextWidthOf(const std::string& text, int fontNumber) {
  const TBitmapFont* font = GameFontByNumber(fontNumber);
  return font ? static_cast<float>(font->GetTxtWidth(text)) : 0.0f;
}

}  // namespace

int CentredTextX(const std::string& text, int fontNumber, float centre, float scale) {
  // A text 300 wide at scale 0.5, centred on 500, starts at 500 - 75 = 425.
  return static_cast<int>(centre - TextWidthOf(text, fontNumber) * scale / 2);
}

float ShownTextWidth(const std::string& text, int fontNumber, float scale) {
  // Measures at the enlarged scale, while the two alignment helpers use the scale as given.
  return TextWidthOf(text, fontNumber) * LargerTextScale(fontNumber, scale);
}

int RightAlignedTextX(const std::string& text, int fontNumber, float right, float scale) {
  return static_cast<int>(right - TextWidthOf(text, fontNumber) * scale);
}
