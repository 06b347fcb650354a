// Sound effects and music: Ogg Vorbis decoded with libvorbisfile, mixed on SDL_mixer channels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace plat {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

class Sound {
 public:
  virtual ~Sound() = default;
  const std::string& Name() const { return name_; }
  bool Looping() const { return looping_; }

 protected:
  std::string name_;
  bool looping_ = false;
};

// Loads an Ogg Vorbis sound from a game path ("embed::Sounds\ItemFound.ogg").
// Null when missing or undecodable.
SoundPtr LoadSound(const std::string& path, bool looping);
// The Ogg Vorbis sound that fills the rest of the stream from its position, under `name`; the
// stream ends up at its end. Null, with the stream where it was, when it does not decode.
SoundPtr LoadSound(Stream& stream, const std::string& name, bool looping);

// A channel handle. A default-constructed channel refers to nothing; every
// operation on a channel whose sound has finished (or never started) is a no-op.
class Channel {
 public:
  Channel() = default;
  bool Valid() const { return mix_ >= 0; }
  bool Playing() const;
  void Pause() const;
  void Resume() const;
  void Stop() const;
  void SetVolume(float v) const;  // 0..1 (clamped)
  void SetPan(float pan) const;   // -1 left .. +1 right
  float Volume() const;
  bool Paused() const;

 private:
  friend Channel PlaySound(const SoundPtr&, const Channel*);
  friend Channel CueSound(const SoundPtr&, const Channel*);
  int mix_ = -1;
  unsigned serial_ = 0;
};

// Starts a sound at full volume, centred, on a new channel (or on `reuse` when
// given, stopping what it played).
Channel PlaySound(const SoundPtr& s, const Channel* reuse = nullptr);
// Prepares a sound paused (volume 1, centred); Resume() starts it.
Channel CueSound(const SoundPtr& s, const Channel* reuse = nullptr);

namespace detail {
// Hands `ear` every block of samples the mixer sends to the device, on the mixer's thread, until
// called again (with an empty one to stop): what a player would hear, for checks. False when no
// device is open or its samples are not signed 16-bit, interleaved, in this machine's order;
// `rate` and `channels` then tell nothing.
bool HearMixer(std::function<void(const int16_t* samples, size_t count)> ear, int& rate,
               int& channels);
// Closes the device and opens it again asking for `rate`, as a device that plays at another rate
// than the game's sounds would; false when it did not open.
bool ReopenMixer(int rate);
}  // namespace detail

}  // namespace plat
