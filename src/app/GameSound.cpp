// Playing effects and the single looping music: the one way game code makes sound.
#include "app/GameSound.h"

#include "app/Globals.h"
#include "app/Startup.h"

// Sounds are loaded once into shared pointers, then cued onto two shared channels, one for effects
// and one for music. An effect is dropped while the game is paused or if its sound is null;
// otherwise its volume and pan are set before Resume, so it doesn't begin at the wrong level.
// EffectChannel holds just the latest effect, so pausing reaches that one and the music. Music
// restarts silent, and repeated fade steps raise it.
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
  MusicFadeVolume = 0;
  MusicChannel.SetVolume(0);
  MusicChannel.Resume();
}

void MusicFadeStep() {
  // Counting from the 0 set by RestartMusic, 80 calls bring the volume to about 0.8.
  MusicFadeVolume += 0.01f;
  MusicChannel.SetVolume(MusicFadeVolume);
}

namespace {
plat::SoundPtr Load(const char* name, bool looping = false) {
  const std::string path = std::string("embed::Sounds\\") + name + ".ogg";
  plat::SoundPtr s = plat::LoadSound(path, looping);
  // A missing sound is fatal here, at loading, rather than a silent gap during play.
  if (!s) FatalError("Cannot load sound " + path);
  return s;
}
}  // namespace

void LoadSounds() {
  ItemFoundSound = Load("ItemFound");
  ItemNotFoundSound = Load("ItemNotFound");
  ToolInBasketSound = Load("ToolInBasket");
  ToolGrabbedSound = Load("ToolGrabbed");
  ToolDroppedSound = Load("ToolDropped");
  HintInBasketSound = Load("HintInBasket");
  HintRestoreSound = Load("HintRestore");
  ClueBookPrevPageSound = Load("ClueBookPrevPage");
  ClueBookNextPageSound = Load("ClueBookNextPage");
  ButtonSelectedSound = Load("ButtonSelected");
  ButtonRollOverSound = Load("ButtonRollOver");
  ItemNotFoundSound2 = Load("ItemNotFound");
  SubMenuWhooshSound = Load("SubMenuWhoosh");
  LevelLoadingSound = Load("LevelLoading");
  HintInSceneHaloSound = Load("HintInSceneHalo");
  ItemAtLocketSound = Load("ItemAtLocket");
  LevelFinishedSound = Load("LevelFinished");
  EscapeKeyHitSound = Load("EscapeKeyHit");
  KeyStrokeSound = Load("KeyStroke");
  BestTimeBurstSound = Load("BestTimeBurst");
  BestTimeBurstBigSound = Load("BestTimeBurstBig");
  WyndlemarSound = Load("Wyndlemar");
  MusicSound = Load("Pellam Vantorum", true);
}
