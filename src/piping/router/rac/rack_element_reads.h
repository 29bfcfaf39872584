/*
 * Wraps kernel reads so that a caller can ask about an element by reference without caring which
 * element is current. The reading functions follow one pattern: a StackKeeper is made first, the
 * element is made current, the value is read and the error state is cleared. Failure shows only in
 * the result, as false, type 0, a zero reference or an empty list, so callers choose their own
 * default. The transform functions serve the same callers, who work in rack, branch and component
 * co-ordinates by turns.
 */
#pragma once
// Reads of a named element for the rack router, the kernel's current
// element and stack kept, no database error left behind.
#include <array>
#include <cstdint>
#include <algorithm>
#include <span>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_transforms.h"
#include "piping/router/rac/rack_records.h"

namespace krv::rack_reads {

inline bool real_of(std::span<const int32_t, 2> element, int32_t attribute, float& value) {
    const ppoint_reads::StackKeeper keep;
    // The second read is skipped when the element cannot be reached; otherwise the value would
    // come from whichever element happened to be current.
    const bool read = go_to_reference(element) && ppoint_reads::real(attribute, value);
    db_clear_error();
    return read;
}

inline bool three_reals_of(std::span<const int32_t, 2> element, int32_t attribute, std::span<float, 3> values) {
    const ppoint_reads::StackKeeper keep;
    const bool read = go_to_reference(element) && ppoint_reads::three_reals(attribute, values);
    db_clear_error();
    return read;
}

inline bool reference_of(std::span<const int32_t, 2> element, int32_t attribute, std::span<int32_t, 2> value) {
    const ppoint_reads::StackKeeper keep;
    const bool read = go_to_reference(element) && read_reference(attribute, value);
    db_clear_error();
    return read;
}

inline int32_t type_of(std::span<const int32_t, 2> element) {
    const ppoint_reads::StackKeeper keep;
    // Type 0 stands for an element that cannot be reached, so callers comparing it with a known
    // type simply find no match.
    const int32_t type = go_to_reference(element) ? current_element_type() : 0;
    db_clear_error();
    return type;
}

inline RackRef owner_of(std::span<const int32_t, 2> element) {
    const ppoint_reads::StackKeeper keep;
    const RackRef owner = go_to_reference(element) ? current_owner() : RackRef{};
    db_clear_error();
    return owner;
}

// The transform from b's co-ordinates into a's; false when either cannot be
// reached.
inline bool transform_between(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b,
                              std::span<float, 12> transform) {
    int32_t status = 0;
    CSTRAM(transform, a, b, status);
    db_clear_error();
    return status == 0;
}

inline RackPoint mapped(std::span<const float, 12> transform, const RackPoint& point) {
    RackPoint result{};
    // Includes the translation, so this is for positions; displacements and directions go through
    // turned.
    TRAVEC(result, transform, point);
    return result;
}

// The rotation alone applied to a vector.
inline RackPoint turned(std::span<const float, 12> transform, const RackPoint& v) {
    RackPoint result{};
    // The transform holds the images of the three axes one after another, with the translation in
    // its last three values, left out here. With images (0,1,0), (-1,0,0), (0,0,1) the vector
    // (5,0,0) becomes (0,5,0).
    for (std::size_t row = 0; row < 3; ++row)
        result[row] = transform[row] * v[0] + transform[3 + row] * v[1] + transform[6 + row] * v[2];
    return result;
}

// At most as many references of the array attribute as a walk level holds;
// none when it cannot be read.
inline std::vector<RackRef> references_in(std::span<const int32_t, 2> element, int32_t attribute) {
    std::vector<RackRef> references;
    const ppoint_reads::StackKeeper keep;
    if (go_to_reference(element)) {
        std::array<int32_t, 2 * kRackWalkDepth> words{};
        // The count is in references, each taking two words, which is why the buffer is twice as
        // long.
        int32_t count = kRackWalkDepth;
        DGETFA(attribute, words, count);
        if (db_last_error() == 0) {
            // The count comes back from the call, so it is clamped to keep the loop inside the
            // buffer whatever is returned.
            for (int32_t i = 0; i < std::clamp(count, 0, kRackWalkDepth); ++i)
                references.push_back({words[static_cast<std::size_t>(2 * i)], words[static_cast<std::size_t>(2 * i + 1)]});
        }
    }
    db_clear_error();
    return references;
}

// The members of the element in list order.
inline std::vector<RackRef> members_of(std::span<const int32_t, 2> element) {
    std::vector<RackRef> members;
    const ppoint_reads::StackKeeper keep;
    if (go_to_reference(element)) {
        // Each pass goes down to a member and returns to the element, from where the next
        // move_down goes on to the following member. Without return_up the walk would descend into
        // the member instead.
        while (move_down(kDbDirectionForward, 1)) {
            members.push_back(current_reference());
            return_up();
        }
    }
    db_clear_error();
    return members;
}

inline bool same(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) {
    return a[0] == b[0] && a[1] == b[1];
}

}  // namespace krv::rack_reads
