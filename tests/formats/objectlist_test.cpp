// Object lists: which lines are objects, what the game skips and how positions are read.
#include "formats/ObjectList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ObjectList, LinesAreObjectsOrSkippedWithTheirReason) {
  const std::string text =
      "^Backpack|Backpack|612.123457|80.5000000\r\n"
      "\r\n"
      "Plant|short\r\n"
      "+Ruby|Ruby|1|2|extra|fields\r\n"
      "|||\r\n"
      "Plant|Plant|12.5px|junk\n"
      "Plant|Plant| -3e1|+4";
  const std::vector<formats::ObjectListLine> lines = formats::ReadObjectList(text);
  ASSERT_EQ(lines.size(), 7u);
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].line, static_cast<int>(i + 1));

  EXPECT_TRUE(lines[0].IsObject());
  EXPECT_EQ(lines[0].fileName, "^Backpack");
  EXPECT_EQ(lines[0].displayName, "Backpack");
  EXPECT_EQ(lines[0].x, 612.123457f);
  EXPECT_EQ(lines[0].y, 80.5f);
  EXPECT_EQ(lines[1].problem, "blank line, skipped");
  EXPECT_EQ(lines[2].problem, "fewer than four fields, skipped");
  EXPECT_FALSE(lines[2].IsObject());
  EXPECT_EQ(lines[3].fileName, "+Ruby");
  EXPECT_EQ(lines[3].y, 2);
  // Empty fields make an object with no names at the corner; the game decides what to do with it.
  EXPECT_TRUE(lines[4].IsObject());
  EXPECT_EQ(lines[4].fileName, "");
  // Positions by C rules: the leading number, 0 without one.
  EXPECT_FLOAT_EQ(lines[5].x, 12.5f);
  EXPECT_FLOAT_EQ(lines[5].y, 0);
  EXPECT_FLOAT_EQ(lines[6].x, -30);
  EXPECT_FLOAT_EQ(lines[6].y, 4);
}

TEST(ObjectList, EmptyFileHasNoLinesAndThePathIsUnderMedia) {
  EXPECT_TRUE(formats::ReadObjectList("").empty());
  EXPECT_EQ(formats::ObjectListPath("Motel Room"), "media\\Motel Room\\ObjectList.TXT");
}

}  // namespace
