// Parts of a test run as other accounts of the machine: a forked child takes user and group ids
// that need no account (the tests run as root), with its output caught and a deadline.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace harness {

struct Account {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> groups;  // supplementary groups
  mode_t umask = 022;
};

struct ChildRun {
  bool finished = false;  // false: still running at the deadline, and killed
  int status = -1;        // the exit status, or -1 when it did not exit
  std::string out;        // what it wrote on its standard output and error
};

// Whether this process may take the ids of other accounts: it runs as root.
bool CanBecomeOthers();

// Takes the ids of `who` for good (in a child process); false when refused.
bool Become(const Account& who);

// Runs `body` in a child process as `who` (null: as this process) and returns its result as the
// exit status. The child is killed if it has not ended by the deadline.
ChildRun RunAs(const Account* who, const std::function<int()>& body, int deadlineSeconds = 120);

// Another copy of the game in a child process, holding the game's lock of the data folder that
// the environment names (as `environment` leaves it, and as `who` when given) until destroyed.
class OtherCopy {
 public:
  explicit OtherCopy(const Account* who = nullptr, const std::function<void()>& environment = {});
  ~OtherCopy();
  OtherCopy(const OtherCopy&) = delete;
  OtherCopy& operator=(const OtherCopy&) = delete;
  // Whether it took the lock; false when another copy holds it or the folder was refused.
  bool Held() const { return held_; }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};

}  // namespace harness
