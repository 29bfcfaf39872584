// The walk that collects every branch connected to a branch: through its
// ends and through the connection references of its components, following
// only connections that lead back, and each branch once.
#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/interface/kernel_name_codes.h"
#include "piping/router/rac/rack_analysis.h"
#include "piping/router/rac/rack_element_reads.h"
#include "piping/router/rac/rack_names.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

namespace rn = rack_names;


constexpr int32_t kNoLeg = 112;
constexpr int32_t kNotLeadingBack = 126;
constexpr int32_t kTooManyBranches = 127;
constexpr int32_t kTooDeep = 128;
// Debug messages: a walk starts at a branch, a branch is collected.
constexpr int32_t kWalkStarts = 101;
constexpr int32_t kBranchCollected = 102;

bool collected(std::span<const int32_t, 2> branch) {
    const RackCollection& collection = RACBRN();
    const auto end = collection.branches.begin() + collection.branch_count;
    return std::any_of(collection.branches.begin(), end, [&](const RackRef& b) { return rack_reads::same(b, branch); });
}

// Adds the branch without looking for it in the table, so callers test collected first, directly
// or through CKXREF. A full table sets the full flag as well as raising the error.
bool append_branch(std::span<const int32_t, 2> branch) {
    RackCollection& collection = RACBRN();
    if (collection.branch_count >= kRackBranchRoom) {
        MRSINT(1, kRackBranchRoom);
        RACERR(kTooManyBranches);
        collection.full = true;
        return false;
    }
    collection.branches[static_cast<std::size_t>(collection.branch_count++)] = {branch[0], branch[1]};
    MRSREF(1, branch);
    rack_debug_message(kBranchCollected);
    return true;
}

// Where the walk looks for connections in a branch: its first end, its
// members in the walk's direction, its other end.
struct Source {
    RackRef element;
    int32_t attribute;
};

// The order settles which neighbour is walked first. Members A and B give, going forward, the
// head, A's two attributes, B's two and the tail; going backward, the tail, B's two, A's two and
// the head.
std::vector<Source> sources_of(std::span<const int32_t, 2> branch, int32_t direction) {
    const bool forward = direction == kDbDirectionForward;
    const RackRef self{branch[0], branch[1]};
    std::vector<Source> sources;
    sources.push_back({self, forward ? rn::kHeadReference : rn::kTailReference});
    std::vector<RackRef> members = rack_reads::members_of(branch);
    if (!forward) std::reverse(members.begin(), members.end());
    for (const RackRef& member : members) {
        sources.push_back({member, rn::kConnectionReference});
        sources.push_back({member, rn::kReferenceArray});
    }
    sources.push_back({self, forward ? rn::kTailReference : rn::kHeadReference});
    return sources;
}

// One level of the walk: the branch being walked and how far.
struct WalkCursor {
    RackRef branch{};
    int32_t direction = kDbDirectionForward;
    std::vector<Source> sources;
    std::size_t next_source = 0;
    Source from{};
    std::array<RackRef, kRackConnectionRoom> found{};
    int32_t found_count = 0;
    int32_t next_found = 0;
};

WalkCursor cursor_at(std::span<const int32_t, 2> branch, int32_t direction) {
    WalkCursor cursor;
    cursor.branch = {branch[0], branch[1]};
    cursor.direction = direction;
    cursor.sources = sources_of(branch, direction);
    return cursor;
}

bool refers_to(std::span<const int32_t, 2> element, int32_t attribute, std::span<const int32_t, 2> target) {
    RackRef value{};
    return rack_reads::reference_of(element, attribute, value) && rack_reads::same(value, target);
}

// Gives both kinds of attribute as one list, so callers need not tell them apart; a single
// reference that cannot be read gives an empty list.
std::vector<RackRef> references_of(std::span<const int32_t, 2> element, int32_t attribute) {
    if (attribute == rn::kReferenceArray) return rack_reads::references_in(element, attribute);
    std::vector<RackRef> references;
    RackRef value{};
    if (rack_reads::reference_of(element, attribute, value)) references.push_back(value);
    return references;
}

// A branch reached through its tail is walked from its tail.
int32_t arrival_direction(std::span<const int32_t, 2> from, std::span<const int32_t, 2> reached) {
    // A branch that refers back from both ends counts as reached through its head. A component
    // reached in the middle of a branch also has its branch walked forward.
    if (rack_reads::type_of(reached) == rn::kBranch && !refers_to(reached, rn::kHeadReference, from) &&
        refers_to(reached, rn::kTailReference, from))
        return kDbDirectionBackward;
    return kDbDirectionForward;
}

RackRef branch_of(std::span<const int32_t, 2> element) {
    if (rack_reads::type_of(element) == rn::kBranch) return {element[0], element[1]};
    return rack_reads::owner_of(element);
}

// The walk from the branch; false when it had to stop.
bool walk_from(std::span<const int32_t, 2> start) {
    // Walks depth first with its own stack instead of recursion. The collection's depth stays one
    // below the number of cursors, because the starting branch has no saved level.
    RackCollection& collection = RACBRN();
    std::vector<WalkCursor> cursors;
    cursors.push_back(cursor_at(start, kDbDirectionForward));
    collection.depth = 0;
    while (!cursors.empty()) {
        WalkCursor& cursor = cursors.back();
        // The connections found must be used up before the next source is asked, since GETCON
        // writes over the same array.
        if (cursor.next_found < cursor.found_count) {
            const RackRef reached = cursor.found[static_cast<std::size_t>(cursor.next_found++)];
            // Also turns down the link back to the branch the walk came from, as that one is
            // already collected; this is what ends the walk on closed loops.
            if (!CKXREF(cursor.from.element, reached)) continue;
            const int32_t direction = arrival_direction(cursor.from.element, reached);
            const RackRef branch = branch_of(reached);
            const RackWalkLevel level{cursor.from.element, direction, cursor.from.attribute};
            // SAVEIT collects the branch before its cursor is pushed, so nothing found further
            // down can enter it a second time.
            if (!SAVEIT(level, reached, cursor.branch)) return false;
            // Growing the vector can move its elements, so the cursor reference must not be used
            // after this push; the next turn of the loop takes it afresh.
            cursors.push_back(cursor_at(branch, direction));
            continue;
        }
        if (cursor.next_source < cursor.sources.size()) {
            cursor.from = cursor.sources[cursor.next_source++];
            cursor.next_found = 0;
            GETCON(cursor.from.attribute, cursor.from.element, cursor.found, cursor.found_count);
            continue;
        }
        cursors.pop_back();
        // The last cursor to go is the starting branch, for which no level was saved, so there is
        // none to step back from.
        if (!cursors.empty()) RESTIT();
    }
    return true;
}

}  // namespace

void GETCON(int32_t attribute, std::span<const int32_t, 2> element, std::span<RackRef, kRackConnectionRoom> found,
            int32_t& count) {
    count = 0;
    for (const RackRef& reference : references_of(element, attribute)) {
        // Further references of a long array are dropped without a message once the room is used
        // up.
        if (count >= kRackConnectionRoom) break;
        if (is_null_reference(reference)) continue;
        const int32_t type = rack_reads::type_of(reference);
        if (type == 0 || type == rn::kTerminalA) continue;
        found[static_cast<std::size_t>(count++)] = reference;
    }
}

bool CKXREF(std::span<const int32_t, 2> from, std::span<const int32_t, 2> connected) {
    const int32_t type = rack_reads::type_of(connected);
    bool back = false;
    if (type == rn::kBranch) {
        // For a branch either end may hold the link, whereas a component is searched through both
        // its single reference and its reference array.
        back = refers_to(connected, rn::kHeadReference, from) || refers_to(connected, rn::kTailReference, from);
    } else {
        for (const int32_t attribute : {rn::kConnectionReference, rn::kReferenceArray}) {
            for (const RackRef& reference : references_of(connected, attribute)) back = back || rack_reads::same(reference, from);
        }
    }
    if (!back) {
        // The message shows what the connected element refers to instead, taken from its head or
        // its connection reference; a null reference stands in when it has none.
        const std::vector<RackRef> first = references_of(connected, type == rn::kBranch ? rn::kHeadReference
                                                                                   : rn::kConnectionReference);
        MRSHSH(1, rack_reads::type_of(from));
        MRSREF(1, from);
        MRSREF(2, connected);
        MRSREF(3, first.empty() ? RackRef{} : first.front());
        RACERR(kNotLeadingBack);
        return false;
    }
    // A link that does lead back but ends in a collected branch gives false with no error, unlike
    // the one-way link above.
    return !collected(branch_of(connected));
}

bool SAVEIT(const RackWalkLevel& level, std::span<const int32_t, 2> reached, std::span<const int32_t, 2> current) {
    RackCollection& collection = RACBRN();
    // Tested before anything is changed, so a walk that is too deep leaves both the depth and the
    // branch table as they were.
    if (collection.depth + 1 > kRackWalkDepth) {
        MRSREF(1, reached);
        MRSREF(2, current);
        MRSINT(1, kRackWalkDepth);
        RACERR(kTooDeep);
        return false;
    }
    // The depth is raised before the slot is taken, so the first level goes into slot 1.
    collection.walk[static_cast<std::size_t>(++collection.depth)] = level;
    RACDEL("SAVE", reached);
    RACDNC("ATTR", level.attribute);
    return append_branch(branch_of(reached));
}

bool RESTIT() {
    RackCollection& collection = RACBRN();
    if (collection.depth <= 0) return false;
    --collection.depth;
    return true;
}

void FINSTR(std::span<const int32_t, 2> branch) {
    RackCollection& collection = RACBRN();
    // A branch gathered by an earlier walk needs no walk of its own, so calling this for every
    // branch met does the work once for each connected group.
    if (collected(branch)) return;
    // The tables go on growing from call to call; these marks separate what this walk adds from
    // the results of earlier ones.
    const int32_t first_branch = collection.branch_count;
    const int32_t first_leg = collection.leg_count;
    MRSREF(1, branch);
    rack_debug_message(kWalkStarts);
    if (!append_branch(branch)) return;
    // A walk that had to stop takes no legs, not even from the branches it had collected.
    if (!walk_from(branch)) return;
    for (int32_t index = first_branch; index < collection.branch_count; ++index) {
        if (!CKDIRN(collection.branches[static_cast<std::size_t>(index)])) {
            collection.full = true;
            // The legs recorded before the table filled up are still tested against the rack
            // below.
            break;
        }
    }
    if (collection.leg_count > first_leg) {
        if (!CKIMPG(first_leg)) collection.full = true;
        return;
    }
    // The references are set anew because collecting branches has put others in argument 1 since
    // the walk began.
    MRSREF(1, branch);
    MRSREF(2, RACCOM().rack);
    PRMESS(-kRackMessageModule, kNoLeg);
}

}  // namespace krv
