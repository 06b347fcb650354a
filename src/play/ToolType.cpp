// One tool: where it is found and used, its pictures and its label in the tools bar.
#include "play/ToolType.h"

#include <array>
#include <cstdio>

#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "formats/TextLines.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"

namespace {
// Names must match FileName exactly, "$" included. ToolsListType marks a dropped tool used, and
// draws its picture in the scene, only if it is in this list or in VANISHING, so a new tool needs
// an entry in one of them.
constexpr std::array<const char*, 10> APPEARING = {
    "$Board",     "$Door Key", "$Wire Snips", "$Claw Hammer", "$Mallet",
    "$Door Knob", "$Axe",      "$Shovel",     "$Pry Bar",     "$Strange Key"};
constexpr std::array<const char*, 7> VANISHING = {"$Crow Bar",   "$Combination", "$Pick Hammer",
                                                  "$Locker Key", "$Fuse",        "$Strong Box Key",
                                                  "$Knife"};
// The fuse box's picture is not centred on its socket.
constexpr int FUSE_CENTRE = 277;

// Logs a failed load and still returns the null image, so callers test it before reading a size.
plat::ImagePtr LoadReported(const std::string& path) {
  plat::ImagePtr image = plat::LoadImage(path);
  if (!image) {
    std::printf("ERROR:  Could not retrieve image file %s\n", path.c_str());
    std::fflush(stdout);
  }
  return image;
}
}  // namespace

bool ToolType::IsAppearing() const {
  for (const char* n : APPEARING)
    if (FileName == n) return true;
  return false;
}

bool ToolType::IsVanishing() const {
  for (const char* n : VANISHING)
    if (FileName == n) return true;
  return false;
}

// FileName, SceneFound and UsedImageX/Y must be set first: the paths and the centre are built from
// them.
void ToolType::GetImageData() {
  TabletImage = LoadReported("media\\Tools\\" + FileName + "(Tablet).png");
  if (TabletImage) {
    TabletImageWidth = TabletImage->Width();
    TabletImageHeight = TabletImage->Height();
  }
  // The carried picture lies in the folder of the scene where the tool is found, not where it is
  // used.
  MouseImage = LoadReported("media\\" + SceneFound + "\\" + FileName + ".png");
  if (MouseImage) {
    MouseImageWidth = float(MouseImage->Width());
    MouseImageHeight = float(MouseImage->Height());
  }
  UsedImage = LoadReported("media\\Tools\\" + FileName + ".png");
  if (UsedImage) {
    // The drop box and the marks are placed around this centre. Halves round down: X 100 and width
    // 51 give 125.
    UsedImageCenterX = UsedImageX + UsedImage->Width() / 2;
    UsedImageCenterY = UsedImageY + UsedImage->Height() / 2;
  }
  // Must follow the computation above, which would otherwise overwrite it.
  if (FileName == "$Fuse") UsedImageCenterX = UsedImageCenterY = FUSE_CENTRE;
}

// The first line whose first field equals FileName wins; on failure DisplayName keeps its old
// value.
void ToolType::GetDisplayName() {
  const std::string path = "media\\" + SceneFound + "\\ObjectList.TXT";
  plat::StreamPtr s = plat::OpenRead(path);
  if (!s) {
    std::printf("Error: could not open %s for reading!\n", path.c_str());
    std::fflush(stdout);
    return;
  }
  while (!s->Eof()) {
    const std::vector<std::string> f = formats::SplitFields(s->ReadLine());
    if (f.size() >= 2 && f[0] == FileName) {
      DisplayName = f[1];
      return;
    }
  }
  std::printf("Error:  Could not retreive displayname for: %s\n", FileName.c_str());
  std::fflush(stdout);
}

void ToolType::DrawTabletImage(int x, int y) {
  if (TabletImage) plat::DrawImage(TabletImage, float(x), float(y));
}

void ToolType::DrawTabletImageRollOver(int x, int w, int y, int h) {
  if (Mouse.X >= float(x) && Mouse.X <= float(x + w) && Mouse.Y >= float(y) &&
      Mouse.Y <= float(y + h)) {
    // Centres the label at its drawn scale: x 100, w 100 and a text width of 160 give 150 - 30 =
    // 120.
    const float tw = GameFont ? float(GameFont->GetTxtWidth(DisplayName)) : 0.0f;
    DrawGameText(DisplayName, GAME_FONT, float(int(float(x + w / 2) - tw * 0.375f / 2.0f)),
                 float(y + h / 3), 0.375f, 1);
    // Sounds once per entry; the flag is set again when the pointer is outside.
    if (StartRollOverSound == 1) PlayEffect(ButtonRollOverSound);
    StartRollOverSound = 0;
  } else {
    StartRollOverSound = 1;
  }
}
