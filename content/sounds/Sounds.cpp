// Generates the 33 synthesised sounds and the music.
#include "sounds/Sounds.h"

#include <cmath>

#include "common/OggEncoder.h"

namespace content {

namespace {
const char* kSoundNames[] = {
    "Pellam Vantorum", "IconSelected", "HintInSceneHalo", "HintSilhouette", "BackpackOpen",
    "BackpackClose", "ItemAtLocket", "ItemFound", "ItemNotFound", "HintFound", "ToolFound",
    "ToolInBasket", "ToolGrabbed", "ToolDropped", "HintInBasket", "HintRestore", "ClueBookOpen",
    "ClueBookClose", "ClueBookPrevPage", "ClueBookNextPage", "Suggestion", "ButtonSelected",
    "ButtonRollOver", "EscapeKeyHit", "Wyndlemar", "LevelFinished", "LevelLoading",
    "ClickHunting", "SceneStartTitleWhoosh", "SubMenuWhoosh", "KeyStroke", "BestTimeBurst",
    "BestTimeBurstBig"};
}  // namespace

void GenerateSounds(const OutputDirs& out) {
  const int rate = 44100;
  int k = 0;
  for (const char* name : kSoundNames) {
    std::vector<float> s(rate / 5);
    for (size_t i = 0; i < s.size(); ++i)
      s[i] = 0.3f * std::sin(2 * M_PI * (440 + 20 * k) * i / rate) * (1.0f - float(i) / s.size());
    ++k;
    WriteBytes(DiskPath(out.embed, std::string("Sounds\\") + name + ".ogg"), EncodeOgg(s, 1, rate));
  }
}

}  // namespace content
