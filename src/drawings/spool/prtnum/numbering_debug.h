#pragma once
// The debug output of numbering and spooling: above level 0 the walks trace
// what they decide, above 1 they also dump entries and renumberings.
#include <cstdint>
#include <string_view>

#include "drawings/spool/prtnum/numbering_trace.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
// A label written alone at debug level above 0; a label that ends in "$/"
// ends its line there.
inline void numbering_trace(std::string_view label) {
    if (numbering_debug_level() <= 0) return;
    constexpr std::string_view kLineEnd = "$/";
    const bool ends = label.ends_with(kLineEnd);
    MTRLAB(ends ? label.substr(0, label.size() - kLineEnd.size()) : label);
    if (ends) MTREOL();
}

}  // namespace krv
