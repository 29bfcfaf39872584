#pragma once
// The process-unique text (a shared record), taken once at start-up before
// any work file is opened; it keeps apart the work files of processes that
// share a work directory.
#include <array>
#include <cstdint>

namespace krv {

inline constexpr std::size_t kUniqueTextLength = 32;

struct ProcessUniqueText {
    std::array<char, kUniqueTextLength> text{};  // blank-padded
    int32_t length = 0;                          // without trailing blanks
};
ProcessUniqueText& process_unique_text();

}  // namespace krv
