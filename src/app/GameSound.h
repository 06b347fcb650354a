// Playing effects and the single looping music: the one way game code makes sound.
#pragma once

#include "platform/Audio.h"

void PlayEffect(const plat::SoundPtr& sound, float pan = 0);
void PauseAllChannels();
void RestartMusic();
void MusicFadeStep();
// Loads the effects and the music from the embedded resources.
void LoadSounds();
