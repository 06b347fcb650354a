// The clue book: earned pages, page turning and its full-screen loop.
#pragma once

#include <array>

#include "platform/Image.h"
#include "ui/TClueBookButton.h"

class ClueBookType : public TClueBookButton {
 public:
  static constexpr int MAX_PAGES = 22;
  static constexpr int FINISHED_LEVEL = 47;

  plat::ImagePtr PageImage;
  int CurrPage = 0;
  int ImageX = 0, ImageY = 50;
  int On = 0;

  void CreateClueBook();
  void Read();
  void DrawClueBook();
  void SetCurrPage(int page);
  void FlipPage(int step);
  int IsOn() const { return On; }

  // The newest page the current player has earned, within the book (-1 before the first).
  static int NewestPage();
  // Pages shown only while they are the newest one earned.
  static bool IsPassedOver(int page);
  // Page file of page p ("media\Clue Book\Page07.png").
  static std::string PagePath(int page);

 private:
  // The page PageImage was read for: the book's opening reads it only when it is another.
  int PageInImage = -1;
};

// The clue book.
extern ClueBookType ClueBook;
