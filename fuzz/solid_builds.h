#pragma once
// What the solid fuzzers ask of the model they made: a geometry callback
// that answers by the input's bits, and GTGEOM of an element and of each
// element below it, every tree checked and removed again, and the element
// deleted at the end.
#include <array>
#include <cstdint>
#include <span>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "fuzz/element_building.h"
#include "fuzz/fuzz_input.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_object_registry.h"

namespace krv::fuzzing {

// The bits the callback answers by, turned one place a call.
inline int32_t& answer_bits() {
    static int32_t bits = 0;
    return bits;
}

inline bool answer_by_bits(std::span<int32_t, 2>, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                           std::span<int32_t, 2>, int32_t&, int32_t&, int32_t& label) {
    int32_t& bits = answer_bits();
    label = bits & 0xff;
    bits = (bits >> 1) | ((bits & 1) << 30);
    return (bits & 1) != 0 || (bits & 2) != 0;
}

// GTGEOM of the current element and of each element below it, at most 200
// calls; with count_objects, what a call leaves in the library beyond the
// tree it handed back is a broken promise.
inline void build_each(int32_t& calls, bool count_objects) {
    const int32_t before = GM_ObjectRegistry::instance().size();
    int32_t id = 0;
    std::array<float, 12> transform{};
    const int32_t code = GTGEOM(id, transform);
    require(code >= -1 && code <= 6, "a result code of the table");
    require(id == 0 || code > 0, "an item only with a positive code");
    if (id != 0) gm_RemoveTree(id);
    if (count_objects) require(GM_ObjectRegistry::instance().size() <= before, "no library object is left behind");
    if (++calls > 200) return;
    for (bool first = true;; first = false) {
        DFIND(first ? kDbDirectionFromStart : kDbDirectionForward, 1);
        if (db_last_error() != 0) {
            forget_error();
            return;
        }
        build_each(calls, count_objects);
        back();
    }
}

// The solids of the top element (its type's name code given) and of every
// element below it, the callback answering by the input's bits, then the
// top's tree; the navigation stack and the current element must come back
// as they were, and the top element goes. With count_objects one build comes
// first: the back end's shared items come with the first build and are not
// what a later one leaves behind.
inline void build_all_and_delete(const std::array<int32_t, 2>& top, int32_t type, bool count_objects) {
    DGOTO(top);
    forget_error();
    int32_t stacks_before = 0;
    DQNSTK(stacks_before);
    ovx_push_geometry_callback(answer_by_bits);
    if (count_objects) {
        int32_t warm = 0;
        std::array<float, 12> transform{};
        GTGEOM(warm, transform);
        if (warm != 0) gm_RemoveTree(warm);
        DGOTO(top);
        forget_error();
    }
    int32_t calls = 0;
    build_each(calls, count_objects);
    ovx_pop_geometry_callback();
    DGOTO(top);
    forget_error();
    const int32_t tree = GTBDTR(top, type);
    if (tree != 0) gm_RemoveTree(tree);

    int32_t stacks_after = 0;
    DQNSTK(stacks_after);
    require(stacks_after == stacks_before, "no navigation stack is left behind");
    require(current_element() == top, "the current element comes back");

    DGOTO(top);
    db_delete_element();
    forget_error();
}

}  // namespace krv::fuzzing
