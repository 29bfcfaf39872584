// The examination of runs: widened along their branch towards head and tail
// until a tube can take the movement, and what their members and moving ends
// are connected to.
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/modification_checks.h"
#include "database/changes/position_flags.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/pplib/ppoint_answer_memo.h"
#include "model/modelling/drag/drag_command.h"
#include "model/modelling/orient/member_walk.h"
#include "model/modelling/position/positioning_state.h"
#include "model/modelling/structures/structure_reads.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace drag_scans {

using Trace = RoutineTrace<kActionsFlag>;
using Vec = std::array<float, 3>;

constexpr int32_t kModule = 61;
constexpr int32_t kBranch = name_code("BRAN");
constexpr int32_t kHanger = name_code("HANG");
constexpr int32_t kAttachment = name_code("ATTA");
constexpr int32_t kBreaksTube = name_code("SPKBRK");
constexpr int32_t kPosition = name_code("POS");
constexpr int32_t kHeadPosition = name_code("HPOS");
constexpr int32_t kTailPosition = name_code("TPOS");
constexpr int32_t kHeadReference = name_code("HREF");
constexpr int32_t kTailReference = name_code("TREF");
constexpr int32_t kHeadConnected = name_code("LHEA");
constexpr int32_t kTailConnected = name_code("LTAI");
constexpr int32_t kConnected = name_code("CREF");
constexpr int32_t kConnections = name_code("CRFA");
constexpr int32_t kLocked = name_code("LOCK");
constexpr int32_t kMostConnections = 10;
// The longest distance between two ends that still counts as touching.
constexpr float kTouching = 1.0F;
// How far a cosine may lie from 1 or -1: 0.0001 allows about 0.8 degrees between the vector and
// the tube.
constexpr float kParallel = 0.0001F;
// A tube may be shorter than the movement by up to this much and still count as long enough.
constexpr float kVanishing = 0.01F;

namespace {

bool is_head_and_tail(int32_t type) { return type == kBranch || type == kHanger; }

// A member the member steps pass over: an attachment that does not break
// the tube.
bool passed_over(const ListedMember& member) {
    if (member.type != kAttachment) return false;
    const DB_StackGuard kept;
    // The tube runs on through such an attachment, so the scans look past it for the next member
    // that can end a tube.
    return go_to_reference(member.element) && !logical_is_set(kBreaksTube);
}

// The result is empty both for a branch without members and for one that cannot be reached; read
// tells the two apart.
std::vector<ListedMember> branch_members(std::span<const int32_t, 2> branch, bool& read) {
    const DB_StackGuard kept;
    read = go_to_reference(branch);
    return read ? members_of() : std::vector<ListedMember>{};
}

Vec unit_of(const DragVector& vector) {
    const float length = std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
    // A zero vector gets the X axis, which avoids dividing by zero.
    if (length <= 0.0F) return {1.0F, 0.0F, 0.0F};
    return {vector[0] / length, vector[1] / length, vector[2] / length};
}

// Whether the run goes on over the tube that leaves the element: towards the
// head the tube ends at the run, towards the tail it starts there.
bool goes_on(std::span<const int32_t, 2> element, const Vec& vector, float distance, bool towards_head, bool& read) {
    // The result is true when the run has to widen past this tube and false when it may stop
    // there. It is also false when the element cannot be reached, so a caller has to look at read
    // before trusting a false.
    const DB_StackGuard kept;
    read = go_to_reference(element);
    if (!read) return false;
    // The tube and the vector both in the element's own frame.
    std::array<float, 12> transform{};
    int32_t failed = 0;
    CSTRAM(transform, element, poscom().frame_element, failed);
    db_clear_error();
    Vec local{};
    for (std::size_t i = 0; i < 3; ++i) {
        local[i] = transform[i] * vector[0] + transform[3 + i] * vector[1] + transform[6 + i] * vector[2];
    }
    const Vec unit = unit_of(local);
    Vec apos{};
    Vec adir{};
    Vec lpos{};
    Vec ldir{};
    float abore = 0.0F;
    float lbore = 0.0F;
    int32_t aconn = 0;
    int32_t lconn = 0;
    int32_t aflag1 = 0;
    int32_t aflag2 = 0;
    int32_t lflag1 = 0;
    int32_t lflag2 = 0;
    std::array<int32_t, 2> aref{};
    std::array<float, 9> duct{};
    {
        // The ends' p-points are evaluated for the element as its own type.
        const frame_reads::CatalogueContextKeeper context;
        CSTCT2(element, current_element_type());
        GTTUBE(element, apos, adir, abore, aconn, aflag1, aflag2, aref, lpos, ldir, lbore, lconn, lflag1, lflag2,
               duct);
    }
    db_clear_error();
    // Points from the start of the tube to its end, in the direction from head to tail. The sign
    // of the cosine below, and so the choice between stretching and shortening, depends on this
    // order.
    const Vec along{lpos[0] - apos[0], lpos[1] - apos[1], lpos[2] - apos[2]};
    const float length = std::sqrt(along[0] * along[0] + along[1] * along[1] + along[2] * along[2]);
    bool drawable = false;
    // While no test is installed drawable stays false, so a run then goes on only over ends that
    // touch.
    const ImpliedTubeTest test = implied_tube_test();
    const bool start = test != nullptr ? test(apos, adir, abore, (aflag1 & 1) != 0, (aflag2 & 1) != 0, lpos, ldir,
                                              lbore, (lflag1 & 1) != 0, (lflag2 & 1) != 0, drawable)
                                       : (aflag1 & 1) != 0 && (lflag1 & 1) != 0;
    const bool fit = CMPTBL(aconn, lconn) == kCompatibleWord;
    // Without both ends there is no tube to pass the movement on, so the run stops here.
    if (!start) return false;
    // Ends that touch leave no length to stretch or shorten, so both sides have to move together
    // if their connections fit. A wider gap with no drawable tube stops the run.
    if (!drawable) return (aflag2 & 1) != 0 && (lflag2 & 1) != 0 && length <= kTouching && fit;
    if (length <= kTouching) return fit;
    // length is above kTouching here, so the division cannot be by zero, and unit has length 1,
    // which makes the quotient a cosine.
    const float cosine = (unit[0] * along[0] + unit[1] * along[1] + unit[2] * along[2]) / length;
    const bool with_tube = std::fabs(1.0F - cosine) < kParallel;
    const bool against_tube = std::fabs(1.0F + cosine) < kParallel;
    // The tube stretches, or shortens while it is long enough; otherwise it
    // would turn or vanish and its neighbour goes along.
    const bool shortens = towards_head ? against_tube : with_tube;
    // Take a tube from (0, 0, 0) to (300, 0, 0) and a movement of (100, 0, 0). Towards the head
    // the run sits at the far end and pulls away, so the tube stretches; towards the tail it sits
    // at the start and pushes in, so the tube shortens.
    const bool stretches = towards_head ? with_tube : against_tube;
    if (stretches) return false;
    // For a tube of 300 a movement of 100 stops the run, as 300 is not below 99.99. A movement of
    // 400 uses the tube up, as 300 is below 399.99, and the next element goes along.
    if (shortens) return length < distance - kVanishing;
    return true;
}

ElementRef reference_of(std::span<const int32_t, 2> element, int32_t attribute) {
    const DB_StackGuard kept;
    ElementRef value{};
    if (go_to_reference(element)) read_reference(attribute, value);
    return value;
}

// A branch whose members cannot be read stops its scan and the command.
void unreadable(std::span<const int32_t, 2> branch, bool& status) {
    db_clear_error();
    MRSREF(1, branch);
    ERROR(kModule, 152, true);
    status = false;
}

bool may_change(std::span<const int32_t, 2> element, int32_t attribute) {
    const DB_StackGuard kept;
    return go_to_reference(element) && BTSELE(attribute, true);
}

}  // namespace
}  // namespace drag_scans

ImpliedTubeTest& implied_tube_test() {
    static ImpliedTubeTest test = nullptr;
    return test;
}

// Walks from the start of the run back to the head, testing the tube that leaves each earlier
// member. A tube that takes the movement fixes run.first; reaching the head sets it to 0 and drags
// what the head reference names; a member that cannot be read sets status to false.
void HDSCAN(const DragVector& vector, float distance, DragRun& run, RunList& done, RunList& to_do, bool& status) {
    const drag_scans::Trace trace("drag/HDSCAN");
    namespace ds = drag_scans;
    bool read = false;
    const std::vector<ListedMember> members = ds::branch_members(run.branch, read);
    if (!read) return ds::unreadable(run.branch, status);
    // A run of the tail alone starts one past the last member: with 6 members index is 7, and the
    // first tube tested is the one that leaves member 6 or, if that is passed over, an earlier
    // one.
    auto index = static_cast<int32_t>(run.first == kRunToTail ? members.size() + 1 : run.first);
    // Each pass lowers index by at least one, so this many passes are enough to reach the head.
    for (std::size_t steps = 0; steps <= members.size(); ++steps) {
        int32_t previous = index - 1;
        while (previous >= 1 && ds::passed_over(members[static_cast<std::size_t>(previous - 1)])) --previous;
        if (previous < 1) {
            // Here the branch stands in for a member before the first: examined as an element, it
            // gives the tube that leaves the head.
            if (!ds::goes_on(run.branch, vector, distance, true, read)) {
                run.first = 1;
                return;
            }
            run.first = 0;
            return DRAGAD(done, to_do, run.branch, ds::reference_of(run.branch, ds::kHeadReference), status);
        }
        const ListedMember& member = members[static_cast<std::size_t>(previous - 1)];
        const bool on = ds::goes_on(member.element, vector, distance, true, read);
        if (!read) return ds::unreadable(run.branch, status);
        if (!on) {
            // Counted from the member that stays, so attachments passed over on the way join the
            // run: if member 3 stays and 4 was passed over, a run from 5 now starts at 4.
            run.first = previous + 1;
            return;
        }
        index = previous;
    }
}

// The counterpart of HDSCAN, with one difference: the tube to test leaves the run's own last
// element, so the walk examines run.last first and not the neighbour beyond it.
void TLSCAD(const DragVector& vector, float distance, DragRun& run, RunList& done, RunList& to_do, bool& status) {
    const drag_scans::Trace trace("drag/TLSCAD");
    namespace ds = drag_scans;
    bool read = false;
    const std::vector<ListedMember> members = ds::branch_members(run.branch, read);
    if (!read) return ds::unreadable(run.branch, status);
    const auto count = static_cast<int32_t>(members.size());
    int32_t index = run.last <= 0 ? 0 : run.last;
    for (std::size_t steps = 0; steps <= members.size() + 1; ++steps) {
        // Index 0 is the branch itself, from which a run of the head alone sets out; its leaving
        // tube leads to the first member. Runs count members from 1 and the vector from 0, hence
        // index - 1.
        const ElementRef examined =
            index == 0 ? ElementRef{run.branch[0], run.branch[1]} : members[static_cast<std::size_t>(index - 1)].element;
        const bool on = ds::goes_on(examined, vector, distance, false, read);
        if (!read) return ds::unreadable(run.branch, status);
        if (!on) {
            // The tube after index takes the movement, so index is the last to move; a 0 here
            // leaves the head moving alone.
            run.last = index;
            return;
        }
        int32_t next = index + 1;
        while (next <= count && ds::passed_over(members[static_cast<std::size_t>(next - 1)])) ++next;
        if (next > count) {
            // Going on past the last member means that the tail itself moves, and with it whatever
            // the tail reference names.
            run.last = kRunToTail;
            return DRAGAD(done, to_do, run.branch, ds::reference_of(run.branch, ds::kTailReference), status);
        }
        index = next;
    }
}

// Checks that everything in the run may be changed and follows the connections of its members. The
// first refusal sets status to false, which makes DRAGBG abort before any move is written. DRAGON
// passes its own copy of the run, so the bounds hold still while DRAGAD changes the lists.
void CNDRAG(const DragRun& run, RunList& done, RunList& to_do, bool& status) {
    const drag_scans::Trace trace("drag/CNDRAG");
    namespace ds = drag_scans;
    status = true;
    bool read = false;
    const std::vector<ListedMember> members = ds::branch_members(run.branch, read);
    if (!read) return ds::unreadable(run.branch, status);
    int32_t first = run.first;
    int32_t last = run.last;
    if (first == 0) {
        // The head is not a member: its position is checked on its own, and the members are taken
        // from 1.
        first = 1;
        if (!ds::may_change(run.branch, ds::kHeadPosition)) {
            status = false;
            return;
        }
    }
    if (last == kRunToTail) {
        // With 4 members a run to the tail is examined up to member 4. The lock and the tail
        // position matter only in this case, because only here does the tail move.
        last = static_cast<int32_t>(members.size());
        bool locked = false;
        {
            const DB_StackGuard kept;
            locked = go_to_reference(run.branch) && logical_is_set(ds::kLocked);
        }
        if (locked) {
            MRSREF(1, run.branch);
            ERROR(ds::kModule, 153, true);
            status = false;
            return;
        }
        if (!ds::may_change(run.branch, ds::kTailPosition)) {
            status = false;
            return;
        }
    }
    for (int32_t index = std::max(first, 1); index <= last && index <= static_cast<int32_t>(members.size()); ++index) {
        const ListedMember& member = members[static_cast<std::size_t>(index - 1)];
        if (!ds::may_change(member.element, ds::kPosition)) {
            status = false;
            return;
        }
        std::vector<ElementRef> connected;
        {
            const DB_StackGuard kept;
            go_to_reference(member.element);
            int32_t positioned = 0;
            int32_t oriented = 0;
            POFLG(positioned, oriented);
            // A member without a position has nothing to move, so its connections are not followed
            // either.
            if ((positioned & 1) == 0) continue;
            ElementRef one{};
            structures::ReferenceEntries entries;
            // The single reference is tried first; the list is read only when that yields nothing,
            // and then up to kMostConnections entries.
            if (read_reference(ds::kConnected, one)) {
                connected.push_back(one);
            } else if (structures::read_entries(ds::kConnections, ds::kMostConnections, entries, true)) {
                for (int32_t i = 0; i < entries.count(); ++i) connected.push_back(entries.entry(i));
            }
        }
        for (const ElementRef& element : connected) {
            DRAGAD(done, to_do, member.element, element, status);
            if (!status) return;
        }
    }
}

// Turns one connection into a run: for a branch or hanger the end that refers back to from, for a
// component its own place in its branch. The messages given here leave status as it is, so a
// connection that cannot be followed adds no run but does not make the drag fail.
void DRAGAD(RunList& done, RunList& to_do, std::span<const int32_t, 2> from, std::span<const int32_t, 2> connected,
            bool& status) {
    const drag_scans::Trace trace("drag/DRAGAD");
    namespace ds = drag_scans;
    if (is_null_reference(connected)) return;
    const DB_StackGuard kept;
    if (!go_to_reference(connected)) {
        db_clear_error();
        MRSREF(1, from);
        ERROR(ds::kModule, 152, true);
        return;
    }
    if (!LWRIDB()) {
        MRSREF(1, from);
        MRSREF(2, connected);
        ERROR(ds::kModule, 151, true);
        return;
    }
    const int32_t type = current_element_type();
    const ElementRef element{connected[0], connected[1]};
    if (ds::is_head_and_tail(type)) {
        const ElementRef source{from[0], from[1]};
        // The connected end is recognised by its reference back to from, and a run of that end
        // alone is asked for. If the logical for the end is not set, the branch is left out
        // without a message. The tail is handled in the same way below.
        if (ds::reference_of(element, ds::kHeadReference) == source) {
            if (logical_is_set(ds::kHeadConnected)) DRAGCH(done, to_do, {element, 0, 0});
            return;
        }
        if (ds::reference_of(element, ds::kTailReference) == source) {
            if (logical_is_set(ds::kTailConnected)) DRAGCH(done, to_do, {element, kRunToTail, kRunToTail});
            return;
        }
    } else if (IPCOMP(type) > 0 || IHCOMP(type) > 0) {
        int32_t positioned = 0;
        int32_t oriented = 0;
        POFLG(positioned, oriented);
        if ((positioned & 1) == 0) return;
        // An attachment takes its neighbours along, so the run of a single member below would be
        // too short for it.
        if (type == ds::kAttachment) return DRAGAT(element, done, to_do, status);
        ElementRef branch{};
        const int32_t index = member_index(element, branch);
        if (index > 0) DRAGCH(done, to_do, {branch, index, index});
        return;
    }
    // Reached by a type that is none of the above, and by a branch neither of whose ends refers
    // back to from.
    MRSREF(1, from);
    MRSREF(2, connected);
    ERROR(ds::kModule, 154, true);
}

// Takes the first waiting run, widens it on both sides, enters it in done and then follows its
// connections, which may add to to_do or bring a finished branch back there. An empty to_do leaves
// status as it came.
void DRAGON(const DragVector& vector, RunList& done, RunList& to_do, bool& status) {
    const drag_scans::Trace trace("drag/DRAGON");
    const float distance = std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
    // Each tube's test reads the p-points at its ends once for the tube and
    // again for its duct frame: the second reads are answered from the
    // first while the databases stay as they were.
    const PpointAnswersKept answers;
    // Each examination widens a branch's run or ends: the lists only grow
    // within their branches' member counts, so this ends.
    while (status && to_do.size() > 0) {
        // A copy, because the scans widen it while DRAGAD may be changing the same lists.
        DragRun run = to_do.at(0);
        // A first of 0 already includes the head and a last of kRunToTail the tail, so that side
        // needs no scan.
        if (run.first > 0) HDSCAN(vector, distance, run, done, to_do, status);
        if (status && run.last != kRunToTail) TLSCAD(vector, distance, run, done, to_do, status);
        if (!status) return;
        // The entry is read again, because a scan may have merged another request for this branch
        // into it.
        const int32_t index = to_do.find(run.branch);
        if (index >= 0) {
            // Runs asked for this branch meanwhile are examined with it later.
            DragRun waiting = to_do.at(index);
            to_do.remove(index);
            // With 4 to 4 waiting and the run widened to 3 to 6, the request is covered and
            // dropped. Had a scan merged in the head, it would read 0 to 4, and 0 below 3 sends it
            // back to to_do.
            if (waiting.first < run.first || waiting.last > run.last) DRAGTS(to_do, waiting);
        }
        // Entered before CNDRAG runs, so that DRAGCH finds it when a connection leads back to this
        // branch. Otherwise two branches joined to each other would keep queueing one another.
        DRAGTS(done, run);
        CNDRAG(run, done, to_do, status);
    }
}

}  // namespace krv
