// The story boards that open and close the story.
#pragma once

#include <array>

#include "platform/Image.h"
#include "ui/TStoryBoardButton.h"

class TStoryBoard {
 public:
  static constexpr int MAX_BOARD_BUTTONS = 3;
  static constexpr int OPENING_SCENE = 0;
  static constexpr int CLOSING_SCENE = 46;

  std::array<TStoryBoardButton, MAX_BOARD_BUTTONS> BoardButtons;
  plat::ImagePtr StoryBoardImage;
  int CurrStoryBoard = 0;
  int Page2Seen = 0;
  float TitleWidth = 0;
  float TitleX = 0;

  void Create();
  void Draw();

  static std::string BoardPath(int board);
};

// The story boards.
extern TStoryBoard StoryBoard;
