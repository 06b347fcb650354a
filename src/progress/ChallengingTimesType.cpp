// The best times of the Challenging mode, a table of their own in the ChallengingTimes file: a
// level played with slower and dearer hints never competes with one played in Standard.
#include "progress/ChallengingTimesType.h"

#include <iostream>

#include "app/base/DataFolder.h"
#include "formats/ChallengingTimesText.h"
#include "platform/DataFiles.h"

ChallengingTimesType ChallengingTimes;

void ChallengingTimesType::Start(const std::vector<::SceneType>& shipped) {
  Entries.clear();
  changed_ = false;
  heldBack_ = false;
  heldBackWhy_.clear();
  for (const ::SceneType& s : shipped) {
    // A scene the catalogue cannot name cannot be played, and has no time to keep.
    if (s.Damaged || s.FileName.empty()) continue;
    Entries.push_back({s.FileName, s.BestTime, s.BestPlayer});
  }
}

const ChallengingTimesType::Entry* ChallengingTimesType::Find(const std::string& scene) const {
  for (const Entry& e : Entries) {
    if (e.Scene == scene) return &e;
  }
  return nullptr;
}

void ChallengingTimesType::Read() {
  const std::string folder = DataFolderPath();
  const plat::DataRead file = plat::ReadDataFile(folder, FILE_NAME);
  if (file.status == plat::DataStatus::MISSING) return;
  if (file.status == plat::DataStatus::NO_ACCESS) {
    heldBack_ = true;
    heldBackWhy_ =
        std::string(FILE_NAME) + " could not be read (" + file.why + ") and is left as it is";
    std::cout << "The Challenging best times in " << folder << " cannot be read: " << file.why
              << "; they are left as they are, and not saved over." << std::endl;
    return;
  }
  std::vector<std::string> problems;
  if (file.status == plat::DataStatus::OK) {
    const formats::ChallengingTimesText read = formats::ParseChallengingTimes(file.bytes);
    problems = read.problems;
    for (const formats::ChallengingTimeLine& l : read.lines) {
      // A scene the catalogue no longer has (an update of the game) is left out, as the
      // Standard table leaves it out.
      for (Entry& e : Entries) {
        if (e.Scene != l.scene) continue;
        e.Time = l.ms;
        e.Player = l.player;
      }
    }
  } else {
    problems.push_back("cannot be read: " + file.why);
  }
  if (problems.empty()) return;
  for (const std::string& p : problems)
    std::cout << "The Challenging best times " << FILE_NAME << " " << p << "." << std::endl;
  std::string keptAs;
  const std::string why = plat::SetAsideDataFile(folder, FILE_NAME, keptAs);
  if (!why.empty()) {
    heldBack_ = true;
    heldBackWhy_ =
        std::string(FILE_NAME) + " could not be read, nor kept under another name (" + why + ")";
    std::cout << "The damaged " << FILE_NAME << " could not be kept under another name (" << why
              << "); it is left as it is." << std::endl;
    return;
  }
  std::cout << "The damaged " << FILE_NAME << " is kept as " << keptAs << "." << std::endl;
  // The times that could be read are saved at once, so that the next start has them too.
  changed_ = true;
  Save();
}

int ChallengingTimesType::Record(const std::string& scene, int64_t time,
                                 const std::string& player) {
  for (Entry& e : Entries) {
    if (e.Scene != scene) continue;
    if (time >= e.Time) return 0;
    e.Time = time;
    e.Player = player;
    changed_ = true;
    Save();
    return 1;
  }
  return 0;
}

std::string ChallengingTimesType::Format() const {
  std::vector<formats::ChallengingTimeLine> lines;
  for (const Entry& e : Entries) lines.push_back({e.Scene, e.Time, e.Player});
  return formats::FormatChallengingTimes(lines);
}

std::string ChallengingTimesType::Save() {
  if (!changed_) return "";
  if (heldBack_) {
    const std::string why = "The Challenging best times were not saved: " + heldBackWhy_ + ".";
    std::cout << why << std::endl;
    return why;
  }
  CreateDataFolder();
  const std::string why = plat::SaveDataFile(DataFolderPath(), FILE_NAME, Format());
  if (!why.empty()) {
    std::cout << "The Challenging best times could not be saved: " << why << "." << std::endl;
    return " unable to open " + DataFolderPath() + "/" + FILE_NAME + " For writing.";
  }
  changed_ = false;
  return "";
}
