#pragma once
// The kernel's trace switches. Switch 0 traces the calls of the interface with
// the current element and makes a pending error end the process by abort;
// switches 1 to 6 trace the kernel functions of layers 1 to 6, 9 database
// blocks, 10 memory, 11 element stacks, 12 page locks, 13 page reads and writes
// (7 and 8 are never set).
// Implemented in pending.cpp.
#include <array>
#include <cstdint>
#include <string_view>

namespace krv {

inline constexpr int32_t kDb5TraceSwitchCount = 14;

struct Db5Tracing {
    std::array<bool, kDb5TraceSwitchCount> switches{};
    bool tracing_on = false;  // any switch set
};

// Read by the call frame of every interface call, so it is constant-initialised
// and reached without a call.
inline Db5Tracing& db5_tracing() {
    static constinit Db5Tracing record{};
    return record;
}

// Switch 0, the one the call frame reads.
inline bool db5_user_tracing() { return db5_tracing().switches[0]; }

// The trace switch setter: 0 switches all tracing off, 1 the interface calls,
// 2 the interface calls and layers 1 to 6; any other mask sets the switch of
// each bit it holds (0x1 interface, 0x10 to 0x200 layers 1 to 6, 0x1000 blocks,
// 0x2000 memory, 0x4000 stacks, 0x8000 locks, 0x10000 reads and writes). Masks
// other than 0 add to the switches already set.
void db5_set_tracing(int32_t mask);

// Switches set from the text of DB_TRACE: "ALL" interface calls and layers 1 to
// 5, "USER" interface calls only, otherwise one switch for each of the
// characters U, 1 to 6, B, M, S, L and W that the text holds.
void db5_set_tracing_from_text(std::string_view text);

}  // namespace krv
