#pragma once
// Calling the running module's routine plugged under a number: the one table
// look-up and indirect call of every veto, notification and query here.
#include <cstdint>
#include <utility>

#include "module/scmechanism/plug_table.h"

namespace krv {

// The routine plugged under the number for the current module, null when none.
template <typename Routine>
Routine* plugged_routine(int32_t plug) {
    bool found = false;
    PlugValue value{};
    GTPLUG(plug, found, value);
    return found ? plug_routine<Routine>(value) : nullptr;
}

// A veto: true when nothing is plugged, else the lowest bit of the plugged
// routine's answer. The routine gets a scratch integer after the arguments;
// whatever it writes there is dropped.
template <typename Routine, typename... Args>
bool module_allows(int32_t plug, Args&&... args) {
    Routine* routine = plugged_routine<Routine>(plug);
    if (routine == nullptr) return true;
    int32_t scratch = 0;
    return (routine(std::forward<Args>(args)..., scratch) & 1) != 0;
}

// A notification or a query: calls the plugged routine with the arguments;
// false when nothing is plugged.
template <typename Routine, typename... Args>
bool tell_module(int32_t plug, Args&&... args) {
    Routine* routine = plugged_routine<Routine>(plug);
    if (routine == nullptr) return false;
    routine(std::forward<Args>(args)...);
    return true;
}

}  // namespace krv
