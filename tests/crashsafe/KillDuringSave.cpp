// Kills the game's savers at random moments and checks that every file they write stays whole.
//
// kessa2_kill_during_save <kills> [max delay ms]   the kill test; exits 1 when a file is torn or
// lost kessa2_kill_during_save --save-once <folder>     one save of every file into <folder>, for
// tracing
//                                                  and as seeds of the readers' fuzz targets
#include <dirent.h>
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
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "app/Display.h"
#include "app/GameSound.h"
#include "app/Globals.h"
#include "formats/ObjectList.h"
#include "fuzz/ScratchFolder.h"
#include "headless/HeadlessBackend.h"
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
  return {DataFolderPath(), "media/" + std::string(kScene)};
}

void MakeFolders() {
  CreateDataFolder();
  fs::create_directories("Text Files");
  fs::create_directories(fs::path("media") / kScene);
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

// The child: saves every file again and again, each round at the next version, until killed.
[[noreturn]] void Saver(int announce, int64_t firstVersion) {
  if (!plat::Init(headless::Backend())) std::_Exit(2);
  for (int64_t v = firstVersion;; ++v) {
    SetVersion(v);
    for (int f = 0; f < kFileCount; ++f) {
      const Announcement a{f, 0, v};
      // One small write to a pipe arrives whole: the parent never reads half of one.
      if (write(announce, &a, sizeof a) != static_cast<ssize_t>(sizeof a)) std::_Exit(2);
      Save(static_cast<SavedFile>(f));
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
  for (int f = 0; f < kFileCount; ++f) Save(static_cast<SavedFile>(f));
  for (int f = 0; f < kFileCount; ++f)
    std::printf("%s\n", DiskPath(static_cast<SavedFile>(f)).c_str());
  return 0;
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
  // Temporary files a kill left, by file: the next whole save of that file must clear them.
  std::array<std::vector<std::string>, kFileCount> leftovers;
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
      // The saver began this file only after its write of the one before was done.
      state[said.file].before = state[said.file].writing;
      state[said.file].writing = said.version;
      order.push_back(said.file);
      next = said.version + 1;
    };
    Announcement a{};
    auto readAnnouncement = [&] {
      if (read(fds[0], &a, sizeof a) != static_cast<ssize_t>(sizeof a)) return false;
      if (a.file < 0 || a.file >= kFileCount) std::exit(2);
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
    // A save of a file is done once anything was announced after it.
    std::array<bool, kFileCount> savedWhole{};
    for (size_t i = 0; i + 1 < order.size(); ++i) savedWhole[order[i]] = true;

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
      for (const std::string& temp : leftovers[f]) {
        if (savedWhole[f] && fs::exists(temp)) {
          std::printf("kill %d: %s was saved again but %s is still there\n", k + 1, kFileNames[f],
                      temp.c_str());
          ++problems;
        }
      }
      if (savedWhole[f]) leftovers[f].clear();
    }
    for (const std::string& temp : TempFiles()) {
      bool known = false;
      for (int f = 0; f < kFileCount; ++f) {
        const std::string base = fs::path(DiskPath(static_cast<SavedFile>(f))).filename();
        const std::string name = fs::path(temp).filename();
        if (name.starts_with("." + base + ".")) {
          known = true;
          if (std::find(leftovers[f].begin(), leftovers[f].end(), temp) == leftovers[f].end()) {
            leftovers[f].push_back(temp);
            ++tempsSeen;
          }
        }
      }
      if (!known) {
        std::printf("kill %d: a stray file %s\n", k + 1, temp.c_str());
        ++problems;
      }
    }
    expected.erase(expected.begin(), expected.lower_bound(next - 64));
  }

  // One last save, not interrupted: it must leave every file whole and no temporary file at all.
  if (!plat::Init(headless::Backend())) return 2;
  SetVersion(next);
  for (int f = 0; f < kFileCount; ++f) Save(static_cast<SavedFile>(f));
  for (int f = 0; f < kFileCount; ++f) {
    if (ReadBytes(DiskPath(static_cast<SavedFile>(f))) != content(f, next)) {
      std::printf("after the last save %s is not its last version\n", kFileNames[f]);
      ++tornOrLost;
    }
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
  std::printf("%d kills, %d torn or lost files\n", kills, tornOrLost);
  return tornOrLost == 0 && problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--save-once") == 0) return SaveOnce(argv[2]);
  const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int maxDelayMs = argc > 2 ? std::atoi(argv[2]) : 40;
  if (kills <= 0 || maxDelayMs <= 0) {
    std::fprintf(stderr, "usage: %s [kills] [max delay ms] | --save-once <folder>\n", argv[0]);
    return 2;
  }
  return KillTest(kills, maxDelayMs);
}
