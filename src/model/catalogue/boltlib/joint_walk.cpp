// The walk along a branch from one flanged end of a joint to the other,
// across gaskets and wafers, into a connected branch where the joint runs
// past a branch end.
#include <algorithm>
#include <cmath>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/boltlib/bolt_reads.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = bolt_names;

constexpr float kLeastTolerance = 1.0F;

// The database error is cleared whatever the outcome, because the walk tells the end of a branch
// by db_last_error. Failure shows only in the return value, so callers that ignore it set their
// position and connection to zero first.
bool local_ppoint(int32_t ppoint, std::array<float, 3>& position, int32_t& connection) {
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t status = 0;
    PPOINT(ppoint, position, direction, bore, connection, 0, status);
    db_clear_error();
    return status == 0;
}

// The current element (a gasket) listed with its bolting specification;
// the eleventh and later are counted in the totals only.
void list_gasket() {
    BoltingRecord& record = BLTCOM();
    // The count is also the index of the next free slot. A gasket whose specification cannot be
    // found still takes a slot, with whatever BPPSPE left in spec, so count and array stay in
    // step.
    if (record.gasket_count < kMostGaskets) {
        BoltReference spec{};
        int32_t status = 0;
        BPPSPE(here_reference(), spec, true, status);
        record.gasket_specs[static_cast<std::size_t>(record.gasket_count)] = spec;
        ++record.gasket_count;
        return;
    }
    MRSINT(1, kMostGaskets);
    bolt_message(kBoltModule, 650);
}

// The second total is a part of the first, not an addition to it. A gasket of 2 before a bolted
// wafer and one of 3 after it give a gasket_total of 5 and a second_gasket_total of 3.
void add_gasket_length(float length, bool second) {
    BoltingRecord& record = BLTCOM();
    record.gasket_total += length;
    if (second) record.second_gasket_total += length;
    debug_real("Total Gasket length =", record.gasket_total);
}

// The state carried from one element to the next. on_member tells whether the last step found a
// member; if not, the walk has to leave the branch by its end. bolted_wafer, once true, stays true
// for the rest of the walk, and later lengths are then booked as second ones.
struct Walk {
    int32_t direction = kDbDirectionForward;
    int32_t facing = names::kArrive;
    int32_t other = names::kLeave;
    bool on_member = false;
    int32_t ppoint = 0;  // the facing p-point of the element reached
    bool bolted_wafer = false;
};

void set_direction(Walk& walk, int32_t direction) {
    walk.direction = direction;
    // Walking forward, an element is met at its arrive p-point; walking backward, at its leave
    // p-point.
    walk.facing = direction == kDbDirectionBackward ? names::kLeave : names::kArrive;
    walk.other = direction == kDbDirectionBackward ? names::kArrive : names::kLeave;
}

// Always answers false, so that a bool helper can post its message and return in one statement.
bool fail_walk(int32_t module, int32_t number, int32_t& status) {
    bolt_message(module, number);
    status = 1;
    return false;
}

// From the current branch past its end: the element there, and its facing
// p-point. False (status set) when the walk cannot go on.
bool past_the_end(Walk& walk, int32_t& status) {
    const bool backward = walk.direction == kDbDirectionBackward;
    const BoltReference branch = here_reference();
    BoltReference next{};
    std::array<float, 3> point{};
    read_reference(backward ? names::kHeadReference : names::kTailReference, next);
    read_position(backward ? names::kHeadPosition : names::kTailPosition, point);
    // World coordinates are needed because the point is compared with positions on elements
    // outside this branch.
    branch_to_world(point);
    const auto unreachable = [&]() {
        MRSHSH(1, backward ? names::kHeadWord : names::kTailWord);
        MRSREF(1, branch);
        return fail_walk(kWalkModule, 478, status);
    };
    if (!go_to(next)) return unreachable();
    const int32_t type = here_type();
    if (type == names::kTerminal) {
        walk.ppoint = 1;
        return true;
    }
    if (type == names::kBranch) {
        int32_t move = 0;
        int32_t direction = 0;
        int32_t facing = 0;
        int32_t other = 0;
        bool failed = false;
        // The joined end decides the new direction. Leaving one branch by its tail and entering
        // the next by its tail turns a forward walk into a backward one.
        PRTGBE(branch, point, next, move, direction, facing, other, failed);
        if (failed) return unreachable();
        // Steps to the first or last member of the branch entered. A branch without members gives
        // an error here and ends the walk with 643.
        DFIND(move, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            MRSREF(1, next);
            return fail_walk(kBoltModule, 643, status);
        }
        // Must come before the p-point is read, since it may swap the attribute that holds the
        // facing p-point.
        set_direction(walk, direction);
        walk.ppoint = 0;
        held_integer(walk.facing, walk.ppoint);
        return true;
    }
    bool failed = false;
    PRTGPP(branch, point, next, walk.ppoint, 0, failed);
    if (failed || walk.ppoint == 0) return unreachable();
    return true;
}

// A gasket or a wafer met on the walk; false (status set) when a wafer's
// bolting fails.
bool across(Walk& walk, bool gasket, int32_t& status) {
    BoltingRecord& record = BLTCOM();
    std::array<float, 3> one{};
    std::array<float, 3> two{};
    int32_t connection = 0;
    local_ppoint(1, one, connection);
    local_ppoint(2, two, connection);
    // The length is the distance between p-points 1 and 2 of the element, both in the same local
    // coordinates.
    const float length = point_distance(one, two);
    if (gasket) {
        list_gasket();
        add_gasket_length(length, walk.bolted_wafer);
        return true;
    }
    // Once a wafer has its own bolts, a further wafer only adds length to the second total and its
    // bolt sets are not looked up.
    if (walk.bolted_wafer) {
        record.second_wafer_total += length;
        return true;
    }
    const BoltReference wafer = here_reference();
    const int32_t other = walk.ppoint == 1 ? 2 : 1;
    bool found_first = false;
    bool found_other = false;
    int32_t wafer_status = 0;
    // The facing p-point goes first, with the first flag true. The other is asked only if that did
    // not fail, and one bolt set on either side is enough to make the wafer a bolted one.
    BPWPPO(wafer, walk.ppoint, true, found_first, wafer_status);
    if (wafer_status == 0) BPWPPO(wafer, other, false, found_other, wafer_status);
    if (wafer_status != 0) {
        status = 1;
        return false;
    }
    walk.bolted_wafer = found_first || found_other;
    // The recorded thickness replaces the measured length only for a bolted wafer and only when
    // above 0. With a length of 50 and a thickness of 40, a bolted wafer adds 40; an unbolted one,
    // or a thickness of 0, adds 50.
    record.wafer_total += walk.bolted_wafer && record.wafer_thickness > 0.0F ? record.wafer_thickness : length;
    debug_real("Total Wafer length ", record.wafer_total);
    return true;
}

}  // namespace

bool SAMPOS(std::span<const float, 3> a, std::span<const float, 3> b) {
    // The tolerance never falls below 1: a GETTOL of 0.2 is raised to 1 and one of 3 is kept. The
    // comparison is strict, so points exactly the tolerance apart count as different.
    return point_distance(a, b) < std::max(GETTOL(), kLeastTolerance);
}

// Each turn of the loop reaches an element, looks at the connection type of its facing p-point,
// and then stops there or crosses the element and steps on. On failure the terminal stays null and
// status is 1.
void BPPFST(std::span<const int32_t, 2> connection, int32_t direction, std::span<int32_t, 2> terminal,
            int32_t& terminalppoint, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPFST");
    terminal[0] = terminal[1] = 0;
    terminalppoint = 0;
    status = 0;
    const CatalogueStack stack;
    Walk walk;
    set_direction(walk, direction);
    if (null_reference(connection)) {
        const BoltReference start = here_reference();
        if (!climb_to(names::kBranch)) {
            MRSREF(1, start);
            fail_walk(kBoltModule, 642, status);
            return;
        }
        DFIND(direction, 1);
        // An error here is no failure: it means that no member follows, and the loop then goes
        // past the end of the branch.
        walk.on_member = db_last_error() == 0;
        db_clear_error();
    } else {
        if (!go_to(connection)) {
            MRSREF(1, connection);
            fail_walk(kBoltModule, 643, status);
            return;
        }
        // A backward walk enters the connected branch at its last member and a forward walk at its
        // first. Unlike a step inside a branch, finding no member here is an error.
        DFIND(direction == kDbDirectionBackward ? kDbDirectionFromEnd : kDbDirectionFromStart, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            MRSREF(1, connection);
            fail_walk(kBoltModule, 643, status);
            return;
        }
        walk.on_member = true;
    }
    for (;;) {
        if (walk.on_member) {
            // Reset so that the p-point number of the previous element cannot carry over.
            walk.ppoint = 0;
            held_integer(walk.facing, walk.ppoint);
        } else if (!past_the_end(walk, status)) {
            return;
        }
        std::array<float, 3> position{};
        int32_t connection_type = 0;
        local_ppoint(walk.ppoint, position, connection_type);
        const int32_t type = here_type();
        const char letter = connection_letter(connection_type);
        // Tested before the element type, so a flanged terminal is accepted as the end of the
        // joint like any component. Only a terminal without a flange falls through to the failure
        // below.
        if (letter == 'F' || letter == 'L') {
            const BoltReference reached = here_reference();
            terminal[0] = reached[0];
            terminal[1] = reached[1];
            terminalppoint = walk.ppoint;
            return;
        }
        if (type == names::kTerminal) {
            MRSHSH(1, walk.direction == kDbDirectionBackward ? names::kHeadWord : names::kTailWord);
            MRSREF(1, here_reference());
            fail_walk(kWalkModule, 478, status);
            return;
        }
        const bool gasket = type == names::kGasket;
        // Any other end (a butt weld, a screwed end) is no part of a bolted
        // joint: the walk ends there rather than bolt across it.
        if (!gasket && letter != 'W') {
            // No message is posted here; set_up turns the status into 638 and names the element
            // asked about.
            status = 1;
            return;
        }
        if (!across(walk, gasket, status)) return;
        const BoltReference here = here_reference();
        // The climb is needed even when no member follows, because past_the_end reads the head or
        // tail from the current branch.
        if (!climb_to(names::kBranch)) {
            MRSREF(1, here);
            fail_walk(kBoltModule, 642, status);
            return;
        }
        DFIND(walk.direction, 1);
        walk.on_member = db_last_error() == 0;
        db_clear_error();
    }
}

// Finds which p-point of the current element joins the branch. An element with an array is matched
// by reference, one with a single reference by position. On failure ppoint is 0 and fail is true.
void PRTGPP(std::span<const int32_t, 2> branch, std::span<const float, 3> point, std::span<const int32_t, 2> element,
            int32_t& ppoint, int32_t /*spare*/, bool& fail) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/PRTGPP");
    ppoint = 0;
    fail = false;
    const auto failed = [&](int32_t number) {
        fail = true;
        bolt_message(kBoltModule, number);
    };
    BoltReference single{};
    if (!read_reference(names::kConnection, single)) {
        std::array<BoltReference, kMostReferences> references{};
        int32_t count = 0;
        read_references(names::kConnections, references, count);
        for (int32_t i = 0; i < count; ++i) {
            // The entry's place gives the p-point: a match at index 1 means p-point 2. The first
            // match wins if the branch is listed twice.
            if (!same_reference(references[static_cast<std::size_t>(i)], branch)) continue;
            std::array<float, 3> position{};
            int32_t connection = 0;
            if (!local_ppoint(i + 1, position, connection)) {
                MRSINT(1, i + 1);
                MRSREF(1, element);
                failed(285);
                return;
            }
            ppoint = i + 1;
            return;
        }
        MRSREF(1, branch);
        MRSREF(2, element);
        failed(290);
        return;
    }
    // A null reference means that the element is connected to nothing, which gets a message of its
    // own, apart from a connection whose position does not fit.
    if (null_reference(single)) {
        MRSREF(1, branch);
        MRSREF(2, element);
        failed(289);
        return;
    }
    // A single reference does not tell which p-point it belongs to, so p-points 1 to 3 are tried
    // in turn and the first at the point is taken. One that cannot be worked out ends the search
    // at once.
    for (int32_t number = 1; number <= 3; ++number) {
        std::array<float, 3> position{};
        if (!world_ppoint(number, position)) {
            MRSINT(1, number);
            MRSREF(1, element);
            failed(285);
            return;
        }
        if (SAMPOS(position, point)) {
            ppoint = number;
            return;
        }
    }
    MRSREF(1, branch);
    MRSREF(2, element);
    failed(290);
}

// Tells by which end the branch given as element joins the one just left. The four results are set
// only when fail is false, so callers must test it before using them.
void PRTGBE(std::span<const int32_t, 2> branch, std::span<const float, 3> point, std::span<const int32_t, 2> element,
            int32_t& move, int32_t& direction, int32_t& facing, int32_t& other, bool& fail) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/PRTGBE");
    fail = false;
    const CatalogueStack stack;
    if (!go_to(element)) {
        fail = true;
        return;
    }
    BoltReference head{};
    BoltReference tail{};
    std::array<float, 3> head_position{};
    std::array<float, 3> tail_position{};
    read_reference(names::kHeadReference, head);
    read_reference(names::kTailReference, tail);
    const bool head_read = read_position(names::kHeadPosition, head_position);
    const bool tail_read = read_position(names::kTailPosition, tail_position);
    branch_to_world(head_position);
    branch_to_world(tail_position);
    // Reference and position must both fit. Two branches joined at both ends refer to each other
    // twice, and only the position tells which joint this is. The read flag keeps a position that
    // was never read, still at its zero start value, from matching a point near the origin.
    if (head_read && same_reference(head, branch) && SAMPOS(head_position, point)) {
        move = kDbDirectionFromStart;
        direction = kDbDirectionForward;
        facing = names::kArrive;
        other = names::kLeave;
    } else if (tail_read && same_reference(tail, branch) && SAMPOS(tail_position, point)) {
        move = kDbDirectionFromEnd;
        direction = kDbDirectionBackward;
        facing = names::kLeave;
        other = names::kArrive;
    } else {
        fail = true;
    }
}

// A p-point without a bolt set is a normal case for a wafer, so that status is put back to 0.
// found is only ever set to true, so the caller must start it at false, as across does. A failure
// in BPPWAF does reach the caller.
void BPWPPO(std::span<const int32_t, 2> wafer, int32_t ppoint, bool first, bool& found, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPWPPO");
    BoltReference boltset{};
    BPPBSF(wafer, ppoint, boltset, status);
    if (status == 0 && !null_reference(boltset)) {
        found = true;
        BPPWAF(wafer, boltset, first, status);
        return;
    }
    status = 0;
}

// Books the current element as a gasket. Its length runs from the given point to the p-point held
// under facing, so the point must be in world coordinates; across measures between the gasket's
// own two p-points instead.
void BLTNEW(int32_t facing, std::span<const float, 3> point, bool second) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BLTNEW");
    int32_t ppoint = 0;
    held_integer(facing, ppoint);
    std::array<float, 3> position{};
    world_ppoint(ppoint, position);
    list_gasket();
    add_gasket_length(point_distance(point, position), second);
}

}  // namespace krv
