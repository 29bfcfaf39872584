// The forms layer's own handling of a view's events.
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_event_state.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Every event that starts or continues the interaction goes to the forms layer through FVHNDL, and
// active_ keeps the state answered: 1 to go on, 0 at the end. An escape at start() or a release in
// handle() ends it, while activate() ends it without passing anything on.
void pass(V3_View* view, const V3_Event& event) { FVHNDL(view_action::EVENT, view->gadget(), event.kind); }

}  // namespace

int32_t V3_InmodeEventState::start(V3_View* view, const V3_Event& event) {
    pass(view, event);
    active_ = is_escape(event) ? 0 : 1;
    return active_;
}

int32_t V3_InmodeEventState::popupStart(V3_View* view, const V3_Event& event) {
    pass(view, event);
    active_ = 1;
    return active_;
}

int32_t V3_InmodeEventState::activate(V3_View* /*view*/) {
    active_ = 0;
    return 0;
}

void V3_InmodeEventState::reset() { active_ = 0; }

int32_t V3_InmodeEventState::handle(V3_View* view, const V3_Event& event) {
    pass(view, event);
    active_ = is_release(event) ? 0 : 1;
    return active_;
}

// A left press is taken only while QCURIN() is nonzero. Other events are refused only when an
// interaction manager exists and is in modify mode.
bool V3_InmodeEventState::accepts(V3_View* /*view*/, const V3_Event& event, const std::array<int32_t, 2>& /*picked*/) {
    if (is_press(event, view_button::LEFT)) return QCURIN();
    const GFX_InteractionManager* interaction = GFX_InteractionManager::existing();
    return interaction == nullptr || !interaction->isModifyMode();
}

}  // namespace krv
