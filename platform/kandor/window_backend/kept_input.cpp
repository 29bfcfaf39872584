/*
 * Holds SDL events back in a first-in, first-out queue, so that they can be replayed in the order
 * they arrived.
 */
#include "platform/kandor/window_backend/kept_input.h"

namespace kandor {

void KeptInput::keep_queued() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) events_.push_back(event);
}

void KeptInput::keep_for(SDL_Event event, Uint32 window) {
    // Only text and key events are readdressed; an event of another type keeps its own window id.
    if (event.type == SDL_TEXTINPUT) event.text.windowID = window;
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) event.key.windowID = window;
    events_.push_back(event);
}

bool KeptInput::take(SDL_Event& event) {
    if (events_.empty()) return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

}  // namespace kandor
