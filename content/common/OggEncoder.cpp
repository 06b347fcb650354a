// Ogg Vorbis encoding of synthesised sample buffers (libvorbisenc), deterministic.
#include "common/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace content {

// Encodes all samples in one call: libvorbis turns them into packets, libogg groups the packets
// into pages, and emit appends each page to the returned string. The three header packets go
// first, then audio in chunks, then an empty write that tells the encoder the input has ended.
// Encoding stops once a page carries the end-of-stream flag.
std::string EncodeOgg(const std::vector<float>& interleaved, int channels, int rate,
                      float quality) {
  std::string out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0)
    throw std::runtime_error("vorbis_encode_init_vbr failed");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", "Kessa Drevlin 2");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x4B443200);
  ogg_packet header, headerComm, headerCode;
  vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &headerComm);
  ogg_stream_packetin(&os, &headerCode);
  // Flushing closes the header pages early, so audio starts on a fresh page as Vorbis in Ogg
  // requires.
  ogg_page og;
  auto emit = [&](const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), page.header_len);
    out.append(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  while (ogg_stream_flush(&os, &og) != 0) emit(og);

  // A frame is one sample per channel; leftover samples that do not fill a frame are dropped.
  const size_t frames = interleaved.size() / channels;
  const size_t chunk = 1024;
  size_t done = 0;
  bool eos = false;
  while (!eos) {
    // With 2500 frames, n runs 1024, 1024, 452 and then 0.
    size_t n = std::min(chunk, frames - done);
    if (n == 0) {
      // Zero marks the end of input, letting the encoder release its last blocks.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      // libvorbis wants a separate array per channel, so the samples are de-interleaved here.
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buf[c][i] = interleaved[(done + i) * channels + c];
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      done += n;
    }
    // One chunk may complete no block or several, hence the loop.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          emit(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    // If no page was flagged as last, write out what is still buffered and end the loop
    // regardless.
    if (n == 0 && !eos) {
      while (ogg_stream_flush(&os, &og) != 0) {
        emit(og);
        if (ogg_page_eos(&og)) eos = true;
      }
      eos = true;
    }
  }
  // Teardown runs in reverse, since the block and the analysis state depend on vi.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace content
