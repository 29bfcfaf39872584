#include "drawings/spool/iso_spool/record_tables.h"

#include <algorithm>
#include <vector>

#include "database/access/isogetattlib/spool_tables.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"

namespace krv::spool_records {
namespace {

constexpr std::size_t kRoom = 10000;

// The entries in use, one flag each, over the numbers the table has given.
// The kernel refuses room below the table's own size, so the room is that
// of the largest table.
std::vector<int32_t> entries_in_use(int32_t table, int32_t most) {
    std::vector<int32_t> flags(kRoom, 0);
    int32_t count = static_cast<int32_t>(flags.size());
    DGTITE(table, flags, count);
    const int32_t error = db_last_error();
    db_clear_error();
    flags.resize(error == 0 ? static_cast<std::size_t>(std::clamp(count, 0, most)) : 0);
    return flags;
}

}  // namespace

int32_t enter_element(std::span<const int32_t, 2> element, bool& failed_move) {
    failed_move = !go_to_reference(element);
    if (failed_move) return 0;
    return current_element_type();
}

bool remove_entries(int32_t table, int32_t type, int32_t most) {
    const std::vector<int32_t> flags = entries_in_use(table, most);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == 0) continue;
        bool ok = false;
        BREMIT(table, static_cast<int32_t>(i) + 1, type, ok);
        db_clear_error();
        if (!ok) return false;
    }
    return true;
}

bool put_entry(int32_t table, int32_t entry, std::span<const int32_t> keys, std::span<const int32_t> values,
               int32_t type) {
    bool ok = false;
    BPUTIT(table, entry, keys, static_cast<int32_t>(keys.size()), values, static_cast<int32_t>(values.size()), type,
           ok);
    db_clear_error();
    return ok;
}

int32_t entry_with_key(int32_t table, std::span<const int32_t> key) {
    const std::vector<int32_t> flags = entries_in_use(table, 10000);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == 0) continue;
        spooling::TableRow row;
        int32_t code = 0;
        if (spooling::read_row(table, static_cast<int32_t>(i) + 1, row, code) != spooling::RowRead::found) continue;
        bool equal = row.key_count >= static_cast<int32_t>(key.size());
        for (std::size_t k = 0; k < key.size() && equal; ++k) equal = row.key(static_cast<int32_t>(k)) == key[k];
        if (equal) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

int32_t first_free_entry(int32_t table) {
    const std::vector<int32_t> flags = entries_in_use(table, 10000);
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == 0) return static_cast<int32_t>(i) + 1;
    return static_cast<int32_t>(flags.size()) + 1;
}

}  // namespace krv::spool_records
