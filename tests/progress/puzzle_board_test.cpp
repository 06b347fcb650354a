// The torn-picture board alone: the drawing-order shuffle, small puzzles, the profile setters.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "harness/PlatformFixture.h"
#include "platform/Clock.h"
#include "progress/TornPictureType.h"

namespace {

using Board = TornPictureType;

class PuzzleBoardTest : public kessa2test::PlatformFixture {};

// Sign of the permutation held in the first n entries.
int Parity(const std::array<int, Board::TORN_PICTURE_MAX_PIECES>& order, int n) {
  std::vector<int> p(order.begin(), order.begin() + n);
  int swaps = 0;
  for (int i = 0; i < n; ++i) {
    while (p[i] != i) {
      std::swap(p[i], p[p[i]]);
      ++swaps;
    }
  }
  return swaps % 2;
}

TEST_F(PuzzleBoardTest, TenPiecesAreShuffledOnlyAcrossTheTwoHalves) {
  std::set<int> moved;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    plat::SeedRnd(seed);
    Board board;
    board.Create();
    board.SetPiecesCount(10);
    board.RandomizeZorder();
    std::vector<int> first(board.Zorder.begin(), board.Zorder.begin() + 10);
    std::sort(first.begin(), first.end());
    std::vector<int> all(10);
    std::iota(all.begin(), all.end(), 0);
    ASSERT_EQ(first, all) << seed;
    for (int i = 10; i < Board::TORN_PICTURE_MAX_PIECES; ++i) ASSERT_EQ(board.Zorder[i], i);
    // 31 exchanges of one upper and one lower entry, never of an entry with itself or within a
    // half that could cancel out: the order is always an odd permutation.
    EXPECT_EQ(Parity(board.Zorder, 10), 1) << seed;
    for (int i = 0; i < 10; ++i) {
      if (board.Zorder[i] != i) moved.insert(i);
    }
  }
  // Both ends of each half take part.
  EXPECT_EQ(moved.size(), 10u);
}

TEST_F(PuzzleBoardTest, SmallPuzzlesStayWithinTheirPieces) {
  for (int n : {0, 1, 2, 3}) {
    std::set<std::vector<int>> orders;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      plat::SeedRnd(seed);
      Board board;
      board.Create();
      board.SetPiecesCount(n);
      board.RandomizeZorder();
      for (int i = n; i < Board::TORN_PICTURE_MAX_PIECES; ++i) ASSERT_EQ(board.Zorder[i], i) << n;
      std::vector<int> first(board.Zorder.begin(), board.Zorder.begin() + n);
      orders.insert(first);
      std::sort(first.begin(), first.end());
      for (int i = 0; i < n; ++i) ASSERT_EQ(first[i], i) << n;
    }
    // Two or more pieces do get shuffled.
    EXPECT_EQ(orders.size() > 1, n >= 2) << n;
  }
}

TEST_F(PuzzleBoardTest, TheProfileSettersIgnorePiecesBeyondTheBoard) {
  Board board;
  board.Create();
  board.SetPiecesCount(80);
  EXPECT_EQ(board.GetPiecesCount(), Board::TORN_PICTURE_MAX_PIECES);
  board.SetPiecesCount(-3);
  EXPECT_EQ(board.GetPiecesCount(), 0);
  for (int i : {-1, Board::TORN_PICTURE_MAX_PIECES}) {
    board.SetCurrX(i, 5);
    board.SetAngle(i, 90);
    board.SetPlaced(i, 1);
    EXPECT_EQ(board.GetCurrX(i), 0);
    EXPECT_EQ(board.GetAngle(i), 0);
    EXPECT_EQ(board.GetPlaced(i), 0);
  }
  board.SetCurrY(49, -7);
  EXPECT_EQ(board.GetCurrY(49), -7);
}

}  // namespace
