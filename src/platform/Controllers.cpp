// The controllers SDL knows: opened when plugged in, closed when pulled out, their events turned
// into the platform's own.
#include "platform/Controllers.h"

#include <SDL.h>

#include <cstdio>
#include <map>

#include "platform/Input.h"

namespace plat::detail {

namespace {

// Open controllers by their instance id, which stays the same for as long as one is plugged in.
std::map<SDL_JoystickID, SDL_GameController*>& Open() {
  static auto* open = new std::map<SDL_JoystickID, SDL_GameController*>;
  return *open;
}

PadStyle StyleOf(SDL_GameController* c) {
  switch (SDL_GameControllerGetType(c)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return PadStyle::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
      return PadStyle::Nintendo;
    default:
      // Xbox pads, handhelds' built-in controls and anything unnamed use the Xbox letters.
      return PadStyle::Xbox;
  }
}

// Opens the controller at a device index; false when SDL cannot use it as one.
bool OpenAt(int deviceIndex, Event& added) {
  if (!SDL_IsGameController(deviceIndex)) return false;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0) return false;
  SDL_GameController* c = nullptr;
  if (auto it = Open().find(id); it != Open().end()) {
    c = it->second;  // SDL announces a controller open at start-up once more
  } else {
    c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
      std::fprintf(stderr, "A controller could not be opened: %s\n", SDL_GetError());
      return false;
    }
    Open()[id] = c;
  }
  added = Event{};
  added.type = Event::Type::PadAdded;
  added.pad = id;
  added.padStyle = static_cast<int>(StyleOf(c));
  return true;
}

}  // namespace

void ControllersStart(std::deque<Event>& added) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    // Handles from before a shutdown died with SDL.
    Open().clear();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      std::fprintf(stderr, "Controllers are not available: %s\n", SDL_GetError());
      return;
    }
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    Event e;
    if (OpenAt(i, e)) added.push_back(e);
  }
}

void ControllersStop() {
  for (auto& [id, c] : Open()) SDL_GameControllerClose(c);
  Open().clear();
}

bool TranslateControllerEvent(const SDL_Event& e, Event& out) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      return OpenAt(e.cdevice.which, out);
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = Open().find(e.cdevice.which);
      if (it == Open().end()) return false;
      SDL_GameControllerClose(it->second);
      Open().erase(it);
      out = Event{};
      out.type = Event::Type::PadRemoved;
      out.pad = e.cdevice.which;
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return false;
      out = Event{};
      out.type = e.type == SDL_CONTROLLERBUTTONDOWN ? Event::Type::PadButtonDown
                                                    : Event::Type::PadButtonUp;
      out.pad = e.cbutton.which;
      out.button = e.cbutton.button;
      return true;
    case SDL_CONTROLLERAXISMOTION:
      out = Event{};
      out.type = Event::Type::PadAxisMotion;
      out.pad = e.caxis.which;
      out.axis = e.caxis.axis;
      // SDL's range is -32768 to 32767; the platform's is -1 to 1 with the middle at 0.
      out.value =
          e.caxis.value < 0 ? float(e.caxis.value) / 32768.0f : float(e.caxis.value) / 32767.0f;
      return true;
    default:
      return false;
  }
}

}  // namespace plat::detail
