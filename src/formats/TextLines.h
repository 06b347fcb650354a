// The game's text files: 8-bit lines, "|" fields and the ways numbers are taken from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

// The line starting at `pos`: bytes up to LF or NUL (consumed, not returned) or the end, CRs
// dropped. `pos` moves past what was read; at the end it reads "" and stays.
std::string ReadLine(std::string_view bytes, size_t& pos);
// Every line of a text: what ReadLine gives until the end. A final line without an end is kept,
// and nothing after the last LF is not a line.
std::vector<std::string> SplitLines(std::string_view bytes);
// Splits at every "|", exactly: no trimming, and empty fields stay.
std::vector<std::string> SplitFields(const std::string& line);

// Leading blanks, an optional sign and digits; anything after them is ignored, text that is not a
// number reads as 0, and numbers beyond 64 bits saturate.
int64_t LenientInt(const std::string& s);
// The same rules, but only a field that is wholly a number (of at most 18 digits) is accepted.
bool StrictInt(const std::string& s, int64_t& out);
bool StrictInt32(const std::string& s, int& out);
// C atof rules: the leading number, 0 if there is none.
float LenientFloat(const std::string& s);
// A finite number as C strtod reads it, with nothing but blanks after it, cut toward zero; false
// when the field is not such a number or it does not fit an int.
bool TruncatedInt(const std::string& s, int& out);

}  // namespace formats
