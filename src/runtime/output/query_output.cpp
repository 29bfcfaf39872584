// Writing the current level out to the current channel, line by line, or to
// the level that collects it.
#include <array>
#include <vector>

#include "runtime/output/channels.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_collection.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// The answer goes to the collecting level beneath, whole: no line is split,
// since the collector takes values, not a display.
void collect_level(int32_t flag) {
    const std::span<const int32_t> codes = query_level_codes();
    const std::vector<int32_t> text(codes.begin(), codes.end());
    if ((flag & 1) != 0) {
        QUFIN();
        query_append_codes(text);
        return;
    }
    if (text.empty()) return;
    // A suspended level ends with its mode word: the text goes before it.
    const int32_t collector = query_buffer_record().collecting_level;
    HADDIA(collector, HQLNIR(collector), text, narrow<int32_t>(text.size()));
}

}  // namespace

void QUOUT(int32_t flag) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUOUT");
    if (query_output_collected()) return collect_level(flag);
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
