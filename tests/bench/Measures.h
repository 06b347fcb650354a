// What the benchmark's programs measure of their own process: CPU time, peak memory and the time
// since the script started them.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace bench {

// User and system time of every thread of the process so far.
inline double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

namespace detail {
// The resident high-water mark the kernel keeps (VmHWM, kB); 0 when it cannot be read.
inline double HighWaterKb() {
  double kb = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
    std::fclose(f);
  }
  return kb;
}
// The highest mark of the spans before a mark was set aside (a recorded frame's).
inline double& EarlierPeakKb() {
  static double kb = 0;
  return kb;
}
}  // namespace detail

// The process's peak resident memory in MB, over the spans the game ran alone: what the benchmark
// itself held meanwhile (a frame's recording with copies of every picture drawn) is left out
// through SetAsidePeak and EndSetAside.
inline double PeakMb() {
  double kb = std::max(detail::EarlierPeakKb(), detail::HighWaterKb());
  if (kb <= 0) {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    kb = double(u.ru_maxrss);
  }
  return kb / 1024.0;
}

// Before the benchmark holds memory of its own: the peak so far is kept aside.
inline void SetAsidePeak() {
  detail::EarlierPeakKb() = std::max(detail::EarlierPeakKb(), detail::HighWaterKb());
}

// Once that memory is freed: the kernel's mark starts again from what is resident now (Linux 4.0
// and later), so that the benchmark's own peak does not stand as the game's.
inline void EndSetAside() {
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// Milliseconds since the moment the script noted in KESSA2_BENCH_T0 (nanoseconds of the real-time
// clock) just before it started this process; since the process began when it is not set.
inline double MsSinceStart() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
  if (const char* t0 = std::getenv("KESSA2_BENCH_T0")) return (nowNs - std::atof(t0)) / 1e6;
  // Without the script: the kernel's start time of the process, in clock ticks since boot.
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  unsigned long long startTicks = 0;
  if (FILE* f = std::fopen("/proc/self/stat", "r")) {
    char buf[1024] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    std::string stat(buf, n);
    // Field 22, counted after the command name, which may hold spaces.
    size_t p = stat.rfind(')');
    for (int field = 2; p != std::string::npos && field < 22; ++field) p = stat.find(' ', p + 1);
    if (p != std::string::npos) startTicks = std::strtoull(stat.c_str() + p + 1, nullptr, 10);
  }
  const double bootMs = double(boot.tv_sec) * 1e3 + double(boot.tv_nsec) / 1e6;
  return bootMs - double(startTicks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// One figure for the script: `name=value`, then the monotonic time it was taken at, so that a
// profile (perf record -k CLOCK_MONOTONIC) can be cut to the screen the figure names.
inline void Report(const char* name, double value) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("%s=%.3f\n# at %lld.%09ld\n", name, value, static_cast<long long>(now.tv_sec),
              now.tv_nsec);
  std::fflush(stdout);
}

}  // namespace bench
