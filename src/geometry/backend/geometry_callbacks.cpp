/*
 * Keeps one process-wide stack of geometry callbacks and passes the scan's questions to the last
 * one pushed. A caller pushes its callback before a build and pops it afterwards, so that a nested
 * build finds its own and the outer one is current again when it ends.
 */
#include "geometry/backend/geometry_callbacks.h"

#include <deque>

#include "geometry/modeller/gm_messages.h"

namespace krv {

namespace {

// The pushed callbacks, the current one last.
struct GeometryCallbackStack {
    std::deque<GeometryCallback> pushed;
};

GeometryCallbackStack& geometry_callback_stack() {
    static GeometryCallbackStack record;
    return record;
}

int32_t logical_bit(int32_t logical) { return logical & 1; }

}  // namespace

void ovx_push_geometry_callback(GeometryCallback callback) { geometry_callback_stack().pushed.push_back(callback); }

void ovx_pop_geometry_callback() {
    std::deque<GeometryCallback>& pushed = geometry_callback_stack().pushed;
    // Popping an empty deque is undefined, so a pop too many is ignored.
    if (!pushed.empty()) pushed.pop_back();
}

GeometryCallback ovx_current_geometry_callback() {
    const std::deque<GeometryCallback>& pushed = geometry_callback_stack().pushed;
    return pushed.empty() ? nullptr : pushed.back();
}

bool ovx_call_geometry_callback(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& logical1,
                                int32_t& logical2, int32_t& logical3, int32_t& logical4, int32_t& logical5,
                                std::span<int32_t, 2> reference, int32_t& type, int32_t& kind, int32_t& label) {
    const GeometryCallback callback = ovx_current_geometry_callback();
    if (callback == nullptr) {
        // A build started without its caller's callback: nothing is wanted.
        label = 0;
        gm_internal_fault("ovx_call_geometry_callback", __LINE__);
        return false;
    }
    // The callback works on copies of the five logicals, reduced so that -1 becomes 1; what it
    // changes in them is lost, while changes to the label and the other arguments reach the
    // caller.
    int32_t first = logical_bit(logical1);
    int32_t second = logical_bit(logical2);
    int32_t third = logical_bit(logical3);
    int32_t fourth = logical_bit(logical4);
    int32_t fifth = logical_bit(logical5);
    return callback(levels, clash_class, first, second, third, fourth, fifth, reference, type, kind, label);
}

}  // namespace krv
