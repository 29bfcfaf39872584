#include "query/queryact/trace_flag_query.h"

#include <string>

#include "runtime/output/channels.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

void QTRACE(int32_t flag) {
    const int32_t value = flag >= 1 && flag <= kTraceFlagCount ? trace_flag(flag) : 0;
    OCMEST("Trace flag $S,", std::to_string(flag));
    OCMEST("set to $S.$/", std::to_string(value));
    for (int32_t bit = 0; bit < 16; ++bit) {
        OCMEST("Bit $S is", std::to_string(bit));
        OCMES((static_cast<uint32_t>(value) >> bit & 1U) != 0 ? " set.$/" : " clear.$/");
    }
}

}  // namespace krv
