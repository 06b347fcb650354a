// The everyday things that scenes are furnished with: display name to emoji code point.
#pragma once

#include <cstdint>
#include <string>

namespace content::scenes {

// Code point of the emoji that pictures `name`; throws for an unknown name so that a typo in
// a scene table fails the build instead of shipping a blank object.
uint32_t GlyphOf(const std::string& name);

}  // namespace content::scenes
