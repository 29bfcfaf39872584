#pragma once
// The kernel reads and member steps the element boxes are made of. Every
// read clears the error it meets and answers whether it worked, so that a
// rule can fall back without the next call finding an error pending; none
// allocates.
#include <array>
#include <cstdint>
#include <span>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv::boxes {

using Ref = std::array<int32_t, 2>;
using Point = std::array<float, 3>;
using Tram12 = std::array<float, 12>;
using Box = std::array<float, 6>;
using Matrix = std::array<float, 9>;
using Trace = RoutineTrace<kClashDetectionFlag>;

inline constexpr Tram12 kIdentityTram{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

// The smallest dimension a primitive is boxed with, so that a degenerate one
// still has a box that is neither empty nor inverted.
inline constexpr float kFloor = 0.5F;
inline float floored(float value) { return value < kFloor ? kFloor : value; }
inline float not_negative(float value) { return value < 0.0F ? 0.0F : value; }

inline constexpr int32_t kTypeAttribute = name_code("TYPE");
inline constexpr int32_t kOwnReference = name_code("REF");
inline constexpr int32_t kPosition = name_code("POS");
inline constexpr int32_t kLevelAttribute = name_code("OBST");
inline constexpr int32_t kTrue = -1;

// Whether the last kernel call failed; the error is cleared.
inline bool failed() {
    if (db_last_error() == 0) return false;
    db_clear_error();
    return true;
}

inline bool read_real(int32_t code, float& value) {
    DGETR(code, value);
    return !failed();
}

// The attribute, or fallback when it cannot be read.
inline float real_or(int32_t code, float fallback) {
    float value = fallback;
    return read_real(code, value) ? value : fallback;
}

inline bool read_integer(int32_t code, int32_t& value) {
    DGETI(code, value);
    return !failed();
}

inline bool read_reference(int32_t code, Ref& reference) {
    DGETF(code, reference);
    return !failed();
}

// A three-real attribute; a count other than 3 counts as unset.
inline bool read_point(int32_t code, Point& point) {
    int32_t count = 3;
    DGETRA(code, point, count);
    return !failed() && count == 3;
}

inline int32_t type_here() {
    int32_t type = 0;
    return read_integer(kTypeAttribute, type) ? type : 0;
}

inline Ref reference_here() {
    Ref reference{};
    return read_reference(kOwnReference, reference) ? reference : Ref{};
}

inline bool go_to(std::span<const int32_t, 2> reference) {
    DGOTO(reference);
    return !failed();
}

// Down to the first member, or to the next one after the list position.
inline bool to_first_member() {
    DFIND(kDbDirectionFromStart, 1);
    return !failed();
}
inline bool to_next_member() {
    DFIND(kDbDirectionForward, 1);
    return !failed();
}
inline void back_up() {
    DRETUR();
    failed();
}

// Sets the representation flag of the element's level 1 or 2.
inline void note_level(std::span<int32_t, 3> flags, int32_t& level) {
    level = 0;
    if (!read_integer(kLevelAttribute, level)) level = 0;
    if (level == 1 || level == 2) flags[static_cast<std::size_t>(level - 1)] = kTrue;
}

// Merges a local box given as per-axis pairs (x min, x max, y min, y max,
// z min, z max) through t: all eight corners, so that the box still holds
// it when t turns it off the axes. Defined with MBXPOI in
// box_accumulation.cpp.
void add_axis_pairs(std::span<const float, 12> t, std::span<const float, 6> pairs, std::span<float, 6> box,
                    int32_t& first);

// A box of the single point T's origin.
inline void origin_box(std::span<const float, 12> t, std::span<float, 6> box) {
    for (std::size_t i = 0; i < 3; ++i) box[i] = box[i + 3] = t[9 + i];
}

// Calls visit on each member of the current element in turn, with the
// member current; visit must leave it current again. Stops early when visit
// answers false.
template <typename Visit>
void each_member(Visit&& visit) {
    DBEFOR();
    failed();
    while (to_next_member()) {
        const bool go_on = visit();
        back_up();
        if (!go_on) return;
    }
}

}  // namespace krv::boxes
