// The headless platform fixture and temp folders for tests.
#include "harness/PlatformFixture.h"

#include <cstdlib>
#include <filesystem>

#include "headless/HeadlessBackend.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "platform/Window.h"

namespace kessa2test {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "kessa2-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temp folder");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

DataRootOverride::DataRootOverride(const std::string& root) {
  if (const char* old = std::getenv("KESSA2_DATA_ROOT")) {
    had_ = true;
    old_ = old;
  }
  setenv("KESSA2_DATA_ROOT", root.c_str(), 1);
}

DataRootOverride::~DataRootOverride() {
  if (had_)
    setenv("KESSA2_DATA_ROOT", old_.c_str(), 1);
  else
    unsetenv("KESSA2_DATA_ROOT");
}

void PlatformFixture::SetUp() {
  ASSERT_TRUE(plat::Init(headless::Backend()));
  ASSERT_TRUE(plat::OpenWindow("platform test", kWidth, kHeight));
  ASSERT_TRUE(plat::SetWindowed(kWidth, kHeight));
  plat::SetProjection(static_cast<float>(kWidth), static_cast<float>(kHeight));
}

void PlatformFixture::TearDown() {
  plat::Shutdown();
}

}  // namespace kessa2test
