// The headless platform fixture and temp folders for tests.
#include "harness/PlatformFixture.h"

#include <cstdlib>
#include <filesystem>

#include "app/base/DataFolder.h"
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

namespace {
// Sets an environment variable and remembers what it was.
void SetRemembering(const char* name, const std::string& value, bool& had, std::string& old) {
  if (const char* v = std::getenv(name)) {
    had = true;
    old = v;
  }
  setenv(name, value.c_str(), 1);
}
void Restore(const char* name, bool had, const std::string& old) {
  if (had)
    setenv(name, old.c_str(), 1);
  else
    unsetenv(name);
}
}  // namespace

DataRootOverride::DataRootOverride(const std::string& root, const std::string& home) {
  SetRemembering("KESSA2_DATA_ROOT", root, had_, old_);
  // The player's own data folder inside the root too: no test writes into a real home.
  std::string inRoot = root;
  if (inRoot.empty() || inRoot.back() != '/') inRoot += '/';
  SetRemembering("XDG_DATA_HOME", home.empty() ? inRoot + "home-data" : home, hadXdg_, oldXdg_);
  // The game chooses its data folder once per start: the test starts over in the new place.
  ForgetDataFolder();
}

DataRootOverride::~DataRootOverride() {
  Restore("XDG_DATA_HOME", hadXdg_, oldXdg_);
  Restore("KESSA2_DATA_ROOT", had_, old_);
  ForgetDataFolder();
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
