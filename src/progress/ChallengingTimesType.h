// The best times of the Challenging mode, a table of their own in the ChallengingTimes file: a
// level played with slower and dearer hints never competes with one played in Standard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progress/SceneType.h"

class ChallengingTimesType {
 public:
  static constexpr const char* FILE_NAME = "ChallengingTimes";

  struct Entry {
    std::string Scene;  // the scene's folder, as the catalogue names it
    int64_t Time = 0;
    std::string Player;
  };
  std::vector<Entry> Entries;

  // A fresh table holds the times the game came with, scene by scene from the game folder's
  // catalogue (not the player's Standard table): the first Challenging finish is celebrated
  // only when it beats a real mark, as on a fresh Standard table.
  void Start(const std::vector<::SceneType>& shipped);
  // Then the times of the file, scene by scene; a missing file leaves the fresh table (and
  // nothing is written until a Challenging level is finished faster). A damaged one is told
  // about and kept under another name, its readable lines kept.
  void Read();
  // A finished Challenging level: 1 when its time beats the table's, which then holds it and is
  // saved.
  int Record(const std::string& scene, int64_t time, const std::string& player);
  // "" when saved or nothing needed saving, else why not.
  std::string Save();
  // The entry of a scene; null when the catalogue has no such scene.
  const Entry* Find(const std::string& scene) const;
  std::string Format() const;

 private:
  bool changed_ = false;
  bool heldBack_ = false;
  std::string heldBackWhy_;
};

extern ChallengingTimesType ChallengingTimes;
