// The event states the graphics managers subscribe, oldest first.
#include <algorithm>
#include <string>

#include "graphics/managers/views/v3_event_state.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "runtime/console/console.h"

namespace krv {

// Null is kept out so that the loops below can call each entry untested. The list holds bare
// pointers: a state must be popped before it is destroyed.
void V3_ViewRegistry::pushEventState(V3_EventState* state) {
    if (state != nullptr) subscribers_.push_back(state);
}

// Removes every entry equal to the pointer, and does nothing for one not listed.
void V3_ViewRegistry::popEventState(V3_EventState* state) { std::erase(subscribers_, state); }

// The first taker wins, so the order of pushing is the priority, and states after it are not
// asked.
V3_EventState* V3_ViewRegistry::findSubscriber(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) {
    for (V3_EventState* state : subscribers_) {
        if (state->accepts(view, event, picked)) return state;
    }
    return nullptr;
}

void V3_ViewRegistry::printSubscribers() const {
    console_error_line("LIST OF EVENT SUBSCRIBERS");
    for (V3_EventState* state : subscribers_) console_error_line("  eventstate " + state->name());
}

}  // namespace krv
