// Reading the game's "|"-separated text records: exact splitting and the two ways numbers are
// taken.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace text_fields {

// Splits at every "|", exactly: no trimming, empty fields stay.
std::vector<std::string> Split(const std::string& line);
// Leading blanks, an optional sign and digits; anything else after them is
// ignored and text that is not a number reads as 0.
int64_t LenientInt(const std::string& s);
// The same rules, but only a field that is wholly a number is accepted.
bool StrictInt(const std::string& s, int64_t& out);
bool StrictInt32(const std::string& s, int& out);
// C atof rules: the leading number, 0 if none.
float LenientFloat(const std::string& s);
// Lines of a text blob: LF or NUL end a line, CR is dropped; a final line
// without an end is kept, an empty tail after the last LF is not a line.
std::vector<std::string> Lines(const std::string& bytes);

}  // namespace text_fields
