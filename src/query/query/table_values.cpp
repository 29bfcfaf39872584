#include "query/query/table_values.h"

#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// The kernel answers at most this many words of a row's keys or data.
constexpr int32_t kRowWords = 20;
constexpr int32_t kMostRows = 10'000;
constexpr int32_t kPersonMode = 1;
// The kernel's answer for a row taken out; past the last row it answers 18.
constexpr int32_t kNoSuchEntry = 534;

void append_words(std::span<const int32_t> words, int32_t count) {
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(words.size()); ++i) {
        if (i > 0) QADAS1(' ');
        QADI1(words[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

bool is_integer_table(std::span<const int32_t, 2> element, int32_t attribute) {
    const DB_StackGuard kept;
    if (!go_to_reference(element)) return false;
    int32_t type = 0;
    DGETAT(0, attribute, kDbAttInfoType, type);
    const bool table = db_last_error() == 0 && type == kDbTypeIntegerTable;
    db_clear_error();
    return table;
}

void QPTITB(std::span<const int32_t, 2> element, int32_t attribute, int32_t mode) {
    const RoutineTrace<kQueryLibrariesFlag> trace("query/QPTITB");
    const DB_StackGuard kept;
    if (!go_to_reference(element)) return QADNL();
    int32_t shown = 0;
    for (int32_t entry = 1; entry <= kMostRows; ++entry) {
        std::array<int32_t, kRowWords> keys{};
        std::array<int32_t, kRowWords> data{};
        int32_t key_count = kRowWords;
        int32_t data_count = kRowWords;
        DGETIT(attribute, entry, keys, key_count, data, data_count);
        const int32_t code = db_last_error();
        db_clear_error();
        if (code == kNoSuchEntry) continue;
        // Past the last row (kPastTheEnd), or a table that cannot be read.
        if (code != 0) break;
        if (mode == kPersonMode) {
            QADNL();
            QADAS1(' ');
        } else if (shown > 0) {
            QADAS1(' ');
        }
        QADAS1('{');
        append_words(keys, key_count);
        QADCHN(" | ");
        append_words(data, data_count);
        QADAS1('}');
        ++shown;
    }
    QADNL();
}

}  // namespace krv
