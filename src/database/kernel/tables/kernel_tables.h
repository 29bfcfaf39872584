#pragma once
// The table layer of the kernel (layer 3), as far as the kernel's start and
// finish use it.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// No table comparison under way.
inline constexpr int32_t kDb3NoComparison = 5;

struct Db3Tables {
    int32_t comparison_state = kDb3NoComparison;
};

inline Db3Tables& db3_tables() {
    static constinit Db3Tables record{};
    return record;
}

// Starts the layer: no search open and no comparison under way.
bool db3_init();

// Ends the layer.
void db3_finish();

}  // namespace krv
