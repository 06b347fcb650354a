// Forked children under other user and group ids, their output read while they run.
#include "harness/OtherAccount.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/base/DataFolder.h"
#include "app/base/GameState.h"
#include "headless/HeadlessBackend.h"
#include "platform/DataFiles.h"
#include "platform/System.h"

namespace harness {

// Runs pieces of a test in forked children, optionally under another user and group id. RunAs
// carries one body to its end and gathers its output through a pipe and its result through the
// exit status, while OtherCopy keeps a child alive for as long as the object lives. Both children
// switch ids through Become before they do anything else of the test's, so the parent keeps its
// own ids throughout.
bool CanBecomeOthers() {
  return geteuid() == 0;
}

bool Become(const Account& who) {
  // Groups first: once the user id is no longer root, nothing else may change.
  if (setgroups(who.groups.size(), who.groups.data()) != 0 ||
      setresgid(who.gid, who.gid, who.gid) != 0 || setresuid(who.uid, who.uid, who.uid) != 0)
    return false;
  umask(who.umask);
  return true;
}

ChildRun RunAs(const Account* who, const std::function<int()>& body, int deadlineSeconds) {
  ChildRun run;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return run;
  // Anything still buffered at the fork would be copied into the child and written a second time,
  // into the caught output.
  std::cout.flush();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return run;
  }
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    if (who && !Become(*who)) {
      std::perror("cannot become the other account");
      // 125 marks a refused change of ids and 126 a body that threw, so a body should return
      // neither.
      _exit(125);
    }
    int status = 126;
    try {
      status = body();
    } catch (const std::exception& e) {
      std::cout << "the child stopped on an exception: " << e.what() << std::endl;
    }
    std::cout.flush();
    std::fflush(nullptr);
    // _exit skips the exit handlers and static destructors inherited from the parent, and stdio's
    // flush with them, hence the explicit flushes before it.
    _exit(status);
  }
  // While the parent held its own write end, read would never report the end of the output.
  close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(deadlineSeconds);
  char buf[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    // Waits at most a second at a time; a timeout or an interrupted poll only leads back to the
    // deadline check.
    const int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
    if (ready < 0) continue;
    if (ready == 0) continue;
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) {
      run.finished = true;  // every writer is gone: the child has ended
      break;
    }
    run.out.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  if (!run.finished) {
    kill(pid, SIGKILL);
    run.out += "\n(killed at the deadline of " + std::to_string(deadlineSeconds) + " s)";
  }
  // Reaps the child on both paths; a killed one keeps status -1.
  waitpid(pid, &status, 0);
  if (!run.finished) return run;
  if (WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    // Follows the shell's convention: a child ended by signal 11 gives 139.
    run.status = 128 + WTERMSIG(status);
    run.out += "\n(ended by signal " + std::to_string(WTERMSIG(status)) + ")";
  }
  return run;
}

OtherCopy::OtherCopy(const Account* who, const std::function<void()>& environment) {
  int ready[2];
  if (pipe(ready) != 0) return;
  std::cout.flush();
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    if (who && !Become(*who)) _exit(2);
    if (environment) environment();
    // What this test process chose or held before is not the other copy's.
    ForgetDataFolder();
    plat::UnlockDataFolder();
    char held = 0;
    plat::Init(headless::Backend());
    try {
      held = SingleInstance(GameName + " Pellam Vantorum") ? 1 : 0;
    } catch (const headless::ExitRequest&) {
      held = 0;  // the folder was refused
    }
    (void)!write(ready[1], &held, 1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char held = 0;
  // Blocks until the child reports; if it ends without writing, read returns 0 and the copy counts
  // as not holding the lock.
  held_ = read(ready[0], &held, 1) == 1 && held == 1;
  close(ready[0]);
}

OtherCopy::~OtherCopy() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

}  // namespace harness
