// The drawing code's side of a draw recording: one test of a flag per renderer call while off.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "formats/RgbaImage.h"

namespace plat::detail {

extern bool gRecordingDraws;
inline bool RecordingDraws() {
  return __builtin_expect(gRecordingDraws, 0);
}

// Makes the pixels a texture was made from, asked once per texture and recording.
using TexturePixels = std::function<formats::RgbaImage()>;

void NoteClip(const SDL_Rect* clip);
void NoteClear(SDL_Color c);
void NoteFill(const SDL_FRect& dst, SDL_BlendMode blend, SDL_Color c);
// `origin` tells the file the texture's pixels came from and how (ImageImpl::TextureOrigin).
void NoteCopy(SDL_Texture* tex, const TexturePixels& pixels, const std::string& origin,
              const SDL_Rect& src, const SDL_FRect& dst, double angle, const SDL_FPoint* centre,
              SDL_RendererFlip flip);
// `tex` null for a filled shape (the renderer's draw blend mode then applies).
void NoteGeometry(SDL_Texture* tex, const TexturePixels& pixels, const std::string& origin,
                  const SDL_Vertex* v, int nv, const int* idx, int ni);
void NoteRead(const SDL_Rect* rc);
// Notes the present, takes the back buffer as drawn and ends the frame's recording.
void NotePresent(SDL_Renderer* r);

}  // namespace plat::detail
