#pragma once
// The debug level of numbering: above 0 the walk's values are traced, above
// 1 every part entry and every renumbering too.
#include <cstdint>
#include <string_view>

#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"

namespace krv {

inline int32_t numbering_debug_level() { return trace_flag<kNumberingValuesFlag>(); }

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
