#pragma once
// The dictionary's record as a process starts with it, for fixtures: an
// attribute data file left open by an earlier test keeps its file token in
// the record, and once the file layer is made afresh that token may name
// another file, which the next ATTOPE would close in its place.
#include "database/dictionary/attlib_memo.h"
#include "database/dictionary/attlib_tables.h"

namespace krv::testing {

// No attribute data file loaded, no record cached and no property answer
// kept from the file an earlier test had open.
inline void reset_attlib_tables() {
    attlib_tables() = AttlibTables{};
    attlib_memo_forget();
}

}  // namespace krv::testing
