// The controllers SDL knows: opened when plugged in, closed when pulled out, their events turned
// into the platform's own.
#pragma once

#include <deque>

#include "platform/Backend.h"

union SDL_Event;

namespace plat::detail {

// Starts SDL's controller support (once) and opens every controller plugged in now, adding a
// PadAdded event for each to `added`: events from before a start are dropped with the rest.
void ControllersStart(std::deque<Event>& added);
// The controller event that an SDL event brings, opening or closing the device as it comes and
// goes; false for an event that is not a controller's (or one of a device SDL cannot use).
bool TranslateControllerEvent(const SDL_Event& e, Event& out);
// Closes every open controller (before SDL shuts down).
void ControllersStop();

}  // namespace plat::detail
