// Piece lists of torn-picture puzzles: sound lists, and the first fault of a damaged one.
#include "formats/PieceList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PieceList, ReadsNamesAndSolvedCentresCuttingFractions) {
  // A record is three lines: name, x and y. Fractions are cut towards zero, so 200.9 gives 200 and
  // -4.5 gives -4, not -5. Blank lines after the last record are no fault.
  const formats::PieceList list =
      formats::ReadPieceList("Red\r\n300\r\n200.9\r\nGreen\r\n-4.5\r\n 7\r\n\r\n\r\n", 50);
  EXPECT_EQ(list.error, "");
  ASSERT_EQ(list.pieces.size(), 2u);
  EXPECT_EQ(list.pieces[0].name, "Red");
  EXPECT_EQ(list.pieces[0].x, 300);
  EXPECT_EQ(list.pieces[0].y, 200);
  // Lines count from 1 and a piece carries the line of its name, so the second record starts at 4.
  EXPECT_EQ(list.pieces[0].line, 1);
  EXPECT_EQ(list.pieces[1].name, "Green");
  EXPECT_EQ(list.pieces[1].x, -4);
  EXPECT_EQ(list.pieces[1].y, 7);
  EXPECT_EQ(list.pieces[1].line, 4);
}

TEST(PieceList, StopsAtTheFirstFaultKeepingThePiecesBefore) {
  std::string three;
  for (int i = 0; i < 3; ++i) three += "P" + std::to_string(i) + "\r\n1\r\n2\r\n";
  struct Case {
    std::string text;
    int maxPieces;
    int line;  // 0: the whole file
    std::string error;
    size_t kept;
  } cases[] = {
      {"", 50, 0, "it lists no pieces", 0},
      {"\r\n\r\n", 50, 0, "it lists no pieces", 0},
      {"Red\r\n300\r\n300\r\nGreen\r\n400\r\n", 50, 6,
       "the record of piece \"Green\" ends early (name, x and y expected)", 1},
      {"Red\r\n300\r\nthree hundred\r\n", 50, 3, "\"three hundred\" is not a number", 0},
      {"Red\r\n\r\n300\r\n", 50, 2, "\"\" is not a number", 0},
      {"Red\r\n1\r\n2\r\n\r\n1\r\n2\r\n", 50, 4, "a piece name is expected", 1},
      {three, 2, 7, "a puzzle holds at most 2 pieces", 2},
      {three, 3, 0, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const formats::PieceList list = formats::ReadPieceList(c.text, c.maxPieces);
    EXPECT_EQ(list.error, c.error);
    EXPECT_EQ(list.errorLine, c.line);
    EXPECT_EQ(list.pieces.size(), c.kept);
  }
}

}  // namespace
