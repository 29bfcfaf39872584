#pragma once
// What the QUERY command keeps between its actions and its commands: the
// element saved for a query about another element, the raw-output flag that
// says whether the answer is the formatted value of exactly one attribute,
// and the count of members of each element type that a member listing has
// shown so far.
// Implemented in query/member_lines.cpp.
#include <array>
#include <cstdint>

namespace krv {

inline constexpr std::size_t kMemberCountSlots = 30;

struct MemberCount {
    int32_t type = 0;
    int32_t count = 0;
};

struct QueryStateRecord {
    std::array<int32_t, 2> saved_element{};
    bool saved_tube = false;
    bool raw_output = false;
    std::array<MemberCount, kMemberCountSlots> member_counts{};
    std::size_t member_types = 0;
};
QueryStateRecord& query_state();

}  // namespace krv
