/*
 * Keeps the two records the folder shares, the attribute index and the installed walk functions,
 * as function-local statics built on first use. Copying in the walk functions must come before
 * uda_for_each_dictionary, which otherwise returns at once. That loop drives the installed search
 * and hands control to the caller once per run of elements from one database.
 */
#include "database/dictionary/udalib/uda_tables.h"

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/trace/mtr_tracer.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

UdaTables& uda_tables() {
    static UdaTables tables;
    return tables;
}

int32_t uda_compacted_name(std::span<const int32_t> text, int32_t length) {
    uint32_t word = 0;
    // The two characters 65 and 66 with length 2 give 0x41420000: the loop still shifts four
    // times, so short names stay left-aligned.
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

void uda_for_each_dictionary(const std::function<void()>& visit) {
    const UdaDatabaseWalk& walk = uda_database_walk();
    if (walk.find_top == nullptr) return;
    const DB_StackGuard outer;
    int32_t previous = -1;
    for (bool found = walk.find_top(kDbDirectionFromStart, uda_attribute::kDictionaryType); found;
         found = walk.find_top(kDbDirectionForward, uda_attribute::kDictionaryType)) {
        int32_t dbno = -1;
        DGETNO(dbno);
        // Only neighbours are compared, so a database is visited once as long as the search yields
        // its elements in a row.
        if (dbno == previous) continue;
        previous = dbno;
        // The search goes on from this top-level element; the next ones of
        // the same database are passed over.
        const DB_StackGuard inner;
        visit();
        // Drops an error left by visit before the next search.
        db_clear_error();
    }
    db_clear_error();
}

}  // namespace krv
