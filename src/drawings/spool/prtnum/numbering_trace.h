#pragma once
// The debug level of numbering: above 0 the walk's values are traced, above
// 1 every part entry and every renumbering too.
#include <cstdint>

#include "runtime/trace/trace_flags.h"

namespace krv {

inline int32_t numbering_debug_level() { return trace_flag<kNumberingValuesFlag>(); }

}  // namespace krv
