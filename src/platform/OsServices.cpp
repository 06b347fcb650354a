// Linux services: the machine-wide data folder, the single-instance lock, the system name, opening
// web addresses.
#include "platform/OsServices.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace plat {

namespace {

int lockSocket = -1;

}  // namespace

std::string CommonDataRoot() {
  if (const char* env = std::getenv("KESSA2_DATA_ROOT"); env && *env) {
    std::string r = env;
    if (r.back() != '/') r += '/';
    return r;
  }
  struct stat st;
  if (stat("/var/games", &st) == 0 && S_ISDIR(st.st_mode) && access("/var/games", W_OK | X_OK) == 0)
    return "/var/games/";
  return "";
}

bool GrantAllUsersAccess(const std::string& diskPath) {
  struct stat st;
  if (lstat(diskPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return chmod(diskPath.c_str(), 0777) == 0;
}

bool AcquireInstanceLock(const std::string& name) {
  if (lockSocket >= 0) return true;  // this process already holds it
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // An abstract socket name: no file to clean up, and the kernel frees it when we die.
  sockaddr_un addr;
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  // Copies that share a data folder exclude each other; a copy with a data
  // folder of its own (a test, another installation) does not.
  std::string root = CommonDataRoot();
  char cwd[4096];
  if ((root.empty() || root[0] != '/') && getcwd(cwd, sizeof cwd))
    root = std::string(cwd) + "/" + root;
  std::string abstractName = "kessa2-lock:" + name + "@" + root;
  size_t n = std::min(abstractName.size(), sizeof(addr.sun_path) - 1);
  std::memcpy(addr.sun_path + 1, abstractName.data(), n);
  socklen_t len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
    close(fd);
    return false;
  }
  lockSocket = fd;
  return true;
}

void ReleaseInstanceLock() {
  if (lockSocket >= 0) close(lockSocket);
  lockSocket = -1;
}

std::string SystemName() {
  struct utsname u;
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

bool OpenUrl(const std::string& url) {
  auto startsNoCase = [&](const char* prefix) {
    size_t n = std::strlen(prefix);
    return url.size() > n && strncasecmp(url.c_str(), prefix, n) == 0;
  };
  if (!startsNoCase("http://") && !startsNoCase("https://")) return false;
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  pid_t pid;
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // Reaped in the background: the game never waits for the browser and leaves no zombie.
  std::thread([pid] {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace plat
