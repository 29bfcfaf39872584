#pragma once
// The parts of a spine as the spine routines read them: the members of the
// spine in order with their types, and the positions and directions they
// hold. Every read clears the kernel error it met.
// Implemented in spine_reading.cpp.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "database/objects/db_ref.h"
#include "geometry/backend/spine_segments.h"

namespace krv::spine_parts {

inline constexpr int32_t kSpine = 3471220;
inline constexpr int32_t kSpinePoint = 240493876;
inline constexpr int32_t kCurve = 3635364;

struct Member {
    DB_Ref reference;
    int32_t type = 0;
    // A spine point's position, read as the walk passed it when a kept
    // reading asked for it.
    bool position_kept = false;
    SpineVector position{};
};

// The spine that owns the element, and its members in order; false when
// the element or its owner cannot be reached. With positions, each spine
// point's position is read while the walk has it current.
bool spine_members(const DB_Ref& element, DB_Ref& spine, std::vector<Member>& members, bool positions = false);
// The segment that starts at (or is the curve of) members[at], as GSGGET
// reads it; 0 or the pline error. The _data form converts it as GSGDAT does.
// Callers holding the members already read each segment without walking
// the spine again.
int32_t member_segment(const std::vector<Member>& members, std::size_t at, SpineSegment& segment);
int32_t member_segment_data(const std::vector<Member>& members, std::size_t at, SpineSegment& segment);
// The y-direction carried along a spine, segment by segment from its first:
// the segments read so far with the y each starts and ends with. Only a
// whole prefix is kept, so a longer walk goes on where a shorter one ended.
struct SpineCarry {
    bool started = false;
    SpineVector y{};  // the first segment's start y
    std::vector<SpineSegment> segments;
    std::vector<SpineVector> start_y;
    std::vector<SpineVector> end_y;
};

// What is read of one spine: its members and, per member, its segment.
struct SpineReading {
    DB_Ref spine;
    std::vector<Member> members;
    std::vector<std::optional<std::pair<int32_t, SpineSegment>>> segment_data;
    SpineCarry carry;
    // Where each spine point stands among the members, in order.
    std::vector<std::size_t> points;
    bool points_known = false;
};

// The reading of the spine that owns the element and the element's place
// among its members (members.size() when it is none of them); null when
// the spine cannot be reached. Kept by the open read scope, else held in
// `local`.
SpineReading* spine_reading(const DB_Ref& element, SpineReading& local, std::size_t& at);
// The places of the reading's spine points among its members, found once.
const std::vector<std::size_t>& spine_points(SpineReading& reading);
// member_segment_data through the reading's kept segments.
int32_t reading_segment_data(SpineReading& reading, std::size_t at, SpineSegment& segment);
// A three-real attribute of the element; false when it cannot be read.
bool read_three(const DB_Ref& element, int32_t code, SpineVector& out);
// A direction of the spine, (0, 0, 1) when unset or unreadable.
SpineVector spine_direction(const DB_Ref& spine, int32_t code);

}  // namespace krv::spine_parts
