#pragma once
// What the module's database-event plugs share: their trace, the graphics
// mode test, the database-changed flag, the host's texts of an element and
// an attribute, and the classification list of an element type.
// Implemented in plug_support.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

using PlugTrace = RoutineTrace<kGeneralCommandsFlag>;

// The module codes some plugs look at: the spool engine's, the modules
// that run no spatial-map bookkeeping at savework, and those that check the
// map after getting work.
inline constexpr int32_t kSpoolModule = 83;
inline constexpr int32_t kNoMapModule = 81;
inline constexpr int32_t kMapCheckModules[] = {78, 80};

// The spool engine's remembered checks and the element objects it cached
// are forgotten together: both may stand for what has just changed.
void forget_spool_state();
// Sets the flag that the update after each command reads and clears.
void set_database_changed();
// "=" first word "/" second word.
std::string reference_text(std::span<const int32_t, 2> element);
// The attribute's name as its code packs it.
std::string attribute_name(int32_t attribute);
// The type's classification list, at most 13 entries; status 0 or the
// dictionary's message number.
std::vector<int32_t> classification_list(int32_t type, int32_t& status);

}  // namespace krv
