// Checks a game folder as the game reads it and reports what would make a level unplayable.
#pragma once

#include <string>
#include <vector>

#include "common/SceneKinds.h"
#include "formats/RgbaImage.h"
#include "scenes/checker/SceneMeasures.h"

namespace content::check {

struct Problem {
  std::string scene;  // scene folder, or "" for game-wide problems
  std::string file;   // game path of the file concerned
  int line = 0;       // 1-based line in that file, 0 when the whole file is meant
  std::string message;
  std::string ToString() const;
};

// One line of an object list, with its images as the game loads them.
struct ListedObject {
  int line = 0;
  std::string fileName, displayName;
  double x = 0, y = 0;
  bool hasImage = false;
  formats::RgbaImage image, cropped;  // cropped is the full image when the cropped file is missing
  char Prefix() const { return fileName.empty() ? '\0' : fileName[0]; }
  bool Typed() const;
};

// The folder of a torn-picture puzzle scene, "" for other scenes.
std::string PuzzleFolder(int scene);
// The most pieces the game's puzzle board holds.
constexpr int kMaxPuzzlePieces = 50;

class ContentChecker {
 public:
  explicit ContentChecker(std::string gameDir) : root_(std::move(gameDir)) {}
  // Runs every check; an empty result means the game folder is sound.
  std::vector<Problem> Run();
  // What the last Run measured of each scene that is not a puzzle.
  const std::vector<SceneMeasure>& Measures() const { return measures_; }

  // Reads a scene's object list; problems with the file or its images go to `problems`.
  std::vector<ListedObject> ReadObjectList(const std::string& folder,
                                           std::vector<Problem>& problems);

 private:
  struct Tool {
    int line;
    std::string fileName, sceneFound, sceneUsed;
    int x, y;
    int foundScene = -1, usedScene = -1;
    bool hasUsedImage = false;
    formats::RgbaImage usedImage;
  };
  void Report(const std::string& scene, const std::string& file, int line, const std::string& msg);
  std::string Disk(const std::string& gamePath) const;
  bool ReadCatalogue();
  void ReadTools();
  void CheckObjectScene(int scene, SceneKind kind, const std::vector<ListedObject>& objects,
                        const std::string& listPath, SceneMeasure& measure);
  void CheckDifferenceScene(int scene, SceneKind kind, const std::vector<ListedObject>& objects,
                            const std::string& listPath);
  void CheckPuzzle(int scene);
  void CheckToolOrder();
  void CheckStoryObjects();
  void CheckPlacesAndHunt();

  std::string root_;
  std::vector<Problem> problems_;
  std::vector<std::string> folders_;
  std::vector<Tool> tools_;
  std::vector<std::vector<ListedObject>> objects_;  // per scene (empty for puzzles)
  std::vector<SceneMeasure> measures_;
};

// Game path of clue-book page p ("media\\Clue Book\\Page07.png").
inline std::string ClueBookPagePath(int page) {
  return std::string("media\\Clue Book\\Page") + (page < 10 ? "0" : "") + std::to_string(page) +
         ".png";
}

}  // namespace content::check
