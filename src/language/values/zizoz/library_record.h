#pragma once
// The expression library's one shared record: its trace word, the register
// that holds the last expression's value, the sorted names of the types
// whose equality is the engine's own value comparison, and the access path
// of the last simple variable an expression named.
#include <cstdint>
#include <string>
#include <vector>

#include "support/lasting_record.h"

namespace krv {

// The last simple variable path: kind 0 none, 1 a local and 2 a global
// variable; the index when one was recorded; the name, with "." and a
// member name for each member recorded.
struct NxAccessPath {
    int32_t kind = 0;
    int32_t index_flag = 0;
    int32_t index = 0;
    std::string name;
};

struct NxLibraryRecord {
    int32_t trace_word = 0;
    int32_t result_register = 0;
    NxAccessPath access_path;
    std::vector<std::string> equality_types;
    bool registered = false;  // the types and methods live as long as the engine's tables
};

[[gnu::always_inline]] inline NxLibraryRecord& nx_record() {
    static LastingRecord<NxLibraryRecord> record;
    return record.get();
}

}  // namespace krv
