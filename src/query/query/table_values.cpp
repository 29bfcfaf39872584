#include "query/query/table_values.h"

#include <array>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_db.h"
#include "query/value_formatting.h"
#include "runtime/messages/message_routines.h"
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
// The kernel's answers for a row taken out, past the last row, and for an
// element that has no such table.
constexpr int32_t kNoSuchEntry = 534;
constexpr int32_t kPastTheEnd = 581;
constexpr int32_t kNoSuchTable = 18;
// The database number in the first word of a reference.
constexpr int32_t kDatabaseNumberBits = 0x1FFF;

void append_words(std::span<const int32_t> words, int32_t count) {
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(words.size()); ++i) {
        if (i > 0) QADAS1(' ');
        QADI1(words[static_cast<std::size_t>(i)]);
    }
}

// The status of rows a damaged file lost, with its inserts: the attribute,
// the element, the database and the kernel's error.
int32_t damaged_rows(std::span<const int32_t, 2> element, int32_t attribute, int32_t code) {
    MRSHSH(1, attribute);
    MRSREF(1, element);
    const DB_DB* database = DB_DB::findDB(element[0] & kDatabaseNumberBits);
    const std::string name = database != nullptr ? database->printName() : std::to_string(element[0] & kDatabaseNumberBits);
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    MRSINT(1, code);
    return kDamagedRows;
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

int32_t QPTITB(std::span<const int32_t, 2> element, int32_t attribute, int32_t mode) {
    const RoutineTrace<kQueryLibrariesFlag> trace("query/QPTITB");
    const DB_StackGuard kept;
    if (!go_to_reference(element)) {
        QADNL();
        return 0;
    }
    int32_t shown = 0;
    int32_t failure = 0;
    for (int32_t entry = 1; entry <= kMostRows; ++entry) {
        std::array<int32_t, kRowWords> keys{};
        std::array<int32_t, kRowWords> data{};
        int32_t key_count = kRowWords;
        int32_t data_count = kRowWords;
        DGETIT(attribute, entry, keys, key_count, data, data_count);
        const int32_t code = db_last_error();
        db_clear_error();
        if (code == kNoSuchEntry) continue;
        // Past the last row; anything else is a table that cannot be read,
        // whose rows would otherwise be lost without a word.
        if (code != 0) {
            if (code != kPastTheEnd && code != kNoSuchTable) failure = damaged_rows(element, attribute, code);
            break;
        }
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
    return failure;
}

}  // namespace krv
