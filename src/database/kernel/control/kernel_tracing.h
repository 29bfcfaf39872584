#pragma once
// The kernel's trace switches and the tracing every kernel function runs.
// Switch 0 traces the calls of the interface with the current element and
// makes a pending error end the process by abort; switches 1 to 6 trace the
// kernel functions of layers 1 to 6, 9 database blocks, 10 memory, 11 element
// stacks, 12 page locks, 13 page reads and writes (7 and 8 are never set).
//
// A kernel function opens a section as its first statement:
//
//     bool db4_get_ce_att(...) {
//         const Db5Section section("4.6.1a", "db4_get_ce_att");
//         ...
//
// With tracing off that costs one test at entry and one at exit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace krv {

inline constexpr int32_t kDb5TraceSwitchCount = 14;
inline constexpr int32_t kDb5SectionStackSize = 50;

inline constexpr int32_t kDb5TraceUser = 0;
inline constexpr int32_t kDb5TraceBlocks = 9;
inline constexpr int32_t kDb5TraceMemory = 10;
inline constexpr int32_t kDb5TraceStacks = 11;
inline constexpr int32_t kDb5TraceLocks = 12;
inline constexpr int32_t kDb5TraceWrites = 13;

struct Db5Tracing {
    std::array<bool, kDb5TraceSwitchCount> switches{};
    bool tracing_on = false;  // any switch set
    // The layers of the kernel functions entered while tracing was on.
    std::array<int32_t, kDb5SectionStackSize> sections{};
    int32_t section_depth = 0;
};

// Read by the call frame of every interface call, so it is constant-initialised
// and reached without a call.
inline Db5Tracing& db5_tracing() {
    static constinit Db5Tracing record{};
    return record;
}

// Switch 0, the one the call frame reads.
inline bool db5_user_tracing() { return db5_tracing().switches[kDb5TraceUser]; }

inline bool db5_trace_switch(int32_t n) {
    return db5_tracing().switches[static_cast<std::size_t>(n)];
}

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

// Every switch off and the section stack empty.
void db5_clear_tracing();

// The entry and exit of a kernel function. The section number's leading digit
// is the function's layer; while that layer's switch is set the trace callback
// hears 1 with the function's name and a null reference at entry, and 2 with
// " " and the error code at exit.
class Db5Section {
public:
    Db5Section(std::string_view section, std::string_view name) {
        if (db5_tracing().tracing_on) [[unlikely]] enter(section, name);
    }
    ~Db5Section() {
        if (layer_ >= 0) [[unlikely]] leave();
    }
    Db5Section(const Db5Section&) = delete;
    Db5Section& operator=(const Db5Section&) = delete;

private:
    void enter(std::string_view section, std::string_view name);
    void leave();

    int32_t layer_ = -1;  // -1: not entered while tracing was on
    bool pushed_ = false;
};

// The message writers: a text formatted as printf does, sent to the trace
// callback with code 3 while the switch of blocks, stacks, locks or reads and
// writes is set. A message that ends a line ends with '\n'.
[[gnu::format(printf, 1, 2)]] void db5_trace_blocks(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void db5_trace_stacks(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void db5_trace_locks(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void db5_trace_writes(const char* format, ...);

// Memory tracing of the kernel's areas, each named by its label ("work page",
// "pfht", "plu", ...): allocation, growth (from one size and address to
// another) and release, in bytes.
void db5_trace_malloc(std::string_view label, std::size_t bytes, const void* at);
void db5_trace_realloc(std::string_view label, std::size_t old_bytes, const void* old_at,
                       std::size_t new_bytes, const void* new_at);
void db5_trace_free(std::string_view label, std::size_t bytes, const void* at);

}  // namespace krv
