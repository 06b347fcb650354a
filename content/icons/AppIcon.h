// Generates the application icon in every size that desktops ask for.
#pragma once

#include "common/ContentWriter.h"

namespace content {
// Writes <out.icons>/<n>x<n>/apps/<app id>.png for each size of kIconSizes.
void GenerateAppIcons(const OutputDirs& out);
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
}  // namespace content
