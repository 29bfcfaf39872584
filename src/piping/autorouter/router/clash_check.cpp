// The router's clash check runs the clash detector three times, on the
// element, its leave tube and the leave tube of the member before it, and
// reads the three clash lists with the router's own filters: touches,
// clashes inside the branch, elements the caller excludes, unpositioned
// elements, routing planes and clashes a rule excuses do not count.
#include "piping/autorouter/router/clash_check.h"

#include <algorithm>
#include <array>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/clx_check/check_driver.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_prim/primitive_tests.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/computed_values.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "language/expressions/expression_evaluation.h"
#include "piping/autorouter/router/router_routine_names.h"
#include "piping/router/router/router_commands.h"
#include "piping/router/router/rule_lookup.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace router_routine_names;

constexpr int32_t kRouterModule = 61;
constexpr int32_t kExcludedMessage = 779;
constexpr int32_t kClashMessage = 806;
constexpr int32_t kLeaveSideMessage = 807;
constexpr int32_t kArriveSideMessage = 808;
constexpr int32_t kExcusedMessage = 822;
constexpr int32_t kNothingBoxed = 3;
constexpr int32_t kWorstRealClash = 10;
constexpr int32_t kWithinBranchCode = 2;
constexpr int32_t kNoValueOfKind = 425;
constexpr int32_t kHeadPosition = name_code("HPOS");
constexpr int32_t kTailPosition = name_code("TPOS");
constexpr int32_t kHeadBore = name_code("HBOR");
constexpr int32_t kTailBore = name_code("TBOR");

constexpr int32_t kElementFlag = 1;
constexpr int32_t kArriveFlag = 2;
constexpr int32_t kLeaveFlag = 4;

using Reference = std::array<int32_t, 2>;
using Box = std::array<float, 6>;

bool is_null(std::span<const int32_t, 2> r) { return r[0] == 0 && r[1] == 0; }

int32_t current_type() {
    int32_t type = 0;
    DGETI(kType, type);
    db_clear_error();
    return type;
}

// The positioned flag of the current element: false only when it reads
// false, a read error counts as positioned.
bool positioned_here() {
    int32_t flag = 1;
    DGETL(kPositioned, flag);
    if (db_last_error() != 0) {
        db_clear_error();
        return true;
    }
    return flag != 0;
}

// The exclusions of one array, its count held to the array and to the room.
struct Exclusions {
    std::vector<Reference> references;
    bool overflow = false;

    Exclusions(std::span<const int32_t> words, int32_t count) {
        const auto held = static_cast<int32_t>(words.size() / 2);
        if (count < 0 || count > held || count > kClashExclusionRoom) {
            overflow = true;
            return;
        }
        for (int32_t i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(2 * i);
            references.push_back({words[at], words[at + 1]});
        }
    }

    // The array element that e is, or lies below; null when none.
    Reference covering(std::span<const int32_t, 2> e) const {
        for (const Reference& x : references) {
            if ((x[0] == e[0] && x[1] == e[1]) || ISANCE(x, e)) return x;
        }
        return {};
    }
};

enum class Pass { element, leave, arrive };

struct CheckState {
    Reference element{};
    int32_t type = 0;
    Reference branch{};
    const Exclusions* first = nullptr;
    const Exclusions* second = nullptr;
    bool excluded_in_element_pass = false;
    bool exclusion_reported = false;
    bool clash_reported = false;
    bool overflow = false;
    int32_t flags = 0;
};

void clash_message(CheckState& state, int32_t number, std::span<const int32_t, 2> e, bool tube) {
    if (state.clash_reported) return;
    state.clash_reported = true;
    const std::string_view lead = tube ? "Leave tube of " : " ";
    MRSNCH(1, lead, static_cast<int32_t>(lead.size()));
    MRSREF(1, e);
    MRSREF(2, state.element);
    ROUMES(kRouterModule, number);
}

// Whether the exclusions of the pass take e out of the check.
bool excluded(CheckState& state, Pass pass, std::span<const int32_t, 2> e, bool near) {
    Reference by{};
    if (pass == Pass::element) {
        by = state.first->covering(e);
        if (is_null(by)) by = state.second->covering(e);
        if (!is_null(by)) state.excluded_in_element_pass = true;
    } else if (!state.excluded_in_element_pass || near) {
        by = (pass == Pass::leave ? state.second : state.first)->covering(e);
    }
    if (is_null(by)) return false;
    if (!state.exclusion_reported) {
        state.exclusion_reported = true;
        MRSREF(1, by);
        ROUMES(kRouterModule, kExcludedMessage);
    }
    return true;
}

// The element the tube entry stands for leaves from: reached from e's
// owner by one step of the next navigation.
bool tube_source_positioned(std::span<const int32_t, 2> e) {
    DGOTO(e);
    int32_t status = 0;
    CRETUR(status);
    if (status != 0) {
        db_clear_error();
        return true;
    }
    DFIND(kDbDirectionForward, 1);
    if (db_last_error() != 0) {
        db_clear_error();
        return true;
    }
    return positioned_here();
}

// One pass over the clash list of (key, tube). Answers false when an
// entry of the pass was found; the pass's box gains every unexcused entry.
void read_pass(CheckState& state, Pass pass, std::span<const int32_t, 2> key, bool key_tube, bool near, Box& box,
               bool& found) {
    found = false;
    int32_t first_box = 1;
    bool start = true;
    for (int32_t entries = 0;; ++entries) {
        Reference e{};
        bool tube = false;
        int32_t code = 0;
        int32_t number = 0;
        std::array<float, 3> at{};
        int32_t times = 0;
        bool end = false;
        CLROUT(start, key, key_tube, e, tube, code, number, at, times, end);
        start = false;
        if (end) return;
        if (entries >= kClashEntryRoom) {
            state.overflow = true;
            return;
        }
        if (code > kWorstRealClash) continue;
        if (code >= kWithinBranchCode && COMOWN(e, state.element, state.branch)) continue;
        if (excluded(state, pass, e, near)) continue;
        DGOTO(e);
        if (db_last_error() != 0) {
            db_clear_error();
            continue;
        }
        if (!positioned_here()) continue;
        const int32_t e_type = current_type();
        if (tube && !tube_source_positioned(e)) continue;
        if (e_type == kRoutingPlaneType) continue;
        bool excused = false;
        GRCLEX(state.element, state.type, e, code, excused);
        if (excused) {
            MRSREF(1, e);
            MRSREF(2, state.element);
            ROUMES(kRouterModule, kExcusedMessage);
            continue;
        }
        if (pass == Pass::element) {
            state.flags = kElementFlag;
            clash_message(state, kClashMessage, e, tube);
            found = true;
            return;
        }
        if (!found) {
            state.flags |= pass == Pass::leave ? kLeaveFlag : kArriveFlag;
            clash_message(state, pass == Pass::leave ? kLeaveSideMessage : kArriveSideMessage, e, tube);
        }
        found = true;
        Box entry{};
        int32_t boxed = 0;
        BOXWOR(e, tube ? kTubeType : e_type, entry, boxed);
        db_clear_error();
        if (boxed == 0) MBXADD(box, entry, first_box);
    }
}

// A world box in the branch's frame, as the box of its two moved corners,
// widened by the clearance.
void into_branch_frame(const Box& world, std::span<const float, 12> t, float clearance, std::span<float, 6> out) {
    std::array<float, 3> low{};
    std::array<float, 3> high{};
    TRAVEC(low, t, std::span<const float, 3>(world.data(), 3));
    TRAVEC(high, t, std::span<const float, 3>(world.data() + 3, 3));
    for (std::size_t axis = 0; axis < 3; ++axis) {
        out[axis] = std::min(low[axis], high[axis]) - clearance;
        out[axis + 3] = std::max(low[axis], high[axis]) + clearance;
    }
}

// A member of the current branch next to the element (skipping implied
// tubes); null when there is none. The element is current afterwards.
Reference neighbour_member(std::span<const int32_t, 2> element, int32_t direction) {
    Reference found{};
    DGOTO(element);
    while (CFIND(direction)) {
        if (current_type() == kTubeType) continue;
        found = current_reference();
        break;
    }
    db_clear_error();
    DGOTO(element);
    return found;
}

// near: the neighbour's position cannot be read, or lies within the
// distance of the branch end's position.
bool near_end(std::span<const int32_t, 2> neighbour, std::span<const float, 3> end, float distance) {
    if (is_null(neighbour)) return true;
    const DB_StackGuard kept;
    DGOTO(neighbour);
    std::array<float, 3> position{};
    int32_t count = 3;
    DGETRA(kPosition, position, count);
    if (db_last_error() != 0 || count != 3) {
        db_clear_error();
        return true;
    }
    return PTDIST(position, end) < distance;
}

struct BranchEnds {
    std::array<float, 3> head{};
    std::array<float, 3> tail{};
    float head_distance = 0.0F;
    float tail_distance = 0.0F;
};

BranchEnds ends_of(std::span<const int32_t, 2> branch) {
    const DB_StackGuard kept;
    BranchEnds ends;
    DGOTO(branch);
    int32_t count = 3;
    DGETRA(kHeadPosition, ends.head, count);
    count = 3;
    DGETRA(kTailPosition, ends.tail, count);
    DGETR(kHeadBore, ends.head_distance);
    DGETR(kTailBore, ends.tail_distance);
    db_clear_error();
    return ends;
}

}  // namespace

void ROCLCK(std::span<const int32_t, 2> element, std::span<const int32_t> first_exclusions, int32_t first_count,
            std::span<const int32_t> second_exclusions, int32_t second_count, int32_t& flags,
            std::span<float, 6> first_box, std::span<float, 6> second_box, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/ROCLCK");
    const DB_StackGuard kept;
    flags = 0;
    status = 0;
    const Exclusions first(first_exclusions, first_count);
    const Exclusions second(second_exclusions, second_count);
    CheckState state;
    state.element = {element[0], element[1]};
    if (first.overflow || second.overflow) {
        // A check that cannot hold what it is given is no clear check.
        MRSREF(1, element);
        flags = kElementFlag;
        status = kClashCheckOverflow;
        return;
    }
    state.first = &first;
    state.second = &second;
    DGOTO(element);
    status = db_last_error();
    if (status != 0) {
        db_clear_error();
        return;
    }
    state.type = current_type();
    state.branch = state.type == kBranchType ? state.element : Reference{};
    if (state.type != kBranchType) {
        DGETF(kOwner, state.branch);
        db_clear_error();
    }
    std::array<int32_t, 2> world{};
    DNTGTS(0, kElementNameAttribute, "/*", 2, world);
    db_clear_error();
    std::array<float, 12> t{};
    int32_t frame_status = 0;
    CSTRAM(t, state.branch, world, frame_status);
    db_clear_error();

    CLCINI(1);
    CLCLCA();
    MPRCSS(Reference{});
    const float clearance = UQCLRN();

    CLCHCK(element, false, status);
    if (status == kNothingBoxed) status = 0;
    if (status != 0) return;
    int32_t ignored = 0;
    CLCHCK(element, true, ignored);

    Reference before{};
    bool near_head = false;
    bool near_tail = false;
    if (is_piping_component_type(state.type)) {
        const BranchEnds ends = ends_of(state.branch);
        before = neighbour_member(element, kDbDirectionBackward);
        near_head = near_end(before, ends.head, ends.head_distance);
        // Before the first member the step stays at the branch, whose leave
        // tube is the one from the head: a first bend's arrive side is
        // checked as any other's.
        if (is_null(before)) before = state.branch;
        near_tail = near_end(neighbour_member(element, kDbDirectionForward), ends.tail, ends.tail_distance);
        if (!is_null(before)) CLCHCK(before, true, ignored);
    }
    db_clear_error();

    Box unused{};
    bool found = false;
    read_pass(state, Pass::element, element, false, false, unused, found);
    Box leave_box{};
    bool leave_found = false;
    if (!state.overflow) read_pass(state, Pass::leave, element, true, near_tail, leave_box, leave_found);
    Box arrive_box{};
    bool arrive_found = false;
    if (!state.overflow && !is_null(before)) {
        read_pass(state, Pass::arrive, before, true, near_head, arrive_box, arrive_found);
    }
    if (state.overflow) {
        MRSREF(1, element);
        flags = kElementFlag;
        status = kClashCheckOverflow;
        return;
    }
    if (leave_found) into_branch_frame(leave_box, t, clearance, second_box);
    if (arrive_found) into_branch_frame(arrive_box, t, clearance, first_box);
    flags = state.flags;
}

void GRCLEX(std::span<const int32_t, 2> element, int32_t element_type, std::span<const int32_t, 2> clashing,
            int32_t /*code*/, bool& excused) {
    const RoutineTrace<kActionsFlag> trace("router/GRCLEX");
    const DB_StackGuard kept;
    excused = false;
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    Reference rule{};
    int32_t status = 0;
    GRGTRL(kClashExceptionPurpose, rule, status);
    db_clear_error();
    if (status != 0 || is_null(rule)) return;
    bool reached = false;
    const std::vector<int32_t> test = rule_expression(rule, kRuleTest, reached);
    if (test.empty()) return;
    DGOTO(clashing);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    int32_t logical = 0;
    EXEVLG(test, false, logical, status);
    if (status == 0) {
        excused = (logical & 1) != 0;
    } else if (status == kNoValueOfKind) {
        bool result = false;
        GRZEKL(test, element, element_type, clashing, current_type(), rule, result, status);
        excused = status == 0 && result;
    }
    db_clear_error();
}

}  // namespace krv
