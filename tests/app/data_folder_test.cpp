// Where the players' data goes, the one-time move of what earlier builds left, and the command
// line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/base/DataFolder.h"
#include "harness/PlatformFixture.h"

namespace {

namespace fs = std::filesystem;
using kessa2test::TempDir;

void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets or clears an environment variable for one test and puts it back after.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) had_ = true, old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// The shared folder is used only when an administrator made it and the player can write there;
// otherwise each player keeps their data in their own XDG data folder.
TEST(DataFolder, TheSharedFolderWhenItIsThereAndWritableElseThePlayersOwn) {
  enum Shared { MADE, MISSING, A_FILE, READ_ONLY };
  struct Case {
    const char* what;
    Shared shared;
    bool usesShared;
  };
  std::vector<Case> cases = {{"made and writable", MADE, true},
                             {"missing", MISSING, false},
                             {"a file, not a folder", A_FILE, false}};
  // Permissions do not stop the superuser, who could write there after all.
  if (geteuid() != 0) cases.push_back({"not writable", READ_ONLY, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir root;
    kessa2test::DataRootOverride override(root.Path() + "/");
    const fs::path shared = fs::path(root.Path()) / "Kessa Drevlin 2";
    if (c.shared == MADE || c.shared == READ_ONLY) fs::create_directory(shared);
    if (c.shared == A_FILE) Write(shared, "x");
    if (c.shared == READ_ONLY)
      fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(DataFolderPath(), c.usesShared ? shared.string() : root.Path() + "/home-data/kessa2");
    CreateDataFolder();
    EXPECT_TRUE(fs::is_directory(DataFolderPath()));
    if (c.shared == READ_ONLY) fs::permissions(shared, fs::perms::owner_all);
  }
}

TEST(DataFolder, ThePlayersOwnFolderFollowsXdgDataHomeOrTheHome) {
  TempDir dir;
  const std::string home = dir.Path() + "/home/ann";
  struct Case {
    const char* xdg;  // nullptr: not set
    std::string expected;
  };
  const Case cases[] = {
      {nullptr, home + "/.local/share/kessa2"},         {"", home + "/.local/share/kessa2"},
      {"relative/data", home + "/.local/share/kessa2"},  // not absolute: ignored
      {"/srv/ann-data", "/srv/ann-data/kessa2"},        {"/srv/ann-data/", "/srv/ann-data/kessa2"},
  };
  EnvVar root("KESSA2_DATA_ROOT", (dir.Path() + "/no-shared/").c_str());
  EnvVar homeVar("HOME", home.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(ChooseDataFolder(), c.expected);
  }
  // Made with every missing parent, the folder itself private to the player.
  EnvVar xdg("XDG_DATA_HOME", nullptr);
  CreateDataFolder();
  struct stat st;
  ASSERT_EQ(stat((home + "/.local/share/kessa2").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Earlier builds kept the data in "Kessa Drevlin 2" under the folder the game ran in.
TEST(DataFolder, WhatEarlierBuildsLeftMovesOnceAndReplacesNothing) {
  struct Case {
    const char* what;
    std::vector<std::string> old;    // files in the earlier folder
    std::vector<std::string> there;  // files already in the data folder
    std::vector<std::string> moved, left;
    bool oldFolderGoes;
  };
  const Case cases[] = {
      {"everything moves",
       {"Profile.KD2", "Options", "Profile.KD2.bad"},
       {},
       {"Profile.KD2", "Options", "Profile.KD2.bad"},
       {},
       true},
      {"the new options stay",
       {"Profile.KD2", "Options"},
       {"Options"},
       {"Profile.KD2"},
       {"Options"},
       false},
      {"a folder of the same name that is not the game's",
       {"notes.txt"},
       {},
       {},
       {"notes.txt"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir root;
    kessa2test::DataRootOverride override(root.Path() + "/");
    const fs::path ranIn = fs::path(root.Path()) / "build" / "game";
    const fs::path old = ranIn / "Kessa Drevlin 2";
    for (const std::string& f : c.old) Write(old / f, "old " + f);
    const fs::path folder = DataFolderPath();
    for (const std::string& f : c.there) Write(folder / f, "new " + f);
    testing::internal::CaptureStdout();
    MoveEarlierDataFolder(ranIn.string());
    const std::string said = testing::internal::GetCapturedStdout();
    for (const std::string& f : c.moved) {
      EXPECT_EQ(Read(folder / f), "old " + f) << f;
      EXPECT_FALSE(fs::exists(old / f)) << f;
    }
    for (const std::string& f : c.left) {
      EXPECT_EQ(Read(old / f), "old " + f) << f;
      if (std::find(c.there.begin(), c.there.end(), f) != c.there.end()) {
        EXPECT_EQ(Read(folder / f), "new " + f) << "replaced " << f;
        EXPECT_NE(said.find("Left " + (old / f).string()), std::string::npos) << said;
      }
    }
    EXPECT_EQ(fs::exists(old), !c.oldFolderGoes);
    if (!c.moved.empty()) {
      EXPECT_NE(said.find("Moved " + std::to_string(c.moved.size())), std::string::npos) << said;
      EXPECT_NE(said.find(folder.string()), std::string::npos) << said;
    } else if (c.there.empty()) {
      EXPECT_EQ(said, "") << "a folder that is not the game's is left without a word";
    }
    // Once is enough: a second start finds nothing more to do.
    testing::internal::CaptureStdout();
    MoveEarlierDataFolder(ranIn.string());
    const std::string again = testing::internal::GetCapturedStdout();
    EXPECT_EQ(again.find("Moved"), std::string::npos) << again;
  }
}

TEST(CommandLine, HelpAndVersionAnswerAndAnythingUnknownIsRefused) {
  using A = CommandLine::Action;
  struct Case {
    std::vector<const char*> args;
    A action;
    const char* says;
  };
  const Case cases[] = {
      {{}, A::PLAY, ""},
      {{"tavik"}, A::PLAY, ""},
      {{"--help"}, A::HELP, "Usage: kessa2"},
      {{"-h"}, A::HELP, "--version"},
      {{"tavik", "--version"}, A::VERSION, "kessa2 1."},
      {{"--fullscreen"}, A::REFUSE, "kessa2: unknown option '--fullscreen' (try 'kessa2 --help')"},
      {{"-x"}, A::REFUSE, "unknown option '-x'"},
      {{"save.kd2"}, A::REFUSE, "unexpected argument 'save.kd2'"},
      {{"--version", "--bogus"}, A::VERSION, "kessa2 "},
      {{"tavik", "tavik"}, A::REFUSE, "unexpected argument 'tavik'"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"kessa2"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandLine cl = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(none)");
    EXPECT_EQ(cl.action, c.action);
    EXPECT_NE(cl.text.find(c.says), std::string::npos) << cl.text;
    if (c.action == A::REFUSE) {
      EXPECT_EQ(cl.text.find('\n'), std::string::npos) << "one line";
    }
  }
}

// The executable itself: what it prints, where, and its exit status; no window is opened for any
// of these.
TEST(CommandLine, TheGameAnswersOnItsStreamsWithTheExitStatusOfLinuxPrograms) {
  struct Case {
    const char* args;
    int status;
    const char* out;
    const char* err;
    const char* to = "out";  // where the standard output goes
  };
  const Case cases[] = {
      {"--help", 0, "Usage: kessa2", ""},
      {"--version", 0, "kessa2 ", ""},
      {"--no-such-option", 2, "", "kessa2: unknown option '--no-such-option'"},
      // An answer that could not be written is a failure, said where it can be read.
      {"--help", 1, "", "kessa2: cannot write to the standard output: No space left", "/dev/full"},
      {"--version", 1, "", "kessa2: cannot write to the standard output", "/dev/full"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args) + " >" + c.to);
    std::filesystem::remove(dir / "out");
    const std::string cmd = std::string("cd '") + dir.Path() + "' && '" KESSA2_GAME_BINARY "' " +
                            c.args + " >" + c.to + " 2>err";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), c.status);
    const std::string out = Read(dir / "out"), err = Read(dir / "err");
    EXPECT_NE(out.find(c.out), std::string::npos) << out;
    if (*c.err) {
      EXPECT_EQ(err.rfind(c.err, 0), 0u) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    } else {
      EXPECT_EQ(err, "");
    }
  }
}

}  // namespace
