// The game's text rules: where lines end, how "|" fields split and how numbers are taken.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/TextLines.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TextLines, EndAtLineFeedOrZeroAndDropCarriageReturns) {
  // Inputs holding a zero byte are built with an explicit length, because a std::string made from
  // a plain literal would stop at the zero.
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\r\ntwo\r\n\r\nthree", {"one", "two", "", "three"}},
      {std::string("a\r\nb\0c\r\rd\n\ne", 12), {"a", "b", "cd", "", "e"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      // A lone CR after the last line end still starts a line, as reading line by line does.
      {"x\n\r", {"x", ""}},
      {"x\r", {"x"}},
      {std::string("\0\0", 2), {"", ""}},
      {"caf\xe9|\xff\n", {"caf\xe9|\xff"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(formats::SplitLines(c.bytes), c.lines);
    // Line by line from a position gives the same, and stops at the end without overrunning.
    Lines read;
    // ReadLine moves pos past the line and its end. A final line feed therefore brings pos to the
    // size and ends the loop, which is why "one\r\ntwo\r\n" gives two lines and not a third, empty
    // one.
    size_t pos = 0;
    while (pos < c.bytes.size()) read.push_back(formats::ReadLine(c.bytes, pos));
    EXPECT_EQ(read, c.lines);
    // Reading at the end gives an empty line and leaves pos alone, so a caller must test the
    // position, not the text, to know it is done.
    EXPECT_EQ(formats::ReadLine(c.bytes, pos), "");
    EXPECT_EQ(pos, c.bytes.size());
  }
}

TEST(TextLines, FieldsSplitAtEveryBarWithNothingTrimmed) {
  // There is one field more than there are bars: "a||b|" has three bars and four fields. Even an
  // empty line has one field, an empty one.
  struct Case {
    std::string line;
    Lines fields;
  } cases[] = {
      {"", {""}},      {"plain", {"plain"}},          {"a|b|c", {"a", "b", "c"}},
      {"|", {"", ""}}, {"a||b|", {"a", "", "b", ""}}, {" a | b ", {" a ", " b "}},
  };
  for (const Case& c : cases) EXPECT_EQ(formats::SplitFields(c.line), c.fields) << c.line;
}

TEST(TextNumbers, LenientIntTakesTheLeadingNumberOrZero) {
  // Reading stops at the first character that does not belong to the number, so "3.9" gives 3.
  // Numbers too large for 64 bits stop at the nearest limit instead of wrapping.
  struct Case {
    std::string text;
    int64_t value;
  } cases[] = {
      {"42", 42},
      {"  \t-17", -17},
      {"+8", 8},
      {"12px", 12},
      {"3.9", 3},
      {"", 0},
      {"-", 0},
      {"x12", 0},
      {"\n5", 0},  // only blanks and tabs may lead
      {"- 5", 0},
      {"99999999999999999999", INT64_MAX},
      {"-99999999999999999999", INT64_MIN},
      {"-9223372036854775808", INT64_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(formats::LenientInt(c.text), c.value) << c.text;
}

TEST(TextNumbers, StrictIntsAcceptOnlyAWholeFieldThatFits) {
  // Blanks may lead but not follow. The 64-bit reader takes 18 digits and refuses 19, even where
  // the value would fit an int64_t; the 32-bit one also refuses 2147483648, one above its largest
  // value.
  struct Case {
    std::string text;
    bool ok64;
    int64_t value;
    bool ok32;
  } cases[] = {
      {"42", true, 42, true},
      {" -7", true, -7, true},
      {"+0", true, 0, true},
      {"2147483647", true, 2147483647, true},
      {"-2147483648", true, -2147483648LL, true},
      {"2147483648", true, 2147483648LL, false},
      {"999999999999999999", true, 999999999999999999LL, false},
      {"1000000000000000000", false, 0, false},  // 19 digits
      {"", false, 0, false},
      {"-", false, 0, false},
      {"12 ", false, 0, false},
      {"12x", false, 0, false},
      {"1.0", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No case holds -99, so finding it afterwards shows that the variable was not written.
    int64_t v = -99;
    EXPECT_EQ(formats::StrictInt(c.text, v), c.ok64);
    EXPECT_EQ(v, c.ok64 ? c.value : -99) << "a refused field leaves the value alone";
    int v32 = -99;
    EXPECT_EQ(formats::StrictInt32(c.text, v32), c.ok32);
    if (c.ok32) {
      EXPECT_EQ(v32, c.value);
    }
  }
}

TEST(TextNumbers, FloatsAndTruncatedIntsFollowCRules) {
  struct FloatCase {
    std::string text;
    float value;
  } floats[] = {{"12.5px", 12.5f}, {"junk", 0}, {" -3e1", -30}, {"+4", 4}, {"", 0}};
  for (const FloatCase& c : floats)
    EXPECT_FLOAT_EQ(formats::LenientFloat(c.text), c.value) << c.text;

  // Unlike LenientFloat, which takes 12.5 from "12.5px", TruncatedInt refuses anything but blanks
  // after the number. The range counts after the fraction is cut: 2147483647.5 becomes INT_MAX and
  // passes, while 3e9 does not fit.
  struct IntCase {
    std::string text;
    bool ok;
    int value;
  } ints[] = {
      {"300", true, 300},   {"12.9", true, 12},
      {"-12.9", true, -12}, {"1e3", true, 1000},
      {" 7\t ", true, 7},   {"12x", false, 0},
      {"", false, 0},       {"x", false, 0},
      {"inf", false, 0},    {"nan", false, 0},
      {"3e9", false, 0},    {"-3e9", false, 0},
      {"1e999", false, 0},  {"2147483647.5", true, INT_MAX},
  };
  for (const IntCase& c : ints) {
    int v = -99;
    EXPECT_EQ(formats::TruncatedInt(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
  }
}

}  // namespace
