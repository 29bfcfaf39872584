// The drag of a move through the connected pipework: every element reached
// through a connection that does not run along the move is moved by the
// same vector; pipe that runs along the move stretches instead.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "module/sp/input_processor.h"
#include "piping/router/rac/rack_element_reads.h"
#include "piping/router/rac/rack_names.h"
#include "piping/router/rac/rack_layout.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

namespace rn = rack_names;

using Transform = std::array<float, 12>;

constexpr int32_t kArrive = name_code("ARRI");
constexpr int32_t kLeave = name_code("LEAV");
constexpr int32_t kOrientation = name_code("ORI");
constexpr int32_t kOrientationSet = name_code("ORIL");
// Indexed by kind less 1, so the order must stay that of kRackHeadLeg 1, kRackTailEnd 2 and
// kRackComponentLeg 3.
constexpr std::array<int32_t, 3> kPositions{name_code("HPOS"), name_code("TPOS"), name_code("POS")};
// Same index as kPositions, for the two branch ends alone; FDIR takes a component's direction from
// its p-point instead.
constexpr std::array<int32_t, 2> kDirections{name_code("HDIR"), name_code("TDIR")};

// Components with a connection reference beside their arrive and leave
// p-points; a cross has two, the multi-way terminal and the attachment up
// to eleven in their reference arrays.
constexpr std::array<int32_t, 5> kThreeWayTypes{rn::kElbow, rn::kBend, name_code("TEE"), name_code("OLET"), name_code("VTWA")};
constexpr int32_t kCross = name_code("CROS");
constexpr std::array<int32_t, 2> kManyWayTypes{name_code("FTUB"), name_code("ATTA")};

constexpr int32_t kUnresolved = 3;
constexpr int32_t kStackFull = 4;
constexpr int32_t kVisitedFull = 5;
constexpr float kShortestDirection = 0.0707107F;  // the square root of 0.005
constexpr int32_t kTrue = -1;

bool one_of(int32_t type, std::span<const int32_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

struct PpointPair {
    int32_t arrive = 1;
    int32_t leave = 2;
};

// Reads the numbers of the arrive and leave p-points. A number that cannot be read falls back to 1
// or 2, as do both when the element cannot be reached, so callers get a pair in every case.
PpointPair arrive_and_leave(std::span<const int32_t, 2> component) {
    PpointPair pair;
    const ppoint_reads::StackKeeper keep;
    if (go_to_reference(component)) {
        if (!read_integer(kArrive, pair.arrive)) pair.arrive = 1;
        if (!read_integer(kLeave, pair.leave)) pair.leave = 2;
    }
    db_clear_error();
    return pair;
}

// The element reached from `from` through the reference, and how it is
// reached: it must refer back.
bool reached_through(std::span<const int32_t, 2> from, std::span<const int32_t, 2> reference, RackRef& element,
                     int32_t& kind, int32_t& arrival) {
    // On false, kind and element may already be written, so a caller must test the result before
    // it uses them.
    if (is_null_reference(reference)) return false;
    const int32_t type = rack_reads::type_of(reference);
    if (type == 0 || type == rn::kTerminalA) return false;
    RackRef back{};
    element = {reference[0], reference[1]};
    if (type == rn::kBranch) {
        for (const int32_t end : {kRackHeadLeg, kRackTailEnd}) {
            if (rack_reads::reference_of(reference, end == kRackHeadLeg ? rn::kHeadReference : rn::kTailReference, back) &&
                rack_reads::same(back, from)) {
                kind = end;
                // On a branch end connection 1 is the outer reference and 2 leads inwards to the
                // members; FINDNT numbers them the same way.
                arrival = 1;
                return true;
            }
        }
        return false;
    }
    kind = kRackComponentLeg;
    if (rack_reads::reference_of(reference, rn::kConnectionReference, back) && rack_reads::same(back, from)) {
        const PpointPair pair = arrive_and_leave(reference);
        // The p-point numbers 1, 2 and 3 add up to 6, so this leaves the one that is neither
        // arrive nor leave: arrive 1 and leave 3 give 2.
        arrival = 6 - pair.arrive - pair.leave;
        return true;
    }
    const std::vector<RackRef> array = rack_reads::references_in(reference, rn::kReferenceArray);
    for (std::size_t index = 0; index < array.size(); ++index) {
        if (!rack_reads::same(array[index], from)) continue;
        // Array entries are numbered on from 3, the inverse of the k - 3 in FINDNT: a match at
        // index 1 is connection 4.
        arrival = static_cast<int32_t>(index) + 3;
        return true;
    }
    return false;
}

// The member next to the component in its branch, or the branch end beyond.
void along_branch(std::span<const int32_t, 2> component, bool forward, RackRef& element, int32_t& kind,
                  int32_t& arrival) {
    const RackRef branch = rack_reads::owner_of(component);
    const std::vector<RackRef> members = rack_reads::members_of(branch);
    const auto at = std::find_if(members.begin(), members.end(), [&](const RackRef& m) { return rack_reads::same(m, component); });
    const auto index = at - members.begin();
    if (forward && at != members.end() && index + 1 < static_cast<std::ptrdiff_t>(members.size())) {
        element = members[static_cast<std::size_t>(index + 1)];
        kind = kRackComponentLeg;
        // Going forward the next member is entered at its arrive p-point, going back the previous
        // one at its leave. DRLOOP skips that connection later, so the walk does not turn straight
        // back.
        arrival = arrive_and_leave(element).arrive;
    } else if (!forward && at != members.end() && index > 0) {
        element = members[static_cast<std::size_t>(index - 1)];
        kind = kRackComponentLeg;
        arrival = arrive_and_leave(element).leave;
    } else {
        // Reached when there is no further member on that side, and also when the component is not
        // found among the members. The end is entered from inside the branch, which is connection
        // 2.
        element = branch;
        kind = forward ? kRackTailEnd : kRackHeadLeg;
        arrival = 2;
    }
}

// The kind counts as well as the reference, because the head and tail of one branch share a
// reference but are moved separately. Entries stay after an element is popped, which is what ends
// the walk in a closed loop of pipe.
bool visited(std::span<const int32_t, 2> element, int32_t kind) {
    const RackMove& move = RACMOV();
    const auto end = move.visited.begin() + move.visited_count;
    return std::any_of(move.visited.begin(), end,
                       [&](const RackMoveEntry& entry) { return entry.kind == kind && rack_reads::same(entry.element, element); });
}

int32_t position_attribute(int32_t kind) { return kPositions[static_cast<std::size_t>(kind - 1)]; }

// The frame a moved element's position is held in: its branch.
RackRef position_frame(std::span<const int32_t, 2> element, int32_t kind) {
    // HPOS and TPOS are held in the branch's own co-ordinates, a component's POS in those of its
    // owner, so the two cases need different frames.
    return kind == kRackComponentLeg ? rack_reads::owner_of(element) : RackRef{element[0], element[1]};
}

// A vector of zero length comes back unchanged, so a caller may not rely on a length of 1.
RackPoint unit(const RackPoint& v) {
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length <= 0.0F) return v;
    return {v[0] / length, v[1] / length, v[2] / length};
}

float rack_dot(const RackPoint& a, const RackPoint& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Turns the elbow or bend so that its connection k lies along the move and
// its other end keeps its direction: it goes on joining the moved leg.
void keep_joining(const RackMoveEntry& top) {
    const RackMove& move = RACMOV();
    const PpointPair pair = arrive_and_leave(top.element);
    std::array<RackPoint, 2> own{};
    Transform placement{};
    {
        const ppoint_reads::StackKeeper keep;
        if (!go_to_reference(top.element)) return;
        GETRAM(placement);
        for (std::size_t end = 0; end < 2; ++end) {
            RackPoint position{};
            float bore = 0.0F;
            int32_t connection = 0;
            int32_t status = 0;
            PPOINT(end == 0 ? pair.arrive : pair.leave, position, own[end], bore, connection, 0, status);
            // Both directions are needed to work out a turn; if either fails, the component keeps
            // the orientation it has.
            if (status != 0) {
                db_clear_error();
                return;
            }
        }
        db_clear_error();
    }
    Transform from_frame{};
    if (!rack_reads::transform_between(rack_reads::owner_of(top.element), move.frame_branch, from_frame)) return;
    const RackPoint along = unit(rack_reads::turned(from_frame, move.direction));
    // The p-point directions are in the component's own axes. The placement turns them into the
    // owner's axes, where the move direction has just been put, so that they can be compared and
    // combined.
    std::array<RackPoint, 2> target{unit(rack_reads::turned(placement, own[0])),
                                    unit(rack_reads::turned(placement, own[1]))};
    const std::size_t stretched = top.tried == pair.arrive ? 0 : 1;
    // The end may point with the move or against it, and keeps that sense. For a move along (1, 0,
    // 0), an end at (-0.998, 0.06, 0) has a negative product and becomes (-1, 0, 0), not (1, 0,
    // 0), which would turn the component round.
    const float sense = rack_dot(target[stretched], along) < 0.0F ? -1.0F : 1.0F;
    target[stretched] = {along[0] * sense, along[1] * sense, along[2] * sense};
    ELORI(top.element, own[0], own[1], target[0], target[1]);
}

// Reports the overflow and ends the walk: the flag stops the loop in DRLOOP, and the false that
// note_visited and PUSH then return makes it leave at once.
void abandon(int32_t message) {
    RACERR(message);
    CISKIP();
    RACMOV().abandoned = true;
}

// The room is tested before the write, so visited_count never passes kRackVisitedRoom here.
// Arrival and tried stay 0 because visited() compares the element and kind alone.
bool note_visited(std::span<const int32_t, 2> element, int32_t kind) {
    RackMove& move = RACMOV();
    if (move.visited_count >= kRackVisitedRoom) {
        abandon(kVisitedFull);
        return false;
    }
    move.visited[static_cast<std::size_t>(move.visited_count++)] = {{element[0], element[1]}, kind, 0, 0};
    return true;
}

}  // namespace

// Puts an element on the stack for DRLOOP to work through, and marks it visited first so that no
// other path takes it up again. Tried starts at 0 and DRLOOP counts up before use, so connection 1
// is looked at first. An arrival of 0 matches no connection, so none is skipped.
bool PUSH(std::span<const int32_t, 2> element, int32_t kind, int32_t arrival) {
    RackMove& move = RACMOV();
    if (!note_visited(element, kind)) return false;
    if (move.stack_count >= kRackStackRoom) {
        abandon(kStackFull);
        return false;
    }
    move.stack[static_cast<std::size_t>(move.stack_count++)] = {{element[0], element[1]}, kind, arrival, 0};
    return true;
}

// Tells whether the top entry's tried number is still one of its connections. The limit is
// exclusive: 3 admits connections 1 and 2, and 4 admits a third. The stack must not be empty, as
// the top is read without a test.
bool FLEGAL() {
    const RackMove& move = RACMOV();
    const RackMoveEntry& top = move.stack[static_cast<std::size_t>(move.stack_count - 1)];
    int32_t connections = 3;
    if (top.kind == kRackComponentLeg) {
        const int32_t type = rack_reads::type_of(top.element);
        if (one_of(type, kThreeWayTypes)) connections = 4;
        if (type == kCross) connections = 5;
        if (one_of(type, kManyWayTypes)) connections = 13;
    }
    return top.tried < connections;
}

// Finds what lies beyond connection `tried` of the top entry, and the connection by which that
// neighbour is entered. A component's arrive and leave lead along its branch, its other
// connections through references; a branch end leads out by 1 and in to the members by 2. False
// means that nothing can be followed there. The stack must not be empty.
bool FINDNT(RackRef& element, int32_t& kind, int32_t& arrival) {
    const RackMove& move = RACMOV();
    const RackMoveEntry& top = move.stack[static_cast<std::size_t>(move.stack_count - 1)];
    const int32_t k = top.tried;
    if (top.kind == kRackComponentLeg) {
        const PpointPair pair = arrive_and_leave(top.element);
        if (k == pair.leave || k == pair.arrive) {
            along_branch(top.element, k == pair.leave, element, kind, arrival);
            return true;
        }
        RackRef reference{};
        if (one_of(rack_reads::type_of(top.element), kThreeWayTypes)) {
            if (!rack_reads::reference_of(top.element, rn::kConnectionReference, reference)) return false;
        } else {
            const std::vector<RackRef> array = rack_reads::references_in(top.element, rn::kReferenceArray);
            // Connection 3 is entry 0. With arrive 1 and leave 3, k may be 2; the -1 then wraps to
            // a huge unsigned number, which the range test below turns away.
            const auto entry = static_cast<std::size_t>(k - 3);
            if (entry >= array.size()) return false;
            reference = array[entry];
        }
        return reached_through(top.element, reference, element, kind, arrival);
    }
    const bool head = top.kind == kRackHeadLeg;
    if (k == 1) {
        RackRef reference{};
        if (!rack_reads::reference_of(top.element, head ? rn::kHeadReference : rn::kTailReference, reference)) return false;
        return reached_through(top.element, reference, element, kind, arrival);
    }
    const std::vector<RackRef> members = rack_reads::members_of(top.element);
    // In a branch without members the head and tail are each other's neighbour.
    if (members.empty()) {
        element = top.element;
        kind = head ? kRackTailEnd : kRackHeadLeg;
        arrival = 2;
        return true;
    }
    element = head ? members.front() : members.back();
    kind = kRackComponentLeg;
    const PpointPair pair = arrive_and_leave(element);
    arrival = head ? pair.arrive : pair.leave;
    return true;
}

// Adds the move vector to the element's stored position. The vector is in frame branch
// co-ordinates, so it is first turned into the frame the position is held in; being a displacement
// it is turned, not mapped as a point is. False means that the position was not stored, and DRLOOP
// then goes no further through this element.
bool RAMOVE(std::span<const int32_t, 2> element, int32_t kind) {
    const RackMove& move = RACMOV();
    const int32_t attribute = position_attribute(kind);
    const RackRef frame = position_frame(element, kind);
    Transform into_own{};
    if (!rack_reads::transform_between(frame, move.frame_branch, into_own)) return false;
    const RackPoint shift = rack_reads::turned(into_own, move.vector);
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return false;
    }
    // Asked before the position is read or written, so a refusal leaves the element as it was.
    if (!BTSELE(attribute, true)) return false;
    RackPoint position{};
    if (!ppoint_reads::three_reals(attribute, position)) return false;
    const RackPoint moved{position[0] + shift[0], position[1] + shift[1], position[2] + shift[2]};
    bool ok = false;
    BPUTRA(attribute, moved, 3, element, current_element_type(), ok);
    return ok;
}

// Gives the direction and position of the top entry's current connection in frame branch
// co-ordinates, the ones ANLTDG compares in. A branch end whose position cannot be read still
// resolves, with its own origin as the position.
void FDIR(RackPoint& direction, RackPoint& position) {
    const RackMove& move = RACMOV();
    const RackMoveEntry& top = move.stack[static_cast<std::size_t>(move.stack_count - 1)];
    RackPoint own_direction{};
    RackPoint own_position{};
    bool resolved = false;
    {
        const ppoint_reads::StackKeeper keep;
        if (go_to_reference(top.element)) {
            if (top.kind == kRackComponentLeg) {
                float bore = 0.0F;
                int32_t connection = 0;
                int32_t status = 0;
                PPOINT(top.tried, own_position, own_direction, bore, connection, 0, status);
                resolved = status == 0;
            } else {
                const auto end = static_cast<std::size_t>(top.kind - 1);
                resolved = ppoint_reads::three_reals(kDirections[end], own_direction);
                if (!ppoint_reads::three_reals(kPositions[end], own_position)) own_position = {};
            }
        }
        db_clear_error();
    }
    Transform into_frame{};
    if (resolved) resolved = rack_reads::transform_between(move.frame_branch, top.element, into_frame);
    // The move's own direction is handed back, which ANLTDG accepts as parallel. DRLOOP therefore
    // drags nothing through a connection whose direction is unknown, and the walk goes on after
    // the message.
    if (!resolved) {
        MRSREF(1, top.element);
        RACERR(kUnresolved);
        direction = move.direction;
        position = {};
        return;
    }
    direction = rack_reads::turned(into_frame, own_direction);
    position = rack_reads::mapped(into_frame, own_position);
}

// Tests whether v is parallel to the move, in either sense. The tolerance applies to each
// component of the unit vector: against a move along (1, 0, 0), a direction 4 degrees off differs
// by 0.002 and 0.070 and passes 0.0873, while one 6 degrees off differs by 0.105 and fails.
bool ANLTDG(std::span<const float, 3> v) {
    const RackMove& move = RACMOV();
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // Too short to give a direction; this also keeps the division below away from zero. Such a
    // connection counts as parallel.
    if (length < kShortestDirection) return true;
    const float tolerance = RACCOM().parallel_tolerance;
    bool along = true;
    bool against = true;
    for (std::size_t j = 0; j < 3; ++j) {
        const float u = v[j] / length;
        along = along && std::fabs(move.direction[j] - u) <= tolerance;
        against = against && std::fabs(move.direction[j] + u) <= tolerance;
    }
    return along || against;
}

// Orients the element so that its own directions source1 and source2 point along target1 and
// target2, which are given in its owner's axes. If either pair cannot be made into a set of axes,
// the element is named in the message and left unchanged.
bool ELORI(std::span<const int32_t, 2> element, std::span<const float, 3> source1, std::span<const float, 3> source2,
           std::span<const float, 3> target1, std::span<const float, 3> target2) {
    std::array<float, 9> source{source1[0], source1[1], source1[2], source2[0], source2[1], source2[2], 0, 0, 0};
    std::array<float, 9> target{target1[0], target1[1], target1[2], target2[0], target2[1], target2[2], 0, 0, 0};
    int32_t source_error = 0;
    int32_t target_error = 0;
    ORTHOG(source, source_error);
    ORTHOG(target, target_error);
    if (source_error != 0 || target_error != 0) {
        MRSREF(1, element);
        RACERR(kUnresolved);
        return false;
    }
    MINV(source);
    std::array<float, 9> orientation{};
    // Target times inverse source carries the source axes onto the target axes. With sources X and
    // Y and targets Y and -X, the result is a quarter turn about Z.
    MMUL33(orientation, target, source);
    const int32_t type = rack_reads::type_of(element);
    bool ok = false;
    ORIPUT(kOrientation, orientation, element, type, ok);
    if (!ok) return false;
    BPUTL(kOrientationSet, kTrue, element, type, ok);
    return true;
}

// Works depth first from the entries already on the stack; the vector and frame branch must be set
// beforehand, as only the direction is set here. It must be a unit vector, since ANLTDG compares
// it with one: (2, 0, 0) would never match pipe along X. Each pass takes the next connection of
// the top entry, and an entry is popped once its connections run out.
void DRLOOP(std::span<const float, 3> direction) {
    RackMove& move = RACMOV();
    move.direction = {direction[0], direction[1], direction[2]};
    while (move.stack_count > 0 && !move.abandoned) {
        RackMoveEntry& top = move.stack[static_cast<std::size_t>(move.stack_count - 1)];
        ++top.tried;
        // The way the walk came in; what lies there has been dealt with already.
        if (top.tried == top.arrival) continue;
        if (!FLEGAL()) {
            RACDEL("Pop", top.element);
            --move.stack_count;
            continue;
        }
        bool follow = true;
        // A component's arrive and leave connections must pass the direction test below before
        // they are followed; its other connections are followed whatever their direction.
        if (top.kind == kRackComponentLeg) {
            const PpointPair pair = arrive_and_leave(top.element);
            follow = top.tried != pair.arrive && top.tried != pair.leave;
        }
        if (!follow) {
            RackPoint along{};
            RackPoint at{};
            FDIR(along, at);
            if (ANLTDG(along)) {
                const int32_t type = rack_reads::type_of(top.element);
                if (type == rn::kElbow || type == rn::kBend) keep_joining(top);
                continue;
            }
        }
        RackRef reached{};
        int32_t kind = 0;
        int32_t arrival = 0;
        if (!FINDNT(reached, kind, arrival) || visited(reached, kind)) continue;
        // What may not be changed stays where it is and drags nothing on.
        if (!RAMOVE(reached, kind)) {
            // Marked but not pushed: another path that reaches the element will not try it again,
            // and its own connections are not looked at.
            if (!note_visited(reached, kind)) return;
            continue;
        }
        if (!PUSH(reached, kind, arrival)) return;
    }
}

}  // namespace krv
