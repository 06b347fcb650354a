// Playing effects and the single looping music: the one way game code makes sound.
#include "app/base/GameSound.h"

#include <future>
#include <string>
#include <utility>
#include <vector>

#include "app/base/FatalError.h"
#include "app/base/GameState.h"
#include "platform/Files.h"

// Plays effects and music on two shared channels and fills the sound globals from embedded files.
// StartLoadingSounds opens the files on the calling thread and hands them to two decoding tasks;
// the Finish functions wait for the results and store them in the globals on their own caller's
// thread, so the decoders never touch those. The order of kSoundFiles ties each decoded sound to
// its global. Music starts silent in RestartMusic and is raised by repeated calls of
// MusicFadeStep.
plat::SoundPtr ItemFoundSound, ItemNotFoundSound, ToolInBasketSound, ToolGrabbedSound,
    ToolDroppedSound, HintInBasketSound, HintRestoreSound, ClueBookPrevPageSound,
    ClueBookNextPageSound, ButtonSelectedSound, ButtonRollOverSound, ItemNotFoundSound2,
    SubMenuWhooshSound, LevelLoadingSound, HintInSceneHaloSound, ItemAtLocketSound,
    LevelFinishedSound, EscapeKeyHitSound, KeyStrokeSound, BestTimeBurstSound,
    BestTimeBurstBigSound, WyndlemarSound, MusicSound;
plat::Channel EffectChannel, MusicChannel;
float SoundVolume, MusicVolume, MusicFadeVolume;

// Does nothing while the game is paused or when the sound is null. Volume and pan are set between
// cueing and Resume, so the effect starts with both in place. EffectChannel then stands for the
// latest effect.
void PlayEffect(const plat::SoundPtr& sound, float pan) {
  if (Paused || !sound) return;
  EffectChannel = plat::CueSound(sound);
  EffectChannel.SetVolume(SoundVolume);
  EffectChannel.SetPan(pan);
  EffectChannel.Resume();
}

void PauseAllChannels() {
  MusicChannel.Pause();
  EffectChannel.Pause();
}

void RestartMusic() {
  MusicChannel = plat::CueSound(MusicSound, &MusicChannel);
  // Starting from 0 is what makes the frame loop fade the music in, as it steps while this is
  // below MusicVolume.
  MusicFadeVolume = 0;
  MusicChannel.SetVolume(0);
  MusicChannel.Resume();
}

// Has no upper limit of its own: the caller must stop once MusicVolume is reached. A MusicVolume
// of 0.5 takes about 50 calls.
void MusicFadeStep() {
  MusicFadeVolume += 0.01f;
  MusicChannel.SetVolume(MusicFadeVolume);
}

namespace {

// Every sound global with its file; the music loops.
struct SoundFile {
  plat::SoundPtr* sound;
  const char* name;
  bool looping;
};
// DecodeSoundFiles and FinishLoadingSounds match sounds to rows by index, so both must see the
// same order. ItemNotFound stands in two rows and is decoded once for each.
const SoundFile kSoundFiles[] = {
    {&ItemFoundSound, "ItemFound", false},
    {&ItemNotFoundSound, "ItemNotFound", false},
    {&ToolInBasketSound, "ToolInBasket", false},
    {&ToolGrabbedSound, "ToolGrabbed", false},
    {&ToolDroppedSound, "ToolDropped", false},
    {&HintInBasketSound, "HintInBasket", false},
    {&HintRestoreSound, "HintRestore", false},
    {&ClueBookPrevPageSound, "ClueBookPrevPage", false},
    {&ClueBookNextPageSound, "ClueBookNextPage", false},
    {&ButtonSelectedSound, "ButtonSelected", false},
    {&ButtonRollOverSound, "ButtonRollOver", false},
    {&ItemNotFoundSound2, "ItemNotFound", false},
    {&SubMenuWhooshSound, "SubMenuWhoosh", false},
    {&LevelLoadingSound, "LevelLoading", false},
    {&HintInSceneHaloSound, "HintInSceneHalo", false},
    {&ItemAtLocketSound, "ItemAtLocket", false},
    {&LevelFinishedSound, "LevelFinished", false},
    {&EscapeKeyHitSound, "EscapeKeyHit", false},
    {&KeyStrokeSound, "KeyStroke", false},
    {&BestTimeBurstSound, "BestTimeBurst", false},
    {&BestTimeBurstBigSound, "BestTimeBurstBig", false},
    {&WyndlemarSound, "Wyndlemar", false},
    {&MusicSound, "Pellam Vantorum", true},
};
constexpr size_t kSoundCount = sizeof kSoundFiles / sizeof kSoundFiles[0];

std::string PathOf(const SoundFile& f) {
  return std::string("embed::Sounds\\") + f.name + ".ogg";
}

// The files are opened here, so the thread that decodes them reads nothing but their bytes (the
// embedded ones never change or go away) and may run beside the rest of start-up.
std::vector<plat::SoundPtr> DecodeSoundFiles(std::vector<plat::StreamPtr> files) {
  std::vector<plat::SoundPtr> sounds;
  for (size_t i = 0; i < files.size(); ++i) {
    const SoundFile& f = kSoundFiles[i];
    // A missing stream still adds a null entry, which keeps the later indexes in step with the
    // table.
    sounds.push_back(files[i] ? plat::LoadSound(*files[i], PathOf(f), f.looping) : nullptr);
  }
  return sounds;
}

// While valid, a load is pending; get or a reset empties it, and StartLoadingSounds may then begin
// again.
std::future<std::vector<plat::SoundPtr>> pendingSounds;
// The studio logo's sound, decoded on its own beside the others: the logo waits only for it.
std::future<plat::SoundPtr> pendingLogoSound;

// Returns a reference into the table itself, because callers recognise the logo's row by its
// address.
const SoundFile& LogoSoundFile() {
  for (const SoundFile& f : kSoundFiles)
    if (f.sound == &WyndlemarSound) return f;
  return kSoundFiles[0];
}

}  // namespace

void StartLoadingSounds() {
  if (pendingSounds.valid()) return;
  const SoundFile& logo = LogoSoundFile();
  std::vector<plat::StreamPtr> files;
  for (const SoundFile& f : kSoundFiles)
    files.push_back(&f == &logo ? nullptr : plat::OpenRead(PathOf(f)));
  pendingSounds = std::async(std::launch::async, DecodeSoundFiles, std::move(files));
  pendingLogoSound = std::async(
      std::launch::async,
      [&logo](plat::StreamPtr file) {
        return file ? plat::LoadSound(*file, PathOf(logo), logo.looping) : nullptr;
      },
      plat::OpenRead(PathOf(logo)));
}

void FinishLoadingLogoSound() {
  if (!pendingLogoSound.valid()) return;
  const SoundFile& logo = LogoSoundFile();
  // get waits for the decoder and empties the future, so a second call returns at once.
  const plat::SoundPtr sound = pendingLogoSound.get();
  if (!sound) FatalError("Cannot load sound " + PathOf(logo));
  *logo.sound = sound;
}

void SettleSoundLoading() {
  if (pendingLogoSound.valid()) pendingLogoSound.wait();
  if (pendingSounds.valid()) pendingSounds.wait();
  pendingLogoSound = {};
  pendingSounds = {};
}

void FinishLoadingSounds() {
  FinishLoadingLogoSound();
  if (!pendingSounds.valid()) return;
  const std::vector<plat::SoundPtr> sounds = pendingSounds.get();
  for (size_t i = 0; i < kSoundCount; ++i) {
    // The logo's entry is null here by design and would otherwise count as a failed load.
    if (&kSoundFiles[i] == &LogoSoundFile()) continue;
    if (!sounds[i]) FatalError("Cannot load sound " + PathOf(kSoundFiles[i]));
    *kSoundFiles[i].sound = sounds[i];
  }
}

void LoadSounds() {
  StartLoadingSounds();
  FinishLoadingSounds();
}
