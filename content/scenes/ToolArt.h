// Pictures of the tools: the object to find, the tools-bar icon, and what using it shows.
#pragma once

#include <cairo.h>

#include "common/ContentWriter.h"
#include "scenes/EmojiSource.h"
#include "scenes/SceneTables.h"

namespace content::scenes {

// The tool as it lies in the scene where it is found (also carried under the cursor).
formats::RgbaImage ToolObjectImage(const ToolDef& tool, EmojiSource& emoji);
// The emoji a tool's picture is made from, "" for tools drawn by hand.
const char* ToolGlyphName(const ToolDef& tool);
// The 90 x 90 icon of the tools bar.
formats::RgbaImage ToolTabletImage(const ToolDef& tool, EmojiSource& emoji);
// The picture that appears (a key in its lock) or the obstacle that vanishes (a crate),
// tool.w x tool.h pixels, drawn at (tool.x, tool.y) of the scene where the tool is used.
formats::RgbaImage ToolUsedImage(const ToolDef& tool);
// Paints into the scene picture what the player sees before using an appearing tool
// (an empty lock, a hole in the floor), and the fuse box for the fuse.
void PaintToolTarget(cairo_t* cr, const ToolDef& tool);

}  // namespace content::scenes
