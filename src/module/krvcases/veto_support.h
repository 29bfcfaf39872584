#pragma once
// What the change vetoes share: their trace, the reads of another element
// that keep the current one, the owner walks, and the refusals that print
// a message of the vetoes' module.
// Implemented in veto_support.cpp.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

// Called for every change: traced only from level 2 of the flag.
using VetoTrace = RoutineTrace<kGeneralCommandsFlag, 2>;

inline constexpr int32_t kVetoMessages = 41;
// Too many nested levels of a type (inserts the type and the limit).
inline constexpr int32_t kTooManyLevels = 209;

template <std::size_t N>
bool one_of(int32_t code, const std::array<int32_t, N>& codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Trace flag 41 holding 1 lifts the nesting limit and applies the template
// rules in full.
bool nesting_rules_lifted();

// The type of the element; 0 when it cannot be reached.
int32_t type_of(std::span<const int32_t, 2> element);
// An integer attribute of the element through the getter; false, its
// message printed, when it cannot be read.
bool integer_of(std::span<const int32_t, 2> element, int32_t attribute, int32_t& value);
// Whether the type is protected while the protection state is 1 (a failed
// lookup counts as protected).
bool protected_now(int32_t type);

// How many of the element and the owners above it are of the type, going up
// while they are; and of the element and its first members going down.
int32_t levels_up(std::span<const int32_t, 2> element, int32_t type);
int32_t levels_down(std::span<const int32_t, 2> element, int32_t type);
// Whether an element of the type lies at or above the element, and the
// nearest one (null when none).
bool type_at_or_above(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> found);
// Whether an element of the type lies in the element's hierarchy, the
// element itself included.
bool type_in_hierarchy(std::span<const int32_t, 2> element, int32_t type);

// The message of the vetoes' module with its inserts set; answers 0, a
// refusal.
int32_t refuse(int32_t number);

}  // namespace krv
