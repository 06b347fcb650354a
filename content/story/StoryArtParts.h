// The pieces of the story art, each drawn in its own file and written by GenerateStoryArt.
#pragma once

#include <cairo.h>

#include "common/ContentWriter.h"

namespace content::story {

// Kessa in her own 260 x 420 frame (standing, facing right, cut at the knees).
constexpr int kHeroineWidth = 260;
constexpr int kHeroineHeight = 420;
void DrawHeroine(cairo_t* cr);

void WriteHeroine(const OutputDirs& out);
void WriteHelpPages(const OutputDirs& out);
void WriteClueBook(const OutputDirs& out);
void WriteStoryBoards(const OutputDirs& out);

}  // namespace content::story
