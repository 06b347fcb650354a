// One frame's renderer calls noted in order, for a bare program to replay as the least work the
// frame's picture needs.
#pragma once

#include <string>
#include <vector>

#include "platform/Image.h"

namespace plat {

// One noted frame: one line per renderer call, and the pixels of every texture it drew from.
class DrawRecording {
 public:
  const std::vector<std::string>& Lines() const { return lines_; }
  // Counts the lines that begin with `kind` ("copy", "fill", ...) and hold `detail` (" add ").
  int Count(const std::string& kind, const std::string& detail = "") const;
  // Writes draws.txt (a "source" line after a texture read from a file), a raw RGBA file per
  // texture and the frame as the game drew it (frame.rgba) into `folder`, made if missing. False
  // with `error` when a file could not be written.
  bool Write(const std::string& folder, std::string& error) const;

 private:
  friend struct DrawRecorder;
  struct Texture {
    int id = 0, width = 0, height = 0;
    std::vector<unsigned char> rgba;
    std::string origin;  // "<mx> <my> <alpha tested> <file>", empty when not from a file
  };
  int screenW_ = 0, screenH_ = 0;
  std::string renderer_;
  std::vector<std::string> lines_;
  std::vector<Texture> textures_;
  std::vector<unsigned char> frame_;  // the back buffer just before the present
};

// The file a picture made in memory was read from (a font's sheet of glyphs), noted in a recording
// beside the texture's pixels so that a replay can read and decode what the game did.
void NoteImageFile(const ImagePtr& image, const std::string& file);

// From the next renderer call to the next present, every call is noted. Off by default; asking
// again before the frame ended starts over.
void StartDrawRecording();
// The frame noted since StartDrawRecording once its present came; false (and `out` untouched)
// while none is complete. Recording stops either way.
bool TakeDrawRecording(DrawRecording& out);

}  // namespace plat
