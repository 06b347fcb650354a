// Players who share a machine: what one account can do to another's files through the shared
// data folder, and the paths that could lose a profile, each played through the real game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/base/DataFolder.h"
#include "app/base/GameState.h"
#include "formats/TextLines.h"
#include "harness/GameHarness.h"
#include "harness/OtherAccount.h"
#include "harness/PlayerMoves.h"
#include "headless/HeadlessBackend.h"
#include "headless/TestInput.h"
#include "platform/DataFiles.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/ButtonType.h"
#include "ui/OptionsFile.h"
#include "ui/TStoryBoard.h"
#include "ui/TStoryBoardButton.h"

namespace {

namespace fs = std::filesystem;
using harness::Account;
using harness::ChildRun;
using harness::GameSession;
using harness::RunAs;
using harness::SessionOptions;

// Ids that need no account: the players' group, two of its players, and an account outside it.
constexpr gid_t kPlayers = 42100;
const Account kAnn{42001, 42001, {kPlayers}, 022};
const Account kBo{42002, 42002, {kPlayers}, 022};
const Account kOutsider{42003, 42003, {}, 022};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

mode_t ModeOf(const fs::path& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0 ? st.st_mode : 0;
}

struct stat StatOf(const fs::path& p) {
  struct stat st {};
  lstat(p.c_str(), &st);
  return st;
}

void Own(const fs::path& p, const Account& who, mode_t mode) {
  ASSERT_EQ(lchown(p.c_str(), who.uid, who.gid), 0) << p;
  if (!fs::is_symlink(p)) {
    ASSERT_EQ(chmod(p.c_str(), mode), 0) << p;
  }
}

// A machine's data root as an administrator sets it up: the shared folder, writable by the
// players' group and nobody else, its files taking the folder's group.
class SharedMachine {
 public:
  explicit SharedMachine(mode_t sharedMode = 02770) {
    chmod(root_.Path().c_str(), 0755);
    fs::create_directory(Shared());
    chown(Shared().c_str(), 0, kPlayers);
    chmod(Shared().c_str(), sharedMode);
  }
  std::string Root() const { return root_.Path() + "/"; }
  fs::path Shared() const { return fs::path(root_.Path()) / "Kessa Drevlin 2"; }
  // A folder of the account's own beside the shared one.
  fs::path HomeOf(const Account& who, mode_t mode = 0700) const {
    const fs::path home = fs::path(root_.Path()) / ("home-" + std::to_string(who.uid));
    fs::create_directories(home);
    chown(home.c_str(), who.uid, who.gid);
    chmod(home.c_str(), mode);
    return home;
  }

 private:
  kessa2test::TempDir root_;
};

// What one start of the game by a player came to.
struct Played {
  ChildRun run;
  bool reachedMenu = false;
  int exitStatus = -99;
  std::string exitMessage;
};

Played ReadPlayed(ChildRun run) {
  Played p;
  p.reachedMenu = run.out.find("[reached the menu]") != std::string::npos;
  const size_t at = run.out.find("[exit ");
  if (at != std::string::npos) {
    p.exitStatus = std::stoi(run.out.substr(at + 6));
    const size_t start = run.out.find("]\n", at) + 2;
    const size_t end = run.out.find("\n[end]", start);
    p.exitMessage = run.out.substr(start, end - start);
  }
  p.run = std::move(run);
  return p;
}

// A session whose players' data is in `dataRoot`, as the game finds it: no options written
// before. The game's default is full screen, on a desktop of the virtual screen's size here, so
// that nothing is scaled.
SessionOptions OnSharedData(const std::string& dataRoot) {
  SessionOptions o;
  o.dataRoot = dataRoot;
  o.optionsLine.clear();
  o.desktopWidth = 1024;
  o.desktopHeight = 768;
  return o;
}

// A start of the game to the main menu by `who` (null: this account) with the players' data in
// `dataRoot`, then `during`, then the window closed. A new player gives the name `name` first.
Played StartAndQuit(const Account* who, const std::string& dataRoot, const std::string& name = "",
                    const std::function<void(GameSession&)>& during = {},
                    std::vector<std::string> args = {}, int deadlineSeconds = 120) {
  return ReadPlayed(RunAs(
      who,
      [&] {
        SessionOptions o = OnSharedData(dataRoot);
        o.args = args;
        GameSession s(o);
        s.StartToMenu();
        if (s.Exited()) {
          std::cout << "[exit " << s.ExitStatus() << "]\n" << s.ExitMessage() << "\n[end]\n";
          return 0;
        }
        std::cout << "[reached the menu]" << std::endl;
        if (!name.empty() && PlayersList.UsedSlots() == 0) {
          s.Type(name + "\r");
          s.RunUntil([] { return MenuActive == 1; }, 240);
        }
        if (during) during(s);
        headless::PushWindowClose();
        s.RunUntil([] { return false; }, 10);
        std::cout << "[exit " << s.ExitStatus() << "]\n" << s.ExitMessage() << "\n[end]\n";
        return s.Exited() ? 0 : 3;
      },
      deadlineSeconds));
}

#define REQUIRE_OTHER_ACCOUNTS()                                                         \
  if (!harness::CanBecomeOthers())                                                       \
  GTEST_SKIP() << "becoming other accounts needs root; as one account the system's own " \
                  "permission checks would stand in for the game's"

// Every regular file of a folder, as root reads it.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
    std::error_code ec;
    if (e.is_regular_file(ec) && !e.is_symlink(ec)) files.push_back(e.path());
  }
  return files;
}

// A link planted by another player in the shared folder never leads the game to read or copy
// what it points to, and a pipe in a file's place never holds the start.
TEST(SharedFolder, AnotherPlayersLinksAndPipesReadNothingAndHoldNothing) {
  REQUIRE_OTHER_ACCOUNTS();
  SharedMachine machine;
  const fs::path secret = machine.HomeOf(kAnn) / "id_ed25519";
  const std::string key = "-----BEGIN OPENSSH PRIVATE KEY----- Ann's own";
  WriteAll(secret, key);
  Own(secret, kAnn, 0600);
  const ChildRun planted = RunAs(&kBo, [&] {
    return symlink(secret.c_str(), (machine.Shared() / "Profile.KD2").c_str()) == 0 &&
                   mkfifo((machine.Shared() / "Options").c_str(), 0660) == 0
               ? 0
               : 1;
  });
  ASSERT_EQ(planted.status, 0) << planted.out;

  const Played ann = StartAndQuit(&kAnn, machine.Root(), "Ann", {}, {}, 60);
  ASSERT_TRUE(ann.reachedMenu) << ann.run.out;
  EXPECT_EQ(ann.exitStatus, 0) << ann.exitMessage << ann.run.out;
  for (const fs::path& f : FilesIn(machine.Shared())) {
    EXPECT_EQ(ReadAll(f).find("PRIVATE KEY"), std::string::npos) << f << " holds Ann's key";
    EXPECT_EQ(ModeOf(f) & 07007, 0u) << f << " is open to accounts outside the group";
  }
  // What was planted is kept aside as it was, and the game's own files take its place.
  EXPECT_TRUE(fs::is_symlink(machine.Shared() / "Profile.KD2.bad"));
  EXPECT_TRUE(S_ISFIFO(ModeOf(machine.Shared() / "Options.bad")));
  EXPECT_NE(ReadAll(machine.Shared() / "Profile.KD2").find("Ann|"), std::string::npos);
  EXPECT_TRUE(S_ISREG(ModeOf(machine.Shared() / "Options")));
  EXPECT_NE(ann.run.out.find("it is a link"), std::string::npos) << ann.run.out;
  EXPECT_NE(ann.run.out.find("it is a pipe"), std::string::npos) << ann.run.out;
}

// A developer's screen shot goes into a folder of the game's, as a file of its own: a link at
// the shot's name or in the folder's place leads nowhere.
TEST(SharedFolder, ScreenShotsNeverWriteThroughAnotherPlayersLinks) {
  REQUIRE_OTHER_ACCOUNTS();
  enum Plant { NOTHING, LINK_AT_THE_SHOT, LINK_AS_THE_FOLDER };
  const struct {
    const char* what;
    Plant plant;
  } cases[] = {{"the folder made by the shot", NOTHING},
               {"a link at the shot's name", LINK_AT_THE_SHOT},
               {"a link in the folder's place", LINK_AS_THE_FOLDER}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SharedMachine machine;
    const fs::path home = machine.HomeOf(kAnn, 0755);
    const fs::path bashrc = home / ".bashrc";
    WriteAll(bashrc, "alias ll='ls -l'\n");
    Own(bashrc, kAnn, 0644);
    // Ann's profile, as her first start wrote it.
    ASSERT_EQ(StartAndQuit(&kAnn, machine.Root(), "Ann").exitStatus, 0);
    const fs::path shots = machine.Shared() / "ScreenShots";
    const ChildRun planted = RunAs(&kBo, [&] {
      if (c.plant == LINK_AT_THE_SHOT) {
        return mkdir(shots.c_str(), 0700) == 0 && chmod(shots.c_str(), 02770) == 0 &&
                       symlink(bashrc.c_str(), (shots / "Main Menu.png").c_str()) == 0
                   ? 0
                   : 1;
      }
      if (c.plant == LINK_AS_THE_FOLDER) return symlink(home.c_str(), shots.c_str()) == 0 ? 0 : 1;
      return 0;
    });
    ASSERT_EQ(planted.status, 0) << planted.out;

    const Played ann = StartAndQuit(&kAnn, machine.Root(), "",
                                    [](GameSession& s) {
                                      s.PressKey(plat::KEY_F5);
                                      s.RunFrames(3);
                                    },
                                    {"tavik"});
    ASSERT_TRUE(ann.reachedMenu) << ann.run.out;
    EXPECT_EQ(ReadAll(bashrc), "alias ll='ls -l'\n");
    EXPECT_FALSE(fs::exists(home / "Main Menu.png"));
    if (c.plant == LINK_AS_THE_FOLDER) {
      EXPECT_NE(ann.run.out.find("was not saved"), std::string::npos) << ann.run.out;
      continue;
    }
    const fs::path shot = shots / "Main Menu.png";
    EXPECT_TRUE(S_ISREG(ModeOf(shot)));
    EXPECT_EQ(ReadAll(shot).substr(1, 3), "PNG");
    EXPECT_EQ(ModeOf(shot) & 07777, 0660u);
    EXPECT_EQ(StatOf(shot).st_gid, kPlayers);
    if (c.plant == NOTHING) {
      EXPECT_EQ(ModeOf(shots) & 07777, 02770u);
      EXPECT_EQ(StatOf(shots).st_gid, kPlayers);
    }
  }
}

// The one-time move of what an earlier build left in `ranIn`, by `who` with their own data
// folder under `data`.
ChildRun MoveAs(const Account& who, const SharedMachine& machine, const fs::path& ranIn,
                const fs::path& data) {
  return RunAs(&who, [&] {
    setenv("KESSA2_DATA_ROOT", machine.Root().c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    ForgetDataFolder();
    MoveEarlierDataFolder(ranIn.string());
    return 0;
  });
}

// The one-time move takes only the game's own files, only the player's, from the player's own
// folder, and each as a file of its own.
TEST(SharedFolder, TheMoveOfEarlierDataTakesOnlyThePlayersOwnGameFiles) {
  REQUIRE_OTHER_ACCOUNTS();
  struct File {
    const char* name;
    const Account* owner;
  };
  const struct {
    const char* what;
    const Account* folderOwner;
    std::vector<File> files;
    std::vector<std::string> moved, left;
  } cases[] = {
      {"another player's profile in Ann's folder",
       &kAnn,
       {{"Profile.KD2", &kBo}, {"Options", &kAnn}},
       {"Options"},
       {"Profile.KD2"}},
      {"Ann's files in another player's folder",
       &kBo,
       {{"Profile.KD2", &kAnn}, {"Options", &kAnn}},
       {},
       {"Profile.KD2", "Options"}},
      {"a file that is not the game's",
       &kAnn,
       {{"Profile.KD2", &kAnn}, {"notes.txt", &kAnn}},
       {"Profile.KD2"},
       {"notes.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SharedMachine machine(0755);  // no shared folder for Ann: her own folder takes the move
    const fs::path ranIn = machine.HomeOf(kAnn, 0755) / "game";
    const fs::path old = ranIn / "Kessa Drevlin 2";
    fs::create_directories(old);
    Own(ranIn, kAnn, 0755);
    Own(old, *c.folderOwner, 0777);
    for (const File& f : c.files) {
      WriteAll(old / f.name, std::string("old ") + f.name);
      Own(old / f.name, *f.owner, 0644);
    }
    // A second name for Ann's profile elsewhere: the moved copy is a file of its own.
    const fs::path second = machine.HomeOf(kAnn, 0755) / "second-name";
    if (fs::exists(old / "Profile.KD2")) fs::create_hard_link(old / "Profile.KD2", second);
    const fs::path data = machine.HomeOf(kAnn) / "data";
    const ChildRun run = MoveAs(kAnn, machine, ranIn, data);
    ASSERT_EQ(run.status, 0) << run.out;
    const fs::path folder = data / "kessa2";
    for (const std::string& f : c.moved) {
      EXPECT_EQ(ReadAll(folder / f), "old " + f) << f << run.out;
      EXPECT_FALSE(fs::exists(old / f)) << f;
      EXPECT_EQ(StatOf(folder / f).st_nlink, 1u) << f << " shares its inode with another name";
      EXPECT_EQ(ModeOf(folder / f) & 07777, 0600u) << f;
      EXPECT_EQ(StatOf(folder / f).st_uid, kAnn.uid) << f;
    }
    for (const std::string& f : c.left) {
      EXPECT_EQ(ReadAll(old / f), "old " + f) << f;
      EXPECT_FALSE(fs::exists(folder / f)) << f << " was taken" << run.out;
    }
  }
}

// The move never leaves a part of a file under its name, and says "moved" only of what it moved.
TEST(SharedFolder, TheMoveNeverLeavesAPartialFileNorCallsACopyAMove) {
  REQUIRE_OTHER_ACCOUNTS();
  const std::string profile(40000, 'p');
  {
    SCOPED_TRACE("a data folder too small for the file");
    SharedMachine machine(0755);
    const fs::path ranIn = machine.HomeOf(kAnn, 0755);
    fs::create_directories(ranIn / "Kessa Drevlin 2");
    WriteAll(ranIn / "Kessa Drevlin 2/Profile.KD2", profile);
    const fs::path data = fs::path(machine.Root()) / "small";
    fs::create_directories(data / "kessa2");
    const ChildRun run = RunAs(nullptr, [&] {
      // A file system of its own, seen only by this child, with room for less than the file.
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
          mount("tmpfs", (data / "kessa2").c_str(), "tmpfs", 0, "size=16k,mode=0700") != 0) {
        std::perror("no small file system");
        return 2;
      }
      // Root could write in any shared folder: there is none.
      setenv("KESSA2_DATA_ROOT", "/nonexistent/", 1);
      setenv("XDG_DATA_HOME", data.c_str(), 1);
      ForgetDataFolder();
      MoveEarlierDataFolder(ranIn.string());
      // What the next start would find there, seen from inside.
      std::cout << "[in the data folder: " << fs::exists(data / "kessa2/Profile.KD2") << "]"
                << std::endl;
      return 0;
    });
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("[in the data folder: 0]"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Left "), std::string::npos) << run.out;
    EXPECT_EQ(ReadAll(ranIn / "Kessa Drevlin 2/Profile.KD2"), profile);
  }
  {
    SCOPED_TRACE("an original that cannot be removed");
    SharedMachine machine(0755);
    const fs::path ranIn = machine.HomeOf(kAnn, 0755);
    const fs::path old = ranIn / "Kessa Drevlin 2";
    fs::create_directories(old);
    WriteAll(old / "Profile.KD2", profile);
    Own(old / "Profile.KD2", kAnn, 0644);
    Own(old, kAnn, 0555);
    const fs::path data = machine.HomeOf(kAnn) / "data";
    const ChildRun run = MoveAs(kAnn, machine, ranIn, data);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("Moved"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("cannot be removed"), std::string::npos) << run.out;
    EXPECT_EQ(ReadAll(data / "kessa2/Profile.KD2"), profile);
    EXPECT_EQ(ReadAll(old / "Profile.KD2"), profile);
  }
}

// The lock is a file inside the data folder: an account that may not open the folder cannot hold
// it, and every spelling of one folder's path meets the same lock.
TEST(SharedFolder, OnlyThoseWhoShareTheFolderShareItsLock) {
  if (harness::CanBecomeOthers()) {
    SCOPED_TRACE("an account outside the group, aiming at Ann's own folder");
    SharedMachine machine(0755);
    const fs::path home = machine.HomeOf(kAnn, 0711);
    const harness::OtherCopy outsider(&kOutsider, [&] {
      setenv("KESSA2_DATA_ROOT", "/nonexistent/", 1);
      setenv("XDG_DATA_HOME", home.c_str(), 1);
    });
    EXPECT_FALSE(outsider.Held());
    // Ann's game, with her own folder in the same place, starts all the same.
    const Played ann = ReadPlayed(RunAs(&kAnn, [&] {
      GameSession s(OnSharedData(machine.Root()));
      setenv("XDG_DATA_HOME", home.c_str(), 1);
      s.StartToMenu();
      std::cout << (s.Exited() ? "[exit 0]\n\n[end]\n" : "[reached the menu]\n");
      return 0;
    }));
    EXPECT_TRUE(ann.reachedMenu) << ann.run.out;
  }
  kessa2test::TempDir dir;
  const std::string home = dir.Path() + "/home";
  const struct {
    const char* what;
    std::string first, second;
    bool bothRun;
  } cases[] = {
      {"one folder spelled two ways", home + "/share", home + "//share/", false},
      {"two folders whose long paths differ only at the end",
       home + "/" + std::string(120, 'x') + "/a", home + "/" + std::string(120, 'x') + "/b", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto env = [&](const std::string& xdg) {
      return [&, xdg] {
        setenv("KESSA2_DATA_ROOT", (dir.Path() + "/no-shared/").c_str(), 1);
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
      };
    };
    const harness::OtherCopy first(nullptr, env(c.first));
    ASSERT_TRUE(first.Held());
    const harness::OtherCopy second(nullptr, env(c.second));
    EXPECT_EQ(second.Held(), c.bothRun);
  }
}

// Files in the shared folder belong to its group whatever the player's umask, so that every
// player reads the others' profiles; what an account may not read is left alone, and every save
// at quit is tried and told.
TEST(SharedFolder, PlayersOfTheGroupKeepEachOthersProfilesAndAreToldWhatWasNotSaved) {
  REQUIRE_OTHER_ACCOUNTS();
  Account ann = kAnn, bo = kBo;
  ann.umask = bo.umask = 077;
  {
    SCOPED_TRACE("a private umask");
    SharedMachine machine;
    ASSERT_EQ(StartAndQuit(&ann, machine.Root(), "Ann").exitStatus, 0);
    for (const char* f : {"Profile.KD2", "Options", "SceneList.TXT"}) {
      EXPECT_EQ(ModeOf(machine.Shared() / f) & 07777, 0660u) << f;
      EXPECT_EQ(StatOf(machine.Shared() / f).st_gid, kPlayers) << f;
    }
    std::string seen;
    const Played boRun = StartAndQuit(&bo, machine.Root(), "", [&](GameSession& s) {
      s.OnGameThread([&] { seen = PlayersList.Players[0].Name; });
    });
    EXPECT_EQ(boRun.exitStatus, 0) << boRun.exitMessage << boRun.run.out;
    EXPECT_NE(boRun.run.out.find("[reached the menu]"), std::string::npos);
    EXPECT_NE(ReadAll(machine.Shared() / "Profile.KD2").find("Ann|"), std::string::npos);
    EXPECT_FALSE(fs::exists(machine.Shared() / "Profile.KD2.bad"));
  }
  {
    SCOPED_TRACE("files that an older build kept to their player");
    SharedMachine machine;
    ASSERT_EQ(StartAndQuit(&ann, machine.Root(), "Ann").exitStatus, 0);
    for (const char* f : {"Profile.KD2", "SceneList.TXT"}) Own(machine.Shared() / f, ann, 0600);
    const std::string profile = ReadAll(machine.Shared() / "Profile.KD2");
    const std::string times = ReadAll(machine.Shared() / "SceneList.TXT");
    const Played boRun = StartAndQuit(&bo, machine.Root(), "Bo");
    EXPECT_NE(boRun.run.out.find("left as it is"), std::string::npos) << boRun.run.out;
    EXPECT_EQ(boRun.exitStatus, -1) << "a save not made is never a clean exit";
    EXPECT_NE(boRun.exitMessage.find("Profile.KD2 was not saved"), std::string::npos)
        << boRun.exitMessage;
    EXPECT_NE(boRun.exitMessage.find("The best times were not saved"), std::string::npos)
        << boRun.exitMessage;
    EXPECT_EQ(ReadAll(machine.Shared() / "Profile.KD2"), profile);
    EXPECT_EQ(ReadAll(machine.Shared() / "SceneList.TXT"), times);
    EXPECT_FALSE(fs::exists(machine.Shared() / "Profile.KD2.bad"));
  }
  {
    SCOPED_TRACE("a folder where only a file's owner may replace it");
    SharedMachine machine(03770);
    ASSERT_EQ(StartAndQuit(&ann, machine.Root(), "Ann").exitStatus, 0);
    const std::string profile = ReadAll(machine.Shared() / "Profile.KD2");
    const Played boRun = StartAndQuit(&bo, machine.Root());
    EXPECT_EQ(boRun.exitStatus, -1);
    // Each of the three saves was tried and is told, not only the first.
    for (const char* said :
         {"/Options For writing!", "/Profile.KD2 For writing.", "SceneList.TXT For writing."}) {
      EXPECT_NE(boRun.exitMessage.find(said), std::string::npos) << boRun.exitMessage;
    }
    EXPECT_NE(boRun.run.out.find("sticky"), std::string::npos) << boRun.run.out;
    EXPECT_EQ(ReadAll(machine.Shared() / "Profile.KD2"), profile);
  }
}

// The folder is chosen once: a shared folder made while a player plays does not take the saves
// of the quit away from where the start read.
TEST(SharedFolder, TheQuitSavesWhereTheStartRead) {
  kessa2test::TempDir root;
  const fs::path shared = fs::path(root.Path()) / "Kessa Drevlin 2";
  std::string home;
  const Played run = ReadPlayed(RunAs(nullptr, [&] {
    GameSession s(OnSharedData(root.Path() + "/"));
    home = std::getenv("XDG_DATA_HOME");
    s.StartToMenu();
    std::cout << "[reached the menu]" << std::endl;
    s.Type("Ann\r");
    s.RunUntil([] { return MenuActive == 1; }, 240);
    fs::create_directory(shared);
    headless::PushWindowClose();
    s.RunUntil([] { return false; }, 10);
    std::cout << "[exit " << s.ExitStatus() << "]\n" << s.ExitMessage() << "\n[end]\n";
    std::cout << "[own folder's profile: " << ReadAll(home + "/kessa2/Profile.KD2") << "]\n";
    return 0;
  }));
  ASSERT_TRUE(run.reachedMenu) << run.run.out;
  EXPECT_EQ(run.exitStatus, 0) << run.exitMessage;
  EXPECT_TRUE(fs::is_empty(shared)) << "the saves went to a folder the start never read";
  EXPECT_NE(run.run.out.find("[own folder's profile: 0\r\nAnn|"), std::string::npos) << run.run.out;
}

// Data files larger than any the game writes are damaged, however large, and a file of empty
// lines is read in a time that grows with its length.
TEST(SharedFolder, HugeFilesAreDamagedNotReadWhole) {
  {
    SCOPED_TRACE("a 64 GB sparse profile and 100 MB of zeros as best times");
    kessa2test::TempDir root;
    const fs::path shared = fs::path(root.Path()) / "Kessa Drevlin 2";
    fs::create_directory(shared);
    {
      std::ofstream(shared / "Profile.KD2") << "0\r\n";
      fs::resize_file(shared / "Profile.KD2", 64ull << 30);
      std::ofstream(shared / "SceneList.TXT") << std::string(100u << 20, '\0');
    }
    const Played run = StartAndQuit(nullptr, root.Path() + "/", "Ann", {}, {}, 120);
    ASSERT_TRUE(run.reachedMenu) << run.run.out;
    EXPECT_EQ(run.exitStatus, 0) << run.exitMessage;
    EXPECT_NE(run.run.out.find("larger than 64 KB"), std::string::npos) << run.run.out;
    EXPECT_EQ(fs::file_size(shared / "Profile.KD2.bad"), 64ull << 30);
    EXPECT_EQ(fs::file_size(shared / "SceneList.TXT.bad"), 100u << 20);
    EXPECT_NE(ReadAll(shared / "Profile.KD2").find("Ann|"), std::string::npos);
  }
  {
    SCOPED_TRACE("a megabyte of zeros between the header and a player");
    const ChildRun run = RunAs(
        nullptr,
        [] {
          const std::string text =
              "0\r\n" + std::string(1u << 20, '\0') + "Ann|47|0|0|0|12|1|-1|0|-1|5|0\r\n\r\n";
          PlayersList.ParseProfile(text);
          std::cout << "[read " << PlayersList.Players[0].Name << "]" << std::endl;
          return 0;
        },
        60);
    EXPECT_NE(run.out.find("[read Ann]"), std::string::npos) << run.out;
  }
}

// A restore time beyond what a level keeps reads as damaged, and a clock left running for ever
// stops at the limit instead of running over into negative times.
TEST(SharedFolder, RestoreTimesAndTheLevelClockStayInTheirRange) {
  kessa2test::TempDir root;
  const fs::path shared = fs::path(root.Path()) / "Kessa Drevlin 2";
  fs::create_directory(shared);
  ASSERT_EQ(StartAndQuit(nullptr, root.Path() + "/", "Ann").exitStatus, 0);
  // The profile the game wrote, its restore time made the largest a file can say.
  std::vector<std::string> lines = formats::SplitLines(ReadAll(shared / "Profile.KD2"));
  std::vector<std::string> f = formats::SplitFields(lines[1]);
  ASSERT_EQ(f.size(), 12u);
  f[4] = "9223372036854775807";
  std::string line;
  for (size_t i = 0; i < f.size(); ++i) line += (i ? "|" : "") + f[i];
  lines[1] = line;
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  WriteAll(shared / "Profile.KD2", text);

  const Played run = StartAndQuit(nullptr, root.Path() + "/", "", [](GameSession& s) {
    harness::ClickTextButton(s, BUTTON_PLAY);
    // A new player's game opens with its story board.
    s.RunUntil([] { return StoryBoard.CurrStoryBoard == 1; }, 60);
    harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::RIGHT_ARROW_BUTTON]);
    harness::ClickImageButton(s, StoryBoard.BoardButtons[TStoryBoardButton::DONE_BUTTON]);
    s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1; }, 900);
    s.RunUntil([] { return !MistFX.IsOn(); }, 300);
    s.RunFrames(60);
    std::cout << "[playing: " << PlayersList.GetRestoreTime() << "]" << std::endl;
    // A thousand years of play.
    headless::AdvanceClock(int64_t{1000} * 365 * 24 * 3600 * 1000);
    s.RunFrames(2);
    s.PressKey(plat::KEY_ESCAPE);
    s.RunFrames(2);
  });
  ASSERT_TRUE(run.reachedMenu) << run.run.out;
  EXPECT_EQ(run.exitStatus, 0) << run.exitMessage << run.run.out;
  EXPECT_NE(run.run.out.find("restore time \"9223372036854775807\""), std::string::npos)
      << run.run.out;
  f = formats::SplitFields(formats::SplitLines(ReadAll(shared / "Profile.KD2"))[1]);
  EXPECT_EQ(f[4], std::to_string(PlayerConstsType::MAX_RESTORE_TIME));
  for (const std::string& scene : formats::SplitLines(ReadAll(shared / "SceneList.TXT"))) {
    const std::vector<std::string> fields = formats::SplitFields(scene);
    if (fields.size() >= 3) {
      EXPECT_GE(std::stoll(fields[2]), 0) << scene;
    }
  }
}

// A folder that cannot be synced after a save makes that save a failure, and without /proc the
// saves still take the way of a hidden temporary file.
TEST(SharedFolder, SavesAreDoneOnlyWhenTheyAreOnDiskAndWorkWithoutProc) {
  REQUIRE_OTHER_ACCOUNTS();
  {
    SCOPED_TRACE("a data folder this account may write in but not open");
    SharedMachine machine(0755);
    const fs::path data = machine.HomeOf(kAnn) / "data";
    const ChildRun run = RunAs(&kAnn, [&] {
      setenv("KESSA2_DATA_ROOT", machine.Root().c_str(), 1);
      setenv("XDG_DATA_HOME", data.c_str(), 1);
      ForgetDataFolder();
      plat::Init(headless::Backend());
      CreateDataFolder();
      chmod((data / "kessa2").c_str(), 0300);
      try {
        SaveOptions();
        std::cout << "[saved]" << std::endl;
      } catch (const headless::ExitRequest& e) {
        std::cout << "[refused: " << e.what() << "]" << std::endl;
      }
      return 0;
    });
    EXPECT_NE(run.out.find("[refused:  could not open "), std::string::npos) << run.out;
  }
  {
    SCOPED_TRACE("no /proc");
    kessa2test::TempDir root;
    const fs::path shared = fs::path(root.Path()) / "Kessa Drevlin 2";
    fs::create_directory(shared);
    const ChildRun run = RunAs(nullptr, [&] {
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
          mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0) {
        std::perror("no /proc to hide");
        return 2;
      }
      setenv("KESSA2_DATA_ROOT", (root.Path() + "/").c_str(), 1);
      ForgetDataFolder();
      plat::Init(headless::Backend());
      try {
        SaveOptions();
        PlayersList.Add("Ann");
        PlayersList.WriteList();
        ScenesList.ParseLines({"Hall|Hall|600000|Nobody"}, "SceneList.TXT");
        ScenesList.Write();
        std::cout << "[saved]" << std::endl;
      } catch (const headless::ExitRequest& e) {
        std::cout << "[refused: " << e.what() << "]" << std::endl;
      }
      return 0;
    });
    if (run.status == 2) GTEST_SKIP() << "this machine cannot hide /proc: " << run.out;
    EXPECT_NE(run.out.find("[saved]"), std::string::npos) << run.out;
    EXPECT_NE(ReadAll(shared / "Profile.KD2").find("Ann|"), std::string::npos);
    EXPECT_EQ(ReadAll(shared / "SceneList.TXT"), "Hall|Hall|600000|Nobody\r\n");
    for (const fs::directory_entry& e : fs::directory_iterator(shared))
      EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
  }
}

}  // namespace
