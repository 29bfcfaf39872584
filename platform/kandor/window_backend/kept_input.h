#pragma once
// The user's input that an alert must not take: what was typed and clicked
// before the alert came up (meant for the windows it went to), and what was
// typed blind on an alert that takes no text. It is played after the alert
// is answered, to the window that had the keyboard when the alert came up.
#include <SDL.h>

#include <deque>

namespace kandor {

class KeptInput {
public:
    // Takes every event SDL holds now, the display's own read first.
    void keep_queued();
    // Keeps the event for the window of that SDL id.
    void keep_for(SDL_Event event, Uint32 window);
    // The oldest event kept, while there is one.
    bool take(SDL_Event& event);

private:
    std::deque<SDL_Event> events_;
};

}  // namespace kandor
