// The hooks start-up hands down to the shell's lower floor.
#include "app/base/ShellHooks.h"

#include <utility>

#include "platform/System.h"

namespace {
ShellHooks hooks;
}  // namespace

void SetShellHooks(ShellHooks h) {
  hooks = std::move(h);
}

const ShellHooks& Hooks() {
  return hooks;
}

void QuitThroughHook() {
  if (hooks.Quit) hooks.Quit();
  plat::ExitProcess(0);
}
