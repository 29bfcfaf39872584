/*
 * Names the tests on a view event, and on the shared feature manager, by which the handle states
 * choose their next step.
 */
#pragma once
// The kinds of view events the handle states tell apart.
#include <cstdint>

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/views/v3_event.h"

namespace krv::handle_event {

// Any nonzero value counts, whichever bits are set.
inline bool with_modifier(const V3_Event& e) { return e.modifiers != 0; }
// Takes a press of whichever button, unlike the two-argument is_press in v3_event.h.
inline bool is_press(const V3_Event& e) { return e.kind == view_event::PRESS; }
// Motion here means the DRAG kind; the kind called MOTION is tested by is_hover.
inline bool is_motion(const V3_Event& e) { return e.kind == view_event::DRAG; }
inline bool is_hover(const V3_Event& e) { return e.kind == view_event::MOTION; }
inline bool is_rest(const V3_Event& e) { return e.kind == view_event::REST; }
inline bool is_left_motion(const V3_Event& e) { return is_motion(e) && e.detail == view_button::LEFT; }
inline bool is_right_motion(const V3_Event& e) { return is_motion(e) && e.detail == view_button::RIGHT; }
// is_release takes both RELEASE and CLICK_RELEASE, so a click's release passes here too.
inline bool is_left_release(const V3_Event& e) { return is_release(e) && e.detail == view_button::LEFT; }
inline bool is_right_release(const V3_Event& e) { return is_release(e) && e.detail == view_button::RIGHT; }
inline bool is_key(const V3_Event& e, int32_t key) { return e.kind == view_event::KEY && e.detail == key; }
inline bool is_cancelled(const V3_Event& e) { return e.kind == view_event::CANCELLED; }
// Kind 20: the view left (the pipe-editing states end there).
inline bool is_left_view(const V3_Event& e) { return e.kind == 20; }
// Reads the manager's state at the moment of the call, so the answer can differ before and after a
// drag step.
inline bool highlighting() { return GFX_FeatureManager::instance().isHighlighted(); }
inline bool has_feature() { return GFX_FeatureManager::instance().hasFeature(); }

}  // namespace krv::handle_event
