// Linux services: the data folders, the executable's place, the system name, opening web
// addresses.
#include "platform/OsServices.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

// Answers questions about the machine from environment variables, the password database and system
// calls, and hands web addresses to the desktop's opener. Nothing is cached, so a change of
// working folder alters what relative paths mean in later calls. The two data root functions only
// build a path; whether the folder exists or can be written is for the directory functions to find
// out. Failed system calls come back as false, an empty string or a fixed default.
extern char** environ;

namespace plat {

std::string CommonDataRoot() {
  if (const char* env = std::getenv("KESSA2_DATA_ROOT"); env && *env) {
    std::string r = env;
    if (r.back() != '/') r += '/';
    return r;
  }
  return "/var/games/";
}

std::string UserDataRoot() {
  // The convention ignores a relative XDG_DATA_HOME: it would depend on the working folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    std::string r = xdg;
    if (r.back() != '/') r += '/';
    return r;
  }
  std::string home;
  // A missing or relative HOME falls through to the account's entry in the password database.
  if (const char* env = std::getenv("HOME"); env && env[0] == '/') {
    home = env;
  } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
    home = pw->pw_dir;
  }
  if (home.empty()) return "";
  if (home.back() != '/') home += '/';
  return home + ".local/share/";
}

bool IsWritableDirectory(const std::string& diskPath) {
  struct stat st;
  return stat(diskPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         access(diskPath.c_str(), W_OK | X_OK) == 0;
}

bool CreatePrivateDirectories(const std::string& diskPath) {
  if (diskPath.empty()) return false;
  // Starting at 1 skips the root slash: "/a/b" makes "/a" at position 2, then "/a/b" at 4.
  for (size_t pos = 1; pos <= diskPath.size(); ++pos) {
    if (pos != diskPath.size() && diskPath[pos] != '/') continue;
    const std::string prefix = diskPath.substr(0, pos);
    // EEXIST also covers a plain file of that name, so the stat below decides the result.
    if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return stat(diskPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveEmptyDirectory(const std::string& diskPath) {
  return rmdir(diskPath.c_str()) == 0;
}

bool SameDirectory(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

std::string ExecutableDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "";
  return exe.parent_path().string();
}

std::string WorkingDirectory() {
  std::error_code ec;
  std::string cwd = std::filesystem::current_path(ec).string();
  return ec ? "" : cwd;
}

bool ChangeWorkingDirectory(const std::string& diskPath) {
  return chdir(diskPath.c_str()) == 0;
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
  // The address travels as one argument, so its characters get no shell meaning. Success means the
  // opener started, not that a page appeared.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // Reaped in the background: the game never waits for the browser and leaves no zombie.
  std::thread([pid] {
    int status;
    // A signal can interrupt the wait, which is then repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace plat
