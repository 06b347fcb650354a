// Object lists (ObjectList.TXT): one object of a scene per line, "file|display name|x|y".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace formats {

// One line of an object list: an object, or a line the game skips and why.
struct ObjectListLine {
  int line = 0;         // 1-based
  std::string problem;  // empty for an object
  std::string fileName, displayName;
  float x = 0, y = 0;  // the picture's top-left corner on the screen
  bool IsObject() const { return problem.empty(); }
};

// The object list of a scene folder, as a game path.
std::string ObjectListPath(const std::string& sceneFolder);
// Every line of an object list in order. Fields past the fourth are ignored, and positions are
// read by C atof rules (text that is not a number is 0).
std::vector<ObjectListLine> ReadObjectList(std::string_view bytes);

}  // namespace formats
