// Piecewise Ogg Vorbis decoding through libvorbisfile's callbacks over a memory buffer.
#include "platform/VorbisStream.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

using MemoryFile = VorbisStream::Bytes;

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

}  // namespace

std::unique_ptr<VorbisStream> VorbisStream::Open(const uint8_t* data, size_t size) {
  std::unique_ptr<VorbisStream> s(new VorbisStream);
  s->bytes_ = Bytes{data, size, 0};
  ov_callbacks cb{MemRead, MemSeek, nullptr, MemTell};
  // A failed open frees what it made itself.
  if (ov_open_callbacks(&s->bytes_, &s->vf_, nullptr, 0, cb) != 0) return nullptr;
  s->opened_ = true;
  vorbis_info* info = ov_info(&s->vf_, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) return nullptr;
  s->rate_ = static_cast<int>(info->rate);
  s->channels_ = info->channels;
  const ogg_int64_t frames = ov_pcm_total(&s->vf_, -1);
  s->declaredFrames_ = frames > 0 ? frames : 0;
  return s;
}

VorbisStream::~VorbisStream() {
  if (opened_) ov_clear(&vf_);
}

long VorbisStream::Read(uint8_t* out, size_t size, bool loop) {
  const int readable = static_cast<int>(std::min<size_t>(size, 1 << 20));
  for (;;) {
    int section = 0;
    const long n = ov_read(&vf_, reinterpret_cast<char*>(out), readable, 0, 2, 1, &section);
    if (n == OV_HOLE) continue;  // a gap in the data: keep what follows
    if (n < 0) return -1;
    if (n > 0) {
      vorbis_info* cur = ov_info(&vf_, section);
      if (!cur || cur->channels != channels_ || cur->rate != rate_) return -1;
      producedThisPass_ = true;
      return n;
    }
    // The end: once more from the start, unless the last pass brought nothing (no endless spin).
    if (!loop || !producedThisPass_ || ov_pcm_seek(&vf_, 0) != 0) return 0;
    producedThisPass_ = false;
  }
}

}  // namespace plat
