// Kills the game's savers at random moments and checks that every file they write stays whole.
//
//   kessa2_kill_during_save <kills> [max delay ms]  the kill test; exits 1 when a file is torn or
//                                                   lost
//   kessa2_kill_during_save --save-once <folder>    one save of every file, one move of earlier
//                                                   data and one setting-aside of a damaged
//                                                   profile into <folder>, for tracing and as
//                                                   seeds of the readers' fuzz targets
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/base/DataFolder.h"
#include "app/base/Display.h"
#include "app/base/GameSound.h"
#include "formats/ObjectList.h"
#include "fuzz/ScratchFolder.h"
#include "headless/HeadlessBackend.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "play/ItemListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/OptionsFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kScene = "Kill Room";
constexpr int kObjects = 15;

// The four files, in the order the saver writes them.
enum SavedFile { kProfile, kOptions, kCatalogue, kObjectList, kFileCount };
constexpr const char* kFileNames[kFileCount] = {"the profile", "the options", "the scene catalogue",
                                                "the object list"};

// After the four saves of a round the saver moves the data that an earlier build left, and sets
// a damaged profile aside; each comes in two steps: the files made ready, then the game's work.
enum Step { kMovePrep = kFileCount, kMove, kAsidePrep, kAside, kStepCount };

// The earlier build's folder (in the folder it ran in), the data folder the move goes to, and the
// folder of the profile that is set aside; all inside the scratch folder.
constexpr const char* kRanIn = "ran-in";
constexpr const char* kEarlier = "ran-in/Kessa Drevlin 2";
constexpr const char* kMoveRoot = "move-root";
constexpr const char* kMovedTo = "move-root/Kessa Drevlin 2";
constexpr const char* kAsideFolder = "aside";
const std::vector<std::string> kMovedNames = {"Profile.KD2", "Options"};

// Files whose every version says which it is, with a length that changes with it: a part of one
// or a mix of two never reads as whole.
std::string MovedContent(const std::string& name, int64_t v) {
  return "moved " + name + " version " + std::to_string(v) + "\n" +
         std::string(static_cast<size_t>(100 + v % 3000), 'm');
}
std::string DamagedContent(int64_t v) {
  return "damaged profile version " + std::to_string(v) + "\r\n" +
         std::string(static_cast<size_t>(100 + v % 3000), 'd');
}
// What the game saves in place of a damaged profile that held no readable player.
const std::string kRepairedProfile = "0\r\n";

// The version a whole file of these says it is, or -1 when it is not whole.
int64_t WholeVersion(const std::string& bytes, const std::string& head,
                     const std::function<std::string(int64_t)>& content) {
  if (bytes.rfind(head, 0) != 0) return -1;
  const int64_t v = std::atoll(bytes.c_str() + head.size());
  return content(v) == bytes ? v : -1;
}
int64_t MovedVersion(const std::string& name, const std::string& bytes) {
  return WholeVersion(bytes, "moved " + name + " version ",
                      [&](int64_t v) { return MovedContent(name, v); });
}
int64_t DamagedVersion(const std::string& bytes) {
  return WholeVersion(bytes, "damaged profile version ", DamagedContent);
}

std::string DiskPath(SavedFile f) {
  switch (f) {
    case kProfile:
      return PlayersList.ProfilePath();
    case kOptions:
      return DataFolderPath() + "/Options";
    case kCatalogue:
      return ScenesListType::BestTimesPath();
    default:
      return "media/" + std::string(kScene) + "/ObjectList.TXT";
  }
}

// The game as it stands at version `v`: every file's content depends on v, and the files grow and
// shrink with it, so that a cut or a mix of two versions never passes for a whole one.
void SetVersion(int64_t v) {
  PlayersList.ProfileFolder.clear();
  PlayersList.ClearPlayers();
  PlayersList.CurrPlayer = 0;
  const int players = 1 + static_cast<int>(v % PlayersListType::MAX_PLAYERS);
  for (int i = 0; i < players; ++i) {
    PlayersList.Add("Player " + std::to_string(v) + "-" + std::to_string(i));
    PlayerType& p = PlayersList.Players[i];
    p.CurrLevel = static_cast<int>((v + i) % LEVEL_COUNT);
    p.Score = static_cast<int>(v % 1000000) * 10 + i;
    p.HintsFound = static_cast<int>((v + i) % 9);
  }
  PlayersList.CurrPlayer = static_cast<int>(v % players);

  MusicVolume = static_cast<float>(v % 1000) / 1000.0f;
  SoundVolume = static_cast<float>((v / 1000) % 1000) / 1000.0f;
  Fullscreen = static_cast<int>(v % 2);

  std::vector<std::string> lines;
  for (int i = 0; i < LEVEL_COUNT; ++i) {
    const std::string folder = i == 0 ? kScene : "Scene " + std::to_string(i);
    lines.push_back(folder + "|Scene " + std::to_string(i) + "|" + std::to_string(v * 100 + i) +
                    "|" + (i % 2 ? "Player " + std::to_string(v) : std::string()));
  }
  ScenesList.ParseLines(lines, "SceneList.TXT");
  ScenesList.CurrScene = 0;

  ItemList.Create();
  const int objects = kObjects - static_cast<int>(v % 5);
  for (int i = 0; i < objects; ++i) {
    ItemType& item = ItemList.Items[i];
    item.ItemNo = i;
    item.FileName = "Object " + std::to_string(i);
    item.DisplayName = "Object " + std::to_string(i) + " of " + std::to_string(v);
    item.X = static_cast<float>((v * 7 + i * 31) % 1000);
    item.Y = static_cast<float>((v * 3 + i * 17) % 700);
  }
  ItemList.ItemCount = objects;
}

std::string Expected(SavedFile f, int64_t v) {
  SetVersion(v);
  switch (f) {
    case kProfile:
      return PlayersList.FormatProfile();
    case kOptions:
      return FormatOptionsLine({MusicVolume, SoundVolume, Fullscreen});
    case kCatalogue:
      return ScenesList.FormatCatalogue();
    default:
      return ItemList.FormatObjectList(ScenesList.SceneKind(-1));
  }
}

std::string Absolute(const std::string& relative) {
  return (fs::current_path() / relative).string();
}

// The earlier build's files at version v, and the data folder without the ones moved before.
void PrepareMove(int64_t v) {
  fs::create_directories(kEarlier);
  for (const std::string& name : kMovedNames) {
    if (!plat::WriteFileAtomic(std::string(kEarlier) + "/" + name, MovedContent(name, v)))
      std::exit(3);
    unlink((std::string(kMovedTo) + "/" + name).c_str());
  }
}

// The game's one-time move, into a data folder of its own.
void Move() {
  const char* was = std::getenv("KESSA2_DATA_ROOT");
  const std::string root = was ? was : "";
  setenv("KESSA2_DATA_ROOT", Absolute(kMoveRoot).c_str(), 1);
  ForgetDataFolder();
  MoveEarlierDataFolder(Absolute(kRanIn));
  setenv("KESSA2_DATA_ROOT", root.c_str(), 1);
  ForgetDataFolder();
}

// A damaged profile at version v, with nothing set aside yet.
void PrepareAside(int64_t v) {
  for (const fs::directory_entry& e : fs::directory_iterator(kAsideFolder)) {
    if (e.path().filename().string().rfind("Profile.KD2.bad", 0) == 0) fs::remove(e.path());
  }
  if (!plat::WriteFileAtomic(std::string(kAsideFolder) + "/Profile.KD2", DamagedContent(v)))
    std::exit(3);
}

// The game reads the damaged profile, keeps it under another name and saves what it could read.
void SetAside() {
  PlayersList.ProfileFolder = Absolute(kAsideFolder);
  PlayersList.ReadList();
  PlayersList.WriteList();
  PlayersList.ProfileFolder.clear();
}

// Each through the path the game saves it by.
void Save(SavedFile f) {
  switch (f) {
    case kProfile:
      PlayersList.WriteList();
      break;
    case kOptions:
      SaveOptions();
      break;
    case kCatalogue:
      ScenesList.Write();
      break;
    default:
      if (ItemList.Write(0) != 0) std::exit(3);
      break;
  }
}

// Folders the game writes into, for the search for temporary files.
std::vector<std::string> Folders() {
  return {DataFolderPath(), "media/" + std::string(kScene), kEarlier, kMovedTo, kAsideFolder};
}

// The files each step writes, by folder and name: a temporary file of one that a kill left must
// be gone once that step has written it whole again.
std::vector<std::pair<std::string, std::string>> Targets(int step) {
  switch (step) {
    case kProfile:
      return {{DataFolderPath(), "Profile.KD2"}};
    case kOptions:
      return {{DataFolderPath(), "Options"}};
    case kCatalogue:
      return {{DataFolderPath(), "SceneList.TXT"}};
    case kObjectList:
      return {{"media/" + std::string(kScene), "ObjectList.TXT"}};
    case kMovePrep:
      return {{kEarlier, "Profile.KD2"}, {kEarlier, "Options"}};
    case kMove:
      return {{kMovedTo, "Profile.KD2"}, {kMovedTo, "Options"}};
    default:
      return {{kAsideFolder, "Profile.KD2"}};
  }
}

void MakeFolders() {
  CreateDataFolder();
  fs::create_directories("Text Files");
  fs::create_directories(fs::path("media") / kScene);
  // An administrator's shared folder for the move to go to; the earlier build's data at version 0.
  fs::create_directories(kMovedTo);
  fs::create_directories(kAsideFolder);
  PrepareMove(0);
  std::ofstream(std::string(kAsideFolder) + "/Profile.KD2", std::ios::binary) << kRepairedProfile;
}

std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Temporary files of the crash-safe write: hidden, ".<name>.<digits>.tmp".
std::vector<std::string> TempFiles() {
  std::vector<std::string> found;
  for (const std::string& folder : Folders()) {
    // The move takes the earlier build's folder away once it is empty.
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      if (name.size() > 5 && name[0] == '.' && name.ends_with(".tmp")) found.push_back(e.path());
    }
  }
  return found;
}

// What the saver tells before each write: which file, at which version.
struct Announcement {
  int32_t file;
  int32_t pad;
  int64_t version;
};

void RunStep(int step, int64_t v) {
  switch (step) {
    case kMovePrep:
      PrepareMove(v);
      break;
    case kMove:
      Move();
      break;
    case kAsidePrep:
      PrepareAside(v);
      break;
    case kAside:
      SetAside();
      break;
    default:
      Save(static_cast<SavedFile>(step));
      break;
  }
}

// The child: saves every file again and again, each round at the next version, until killed.
[[noreturn]] void Saver(int announce, int64_t firstVersion) {
  // What the game says of what it moved and set aside would only fill the pipe.
  if (int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDOUT_FILENO);
  if (!plat::Init(headless::Backend())) std::_Exit(2);
  for (int64_t v = firstVersion;; ++v) {
    SetVersion(v);
    for (int step = 0; step < kStepCount; ++step) {
      const Announcement a{step, 0, v};
      // One small write to a pipe arrives whole: the parent never reads half of one.
      if (write(announce, &a, sizeof a) != static_cast<ssize_t>(sizeof a)) std::_Exit(2);
      RunStep(step, v);
    }
  }
}

int SaveOnce(const std::string& folder) {
  fs::create_directories(folder);
  fs::current_path(folder);
  setenv("KESSA2_DATA_ROOT", fs::current_path().string().c_str(), 1);
  // The shared folder made, as an administrator would: the saves never reach a real home.
  fs::create_directories(fs::current_path() / "Kessa Drevlin 2");
  if (!plat::Init(headless::Backend())) return 2;
  MakeFolders();
  SetVersion(1);
  for (int step = 0; step < kStepCount; ++step) RunStep(step, 1);
  for (int f = 0; f < kFileCount; ++f)
    std::printf("%s\n", DiskPath(static_cast<SavedFile>(f)).c_str());
  return 0;
}

// What a kill may leave of the move: of each file, the earlier build's copy or the moved one or
// both, each whole; once the move of version v began, one of them is version v.
int CheckMove(int kill, int lastStep, int64_t lastVersion) {
  int faults = 0;
  for (const std::string& name : kMovedNames) {
    const std::optional<std::string> earlier = ReadBytes(std::string(kEarlier) + "/" + name);
    const std::optional<std::string> moved = ReadBytes(std::string(kMovedTo) + "/" + name);
    if (!earlier && !moved) {
      std::printf("kill %d: the moved %s is lost\n", kill, name.c_str());
      ++faults;
      continue;
    }
    int64_t versions[2] = {-2, -2};
    int i = 0;
    for (const std::optional<std::string>& copy : {earlier, moved}) {
      if (copy) {
        versions[i] = MovedVersion(name, *copy);
        if (versions[i] < 0) {
          std::printf("kill %d: the %s %s is torn\n", kill, i == 0 ? "earlier" : "moved",
                      name.c_str());
          ++faults;
        }
      }
      ++i;
    }
    if (lastStep == kMove && versions[0] != lastVersion && versions[1] != lastVersion) {
      std::printf("kill %d: neither copy of %s is version %lld, whose move began\n", kill,
                  name.c_str(), static_cast<long long>(lastVersion));
      ++faults;
    }
  }
  return faults;
}

// What a kill may leave of the setting-aside: the profile whole, damaged or saved anew; and once
// the game began to read damaged version v, that version whole under one of the names.
int CheckAside(int kill, int lastStep, int64_t lastVersion) {
  int faults = 0;
  const std::optional<std::string> profile = ReadBytes(std::string(kAsideFolder) + "/Profile.KD2");
  if (!profile) {
    std::printf("kill %d: the profile being set aside is lost\n", kill);
    return 1;
  }
  bool originalKept = false;
  for (const fs::directory_entry& e : fs::directory_iterator(kAsideFolder)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("Profile.KD2", 0) != 0) continue;
    const std::optional<std::string> bytes = ReadBytes(e.path().string());
    const int64_t v = bytes ? DamagedVersion(*bytes) : -1;
    if (v == lastVersion) originalKept = true;
    if (v < 0 && !(name == "Profile.KD2" && bytes == kRepairedProfile)) {
      std::printf("kill %d: %s is torn\n", kill, name.c_str());
      ++faults;
    }
  }
  if (lastStep == kAside && !originalKept) {
    std::printf("kill %d: the damaged profile of version %lld is lost\n", kill,
                static_cast<long long>(lastVersion));
    ++faults;
  }
  return faults;
}

struct FileState {
  int64_t before = 0;   // whole on disk when the round began, or written whole since
  int64_t writing = 0;  // the last version the saver began to write
};

int KillTest(int kills, int maxDelayMs) {
  fuzzing::ScratchFolder scratch;
  MakeFolders();
  // Version 0 is on disk before the first saver starts.
  for (int f = 0; f < kFileCount; ++f) {
    std::ofstream(DiskPath(static_cast<SavedFile>(f)), std::ios::binary)
        << Expected(static_cast<SavedFile>(f), 0);
  }
  std::array<FileState, kFileCount> state{};
  std::map<int64_t, std::array<std::string, kFileCount>> expected;
  auto content = [&](int f, int64_t v) -> const std::string& {
    auto it = expected.find(v);
    if (it == expected.end()) {
      std::array<std::string, kFileCount> all;
      for (int g = 0; g < kFileCount; ++g) all[g] = Expected(static_cast<SavedFile>(g), v);
      it = expected.emplace(v, std::move(all)).first;
    }
    return it->second[f];
  };

  std::mt19937_64 rng(std::random_device{}());
  std::uniform_int_distribution<int> delayUs(0, maxDelayMs * 1000);
  int64_t next = 1;
  int tornOrLost = 0, problems = 0, tempsSeen = 0;
  // Temporary files a kill left, with the folder and name of the file they were for: the next
  // whole write of that file must clear them.
  std::map<std::string, std::pair<std::string, std::string>> leftovers;
  // The last step of the move and of the setting-aside that began, and at which version.
  int moveStep = kMove, asideStep = kAside;
  int64_t moveVersion = 0, asideVersion = -1;
  // Where the kills landed: in which step the saver was.
  std::array<int, kStepCount> killedIn{};
  for (int k = 0; k < kills; ++k) {
    int fds[2];
    if (pipe(fds) != 0) return 2;
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
      close(fds[0]);
      Saver(fds[1], next);
    }
    close(fds[1]);
    std::vector<int> order;
    auto take = [&](const Announcement& said) {
      if (said.file < kFileCount) {
        // The saver began this file only after its write of the one before was done.
        state[said.file].before = state[said.file].writing;
        state[said.file].writing = said.version;
      } else if (said.file == kMovePrep || said.file == kMove) {
        moveStep = said.file;
        moveVersion = said.version;
      } else {
        asideStep = said.file;
        asideVersion = said.version;
      }
      order.push_back(said.file);
      next = said.version + 1;
    };
    Announcement a{};
    auto readAnnouncement = [&] {
      if (read(fds[0], &a, sizeof a) != static_cast<ssize_t>(sizeof a)) return false;
      if (a.file < 0 || a.file >= kStepCount) std::exit(2);
      return true;
    };
    // The delay counts from the first save, not from the saver's start-up.
    if (readAnnouncement()) take(a);
    usleep(static_cast<useconds_t>(delayUs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
      std::printf("kill %d: the saver ended by itself (status %d)\n", k + 1, status);
      ++problems;
    }
    while (readAnnouncement()) take(a);
    close(fds[0]);
    if (!order.empty()) ++killedIn[order.back()];
    // A step's writes are done once anything was announced after it.
    std::set<std::pair<std::string, std::string>> writtenWhole;
    for (size_t i = 0; i + 1 < order.size(); ++i) {
      for (const auto& target : Targets(order[i])) writtenWhole.insert(target);
    }

    for (int f = 0; f < kFileCount; ++f) {
      const std::string path = DiskPath(static_cast<SavedFile>(f));
      const std::optional<std::string> bytes = ReadBytes(path);
      if (!bytes) {
        std::printf("kill %d: %s is lost (%s)\n", k + 1, kFileNames[f], path.c_str());
        ++tornOrLost;
      } else if (*bytes == content(f, state[f].writing)) {
        state[f].before = state[f].writing;
      } else if (*bytes == content(f, state[f].before)) {
        state[f].writing = state[f].before;
      } else {
        std::printf("kill %d: %s is torn: it is neither version %lld nor %lld\n", k + 1,
                    kFileNames[f], static_cast<long long>(state[f].before),
                    static_cast<long long>(state[f].writing));
        ++tornOrLost;
      }
    }
    tornOrLost += CheckMove(k + 1, moveStep, moveVersion);
    tornOrLost += CheckAside(k + 1, asideStep, asideVersion);
    for (auto it = leftovers.begin(); it != leftovers.end();) {
      if (!writtenWhole.count(it->second)) {
        ++it;
        continue;
      }
      if (fs::exists(it->first)) {
        std::printf("kill %d: %s was written again but %s is still there\n", k + 1,
                    it->second.second.c_str(), it->first.c_str());
        ++problems;
      }
      it = leftovers.erase(it);
    }
    for (const std::string& temp : TempFiles()) {
      bool known = false;
      const fs::path path(temp);
      for (int step = 0; step < kStepCount && !known; ++step) {
        for (const auto& [folder, base] : Targets(step)) {
          if (!fs::equivalent(path.parent_path(), folder) ||
              !path.filename().string().starts_with("." + base + "."))
            continue;
          known = true;
          if (leftovers.emplace(temp, std::make_pair(folder, base)).second) ++tempsSeen;
          break;
        }
      }
      if (!known) {
        std::printf("kill %d: a stray file %s\n", k + 1, temp.c_str());
        ++problems;
      }
    }
    expected.erase(expected.begin(), expected.lower_bound(next - 64));
  }

  // One last round, not interrupted: it must leave every file whole and no temporary file at all.
  if (!plat::Init(headless::Backend())) return 2;
  {
    const int null = open("/dev/null", O_WRONLY), out = dup(STDOUT_FILENO);
    std::fflush(stdout);
    dup2(null, STDOUT_FILENO);
    SetVersion(next);
    for (int step = 0; step < kStepCount; ++step) RunStep(step, next);
    std::cout.flush();
    dup2(out, STDOUT_FILENO);
    close(null);
    close(out);
  }
  for (int f = 0; f < kFileCount; ++f) {
    if (ReadBytes(DiskPath(static_cast<SavedFile>(f))) != content(f, next)) {
      std::printf("after the last save %s is not its last version\n", kFileNames[f]);
      ++tornOrLost;
    }
  }
  for (const std::string& name : kMovedNames) {
    if (ReadBytes(std::string(kMovedTo) + "/" + name) != MovedContent(name, next) ||
        fs::exists(std::string(kEarlier) + "/" + name)) {
      std::printf("after the last move %s is not moved whole\n", name.c_str());
      ++tornOrLost;
    }
  }
  if (ReadBytes(std::string(kAsideFolder) + "/Profile.KD2.bad") != DamagedContent(next) ||
      ReadBytes(std::string(kAsideFolder) + "/Profile.KD2") != kRepairedProfile) {
    std::printf("after the last setting-aside the damaged profile is not kept whole\n");
    ++tornOrLost;
  }
  for (const std::string& temp : TempFiles()) {
    std::printf("after the last save %s is left\n", temp.c_str());
    ++problems;
  }
  plat::Shutdown();
  std::printf(
      "%d saves of every file begun; %d temporary files left by a kill, each cleared by "
      "the next save\n",
      static_cast<int>(next - 1), tempsSeen);
  std::printf(
      "kills during the four saves %d, the move %d, the setting-aside %d\n",
      killedIn[kProfile] + killedIn[kOptions] + killedIn[kCatalogue] + killedIn[kObjectList],
      killedIn[kMovePrep] + killedIn[kMove], killedIn[kAsidePrep] + killedIn[kAside]);
  std::printf("%d kills, %d torn or lost files\n", kills, tornOrLost);
  return tornOrLost == 0 && problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  ResetGlobals();
  if (argc == 3 && std::strcmp(argv[1], "--save-once") == 0) return SaveOnce(argv[2]);
  const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int maxDelayMs = argc > 2 ? std::atoi(argv[2]) : 40;
  if (kills <= 0 || maxDelayMs <= 0) {
    std::fprintf(stderr, "usage: %s [kills] [max delay ms] | --save-once <folder>\n", argv[0]);
    return 2;
  }
  return KillTest(kills, maxDelayMs);
}
