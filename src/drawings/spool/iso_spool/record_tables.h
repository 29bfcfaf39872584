#pragma once
// What the record routines of spool drawings share: the entries of an
// integer table of the current element, found, removed and put, and the
// frame every routine runs in. Implemented in record_tables.cpp.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv::spool_records {

// The caller's current element and stack brought back, and no kernel error
// left, on every way out.
using RecordFrame = GetterFrame;

// Makes the element current and reads its type; 0 when either fails (with
// failed_move telling which).
int32_t enter_element(std::span<const int32_t, 2> element, bool& failed_move);

// Removes every entry of the current element's table, at most the given
// number of them; false when an entry cannot be read or removed.
bool remove_entries(int32_t table, int32_t type, int32_t most);
// Puts an entry; false when the put is refused.
bool put_entry(int32_t table, int32_t entry, std::span<const int32_t> keys, std::span<const int32_t> values,
               int32_t type);
// The number of the entry whose first key words are the key; 0 when none.
int32_t entry_with_key(int32_t table, std::span<const int32_t> key);
// The first entry number, from 1, that holds no entry.
int32_t first_free_entry(int32_t table);

}  // namespace krv::spool_records
