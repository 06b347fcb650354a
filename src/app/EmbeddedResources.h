// The registry entries for the sounds and the font linked into the executable.
#pragma once

// Registers the 34 embedded resources (defined by EmbeddedData.S, linked only
// into programs that include the kessa_embed objects).
void RegisterEmbeddedResources();
