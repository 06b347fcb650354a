// What a picture's pixels amount to when drawn: one colour, wholly opaque, or mostly transparent.
#include "platform/CoverageSurvey.h"
#include "platform/ImageAccess.h"

namespace plat {

void ImageImpl::Settle(const CoverageSurvey& survey, bool withCover) {
  if (uniform_ < 0) uniform_ = survey.Uniform(uniformColour_) ? 1 : 0;
  if (opaque_ < 0) opaque_ = survey.Opaque() ? 1 : 0;
  if (withCover) covered_ = survey.Cover(cover_) ? 1 : 0;
}

void ImageImpl::Survey(bool withCover) {
  withCover = withCover && covered_ < 0;
  if (uniform_ >= 0 && opaque_ >= 0 && !withCover) return;
  // A strip's frames are drawn one at a time: none of this is asked of it, nor its pixels read.
  if (frames_ != 1) {
    uniform_ = opaque_ = covered_ = 0;
    cover_.clear();
    return;
  }
  HoldPixels();  // they may have been let go before the picture was ever drawn
  const bool whole = pixels_.Whole();
  CoverageSurvey survey(whole ? pixels_.width : 0, whole ? pixels_.height : 0, withCover);
  if (whole) survey.Add(0, pixels_.height, pixels_.rgba.data());
  Settle(survey, withCover);
}

bool ImageImpl::UniformColour(SDL_Color& colour) {
  Survey(false);
  colour = uniformColour_;
  return uniform_ == 1;
}

bool ImageImpl::Opaque() {
  Survey(false);
  return opaque_ == 1;
}

bool ImageImpl::Cover(const std::vector<SDL_Rect>*& rects) {
  Survey(true);
  rects = &cover_;
  return covered_ == 1;
}

}  // namespace plat
