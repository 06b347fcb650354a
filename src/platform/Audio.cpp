// Sounds decoded from Ogg Vorbis to the mixer's format, played on SDL_mixer channels guarded by
// serial numbers.
#include "platform/Audio.h"

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/PlatformState.h"
#include "platform/System.h"

namespace plat {

namespace {

constexpr int kChannels = 64;

struct Mixer {
  bool open = false;
  int freq = 0;
  Uint16 format = 0;
  int channels = 0;
  // Bumped each time a mix channel starts a new sound: a handle is current only while its
  // serial matches, so an old handle can never stop or turn down someone else's sound.
  std::vector<unsigned> serial;
  std::vector<float> volume;
  std::vector<float> pan;
  // The sound each channel started, and whether it waits paused for its first Resume.
  std::vector<std::string> name;
  std::vector<bool> cued;
  unsigned nextSerial = 1;
  unsigned openCount = 0;  // chunks are made for one opening of the device
};

Mixer& M() {
  // Never destroyed: sounds held in the game's globals are freed after static destructors ran.
  static Mixer* m = new Mixer;
  return *m;
}

class SoundImpl : public Sound {
 public:
  SoundImpl(std::string name, bool looping, std::vector<uint8_t> pcm, int rate, int channels)
      : pcm_(std::move(pcm)), rate_(rate), channels_(channels) {
    name_ = std::move(name);
    looping_ = looping;
  }
  ~SoundImpl() override {
    // Mix_FreeChunk halts every channel still playing this chunk before the buffer goes; with
    // the device closed it only frees the chunk.
    if (chunk_) Mix_FreeChunk(chunk_);
  }
  SoundImpl(const SoundImpl&) = delete;
  SoundImpl& operator=(const SoundImpl&) = delete;

  // The chunk in the mixer's format, made when first played (the device may open later).
  Mix_Chunk* Chunk() {
    if (!M().open) return nullptr;
    if (chunk_ && chunkOpening_ == M().openCount) return chunk_;
    if (chunk_) Mix_FreeChunk(chunk_);  // made for an earlier opening, maybe another format
    chunk_ = nullptr;
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, static_cast<Uint8>(channels_), rate_,
                                         M().format, static_cast<Uint8>(M().channels), M().freq);
    if (needed < 0) return nullptr;
    if (needed == 0) {
      // Already in the mixer's format (the usual case): the chunk plays the decoded samples.
      mixed_.clear();
      mixed_.shrink_to_fit();
      if (pcm_.empty()) return nullptr;
      chunk_ = Mix_QuickLoad_RAW(pcm_.data(), static_cast<Uint32>(pcm_.size()));
      chunkOpening_ = M().openCount;
      return chunk_;
    }
    mixed_.assign(pcm_.size() * static_cast<size_t>(std::max(cvt.len_mult, 1)), 0);
    std::memcpy(mixed_.data(), pcm_.data(), pcm_.size());
    cvt.buf = mixed_.data();
    cvt.len = static_cast<int>(pcm_.size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    int len = cvt.needed ? cvt.len_cvt : cvt.len;
    mixed_.resize(static_cast<size_t>(len));
    if (mixed_.empty()) return nullptr;
    chunk_ = Mix_QuickLoad_RAW(mixed_.data(), static_cast<Uint32>(mixed_.size()));
    chunkOpening_ = M().openCount;
    return chunk_;
  }

 private:
  std::vector<uint8_t> pcm_;    // signed 16-bit little-endian, interleaved
  std::vector<uint8_t> mixed_;  // the same in another format the mixer wants; the chunk points
                                // into it, or into pcm_ when no conversion is needed
  int rate_, channels_;
  Mix_Chunk* chunk_ = nullptr;
  unsigned chunkOpening_ = 0;
};

struct MemoryFile {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

size_t MemRead(void* ptr, size_t size, size_t nmemb, void* src) {
  auto* f = static_cast<MemoryFile*>(src);
  if (size == 0) return 0;
  size_t n = std::min(nmemb, (f->size - f->pos) / size);
  // An empty file has no bytes to point at: memcpy must not be handed its null pointer.
  if (n == 0) return 0;
  std::memcpy(ptr, f->data + f->pos, n * size);
  f->pos += n * size;
  return n;
}

int MemSeek(void* src, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(src);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos)
                                          : static_cast<ogg_int64_t>(f->size);
  ogg_int64_t p = base + offset;
  if (p < 0 || p > static_cast<ogg_int64_t>(f->size)) return -1;
  f->pos = static_cast<size_t>(p);
  return 0;
}

long MemTell(void* src) {
  return static_cast<long>(static_cast<MemoryFile*>(src)->pos);
}

bool DecodeVorbis(const uint8_t* data, size_t size, std::vector<uint8_t>& pcm, int& rate,
                  int& channels) {
  MemoryFile mf{data, size, 0};
  ov_callbacks cb{MemRead, MemSeek, nullptr, MemTell};
  OggVorbis_File vf;
  if (ov_open_callbacks(&mf, &vf, nullptr, 0, cb) != 0) return false;
  vorbis_info* info = ov_info(&vf, -1);
  if (!info || info->channels < 1 || info->channels > 2) {
    ov_clear(&vf);
    return false;
  }
  rate = static_cast<int>(info->rate);
  channels = info->channels;
  // The length the stream declares saves growing the buffer over and over; a damaged file may
  // claim anything, so the claim only counts up to a bound.
  const ogg_int64_t frames = ov_pcm_total(&vf, -1);
  constexpr ogg_int64_t kMaxReserve = 64 << 20;
  if (frames > 0 && frames * channels * 2 <= kMaxReserve)
    pcm.reserve(static_cast<size_t>(frames * channels * 2));
  char buf[16384];
  int section = 0;
  for (;;) {
    long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
    if (n == OV_HOLE) continue;  // a gap in the data: keep what follows
    if (n < 0) {
      ov_clear(&vf);
      return false;
    }
    if (n == 0) break;
    vorbis_info* cur = ov_info(&vf, section);
    if (!cur || cur->channels != channels || cur->rate != rate) {
      ov_clear(&vf);
      return false;
    }
    pcm.insert(pcm.end(), buf, buf + n);
  }
  ov_clear(&vf);
  return !pcm.empty();
}

bool Current(int mix, unsigned serial) {
  const Mixer& m = M();
  return m.open && mix >= 0 && mix < static_cast<int>(m.serial.size()) && m.serial[mix] == serial;
}

int FreeChannel() {
  Mixer& m = M();
  for (int i = 0; i < static_cast<int>(m.serial.size()); ++i)
    if (!Mix_Playing(i)) return i;
  // All busy (paused channels count as busy): grow rather than cut a sound off.
  int n = static_cast<int>(m.serial.size());
  int grown = Mix_AllocateChannels(n * 2);
  m.serial.resize(static_cast<size_t>(grown), 0);
  m.volume.resize(static_cast<size_t>(grown), 1.0f);
  return grown > n ? n : -1;
}

void ApplyPan(int mix, float pan) {
  pan = std::clamp(pan, -1.0f, 1.0f);
  M().pan[static_cast<size_t>(mix)] = pan;
  auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
  auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
  Mix_SetPanning(mix, left, right);
}

}  // namespace

namespace detail {

void AudioInit() {
  Mixer& m = M();
  if (m.open) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    DebugLog(std::string("No audio, the game runs silently: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    DebugLog(std::string("No audio device, the game runs silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  int ch = 0;
  Mix_QuerySpec(&m.freq, &m.format, &ch);
  m.channels = ch;
  int n = Mix_AllocateChannels(kChannels);
  m.serial.assign(static_cast<size_t>(n), 0);
  m.volume.assign(static_cast<size_t>(n), 1.0f);
  m.pan.assign(static_cast<size_t>(n), 0.0f);
  m.name.assign(static_cast<size_t>(n), std::string());
  m.cued.assign(static_cast<size_t>(n), false);
  m.open = true;
  ++m.openCount;
}

void AudioShutdown() {
  Mixer& m = M();
  if (!m.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m.open = false;
  m.serial.clear();
  m.volume.clear();
  m.pan.clear();
  m.name.clear();
  m.cued.clear();
}

}  // namespace detail

SoundPtr LoadSound(const std::string& path, bool looping) {
  StreamPtr s = OpenRead(path);
  if (!s) return nullptr;
  std::vector<uint8_t> pcm;
  int rate = 0, channels = 0;
  if (!DecodeVorbis(s->Data(), s->Size(), pcm, rate, channels)) return nullptr;
  return std::make_shared<SoundImpl>(path, looping, std::move(pcm), rate, channels);
}

SoundPtr LoadSound(Stream& stream, const std::string& name, bool looping) {
  std::vector<uint8_t> pcm;
  int rate = 0, channels = 0;
  if (!DecodeVorbis(stream.Data() + stream.Pos(), stream.Size() - stream.Pos(), pcm, rate,
                    channels))
    return nullptr;
  stream.Seek(stream.Size());
  return std::make_shared<SoundImpl>(name, looping, std::move(pcm), rate, channels);
}

namespace {

// Starts `s` on a channel: the reused one when its handle is still current, else a free one.
// Returns the mix channel (or -1) and its new serial.
int Start(const SoundPtr& s, int reuseMix, unsigned reuseSerial, bool paused, unsigned& serial) {
  Mixer& m = M();
  if (!s || !m.open) return -1;
  Mix_Chunk* chunk = static_cast<SoundImpl*>(s.get())->Chunk();
  if (!chunk) return -1;
  int mix;
  if (Current(reuseMix, reuseSerial)) {
    mix = reuseMix;
    Mix_HaltChannel(mix);
  } else {
    mix = FreeChannel();
  }
  if (mix < 0) return -1;
  serial = m.nextSerial++;
  if (m.nextSerial == 0) m.nextSerial = 1;
  const auto i = static_cast<size_t>(mix);
  m.serial[i] = serial;
  m.volume[i] = 1.0f;
  m.pan[i] = 0.0f;
  m.name[i] = s->Name();
  m.cued[i] = paused;
  Mix_SetPanning(mix, 255, 255);
  // Silent until paused, so a cued sound never leaks its first samples.
  Mix_Volume(mix, paused ? 0 : MIX_MAX_VOLUME);
  if (Mix_PlayChannel(mix, chunk, s->Looping() ? -1 : 0) < 0) {
    m.serial[static_cast<size_t>(mix)] = 0;
    return -1;
  }
  if (paused) {
    Mix_Pause(mix);
    Mix_Volume(mix, MIX_MAX_VOLUME);
  } else {
    Mix_Resume(mix);
    detail::Current().SoundStarted(s->Name(), 1.0f, 0.0f);
  }
  return mix;
}

}  // namespace

Channel PlaySound(const SoundPtr& s, const Channel* reuse) {
  Channel c;
  c.mix_ = Start(s, reuse ? reuse->mix_ : -1, reuse ? reuse->serial_ : 0, false, c.serial_);
  return c;
}

Channel CueSound(const SoundPtr& s, const Channel* reuse) {
  Channel c;
  c.mix_ = Start(s, reuse ? reuse->mix_ : -1, reuse ? reuse->serial_ : 0, true, c.serial_);
  return c;
}

bool Channel::Playing() const {
  return Current(mix_, serial_) && Mix_Playing(mix_) && !Mix_Paused(mix_);
}

bool Channel::Paused() const {
  return Current(mix_, serial_) && Mix_Playing(mix_) && Mix_Paused(mix_);
}

void Channel::Pause() const {
  if (Current(mix_, serial_)) Mix_Pause(mix_);
}

void Channel::Resume() const {
  if (!Current(mix_, serial_)) return;
  Mix_Resume(mix_);
  Mixer& m = M();
  const auto i = static_cast<size_t>(mix_);
  if (m.cued[i]) {
    // A cued sound begins here, at the volume and pan it was given while it waited.
    m.cued[i] = false;
    detail::Current().SoundStarted(m.name[i], m.volume[i], m.pan[i]);
  }
}

void Channel::Stop() const {
  if (!Current(mix_, serial_)) return;
  Mix_HaltChannel(mix_);
  M().serial[static_cast<size_t>(mix_)] = 0;
}

void Channel::SetVolume(float v) const {
  if (!Current(mix_, serial_)) return;
  v = std::clamp(v, 0.0f, 1.0f);
  M().volume[static_cast<size_t>(mix_)] = v;
  Mix_Volume(mix_, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void Channel::SetPan(float pan) const {
  if (Current(mix_, serial_)) ApplyPan(mix_, pan);
}

float Channel::Volume() const {
  return Current(mix_, serial_) ? M().volume[static_cast<size_t>(mix_)] : 0.0f;
}

}  // namespace plat
