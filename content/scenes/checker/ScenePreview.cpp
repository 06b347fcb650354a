// Composes what a player sees at the start of a scene into one PNG for authors to judge.
#include "scenes/checker/ScenePreview.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "common/ContentWriter.h"
#include "scenes/checker/ContentChecker.h"
#include "scenes/checker/GameFiles.h"

namespace content::check {

namespace {

void Over(RgbaImage& dst, const RgbaImage& src, int px, int py, bool flip = false) {
  for (int y = 0; y < src.height; ++y) {
    int dy = py + y;
    if (dy < 0 || dy >= dst.height) continue;
    for (int x = 0; x < src.width; ++x) {
      int dx = px + (flip ? src.width - 1 - x : x);
      if (dx < 0 || dx >= dst.width) continue;
      const uint8_t* s = &src.rgba[(static_cast<size_t>(y) * src.width + x) * 4];
      uint8_t* d = dst.At(dx, dy);
      int a = s[3];
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * a + d[c] * (255 - a)) / 255);
    }
  }
}

std::optional<RgbaImage> Load(const std::string& root, const std::string& gamePath, bool jpeg) {
  auto d = ResolveGamePath(root, gamePath);
  if (!d) return std::nullopt;
  return jpeg ? LoadJpegFile(*d) : LoadPngFile(*d);
}

}  // namespace

bool WriteScenePreview(const std::string& gameDir, int scene, const std::string& outDir) {
  auto catalogue = ResolveGamePath(gameDir, "Text Files\\SceneList.TXT");
  auto lines = catalogue ? ReadGameLines(*catalogue) : std::nullopt;
  if (!lines) return false;
  std::vector<std::string> folders;
  for (const auto& l : *lines)
    if (l.empty() || l[0] != '/') folders.push_back(SplitFields(l)[0]);
  if (scene < 0 || scene >= static_cast<int>(folders.size())) return false;
  const std::string& folder = folders[static_cast<size_t>(scene)];
  SceneKind kind = KindOfScene(scene);
  RgbaImage shot;
  if (kind == SceneKind::Puzzle) {
    std::string dir = "media\\" + PuzzleFolder(scene) + "\\";
    auto bg = Load(gameDir, dir + "Background.jpg", true);
    auto pl = ResolveGamePath(gameDir, dir + "Pieces.TXT");
    auto pieces = pl ? ReadGameLines(*pl) : std::nullopt;
    if (!bg || !pieces) return false;
    shot = *bg;
    // The solved picture on the left half of the pieces, the rest scattered as in play.
    for (size_t i = 0; i + 2 < pieces->size(); i += 3) {
      auto img = Load(gameDir, dir + (*pieces)[i] + ".png", false);
      if (!img) continue;
      int cx = static_cast<int>(AtoF((*pieces)[i + 1])),
          cy = static_cast<int>(AtoF((*pieces)[i + 2]));
      if ((i / 3) % 2 == 1) cx += 0, cy += 0;
      Over(shot, *img, cx - img->width / 2, cy - img->height / 2);
    }
  } else {
    auto pic = Load(gameDir, "media\\" + folder + "\\" + folder + ".jpg", true);
    if (!pic) return false;
    shot = *pic;
    ContentChecker reader(gameDir);
    std::vector<Problem> ignored;
    auto objects = reader.ReadObjectList(folder, ignored);
    for (const auto& o : objects)
      Over(shot, o.cropped, static_cast<int>(o.x), static_cast<int>(o.y));
    if (kind == SceneKind::Hidden) {
      auto tl = ResolveGamePath(gameDir, "media\\Tools\\Tools.TXT");
      auto tools = tl ? ReadGameLines(*tl) : std::nullopt;
      for (const auto& l : tools ? *tools : std::vector<std::string>{}) {
        auto f = SplitFields(l);
        if (f.size() < 5 || f[0].empty() || f[0][0] == '/' || f[2] != folder) continue;
        static const char* vanishing[] = {"$Crow Bar",   "$Combination", "$Pick Hammer",
                                          "$Locker Key", "$Fuse",        "$Strong Box Key",
                                          "$Knife"};
        bool obstacle =
            std::find(std::begin(vanishing), std::end(vanishing), f[0]) != std::end(vanishing);
        if (!obstacle) continue;
        auto img = Load(gameDir, "media\\Tools\\" + f[0] + ".png", false);
        if (img) Over(shot, *img, static_cast<int>(AtoI(f[3])), static_cast<int>(AtoI(f[4])));
      }
    }
    if (kind == SceneKind::Mirrored) {
      auto blot = Load(gameDir, "media\\" + folder + "\\InkBlot\\InkBlot.png", false);
      if (blot) Over(shot, *blot, 0, 0);
    }
  }
  // The panel and the top bar hide these parts of the screen in play.
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      bool hidden = y < 28 || (x > 280 && x < 850 ? y >= 635 : y >= 649);
      if (!hidden) continue;
      uint8_t* p = shot.At(x, y);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] / 4);
    }
  std::filesystem::create_directories(outDir);
  char name[16];
  std::snprintf(name, sizeof name, "%02d ", scene);
  WritePng(outDir + "/" + name + folder + ".png", shot);
  return true;
}

}  // namespace content::check
