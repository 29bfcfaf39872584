#pragma once
// Table searches across the usable databases of one type, in MDB order.
// Implemented in mdb_tables.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The next entry of the reference table whose key is the reference: with
// restart from the first database, otherwise after the previous match.
// status 1 when there is no further entry.
void GTTBLM(bool restart, int32_t attribute, int32_t type, std::span<const int32_t, 2> key,
            std::span<int32_t, 2> entry, int32_t& status);
// The first entry of the integer table whose keys equal the given ones (at
// most 20) over the longer of the two lengths; status 1 when none.
void GTTBL1(int32_t attribute, int32_t type, std::span<const int32_t> key, int32_t key_count,
            std::span<int32_t, 2> entry, int32_t& status);

}  // namespace krv
