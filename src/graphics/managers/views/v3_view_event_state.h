/*
 * Gives a view entry two interchangeable handlers behind V3_EventState, one of which it makes
 * current when no subscriber takes the event. A start, popupStart or activate call answers an
 * activity code, and while that is non-zero the entry passes later events to handle, whose answer
 * replaces it. Progress is kept in the object between calls, so views can't share one.
 */
#pragma once
// The two event states every view entry owns: navigation ("VIEW") and the
// forms layer's own handling ("INMODE").
// Implemented in v3_view_event_state.cpp and v3_inmode_event_state.cpp.
#include "graphics/managers/views/v3_event_state.h"

namespace krv {

namespace view_state {
// These values are also the activity codes given to the entry, so IDLE has to remain 0 and every
// other state non-zero.
enum : int32_t {
    IDLE = 0, ZOOM = 1, PAN = 2, ROTATE = 3, RECTANGLE = 4, WALK = 5, ELEMENT_PICK = 6, SCREEN_PICK = 7, POPUP = 10,
};
}

class V3_ViewEventState : public V3_EventState {
public:
    int32_t start(V3_View* view, const V3_Event& event) override;
    int32_t popupStart(V3_View* view, const V3_Event& event) override;
    int32_t activate(V3_View* view) override;
    int32_t handle(V3_View* view, const V3_Event& event) override;
    bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) override;
    void reset() override;
    std::string name() override { return "VIEW"; }
    int32_t state() const { return state_; }

private:
    int32_t handleDrag(V3_View* view, const V3_Event& event);
    int32_t pickElement(V3_View* view, const V3_Event& event);

    int32_t state_ = view_state::IDLE;
};

class V3_InmodeEventState : public V3_EventState {
public:
    int32_t start(V3_View* view, const V3_Event& event) override;
    int32_t popupStart(V3_View* view, const V3_Event& event) override;
    int32_t activate(V3_View* view) override;
    int32_t handle(V3_View* view, const V3_Event& event) override;
    bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) override;
    void reset() override;
    std::string name() override { return "INMODE"; }

private:
    int32_t active_ = 0;
};

}  // namespace krv
