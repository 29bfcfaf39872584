#pragma once
// The connection-compatibility table: every compatibility element of the
// catalogue databases copied into one scratch element, and the look-up of a
// pair of connection types in it.
// Implemented in iso_korval/compatibility_table.cpp.
#include <cstdint>

namespace krv {

// The handle word of the table's element; 0 while there is no table.
struct CompatibilityTableRecord {
    int32_t handle = 0;
};
CompatibilityTableRecord& compatibility_table();

// Rebuilds the table from the catalogue databases of the MDB. Word 1 holds
// the entry count N, entry i words 3i-1 to 3i+1 (first type, second type,
// result word).
void COMPTA();

// Looks the pair up in either order; a negative second type matches any.
// Status 0 and the entry's result word, or status 1 (result not written)
// when no entry matches or there is no table.
void GTCOCO(int32_t& first, int32_t& second, int32_t& result, int32_t& status);

}  // namespace krv
