// Writing the current level out to the current channel, line by line.
#include <array>

#include "runtime/output/channels.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"

namespace krv {

void QUOUT(int32_t flag) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUOUT");
    // Lines are taken by position: the channel's own buffer may become the
    // current level while a line is appended to it, and this level resumes
    // unchanged afterwards.
    std::array<int32_t, 256> line;
    int32_t position = 0;
    for (;;) {
        int32_t count = 0;
        QUGTLN(narrow<int32_t>(line.size()), line, count, position);
        if (count == 0) break;
        // Looked up for each line: a stream may select another channel while it writes.
        const std::span<const int32_t> taken(line.data(), static_cast<std::size_t>(count));
        IO_Channel(channel_state().current).FlushLine(taken);
    }
    if ((flag & 1) != 0) QUFIN();
}

void QUFLSH() {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUFLSH");
    QUOUT(0);
    QUREST(0);
}

}  // namespace krv
