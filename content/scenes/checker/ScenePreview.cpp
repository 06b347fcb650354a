// Composes what a player sees at the start of a scene into one PNG for authors to judge.
#include "scenes/checker/ScenePreview.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "common/ContentWriter.h"
#include "formats/GamePath.h"
#include "formats/ImageFile.h"
#include "formats/PieceList.h"
#include "formats/TextLines.h"
#include "scenes/checker/ContentChecker.h"

namespace content::check {

namespace {

// Blends src onto dst with its top-left corner at (px, py); pixels that fall outside dst are
// skipped, so negative positions are allowed. Source 200 at alpha 128 over 100 gives (25600 +
// 12700) / 255 = 150. The alpha of dst is left as it was.
void Over(formats::RgbaImage& dst, const formats::RgbaImage& src, int px, int py,
          bool flip = false) {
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

// An unresolved path gives nullopt. The caller below gives up when that is the background and
// merely leaves out a piece, tool or blot.
std::optional<formats::RgbaImage> Load(const std::string& root, const std::string& gamePath) {
  auto d = formats::FindGamePath(root, gamePath);
  if (!d) return std::nullopt;
  return formats::LoadImageFile(*d);
}

std::optional<std::string> Bytes(const std::string& root, const std::string& gamePath) {
  auto d = formats::FindGamePath(root, gamePath);
  if (!d) return std::nullopt;
  return formats::ReadDiskFile(*d);
}

}  // namespace

bool WriteScenePreview(const std::string& gameDir, int scene, const std::string& outDir) {
  auto catalogue = Bytes(gameDir, "Text Files\\SceneList.TXT");
  if (!catalogue) return false;
  std::vector<std::string> folders;
  for (const auto& l : formats::SplitLines(*catalogue)) {
    // Skipped rows do not count: the scene number is an index into the rows kept, so a comment
    // line or a row with under four fields shifts nothing.
    if (!l.empty() && l[0] == '/') continue;
    auto f = formats::SplitFields(l);
    if (f.size() >= 4) folders.push_back(f[0]);
  }
  // Checked before the index is used, since the number comes straight from the caller.
  if (scene < 0 || scene >= static_cast<int>(folders.size())) return false;
  const std::string& folder = folders[static_cast<size_t>(scene)];
  SceneKind kind = KindOfScene(scene);
  formats::RgbaImage shot;
  if (kind == SceneKind::Puzzle) {
    std::string dir = "media\\" + PuzzleFolder(scene) + "\\";
    auto bg = Load(gameDir, dir + "Background.jpg");
    auto pieces = Bytes(gameDir, dir + "Pieces.TXT");
    if (!bg || !pieces) return false;
    shot = *bg;
    // The solved picture on the left half of the pieces, the rest scattered as in play.
    for (const formats::PieceRecord& p : formats::ReadPieceList(*pieces, kMaxPuzzlePieces).pieces) {
      auto img = Load(gameDir, dir + p.name + ".png");
      if (!img) continue;
      // A piece's position is its centre, so a 101-pixel-wide piece at x 200 starts at column 150.
      Over(shot, *img, p.x - img->width / 2, p.y - img->height / 2);
    }
  } else {
    auto pic = Load(gameDir, "media\\" + folder + "\\" + folder + ".jpg");
    if (!pic) return false;
    shot = *pic;
    ContentChecker reader(gameDir);
    // Problems found while reading the list are collected and dropped, so they do not stop the
    // preview.
    std::vector<Problem> ignored;
    auto objects = reader.ReadObjectList(folder, ignored);
    for (const auto& o : objects)
      Over(shot, o.cropped, static_cast<int>(o.x), static_cast<int>(o.y));
    if (kind == SceneKind::Hidden) {
      auto tools = Bytes(gameDir, "media\\Tools\\Tools.TXT");
      for (const auto& l : formats::SplitLines(tools.value_or(std::string()))) {
        auto f = formats::SplitFields(l);
        if (f.size() < 5 || f[0].empty() || f[0][0] == '/' || f[2] != folder) continue;
        static const char* vanishing[] = {"$Crow Bar",   "$Combination", "$Pick Hammer",
                                          "$Locker Key", "$Fuse",        "$Strong Box Key",
                                          "$Knife"};
        // Of the tools listed for this folder, just these seven names are drawn; the others are
        // passed over.
        bool obstacle =
            std::find(std::begin(vanishing), std::end(vanishing), f[0]) != std::end(vanishing);
        if (!obstacle) continue;
        auto img = Load(gameDir, "media\\Tools\\" + f[0] + ".png");
        if (img)
          Over(shot, *img, static_cast<int>(formats::LenientInt(f[3])),
               static_cast<int>(formats::LenientInt(f[4])));
      }
    }
    if (kind == SceneKind::Mirrored) {
      auto blot = Load(gameDir, "media\\" + folder + "\\InkBlot\\InkBlot.png");
      if (blot) Over(shot, *blot, 0, 0);
    }
  }
  // The panel and the top bar hide these parts of the screen in play.
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      // Rows 0 to 27 are dimmed, and so is the bottom from row 649, or already from row 635 in
      // columns 281 to 849. A quarter of the brightness remains, 200 becoming 50, so the covered
      // picture can still be made out.
      bool hidden = y < 28 || (x > 280 && x < 850 ? y >= 635 : y >= 649);
      if (!hidden) continue;
      uint8_t* p = shot.At(x, y);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] / 4);
    }
  // The folder has to exist before the PNG is written into it.
  std::filesystem::create_directories(outDir);
  char name[16];
  std::snprintf(name, sizeof name, "%02d ", scene);
  WritePng(outDir + "/" + name + folder + ".png", shot);
  return true;
}

}  // namespace content::check
