// All tools of the game: the tools bar, carrying, dropping and the tool pictures in scenes.
#include "play/ToolsListType.h"

#include <cstdio>
#include <vector>

#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "formats/TextLines.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "play/MistFXType.h"
#include "play/ToolDroppedFXType.h"
#include "play/ToolMouseOverFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/AlertMessageType.h"

ToolsListType ToolsList;

namespace {
constexpr int TOOL_TUTORIAL_SCENE = 4;
constexpr int TOOLS_BAR_Y = 645;
bool InBox(float mx, float my, int x, int w, int y, int h) {
  return mx >= float(x) && mx <= float(x + w) && my >= float(y) && my <= float(y + h);
}
// Three slots each side of the hint window.
int SlotX(int k) {
  return 100 + 120 * k + (k > 2 ? 180 : 0);
}
}  // namespace

void ToolsListType::Create() {
  if (!PlayerAreaBottomToolsImage)
    PlayerAreaBottomToolsImage = plat::LoadImage("media\\PlayerAreaBottomTools.png");
  for (ToolType& t : Tools) t = ToolType();
  Clear();
  ReadList();
  TellPlayersTheNames();
}

void ToolsListType::LoadImages() {
  if (!PlayerAreaBottomToolsImage)
    PlayerAreaBottomToolsImage = plat::LoadImage("media\\PlayerAreaBottomTools.png");
  for (int i = 0; i < ToolCount; ++i) Tools[i].GetImageData();
}

void ToolsListType::CreateWithoutImages() {
  for (ToolType& t : Tools) t = ToolType();
  Clear();
  ReadListFrom(TOOLS_FILE, false);
  TellPlayersTheNames();
}

void ToolsListType::TellPlayersTheNames() {
  // The profiles keep found and used flags by tool index: they need the names in file order.
  std::vector<std::string> names;
  for (int i = 0; i < ToolCount; ++i) names.push_back(Tools[i].FileName);
  PlayersList.SetToolNames(names);
}

void ToolsListType::Clear() {
  for (ToolType& t : Tools) {
    t.FileName.clear();
    t.SceneFound.clear();
    t.SceneUsed.clear();
    t.Grabbed = 0;
    t.TabletImage.reset();
    t.StartRollOverSound = 1;
  }
  CurrTool = -1;
  ToolCount = 0;
}

void ToolsListType::StartLevel() {
  // A fade belongs to the drop that began it: left unfinished by a player who went away, it would
  // end in whoever plays the scene next and mark the tool used for them.
  for (int i = 0; i < ToolCount; ++i) {
    ToolType& t = Tools[i];
    t.FadeOn = 0;
    t.FadeAlpha = t.IsAppearing() ? 0.0f : (t.IsVanishing() ? 1.0f : t.FadeAlpha);
    t.Grabbed = 0;
  }
  CurrTool = -1;
}

void ToolsListType::ReadList() {
  ReadListFrom(TOOLS_FILE);
}

void ToolsListType::ReadListFrom(const std::string& gamePath, bool withImages) {
  plat::StreamPtr s = plat::OpenRead(gamePath);
  if (!s) {
    std::printf("Could not open %s for reading!\n", gamePath.c_str());
    std::fflush(stdout);
    return;
  }
  while (!s->Eof()) {
    const std::string line = s->ReadLine();
    if (line.empty() || line[0] == '/') continue;
    const std::vector<std::string> f = formats::SplitFields(line);
    if (f.size() < 5) {
      std::printf("Tools file: skipped a line with fewer than five fields: %s\n", line.c_str());
      std::fflush(stdout);
      continue;
    }
    if (ToolCount >= MAX_TOOL) {
      // The profiles have room for this many tools only; the rest would corrupt them.
      std::printf("Tools file: more than %d tools, ignored: %s\n", MAX_TOOL, line.c_str());
      std::fflush(stdout);
      continue;
    }
    ToolType& t = Tools[ToolCount];
    t.FileName = f[0];
    t.SceneFound = f[1];
    t.SceneUsed = f[2];
    t.UsedImageX = int(formats::LenientInt(f[3]));
    t.UsedImageY = int(formats::LenientInt(f[4]));
    if (withImages) t.GetImageData();
    t.GetDisplayName();
    t.FadeAlpha = t.IsAppearing() ? 0.0f : (t.IsVanishing() ? 1.0f : t.FadeAlpha);
    t.FadeOn = 0;
    ++ToolCount;
  }
}

bool ToolsListType::UsedInCurrScene(int i) const {
  return Tools[i].SceneUsed == ScenesList.GetCurrFileName();
}

bool ToolsListType::MouseInDropBox(int i) const {
  const ToolType& t = Tools[i];
  return InBox(Mouse.X, Mouse.Y, t.UsedImageCenterX - DROP_BOX_HALF, 2 * DROP_BOX_HALF,
               t.UsedImageCenterY - DROP_BOX_HALF, 2 * DROP_BOX_HALF);
}

void ToolsListType::DrawTabletTools() {
  int k = 0;
  for (int i = 0; i < ToolCount; ++i) {
    ToolType& t = Tools[i];
    if (!PlayersList.IsToolFound(i) || PlayersList.IsToolUsed(i)) continue;
    if (!t.Grabbed) {
      t.TabletImageX = SlotX(k);
      t.TabletImageY = TOOLS_BAR_Y;
      t.DrawTabletImage(t.TabletImageX, t.TabletImageY);
    }
    ++k;
  }
  if (CurrTool != -1) return;
  for (int i = 0; i < ToolCount; ++i) {
    ToolType& t = Tools[i];
    if (PlayersList.IsToolFound(i) && !PlayersList.IsToolUsed(i) && !t.Grabbed)
      t.DrawTabletImageRollOver(t.TabletImageX, TOOL_IMAGE_WIDTH, t.TabletImageY, TOOL_IMAGE_WIDTH);
  }
}

void ToolsListType::DrawGrabbed() {
  if (CurrTool < 0 || CurrTool >= ToolCount) return;
  const ToolType& t = Tools[CurrTool];
  if (t.Grabbed && t.MouseImage)
    plat::DrawImage(t.MouseImage, Mouse.X - t.MouseImageWidth / 2,
                    Mouse.Y - t.MouseImageHeight / 2);
}

int ToolsListType::IsAToolGrabbed() const {
  return CurrTool >= 0 ? 1 : 0;
}

int ToolsListType::GrabTool() {
  // Only an icon the player sees can be picked up: the boxes of the last drawing go stale as soon
  // as the objects list covers the bar, and an icon never drawn has its box at the corner.
  if (ScenesList.GetItemsListOn()) return 0;
  int k = 0;
  for (int i = 0; i < ToolCount; ++i) {
    ToolType& t = Tools[i];
    if (!PlayersList.IsToolFound(i) || PlayersList.IsToolUsed(i)) continue;
    const int slot = k++;
    if (t.Grabbed) continue;
    if (InBox(Mouse.X, Mouse.Y, SlotX(slot), t.TabletImageWidth, TOOLS_BAR_Y,
              t.TabletImageHeight)) {
      CurrTool = i;
      t.Grabbed = 1;
      PlayEffect(ToolGrabbedSound);
      return 1;
    }
  }
  return 0;
}

int ToolsListType::DropTool() {
  if (CurrTool < 0 || CurrTool >= ToolCount) {
    CurrTool = -1;
    return 0;
  }
  ToolType& t = Tools[CurrTool];
  int result = 0;
  if (UsedInCurrScene(CurrTool) && MouseInDropBox(CurrTool)) {
    PlayEffect(ToolDroppedSound);
    ToolDroppedFX.X = float(t.UsedImageCenterX);
    ToolDroppedFX.Y = float(t.UsedImageCenterY);
    ToolDroppedFX.Frame = 0;
    ToolDroppedFX.On = 1;
    t.FadeOn = 1;
    if (t.IsAppearing()) {
      t.FadeAlpha = 0;
      PlayersList.SetToolUsedByName(t.FileName, 1);
    } else if (t.IsVanishing()) {
      t.FadeAlpha = 1;
    }
    ScenesList.SetItemsListOn(1);
    if (ScenesList.GetCurrScene() == TOOL_TUTORIAL_SCENE && t.FileName == "$Crow Bar")
      PlayersList.SetCurrHelpMessageDone(1);
    result = 1;
  }
  ToolMouseOverFX.On = 0;
  t.Grabbed = 0;
  CurrTool = -1;
  return result;
}

void ToolsListType::DrawUsedToolsBefore() {
  for (int i = 0; i < ToolCount; ++i) {
    ToolType& t = Tools[i];
    if (!UsedInCurrScene(i) || !PlayersList.IsToolUsed(i) || !t.IsAppearing()) continue;
    if (t.FadeOn) {
      if (t.FadeAlpha >= 1)
        t.FadeOn = 0;
      else
        t.FadeAlpha += FADE_STEP;
      plat::SetAlpha(t.FadeAlpha);
    }
    if (t.UsedImage) plat::DrawImage(t.UsedImage, float(t.UsedImageX), float(t.UsedImageY));
    if (t.FadeOn) plat::SetAlpha(1);
  }
}

void ToolsListType::DrawUsedToolsAfter() {
  for (int i = 0; i < ToolCount; ++i) {
    ToolType& t = Tools[i];
    if (!UsedInCurrScene(i) || PlayersList.IsToolUsed(i) || !t.IsVanishing()) continue;
    if (t.FadeOn) {
      if (t.FadeAlpha > 0) {
        t.FadeAlpha -= FADE_STEP;
      } else {
        t.FadeOn = 0;
        PlayersList.SetToolUsedByName(t.FileName, 1);
      }
    } else {
      // The fade state is shared by all profiles: an obstacle that is still in
      // this player's way is drawn whole, whatever another player did with it.
      t.FadeAlpha = 1;
    }
    if (AlertMessage.CurrMessageNo != AlertMessageType::TOOL_NOTUSED) ToolMouseOverFX.On = 0;
    plat::SetAlpha(MistFX.IsOn() ? 1 - MistFX.Alpha : t.FadeAlpha);
    if (t.UsedImage) plat::DrawImage(t.UsedImage, float(t.UsedImageX), float(t.UsedImageY));
    plat::SetAlpha(1);
  }
}

void ToolsListType::DrawMouseOverToolInSceneAreaFX() {
  bool matched = false;
  for (int i = 0; i < ToolCount; ++i) {
    if (!UsedInCurrScene(i) || PlayersList.IsToolUsed(i)) continue;
    const ToolType& t = Tools[i];
    if (MouseInDropBox(i)) {
      ToolMouseOverFX.X = float(t.UsedImageCenterX);
      ToolMouseOverFX.Y = float(t.UsedImageCenterY);
      ToolMouseOverFX.On = 1;
      AlertMessage.Start(AlertMessageType::TOOL_HINT);
      matched = true;
    } else if (!matched && AlertMessage.CurrMessageNo != AlertMessageType::TOOL_NOTUSED) {
      ToolMouseOverFX.On = 0;
    }
  }
}

void ToolsListType::DrawToolNotUsedInSceneAreaFX() {
  for (int i = 0; i < ToolCount; ++i) {
    if (!UsedInCurrScene(i) || PlayersList.IsToolUsed(i)) continue;
    ToolMouseOverFX.X = float(Tools[i].UsedImageCenterX);
    ToolMouseOverFX.Y = float(Tools[i].UsedImageCenterY);
    ToolMouseOverFX.On = 1;
  }
}

int ToolsListType::ItemBehind() {
  if (!Mouse.TipImage) return 0;
  const plat::DrawTransform identity;
  for (int i = 0; i < ToolCount; ++i) {
    const ToolType& t = Tools[i];
    if (!UsedInCurrScene(i) || PlayersList.IsToolUsed(i) || !t.UsedImage) continue;
    // Only an obstacle in sight blocks: the picture of a tool that appears
    // when used is not drawn yet and must not stop clicks on what is there.
    if (!t.IsVanishing()) continue;
    if (plat::ImagesCollideTransformed(Mouse.TipImage, float(int(Mouse.X)), float(int(Mouse.Y)), 0,
                                       identity, t.UsedImage, float(t.UsedImageX),
                                       float(t.UsedImageY), 0, identity))
      return 1;
  }
  return 0;
}

int ToolsListType::ToolStillNeedsToBeUsed() {
  for (int i = 0; i < ToolCount; ++i)
    if (UsedInCurrScene(i) && !PlayersList.IsToolUsed(i)) return 1;
  return 0;
}

void ToolsListType::GiveToolsForCurrScene() {
  std::vector<std::string> names;
  for (int i = 0; i < ToolCount; ++i)
    if (UsedInCurrScene(i)) names.push_back(Tools[i].FileName);
  PlayersList.GiveTools(names);
}
