// All tools of the game: the tools bar, carrying, dropping and the tool pictures in scenes.
#pragma once

#include <array>
#include <string>

#include "platform/Image.h"
#include "play/ToolType.h"

class ToolsListType {
 public:
  static constexpr int MAX_TOOL = 30;
  static constexpr int TOOL_IMAGE_WIDTH = 90;
  static constexpr int DROP_BOX_HALF = 50;
  static constexpr float FADE_STEP = 0.01f;
  static constexpr const char* TOOLS_FILE = "media\\Tools\\Tools.TXT";

  std::array<ToolType, MAX_TOOL> Tools;
  int CurrTool = -1;
  int ToolCount = 0;
  plat::ImagePtr PlayerAreaBottomToolsImage;

  virtual ~ToolsListType() = default;
  virtual void Create();
  // Create in two halves: the list without its pictures, which play needs and the menu does not,
  // then the pictures (the tools' bar and each tool's).
  void CreateWithoutImages();
  void LoadImages();
  // The names in file order given to the profiles, which keep the tools' flags by index.
  void TellPlayersTheNames();
  virtual void Clear();
  virtual void ReadList();
  virtual void DrawTabletTools();
  virtual void DrawMouseOverToolInSceneAreaFX();
  virtual void DrawToolNotUsedInSceneAreaFX();
  virtual void DrawGrabbed();
  virtual int GrabTool();
  virtual int DropTool();
  virtual int IsAToolGrabbed() const;
  virtual void DrawUsedToolsBefore();
  virtual void DrawUsedToolsAfter();
  virtual int ItemBehind();
  virtual int ToolStillNeedsToBeUsed();

  // No tool is carried or fading as a level begins.
  void StartLevel();
  // Developer key: the current player gets, unused, every tool this scene needs.
  void GiveToolsForCurrScene();
  // Reads a tools file of any game path (ReadList does so for the game's own).
  // Without `withImages`, no tool's pictures are read (LoadImages reads them).
  void ReadListFrom(const std::string& gamePath, bool withImages = true);
  // The tool is used in the scene being played.
  bool UsedInCurrScene(int i) const;
  // The cursor is inside the 100 x 100 drop box of tool i, edges included.
  bool MouseInDropBox(int i) const;
};

// The tools of the game.
extern ToolsListType ToolsList;
