#include "database/dictionary/udalib/uda_tables.h"

#include "runtime/trace/mtr_tracer.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

UdaTables& uda_tables() {
    static UdaTables tables;
    return tables;
}

int32_t uda_compacted_name(std::span<const int32_t> text, int32_t length) {
    uint32_t word = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const uint32_t c = i < length && static_cast<std::size_t>(i) < text.size()
                               ? static_cast<uint32_t>(text[static_cast<std::size_t>(i)]) & 0xFFu
                               : 0u;
        word = (word << 8) | c;
    }
    return static_cast<int32_t>(word);
}

int32_t uda_debug_level() { return trace_flag<kBoxAndClashValuesFlag>(); }

void uda_debug(std::string_view line) { write_to_debug_stream(line); }

namespace {
UdaDatabaseWalk& walk_record() {
    static UdaDatabaseWalk walk;
    return walk;
}
}  // namespace

void install_uda_database_walk(const UdaDatabaseWalk& walk) { walk_record() = walk; }
const UdaDatabaseWalk& uda_database_walk() { return walk_record(); }

}  // namespace krv
