// Ogg Vorbis decoded a piece at a time from bytes in memory, so long music needs no buffer of
// its whole length.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plat {

class VorbisStream {
 public:
  // Null unless the bytes begin an Ogg Vorbis stream of one or two channels. The bytes must stay
  // in place for as long as the stream lives.
  static std::unique_ptr<VorbisStream> Open(const uint8_t* data, size_t size);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  int Rate() const { return rate_; }
  int Channels() const { return channels_; }
  // Sample frames the stream says it holds; a damaged file may claim anything, or nothing (0).
  int64_t DeclaredFrames() const { return declaredFrames_; }

  // Decodes into `out` as signed 16-bit little-endian interleaved samples; returns the bytes
  // written, 0 at the end, -1 when the data turns out damaged or changes its channels or rate
  // part-way. A gap in the data is skipped. Looping, the end starts the stream over, and 0 comes
  // only when a whole pass decodes to nothing.
  long Read(uint8_t* out, size_t size, bool loop);

  // What vorbisfile reads through its callbacks.
  struct Bytes {
    const uint8_t* data;
    size_t size;
    size_t pos;
  };

 private:
  VorbisStream() = default;
  Bytes bytes_{};
  OggVorbis_File vf_{};
  bool opened_ = false;
  int rate_ = 0, channels_ = 0;
  int64_t declaredFrames_ = 0;
  bool producedThisPass_ = false;
};

}  // namespace plat
