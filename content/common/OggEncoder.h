// Ogg Vorbis encoding of synthesised sample buffers (libvorbisenc), deterministic.
#pragma once

#include <string>
#include <vector>

namespace content {

// Interleaved float samples in -1..1. Quality -0.1..1. The stream serial is
// fixed so that the same samples always give the same bytes.
std::string EncodeOgg(const std::vector<float>& interleaved, int channels, int rate,
                      float quality = 0.4f);

}  // namespace content
