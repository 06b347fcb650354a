// The clue book: earned pages, page turning and its full-screen loop.
#include "ui/ClueBookType.h"

#include <algorithm>

#include "app/base/FrameEnd.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "progress/PlayersListType.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"
#include "ui/HelpMessageType.h"
#include "ui/PlayerMessages.h"

ClueBookType ClueBook;

void ClueBookType::CreateClueBook() {
  CurrPage = 0;
  ImageX = 0;
  ImageY = 50;
  On = 0;
}

std::string ClueBookType::PagePath(int page) {
  return std::string("media\\Clue Book\\Page") + (page <= 9 ? "0" : "") + std::to_string(page) +
         ".png";
}

void ClueBookType::Read() {
  if (CurrPage < 0 || CurrPage >= MAX_PAGES) return;
  // Already checked for this page: its pixels are read again only into its texture.
  if (PageImage && PageInImage == CurrPage) return;
  // Checked here, its pixels read again into its texture when the book shows it: a page read
  // with a profile would otherwise wait in memory until the book opens.
  PageImage =
      plat::LoadImage(PagePath(CurrPage), plat::DEFAULT_IMAGE_FLAGS | plat::DRAWNLATERIMAGE);
  PageInImage = CurrPage;
}

void ClueBookType::SetCurrPage(int page) {
  // The last page opens like every other one. A count beyond the book (a profile from a longer
  // game) stays on the last page, and with no page earned yet no earlier player's page lingers.
  CurrPage = std::min(page, MAX_PAGES - 1);
  if (CurrPage < 0) {
    CurrPage = -1;
    PageImage.reset();
  }
  Read();
}

int ClueBookType::NewestPage() {
  return std::min(PlayersList.GetClueBookPage(), MAX_PAGES - 1);
}

bool ClueBookType::IsPassedOver(int page) {
  switch (page) {
    case 0:
    case 2:
    case 4:
    case 6:
    case 11:
    case 13:
      return true;
    default:
      return false;
  }
}

void ClueBookType::FlipPage(int step) {
  PlayEffect(step < 0 ? ClueBookPrevPageSound : ClueBookNextPageSound);
  CurrPage += step;
  if (IsPassedOver(CurrPage) && CurrPage < NewestPage()) CurrPage += step;
  Read();
}

void ClueBookType::DrawClueBook() {
  std::array<TClueBookButton, MAX_BOARD_BUTTONS> buttons;
  for (int i = 0; i < MAX_BOARD_BUTTONS; ++i) buttons[i].Create(i);
  // Each picture's texture is made as soon as it is read, and its decoded pixels go: the three
  // decoded side by side, beside their textures, were the most memory the game took at once.
  plat::ImagePtr frame = plat::LoadImage("media\\Clue Book\\FrameClueBook.jpg");
  plat::MakeReady(frame);
  plat::ImagePtr background = plat::LoadImage("media\\Clue Book\\Background.png");
  plat::MakeReady(background);

  const bool finished = PlayersList.GetCurrLevel() >= FINISHED_LEVEL;
  struct Line {
    std::string Text;
    int X = 0, Y = 0;
  } closing[2];
  if (finished) {
    closing[0].Text = PlayerMessages[54] + PlayersList.GetName() + "!  " + PlayerMessages[55];
    closing[1].Text = PlayerMessages[56];
    closing[0].Y = 660;
    closing[1].Y = 680;
    for (Line& l : closing) {
      const float w = ListFont ? float(ListFont->GetTxtWidth(l.Text)) : 0.0f;
      l.X = int((1024.0f - w / 3.0f) / 2.0f);
    }
  }

  // The book is shared by the profiles: after a change of player it may still
  // hold a page this player has not earned yet.
  if (CurrPage > PlayersList.GetClueBookPage()) CurrPage = NewestPage();
  On = 1;
  Read();
  plat::MakeReady(PageImage);
  PlayEffect(SubMenuWhooshSound);
  bool anyHit = false;
  bool closed = false;
  while (!closed) {
    plat::Cls();
    if (frame) plat::DrawImage(frame, 0, 0);
    if (background) plat::DrawImage(background, float(ImageX), float(ImageY));
    if (PageImage) plat::DrawImage(PageImage, float(ImageX), float(ImageY));
    buttons[DONE_BUTTON].Draw(1);
    if (finished)
      for (const Line& l : closing)
        DrawGameText(l.Text, LIST_FONT, float(l.X), float(l.Y), 1.0f / 3.0f, 0);
    const bool canForward = CurrPage < NewestPage();
    const bool canBack = CurrPage > 1;
    if (canForward) buttons[RIGHT_ARROW_BUTTON].Draw(1);
    if (canBack) buttons[LEFT_ARROW_BUTTON].Draw(1);

    if (plat::MouseHit(1)) {
      bool hit = false;
      if (buttons[DONE_BUTTON].Selected()) {
        hit = true;
        // The tutorial moves on once the player has closed the book.
        if (PlayersList.GetCurrHelpMessage() == HELP_OPEN_CLUE_BOOK)
          PlayersList.SetCurrHelpMessage(HELP_FIND_BEAR);
        closed = true;
      } else if (CurrPage >= 2 && buttons[LEFT_ARROW_BUTTON].Selected()) {
        hit = true;
        FlipPage(-1);
      } else if (canForward && buttons[RIGHT_ARROW_BUTTON].Selected()) {
        hit = true;
        FlipPage(+1);
      }
      if (hit) anyHit = true;
      if (!anyHit) PlayEffect(ItemNotFoundSound);
    }
    if (DeveloperMode && plat::KeyHit(plat::KEY_F5))
      TakeScreenShot("Clue Book " + std::to_string(CurrPage + 1));
    FinishFrame();
  }
  On = 0;
  // Read again when the book next opens: its page need not wait through play in memory.
  plat::LetPictureGo(PageImage);
  plat::FlushMouse();
  plat::FlushKeys();
  if (finished) GameState = GameStateId::MAIN_MENU;
}
