// The test program's entry: every test starts from the game's initial state, in any order.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Globals.h"
#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "platform/System.h"

namespace {

// What a fresh process would give the next test: the game's globals at their
// initial values, no sounds recorded, the platform down.
class FreshState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { Reset(); }
  void OnTestEnd(const ::testing::TestInfo&) override { Reset(); }
  static void Reset() {
    ResetGlobals();
    headless::ClearPlayedSounds();
    plat::Shutdown();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A test that names no data folder of its own still never writes into the real home.
  const kessa2test::TempDir home;
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
  return RUN_ALL_TESTS();
}
