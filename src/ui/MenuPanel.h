// What every modal menu screen shares: the darkened backdrop, its panel, the title with ornaments,
// the frame end.
#pragma once

#include <string>

#include "platform/Image.h"

class MenuPanel {
 public:
  plat::ImagePtr Panel;
  plat::ImagePtr CurlyLeft;
  plat::ImagePtr CurlyRight;

  // Loads the panel and the title ornaments.
  void Load(const std::string& panelPath);
  // Plays the whoosh, darkens what is on screen and keeps it as the backdrop
  // of this screen and of the dialogs and pages it opens.
  static void OpenOverSnapshot();
  // Clears, draws the backdrop and the panel at (0, 0).
  void DrawBackdrop() const;
  // The title in ListFont centred on the screen, ornaments left and right at height cy.
  void DrawTitle(const std::string& title, float scale, int y, int cy) const;
};

// Lets the music fade in, takes an F5 screen shot in developer mode, draws
// the cursor and ends the frame.
void EndMenuFrame(const std::string& screenShotName);
// x at which a text in a font starts so that it is centred on `centre` at `scale`.
int CentredTextX(const std::string& text, int fontNumber, float centre, float scale);
// How wide a text is on screen at `scale`, larger text included.
float ShownTextWidth(const std::string& text, int fontNumber, float scale);
// x at which a text starts so that it ends at `right` at `scale`.
int RightAlignedTextX(const std::string& text, int fontNumber, float right, float scale);
