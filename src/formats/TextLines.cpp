// The game's text files: 8-bit lines, "|" fields and the ways numbers are taken from them.
#include "formats/TextLines.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace formats {

std::string ReadLine(std::string_view bytes, size_t& pos) {
  std::string line;
  while (pos < bytes.size()) {
    const char c = bytes[pos++];
    if (c == '\n' || c == '\0') break;
    // Dropped wherever it stands, without ending the line: "a\rb" reads as "ab".
    if (c != '\r') line.push_back(c);
  }
  return line;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) lines.push_back(ReadLine(bytes, pos));
  return lines;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t bar = line.find('|', start);
    // What follows the last bar is a field even when empty, so n bars give n + 1 fields: "a|"
    // gives "a" and "".
    if (bar == std::string::npos) {
      out.push_back(line.substr(start));
      return out;
    }
    out.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
}

namespace {

// Parses from s; `end` gets the index after the last digit, `digits` how many.
int64_t ParseLeading(const std::string& s, size_t& end, int& digits) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  // Accumulate as a negative number so that INT64_MIN fits; saturate.
  int64_t value = 0;
  digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    const int d = s[i] - '0';
    // Division cuts toward zero, so this is true exactly when value * 10 - d would pass below
    // INT64_MIN. At value -922337203685477580 a digit 8 still fits and a 9 saturates. Once
    // saturated, further digits leave it there.
    if (value < (INT64_MIN + d) / 10) {
      value = INT64_MIN;
    } else {
      value = value * 10 - d;
    }
    ++digits;
    ++i;
  }
  end = i;
  if (negative) return value;
  // INT64_MIN has no positive counterpart, and negating it would overflow.
  return value == INT64_MIN ? INT64_MAX : -value;
}

}  // namespace

int64_t LenientInt(const std::string& s) {
  size_t end = 0;
  int digits = 0;
  const int64_t v = ParseLeading(s, end, digits);
  return digits > 0 ? v : 0;
}

bool StrictInt(const std::string& s, int64_t& out) {
  size_t end = 0;
  int digits = 0;
  const int64_t v = ParseLeading(s, end, digits);
  // Eighteen digits fit in 64 bits, so a saturated value is never accepted. Leading zeros count as
  // digits, and a trailing blank ("5 ") is refused because `end` stops before it.
  if (digits == 0 || end != s.size() || digits > 18) return false;
  out = v;
  return true;
}

bool StrictInt32(const std::string& s, int& out) {
  int64_t v = 0;
  if (!StrictInt(s, v) || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

float LenientFloat(const std::string& s) {
  return static_cast<float>(std::atof(s.c_str()));
}

bool TruncatedInt(const std::string& s, int& out) {
  const char* begin = s.c_str();
  char* end = nullptr;
  // strtod does not clear errno on success, so an old ERANGE would refuse a good number.
  errno = 0;
  const double v = std::strtod(begin, &end);
  // strtod also accepts "inf" and "nan", which isfinite refuses.
  if (end == begin || errno == ERANGE || !std::isfinite(v)) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return false;
  // Cut before the range test, so 2147483647.9 still fits; the test must precede the cast, which
  // is undefined for values outside int.
  const double cut = std::trunc(v);
  if (cut < std::numeric_limits<int>::min() || cut > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(cut);
  return true;
}

}  // namespace formats
