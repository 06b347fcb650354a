// The folder of the game's own files (pictures, sounds, fonts, texts), wherever the game is
// started from.
#include "app/base/GameFolder.h"

#include "app/base/FatalError.h"
#include "formats/GamePath.h"
#include "platform/OsServices.h"

bool HoldsGame(const std::string& folder) {
  return formats::FindGamePath(folder, "Text Files\\SceneList.TXT").has_value();
}

void ChangeToGameFolder() {
  if (HoldsGame("")) return;
  const std::string exe = plat::ExecutableDir();
  if (!exe.empty()) {
    for (const std::string& folder : {exe + "/game", exe + "/../share/games/kessa2"}) {
      if (HoldsGame(folder) && plat::ChangeWorkingDirectory(folder)) return;
    }
  }
  FatalError(
      "Cannot find the game's files: neither the working folder nor " +
      (exe.empty() ? std::string("the executable's folder") : exe + "/../share/games/kessa2") +
      " holds Text Files/SceneList.TXT.");
}
