// The floor of what this machine can do through the game's platform layer: an empty window's first
// frame and its memory, and a frame of one full-screen picture under 72 object-sized sprites.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/Measures.h"
#include "formats/ObjectList.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/System.h"
#include "platform/Window.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kSprites = 72;

bool OpenGameSizedWindow() {
  if (!plat::Init(plat::RealBackend())) return false;
  if (!plat::OpenWindow("Kessa Drevlin 2", kWidth, kHeight)) return false;
  plat::ShowWindow();
  plat::SetProjection(kWidth, kHeight);
  return true;
}

// The first object of the first scene folder (by name) that lists any: a picture of the size
// the game draws by the dozen.
std::string TypicalObjectPicture() {
  namespace fs = std::filesystem;
  std::vector<fs::path> folders;
  for (const auto& e : fs::directory_iterator("media"))
    if (fs::exists(e.path() / "ObjectList.TXT")) folders.push_back(e.path());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) {
    std::ifstream in(folder / "ObjectList.TXT", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    for (const formats::ObjectListLine& line : formats::ReadObjectList(bytes))
      if (line.IsObject() && !line.fileName.empty())
        return "media\\" + folder.filename().string() + "\\" + line.fileName + ".png";
  }
  return {};
}

int EmptyWindow() {
  if (!OpenGameSizedWindow()) return 1;
  plat::Cls();
  plat::Flip();
  bench::Report("startup_ms", bench::MsSinceStart());
  bench::Report("peak_mb", bench::PeakMb());
  plat::Shutdown();
  return 0;
}

int PictureAndSprites() {
  if (!OpenGameSizedWindow()) return 1;
  const plat::ImagePtr picture = plat::LoadImage("media\\Menus\\MainMenuBackground.jpg");
  const std::string spritePath = TypicalObjectPicture();
  const plat::ImagePtr sprite = plat::LoadImage(spritePath);
  if (!picture || !sprite) {
    std::fprintf(stderr, "no picture or sprite (%s): run from the game folder\n",
                 spritePath.c_str());
    return 1;
  }
  auto frame = [&](int n) {
    plat::Cls();
    plat::DrawImage(picture, 0, 0);
    for (int i = 0; i < kSprites; ++i) {
      // Spread over the scene like a scene's objects, drifting a little so nothing is cached.
      const float x = float((i % 12) * 80 + 20 + (n % 8));
      const float y = float((i / 12) * 95 + 30);
      plat::DrawImage(sprite, x, y);
    }
    plat::Flip();
    plat::WaitFrame();
  };
  for (int n = 0; n < 30; ++n) frame(n);
  constexpr int kFrames = 300;
  const double c0 = bench::CpuMs();
  for (int n = 0; n < kFrames; ++n) frame(n);
  bench::Report("frame_ms", (bench::CpuMs() - c0) / kFrames);
  plat::Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "start") return EmptyWindow();
  if (mode == "frame") return PictureAndSprites();
  std::fprintf(stderr, "usage: kessa2_bench_floor start|frame (from the game folder)\n");
  return 2;
}
