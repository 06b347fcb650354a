// The game's readers of outside data, fed raw bytes the way the fuzz targets and their replay do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzzing {

// Feeds bytes to one reader through the game's own entry point. A reader that only reads a file
// gets the bytes as that file in the working directory, which must be a folder laid out by
// PrepareWorkFolder. A sound outcome (data read, refused with a message, or the game stopping with
// one) returns; anything else is a fault for the sanitizers and the fuzzer to catch.
using EntryFunction = void (*)(const uint8_t* data, size_t size);

struct Entry {
  std::string_view name;  // of the fuzz target and of its folder of regression inputs
  EntryFunction run;
};

std::span<const Entry> Entries();
const Entry* FindEntry(std::string_view name);

// Lays out the working directory as a game folder and a data folder for the entries, with the
// object pictures of `fixturesDir` so that object lists find some of their objects.
void PrepareWorkFolder(const char* fixturesDir);

}  // namespace fuzzing
