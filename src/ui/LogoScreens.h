// The logo screens shown once at start-up: the publishers' logos, then the studio's.
#pragma once

#include <cstdint>

// Alpha of a logo shown for t milliseconds: fades in over the first second,
// holds, and fades out over the last second of its ten.
float LogoAlpha(int64_t t);
void ShowPublisherLogos();
// Reads the studio's logo on a thread of its own (it reads nothing but its file), so that the
// first frame need not wait for it; ShowStudioLogo reads it itself when this was not called.
void StartReadingStudioLogo();
// Waits for that read when the logo was never shown, and drops it.
void SettleStudioLogo();
void ShowStudioLogo();
