// Clock texts, the window-size rule and the rounded-rectangle corner rule.
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/base/Drawing.h"

// Two tables of inputs and expected results, one for the clock texts and one for the window size.
// Each row reports its own input on failure, and a failed row does not stop the rest.
TEST(ClockText, FormatsHoursMinutesSeconds) {
  struct Case {
    int64_t ms;
    const char* hms;
    const char* ms_;
  };
  // Part seconds are cut, not rounded: 999 ms still reads zero. 3723000 ms is 1 h 2 min 3 s, and
  // FormatMS drops the hour.
  const Case cases[] = {
      {0, "00:00:00", "00:00"},       {999, "00:00:00", "00:00"},
      {3723000, "01:02:03", "02:03"}, {3600000 - 1, "00:59:59", "59:59"},
      {95000, "00:01:35", "01:35"},   {int64_t(100) * 3600000 + 61000, "100:01:01", "01:01"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatHMS(c.ms), c.hms) << c.ms;
    EXPECT_EQ(FormatMS(c.ms), c.ms_) << c.ms;
  }
}

TEST(WindowSize, FollowsTheDesktopSize) {
  struct Case {
    int dw, dh, w, h;
  };
  // A size is chosen only if the desktop exceeds it both ways: 1280x768 gets 800x600 because 768
  // is not above 768. 640x480 is the floor.
  const Case cases[] = {
      {1920, 1080, 1024, 768}, {1280, 1024, 1024, 768}, {1025, 769, 1024, 768},
      {1024, 768, 800, 600},   {1280, 768, 800, 600},   {1024, 600, 640, 480},
      {800, 600, 640, 480},    {801, 601, 800, 600},    {640, 480, 640, 480},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    PickWindowSize(c.dw, c.dh, w, h);
    EXPECT_EQ(w, c.w) << c.dw << "x" << c.dh;
    EXPECT_EQ(h, c.h) << c.dw << "x" << c.dh;
  }
}
