/*
 * Works out what a route has to meet at each end of a branch and stores it as entries in one
 * shared table, in routing frame coordinates. ROUTE1 clears the table, then classifies the head
 * and the tail in turn by what their references point to: a fixed end, a free end or a join along
 * another branch. The classification asks whether that other branch counts as routed. Attribute
 * reads work on the database's current element, so the order of moves and reads matters
 * throughout. Problems are reported as messages, and some also set the shared route error.
 */
#include "piping/router/pip/branch_ends.h"

#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "piping/router/pip/frame_points.h"
#include "piping/router/pip/router_settings.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Point = std::array<float, 3>;
using Transform = std::array<float, 12>;

constexpr int32_t kBranch = name_code("BRAN");
constexpr int32_t kTerminalA = name_code("NOZZ");
constexpr int32_t kThreeWay = name_code("TEE");
constexpr int32_t kTerminalB = name_code("FTUB");
constexpr int32_t kElbow = name_code("ELBO");
constexpr int32_t kBend = name_code("BEND");
constexpr int32_t kComponentPosition = name_code("POS");

// Self reference has separate numbers for the route error and the message, whereas 40 and 41 serve
// as both. 42 is only a message and leaves the route error alone.
constexpr int32_t kSelfReference = 1;
constexpr int32_t kTableFull = 40;
constexpr int32_t kEndNotSet = 41;
constexpr int32_t kNotRouted = 42;
constexpr int32_t kSelfReferenceMessage = 20;

// The attributes of one end of a branch.
struct EndAttributes {
    int32_t position;
    int32_t direction;
    int32_t bore;
    int32_t reference;
    int32_t set_flag;
};
constexpr EndAttributes kHead{name_code("HPOS"), name_code("HDIR"), name_code("HBOR"), name_code("HREF"),
                              name_code("HPSET")};
constexpr EndAttributes kTail{name_code("TPOS"), name_code("TDIR"), name_code("TBOR"), name_code("TREF"),
                              name_code("TPSET")};

// One end of the current element as stored; what cannot be read is zero.
struct EndValues {
    Point position{};
    Point direction{};
    float bore = 0.0F;
    std::array<int32_t, 2> reference{};
    bool set = false;
};

// Reads whatever element is current. An unset attribute is an ordinary case here, so the error
// state is cleared before it can be taken for a failure of a later step.
EndValues end_here(const EndAttributes& end) {
    EndValues values;
    if (!ppoint_reads::three_reals(end.position, values.position)) values.position = {};
    if (!ppoint_reads::three_reals(end.direction, values.direction)) values.direction = {};
    if (!ppoint_reads::real(end.bore, values.bore)) values.bore = 0.0F;
    if (!read_reference(end.reference, values.reference)) values.reference = {};
    values.set = logical_is_set(end.set_flag);
    db_clear_error();
    return values;
}

EndValues end_of(std::span<const int32_t, 2> element, const EndAttributes& end) {
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(element)) return {};
    return end_here(end);
}

bool same(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) { return a[0] == b[0] && a[1] == b[1]; }

// The direction is not normalized: length counts multiples of d, so a caller with a direction of
// another length must divide by it, as CHKBRA does.
Point plus(const Point& p, const Point& d, float length) {
    return {p[0] + d[0] * length, p[1] + d[1] * length, p[2] + d[2] * length};
}

float length_of(const Point& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }



// Appends to the end being filled; false, with the route error set, when
// the table is full.
class EntryWriter {
public:
    explicit EntryWriter(BranchEndTable& table) : table_(table) {}
    void start_tail() {
        // Tail entries follow the head entries in the same array: two for the head and three for
        // the tail give head_count 2 and total_count 5, the tail being entries 2 to 4.
        table_.total_count = table_.head_count;
        tail_ = true;
    }
    bool add(int32_t kind, const Point& first, const Point& second) {
        int32_t& count = tail_ ? table_.total_count : table_.head_count;
        // Both ends share this room, so a long join at the head leaves less for the tail.
        if (count >= kEndPointRoom) {
            PIPCOM().route_error = kTableFull;
            PIPMSG(kTableFull);
            return false;
        }
        table_.entries[static_cast<std::size_t>(count++)] = {kind, first, second};
        return true;
    }

private:
    BranchEndTable& table_;
    bool tail_ = false;
};

bool add_fixed(EntryWriter& writer, std::span<const int32_t, 2> frame_of, const Point& position, const Point& direction,
               float bore) {
    Transform transform{};
    // Without a transform into the routing frame the end gets no entry, yet true lets the other
    // end still be filled.
    if (!into_routing_frame(frame_of, transform)) return true;
    const Point front = plus(position, direction, bore * PIPCOM().clearance_factor);
    const Point at = mapped_point(transform, position);
    const Point ahead = mapped_point(transform, front);
    // The direction is mapped as the difference of two mapped points, which cancels the frame's
    // offset. With a unit direction its length is bore times clearance factor: bore 100 and factor
    // 1.5 give 150.
    return writer.add(kFixedEnd, at, {ahead[0] - at[0], ahead[1] - at[1], ahead[2] - at[2]});
}

float bore_or(float bore, float otherwise) { return bore > 0.0F ? bore : otherwise; }

// Describes the other branch as a chain of straight segments from head to tail, broken at its
// elbows and bends. Two elbows give three segments, none gives one. Other components do not break
// the line, and an elbow whose position cannot be read is passed over.
bool add_join(EntryWriter& writer, std::span<const int32_t, 2> other, std::size_t end_index,
              std::span<std::array<int32_t, 2>, 2> joined) {
    Transform transform{};
    if (!into_routing_frame(other, transform)) return true;
    PIPEND().join_markers[end_index] = end_index == 0 ? kHead.reference : kTail.reference;
    joined[end_index] = {other[0], other[1]};
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(other)) return true;
    // Both end points are read before the walk, while the other branch itself is the current
    // element.
    Point previous = BRAEND(kHead.position, kHead.reference, kHead.bore, kHead.direction);
    const Point last = BRAEND(kTail.position, kTail.reference, kTail.bore, kTail.direction);
    while (move_down(kDbDirectionForward, 1)) {
        const int32_t type = current_element_type();
        Point corner{};
        const bool corner_read = (type == kElbow || type == kBend) && ppoint_reads::three_reals(kComponentPosition, corner);
        db_clear_error();
        // Going back up before the test makes every pass of the loop start from the branch,
        // including those that skip the member.
        return_up();
        if (!corner_read) continue;
        if (!writer.add(kJoinSegment, mapped_point(transform, previous), mapped_point(transform, corner))) return false;
        previous = corner;
    }
    return writer.add(kJoinSegment, mapped_point(transform, previous), mapped_point(transform, last));
}

enum class EndCase { kOwnFixed, kMirroredHead, kMirroredTail, kFree, kJoin };

// A null or unreachable reference leaves the end free, and a terminal or three-way fixes it at the
// branch's own values. A branch that refers back to this one mirrors its end if it is routed, and
// otherwise leaves this end free. Everything else becomes a join.
EndCase end_case(std::span<const int32_t, 2> branch, std::span<const int32_t, 2> other) {
    const ppoint_reads::StackKeeper keep;
    if (is_null_reference(other) || !go_to_reference(other)) {
        db_clear_error();
        return EndCase::kFree;
    }
    const int32_t type = current_element_type();
    if (type == kTerminalA || type == kThreeWay || type == kTerminalB) return EndCase::kOwnFixed;
    const bool unrouted = !CHKBRA(other);
    // These reads need the other element to be current still, so they rely on CHKBRA restoring the
    // position it found.
    const EndValues head = end_here(kHead);
    const EndValues tail = end_here(kTail);
    // The head is tested first, so if both ends of the other branch refer back, its head is the
    // one met.
    if (same(head.reference, branch)) return unrouted ? EndCase::kFree : EndCase::kMirroredHead;
    if (same(tail.reference, branch)) return unrouted ? EndCase::kFree : EndCase::kMirroredTail;
    // The missing route is only reported; the end still becomes a join, along whatever can be read
    // of the other branch.
    if (unrouted) {
        MRSREF(1, branch);
        MRSREF(2, other);
        PIPMSG(kNotRouted);
    }
    return EndCase::kJoin;
}

// The entries of one end; false when the table is to be left as it is.
bool add_end(EntryWriter& writer, std::span<const int32_t, 2> branch, std::size_t end_index,
             std::span<std::array<int32_t, 2>, 2> joined) {
    const EndAttributes& attributes = end_index == 0 ? kHead : kTail;
    const EndValues own = end_of(branch, attributes);
    if (same(own.reference, branch)) {
        PIPCOM().route_error = kSelfReference;
        MRSREF(1, branch);
        PIPMSG(kSelfReferenceMessage);
        // The error is set but true is returned, so a self-referring head does not stop the tail
        // from being filled.
        return true;
    }
    const EndCase found = end_case(branch, own.reference);
    switch (found) {
        case EndCase::kOwnFixed:
            return add_fixed(writer, branch, own.position, own.direction, own.bore);
        case EndCase::kMirroredHead:
        case EndCase::kMirroredTail: {
            const bool at_head = found == EndCase::kMirroredHead;
            const EndValues facing = end_of(own.reference, at_head ? kHead : kTail);
            const EndValues head = end_of(branch, kHead);
            const EndValues tail = end_of(branch, kTail);
            const float bore = at_head ? bore_or(head.bore, tail.bore) : bore_or(tail.bore, head.bore);
            // End directions point into their own branch, as the straight-run test in CHKBRA
            // shows. The facing end's direction is therefore reversed to point into this one: (1,
            // 0, 0) becomes (-1, 0, 0).
            const Point against{-facing.direction[0], -facing.direction[1], -facing.direction[2]};
            return add_fixed(writer, own.reference, facing.position, against, bore);
        }
        case EndCase::kFree: {
            // A free end has nothing else to take its place from, so its own position must have
            // been set. False for the head also keeps ROUTE1 from starting the tail.
            if (!own.set) {
                PIPCOM().route_error = kEndNotSet;
                PIPMSG(kEndNotSet);
                return false;
            }
            Transform transform{};
            if (!into_routing_frame(branch, transform)) return true;
            return writer.add(kFreeEnd, mapped_point(transform, own.position), {});
        }
        case EndCase::kJoin:
            return add_join(writer, own.reference, end_index, joined);
    }
    return true;
}

}  // namespace

// There is one table for the whole program, and each ROUTE1 call overwrites it; a caller that
// needs the entries longer must copy them.
BranchEndTable& PIPEND() {
    static BranchEndTable table;
    return table;
}

// An element of joined is written only for an end that becomes a join, so the join markers, reset
// here, tell which elements this call has filled. If the head fails, total_count stays 0.
void ROUTE1(std::span<const int32_t, 2> branch, std::span<std::array<int32_t, 2>, 2> joined) {
    const ppoint_reads::StackKeeper keep;
    PIPCOM().route_error = 0;
    BranchEndTable& table = PIPEND();
    table.head_count = 0;
    table.total_count = 0;
    table.join_markers = {kNoJoin, kNoJoin};
    EntryWriter writer(table);
    if (!add_end(writer, branch, 0, joined)) return;
    writer.start_tail();
    add_end(writer, branch, 1, joined);
}

bool CHKBRA(std::span<const int32_t, 2> element) {
    const ppoint_reads::StackKeeper keep;
    const bool routed = [&] {
        if (!go_to_reference(element) || current_element_type() != kBranch) return false;
        // One member is enough to count as routed. An empty branch must instead be a single
        // straight run from head to tail.
        if (move_down(kDbDirectionForward, 1)) return true;
        const EndValues head = end_here(kHead);
        const EndValues tail = end_here(kTail);
        if (!head.set || !tail.set || PTSAME(head.position, tail.position)) return false;
        const float head_length = length_of(head.direction);
        const float tail_length = length_of(tail.direction);
        // Guards the divisions below, since an unreadable direction arrives here as zero.
        if (head_length <= 0.0F || tail_length <= 0.0F) return false;
        float facing = 0.0F;
        for (std::size_t axis = 0; axis < 3; ++axis)
            facing += head.direction[axis] / head_length * tail.direction[axis] / tail_length;
        // Opposed unit directions have the product -1. This alone would also accept ends that
        // point away from each other or lie side by side, so the reach test must follow.
        if (std::fabs(facing + 1.0F) > 0.001F) return false;
        const Point between{tail.position[0] - head.position[0], tail.position[1] - head.position[1],
                            tail.position[2] - head.position[2]};
        // Head (0, 0, 0) with direction (1, 0, 0) and tail (1000, 0, 0) reach exactly the tail.
        // With the tail at (1000, 200, 0) the reach is about (1019.8, 0, 0) and misses it.
        const Point reach = plus(head.position, head.direction, length_of(between) / head_length);
        return PTSAME(reach, tail.position);
    }();
    db_clear_error();
    return routed;
}

std::array<float, 3> BRAEND(int32_t position_attribute, int32_t reference_attribute, int32_t bore_attribute,
                            int32_t direction_attribute) {
    Point position{};
    if (!ppoint_reads::three_reals(position_attribute, position)) position = {};
    std::array<int32_t, 2> reference{};
    const bool referred = read_reference(reference_attribute, reference) && !is_null_reference(reference);
    float bore = 0.0F;
    Point direction{};
    // Bore and direction are read before the move to the referenced element, which would otherwise
    // be the one they are read from.
    if (!ppoint_reads::real(bore_attribute, bore)) bore = 0.0F;
    if (!ppoint_reads::three_reals(direction_attribute, direction)) direction = {};
    db_clear_error();
    if (!referred) return position;
    const ppoint_reads::StackKeeper keep;
    const bool on_terminal = go_to_reference(reference) && current_element_type() == kTerminalA;
    db_clear_error();
    if (!on_terminal) return position;
    return plus(position, direction, bore * PIPCOM().clearance_factor / 2.0F);
}

}  // namespace krv
