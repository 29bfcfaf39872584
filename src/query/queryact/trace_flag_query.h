#pragma once
// One trace flag written out on the current channel: its value, then whether
// each of its bits 0 to 15 is set. Implemented in trace_flag_query.cpp.
#include <cstdint>

namespace krv {

void QTRACE(int32_t flag);

}  // namespace krv
