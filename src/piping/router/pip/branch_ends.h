#pragma once
// The end-point table of the branch being routed: where its route may start
// and end, in the routing frame's co-ordinates, and whether it must leave an
// end in a fixed direction. ROUTE1 fills it before a branch is routed; the
// network, path and route writer read it.
// Implemented in branch_ends.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kEndPointRoom = 100;
// The join marker of an end that joins no other branch.
inline constexpr int32_t kNoJoin = 0;

enum EndPointKind : int32_t {
    kJoinSegment = 1,  // a leg of another branch's route: first and second are its ends
    kFixedEnd = 2,     // reached along the offset vector (second) from first + second
    kFreeEnd = 3,      // first alone, reached in any direction
};

struct EndPointEntry {
    int32_t kind = 0;
    std::array<float, 3> first{};
    std::array<float, 3> second{};
};

struct BranchEndTable {
    std::array<EndPointEntry, kEndPointRoom> entries{};
    int32_t head_count = 0;   // entries 1 to head count are the head's
    int32_t total_count = 0;  // the tail's follow up to total count
    // Per end: the connection-reference attribute of an end that joins
    // along another branch, else kNoJoin.
    std::array<int32_t, 2> join_markers{kNoJoin, kNoJoin};
};
BranchEndTable& PIPEND();

// Fills the table for the branch; the branch each end joins along goes into
// joined (head, tail). A failure leaves its code in the settings' route error.
void ROUTE1(std::span<const int32_t, 2> branch, std::span<std::array<int32_t, 2>, 2> joined);
// Whether the element is a branch with a defined route: members, or two set
// ends facing each other on one line.
bool CHKBRA(std::span<const int32_t, 2> element);
// The route end point of one end of the current element, pushed out in front
// of a nozzle it sits on by half the clearance kept there.
std::array<float, 3> BRAEND(int32_t position_attribute, int32_t reference_attribute, int32_t bore_attribute,
                            int32_t direction_attribute);

}  // namespace krv
