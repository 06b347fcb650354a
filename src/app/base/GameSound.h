// Playing effects and the single looping music: the one way game code makes sound.
#pragma once

#include "platform/Audio.h"

void PlayEffect(const plat::SoundPtr& sound, float pan = 0);
void PauseAllChannels();
void RestartMusic();
void MusicFadeStep();
// Loads the effects and the music from the embedded resources.
void LoadSounds();
// The same in two halves: decoding starts on a thread of its own, and the second half waits for
// it and sets the sounds (or stops the game naming the first sound that could not be read).
void StartLoadingSounds();
void FinishLoadingSounds();
// Waits for a decoding still running and drops what it made: a run that ends during start-up
// leaves no thread behind for a later start in the same process.
void SettleSoundLoading();
// The studio logo's sound alone, decoded beside the others so that the logo need not wait for
// them; FinishLoadingSounds sets it too.
void FinishLoadingLogoSound();

// The sounds, named after their files, the two long-lived channels and the volumes (0 to 1).
extern plat::SoundPtr ItemFoundSound, ItemNotFoundSound, ToolInBasketSound, ToolGrabbedSound,
    ToolDroppedSound, HintInBasketSound, HintRestoreSound, ClueBookPrevPageSound,
    ClueBookNextPageSound, ButtonSelectedSound, ButtonRollOverSound, ItemNotFoundSound2,
    SubMenuWhooshSound, LevelLoadingSound, HintInSceneHaloSound, ItemAtLocketSound,
    LevelFinishedSound, EscapeKeyHitSound, KeyStrokeSound, BestTimeBurstSound,
    BestTimeBurstBigSound, WyndlemarSound, MusicSound;
extern plat::Channel EffectChannel, MusicChannel;
extern float SoundVolume, MusicVolume, MusicFadeVolume;
