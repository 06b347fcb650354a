// Sounds kept as Ogg Vorbis and decoded into the mixer's format as they play, on SDL_mixer channels
// guarded by serial numbers.
#include "platform/Audio.h"

#include <SDL_mixer.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/PlatformState.h"
#include "platform/System.h"
#include "platform/VorbisStream.h"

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

// What a channel playing a sound decodes from, on the mixer's thread: freed by the mixer when
// the channel stops, whatever stops it.
struct StreamFeed {
  std::shared_ptr<const std::vector<uint8_t>> encoded;  // outlives the sound if it must
  std::unique_ptr<VorbisStream> vorbis;
  SDL_AudioStream* convert = nullptr;  // to the mixer's format
  bool loop = false;
  bool ended = false;
  Uint8 silence = 0;
  ~StreamFeed() {
    if (convert) SDL_FreeAudioStream(convert);
  }
};

// The channel plays a chunk of silence; this effect, the first on the channel, puts the decoded
// sound in its place before the mixer applies the channel's volume and pan.
void FeedStream(int, void* buffer, int len, void* data) {
  auto* feed = static_cast<StreamFeed*>(data);
  auto* out = static_cast<uint8_t*>(buffer);
  int filled = 0;
  uint8_t decoded[8192];
  while (filled < len) {
    const int got = SDL_AudioStreamGet(feed->convert, out + filled, len - filled);
    if (got < 0) break;
    filled += got;
    if (got > 0 || filled >= len) continue;
    if (feed->ended) break;
    const long n = feed->vorbis->Read(decoded, sizeof decoded, feed->loop);
    if (n <= 0 || SDL_AudioStreamPut(feed->convert, decoded, static_cast<int>(n)) != 0) {
      // At its end, or damaged past what was checked: what was decoded plays out, then silence.
      feed->ended = true;
      SDL_AudioStreamFlush(feed->convert);
    }
  }
  if (filled < len) std::memset(out + filled, feed->silence, static_cast<size_t>(len - filled));
}

void EndFeed(int, void* data) {
  delete static_cast<StreamFeed*>(data);
}

// What the mixer plays under a feed of a sound that ends: it reads these bytes and the feed writes
// over every one, so they are never heard. Mapped once and never written, every page of it is the
// kernel's one page of zeros, so a sound of any length costs no memory for it.
constexpr size_t kUnheardSize = size_t{64} << 20;  // six minutes of stereo at 44.1 kHz
const uint8_t* Unheard() {
  static const uint8_t* pages = [] {
    void* p =
        mmap(nullptr, kUnheardSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<const uint8_t*>(p);
  }();
  return pages;
}

bool DecodeVorbis(const uint8_t* data, size_t size, std::vector<uint8_t>& pcm, int& rate,
                  int& channels);

// A sound keeps only its Ogg Vorbis bytes: it is decoded as it plays, on the mixer's thread, into
// the device's format. Only a sound the device must resample is held decoded, in the device's
// format: its length is known only once it is resampled whole.
class SoundImpl : public Sound {
 public:
  // `frames` is a sound's length, known from decoding it whole at load; a looping one has none.
  SoundImpl(std::string name, bool looping, std::shared_ptr<const std::vector<uint8_t>> encoded,
            int64_t frames, int rate, int channels)
      : encoded_(std::move(encoded)), frames_(frames), rate_(rate), channels_(channels) {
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

  // The chunk the mixer plays, made when first played (the device may open later) for that
  // opening of the device.
  Mix_Chunk* Chunk() {
    if (!M().open) return nullptr;
    if (chunk_ && chunkOpening_ == M().openCount) return chunk_;
    if (chunk_) Mix_FreeChunk(chunk_);  // made for an earlier opening, maybe another format
    chunk_ = nullptr;
    held_.clear();
    held_.shrink_to_fit();
    const int sampleBytes = SDL_AUDIO_BITSIZE(M().format) / 8;
    if (looping_) {
      // A few milliseconds of silence, looped under the feed.
      held_.assign(4096 * static_cast<size_t>(M().channels * sampleBytes),
                   M().format == AUDIO_U8 ? 0x80 : 0);
      fed_ = true;
      return Made(Mix_QuickLoad_RAW(held_.data(), static_cast<Uint32>(held_.size())));
    }
    // Without resampling, the feed gives exactly the decoded frames in the device's layout.
    const int64_t bytes = frames_ * M().channels * sampleBytes;
    if (M().freq == rate_ && Unheard() && bytes > 0 && static_cast<size_t>(bytes) <= kUnheardSize) {
      fed_ = true;
      return Made(Mix_QuickLoad_RAW(const_cast<uint8_t*>(Unheard()), static_cast<Uint32>(bytes)));
    }
    fed_ = false;
    std::vector<uint8_t> pcm;
    int rate = 0, channels = 0;
    if (!DecodeVorbis(encoded_->data(), encoded_->size(), pcm, rate, channels) || rate != rate_ ||
        channels != channels_)
      return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, static_cast<Uint8>(channels_), rate_, M().format,
                          static_cast<Uint8>(M().channels), M().freq) < 0)
      return nullptr;
    held_.assign(pcm.size() * static_cast<size_t>(std::max(cvt.len_mult, 1)), 0);
    std::memcpy(held_.data(), pcm.data(), pcm.size());
    cvt.buf = held_.data();
    cvt.len = static_cast<int>(pcm.size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    held_.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    held_.shrink_to_fit();
    if (held_.empty()) return nullptr;
    return Made(Mix_QuickLoad_RAW(held_.data(), static_cast<Uint32>(held_.size())));
  }

  // A new decoder for a channel about to play this sound; null for a sound held decoded.
  std::unique_ptr<StreamFeed> NewFeed() const {
    auto feed = std::make_unique<StreamFeed>();
    feed->encoded = encoded_;
    feed->vorbis = VorbisStream::Open(encoded_->data(), encoded_->size());
    if (!feed->vorbis) return nullptr;
    feed->convert = SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(feed->vorbis->Channels()),
                                       feed->vorbis->Rate(), M().format,
                                       static_cast<Uint8>(M().channels), M().freq);
    if (!feed->convert) return nullptr;
    feed->loop = looping_;
    feed->silence = M().format == AUDIO_U8 ? 0x80 : 0;
    return feed;
  }
  // Whether the chunk made last is played under a feed.
  bool Fed() const { return fed_; }

 private:
  Mix_Chunk* Made(Mix_Chunk* chunk) {
    chunk_ = chunk;
    chunkOpening_ = M().openCount;
    return chunk_;
  }

  std::shared_ptr<const std::vector<uint8_t>> encoded_;  // its Ogg Vorbis bytes
  int64_t frames_ = 0;
  int rate_ = 0, channels_ = 0;
  // What the chunk plays when not the unheard pages: a looping sound's bit of silence, or a
  // sound resampled whole.
  std::vector<uint8_t> held_;
  bool fed_ = false;
  Mix_Chunk* chunk_ = nullptr;
  unsigned chunkOpening_ = 0;
};

bool DecodeVorbis(const uint8_t* data, size_t size, std::vector<uint8_t>& pcm, int& rate,
                  int& channels) {
  std::unique_ptr<VorbisStream> vorbis = VorbisStream::Open(data, size);
  if (!vorbis) return false;
  rate = vorbis->Rate();
  channels = vorbis->Channels();
  // The length the stream declares saves growing the buffer over and over; a damaged file may
  // claim anything, so the claim only counts up to a bound.
  const int64_t frames = vorbis->DeclaredFrames();
  constexpr int64_t kMaxReserve = 64 << 20;
  if (frames > 0 && frames * channels * 2 <= kMaxReserve)
    pcm.reserve(static_cast<size_t>(frames * channels * 2));
  uint8_t buf[16384];
  for (;;) {
    const long n = vorbis->Read(buf, sizeof buf, false);
    if (n < 0) return false;
    if (n == 0) break;
    pcm.insert(pcm.end(), buf, buf + n);
  }
  return !pcm.empty();
}

// A looping sound plays for as long as the player listens (the music, a minute of it): its header
// is checked here; damage further in ends it early in silence. Other sounds are short and decoded
// whole here, so damage shows at once, and their length is known; their samples are not kept.
SoundPtr MakeSound(const uint8_t* data, size_t size, const std::string& name, bool looping) {
  auto encoded = std::make_shared<const std::vector<uint8_t>>(data, data + size);
  if (looping) {
    std::unique_ptr<VorbisStream> vorbis = VorbisStream::Open(data, size);
    if (!vorbis) return nullptr;
    return std::make_shared<SoundImpl>(name, true, std::move(encoded), 0, vorbis->Rate(),
                                       vorbis->Channels());
  }
  std::vector<uint8_t> pcm;
  int rate = 0, channels = 0;
  if (!DecodeVorbis(data, size, pcm, rate, channels)) return nullptr;
  const auto frames = static_cast<int64_t>(pcm.size() / (2 * static_cast<size_t>(channels)));
  return std::make_shared<SoundImpl>(name, false, std::move(encoded), frames, rate, channels);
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

void AudioInit(int rate) {
  Mixer& m = M();
  if (m.open) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    DebugLog(std::string("No audio, the game runs silently: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024) != 0) {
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

bool HearMixer(std::function<void(const int16_t*, size_t)> ear, int& rate, int& channels) {
  // Kept here while the mixer may call it; swapped only while the mixer is told to stop.
  static std::function<void(const int16_t*, size_t)> listening;
  Mixer& m = M();
  if (!m.open) return false;
  Mix_SetPostMix(nullptr, nullptr);
  listening = std::move(ear);
  if (m.format != AUDIO_S16SYS) return false;
  rate = m.freq;
  channels = m.channels;
  if (listening)
    Mix_SetPostMix(
        [](void* data, Uint8* stream, int len) {
          (*static_cast<std::function<void(const int16_t*, size_t)>*>(data))(
              reinterpret_cast<const int16_t*>(stream), static_cast<size_t>(len) / 2);
        },
        &listening);
  return true;
}

bool ReopenMixer(int rate) {
  AudioShutdown();
  AudioInit(rate);
  return M().open;
}

void AudioShutdown() {
  Mixer& m = M();
  if (!m.open) return;
  Mix_SetPostMix(nullptr, nullptr);  // a listener left behind must not hear the next opening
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
  return MakeSound(s->Data(), s->Size(), path, looping);
}

SoundPtr LoadSound(Stream& stream, const std::string& name, bool looping) {
  SoundPtr sound =
      MakeSound(stream.Data() + stream.Pos(), stream.Size() - stream.Pos(), name, looping);
  if (sound) stream.Seek(stream.Size());
  return sound;
}

namespace {

// Starts `s` on a channel: the reused one when its handle is still current, else a free one.
// Returns the mix channel (or -1) and its new serial.
int Start(const SoundPtr& s, int reuseMix, unsigned reuseSerial, bool paused, unsigned& serial) {
  Mixer& m = M();
  if (!s || !m.open) return -1;
  auto* impl = static_cast<SoundImpl*>(s.get());
  Mix_Chunk* chunk = impl->Chunk();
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
  if (impl->Fed()) {
    // Registered before the channel starts (a free or halted channel has no effects left), so
    // the first piece mixed is already the sound, and before any pan, which must come after.
    std::unique_ptr<StreamFeed> feed = impl->NewFeed();
    if (!feed || !Mix_RegisterEffect(mix, FeedStream, EndFeed, feed.get())) {
      m.serial[i] = 0;
      return -1;
    }
    feed.release();  // the mixer's now: EndFeed frees it
  }
  if (Mix_PlayChannel(mix, chunk, s->Looping() ? -1 : 0) < 0) {
    Mix_UnregisterAllEffects(mix);
    m.serial[i] = 0;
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
