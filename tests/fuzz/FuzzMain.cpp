// One libFuzzer target: the reader named when it is built, run in a scratch folder of its own.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/Globals.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/ScratchFolder.h"
#include "headless/HeadlessBackend.h"
#include "platform/System.h"

namespace {

const fuzzing::Entry* entry = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  entry = fuzzing::FindEntry(KESSA2_FUZZ_ENTRY);
  if (!entry) {
    std::fprintf(stderr, "no reader named %s\n", KESSA2_FUZZ_ENTRY);
    std::exit(2);
  }
  // Every global starts from its first value, as at a start of the game.
  ResetGlobals();
  // Lives as long as the process: the readers write and read their files in it.
  static fuzzing::ScratchFolder scratch;
  if (!plat::Init(headless::Backend())) std::exit(2);
  fuzzing::PrepareWorkFolder(KESSA2_FIXTURES_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  entry->run(data, size);
  return 0;
}
