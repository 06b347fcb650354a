// Reading the game's "|"-separated text records: exact splitting and the two ways numbers are
// taken.
#include "progress/TextFields.h"

#include <climits>
#include <cstdlib>

namespace text_fields {

// Keeps empty fields, so positions stay fixed: "a||b|" gives "a", "", "b" and "". An empty line
// gives one empty field.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t bar = line.find('|', start);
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
    int d = s[i] - '0';
    // Tests before multiplying, as signed overflow is undefined. From -922337203685477580 a digit
    // 8 still fits and gives exactly INT64_MIN, while a 9 saturates. Once there, further digits
    // leave it unchanged.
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
  // INT64_MIN has no positive counterpart, so it becomes INT64_MAX.
  return value == INT64_MIN ? INT64_MAX : -value;
}

}  // namespace

// Takes the leading number and ignores the rest: "12abc" gives 12, "abc" or a lone sign gives 0.
int64_t LenientInt(const std::string& s) {
  size_t end = 0;
  int digits = 0;
  int64_t v = ParseLeading(s, end, digits);
  return digits > 0 ? v : 0;
}

bool StrictInt(const std::string& s, int64_t& out) {
  size_t end = 0;
  int digits = 0;
  int64_t v = ParseLeading(s, end, digits);
  // Text after the number, even a blank, is refused. At most 18 digits, leading zeros included,
  // always fit in 64 bits, so a saturated value never passes. `out` is unchanged on failure.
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

// A zero byte ends a line like a newline, and carriage returns are dropped. "a\r\nb" gives "a" and
// "b"; a final newline adds no empty line.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string cur;
  bool open = false;
  for (char c : bytes) {
    if (c == '\n' || c == '\0') {
      lines.push_back(cur);
      cur.clear();
      open = false;
    } else if (c != '\r') {
      cur.push_back(c);
      open = true;
    } else {
      open = true;
    }
  }
  if (open) lines.push_back(cur);
  return lines;
}

}  // namespace text_fields
