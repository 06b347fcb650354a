// Generates the 33 embedded sounds: the effects from their recipes and the music loop.
#include "sounds/Sounds.h"

#include <set>
#include <stdexcept>
#include <string>

#include "common/OggEncoder.h"
#include "sounds/Recipes.h"

namespace content {

namespace {

// Every sound the game links in; a name without a recipe stops the build rather than shipping
// a silent resource.
const char* const kSoundNames[] = {"Pellam Vantorum",
                                   "IconSelected",
                                   "HintInSceneHalo",
                                   "HintSilhouette",
                                   "BackpackOpen",
                                   "BackpackClose",
                                   "ItemAtLocket",
                                   "ItemFound",
                                   "ItemNotFound",
                                   "HintFound",
                                   "ToolFound",
                                   "ToolInBasket",
                                   "ToolGrabbed",
                                   "ToolDropped",
                                   "HintInBasket",
                                   "HintRestore",
                                   "ClueBookOpen",
                                   "ClueBookClose",
                                   "ClueBookPrevPage",
                                   "ClueBookNextPage",
                                   "Suggestion",
                                   "ButtonSelected",
                                   "ButtonRollOver",
                                   "EscapeKeyHit",
                                   "Wyndlemar",
                                   "LevelFinished",
                                   "LevelLoading",
                                   "ClickHunting",
                                   "SceneStartTitleWhoosh",
                                   "SubMenuWhoosh",
                                   "KeyStroke",
                                   "BestTimeBurst",
                                   "BestTimeBurstBig"};
// The music stands in kSoundNames but has no Recipe, so GenerateSounds renders it apart from the
// families and adds this name to the written set by hand.
const char* const kMusicName = "Pellam Vantorum";
constexpr int kMusicRate = 44100;

void WriteSound(const OutputDirs& out, const std::string& name, const std::string& ogg) {
  WriteBytes(DiskPath(out.embed, "Sounds\\" + name + ".ogg"), ogg);
}

}  // namespace

// Each recipe is rendered, trimmed, faded, levelled and encoded in turn, then the music follows.
// The names are checked last, so an exception comes after the write calls have been made.
void GenerateSounds(const OutputDirs& out) {
  using namespace sounds;
  std::set<std::string> written;
  for (const auto* family : {&InterfaceRecipes(), &PlayRecipes(), &SkyRecipes()}) {
    for (const Recipe& r : *family) {
      synth::Sound snd = r.make();
      // Drop the inaudible end of reverb tails, then make sure nothing starts or stops with a
      // click.
      synth::TrimTail(snd, -54.0, 0.05);
      // The fade-out is as long as the 0.05 s of padding TrimTail keeps, so it falls on the quiet
      // padding and not on the last loud sample. Where the tail was too loud to trim, it shapes
      // the end of the sound itself.
      synth::FadeEdges(snd, 0.001, 0.05);
      // Levelling comes last because the fades can lower the peak. The trim threshold is relative
      // to the peak, so it needs no levelling first.
      synth::NormalisePeak(snd.s, r.peakDb);
      WriteSound(out, r.name, EncodeOgg(snd.s, 1, snd.rate));
      written.insert(r.name);
    }
  }
  // RenderMusic has set its own level, and a trim or fade would make the loop point audible, so
  // the samples go straight to the encoder as two interleaved channels.
  WriteSound(out, kMusicName, EncodeOgg(RenderMusic(kMusicRate), 2, kMusicRate, 0.3f));
  written.insert(kMusicName);
  for (const char* name : kSoundNames)
    if (!written.count(name)) throw std::runtime_error(std::string("no recipe for sound ") + name);
  // Every expected name is in the set by now, so a larger set can only mean an extra recipe, such
  // as 34 names against 33. This relies on kSoundNames having no duplicates.
  if (written.size() != std::size(kSoundNames))
    throw std::runtime_error("a sound recipe has a name the game does not load");
}

}  // namespace content
