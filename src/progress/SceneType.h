// One scene of the catalogue: its folder, display name, best time and the layout of its titles.
#pragma once

#include <cstdint>
#include <string>

class SceneType {
 public:
  std::string FileName;
  std::string DisplayName;
  int64_t BestTime = 0;
  std::string BestPlayer;
  int SceneType = 0;
  int TitleX = 0;
  int TitleY = 0;
  float TitleWidth = 0;
  int LoadingX = 0;
  int LoadingY = 0;
  float LoadingFontSize = 0;
  // A catalogue line that could not be read still holds its scene number, so that the scenes after
  // it keep theirs; such a scene cannot be played and its line is written back as it stood.
  bool Damaged = false;
  std::string SourceLine;
  int LineNumber = 0;
};
