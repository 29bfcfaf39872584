// Where a branch end leads, through joined branches without items, and
// whether pipe runs on the way: the branch-end half of the connection
// search.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "checks/compare/gh_korval/branch_walks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using namespace model_graph;

namespace {

// Finds what lies beyond a branch end and whether there is a gap on the way that pipe must fill.
// GHDREF enters a branch from an element that it references, GHDEND leaves a branch through one
// end, and both pass on through branches without comparable members. GHDTUB measures one branch by
// comparing neighbouring positions, and GHDRES turns such a measurement into a rule number. The
// kernel's current element is shared state, so the walks go back to the branch before they read
// its attributes. GHDTUB and GHDQIT raise the pipe flag but do not lower it, so callers can carry
// it across branches.
constexpr float kTolerance = 1.0F;

void equal_ends(std::span<const int32_t, 2> branch) {
    warning_block("** Warning - HREF and TREF are equal on", " branch", branch);
}

// Leaves the caller's status alone: an unreadable p-point sets the error flag and drops the pipe
// check, but the search goes on.
void unreadable(bool arrive, std::span<const int32_t, 2> member) {
    write_reference(arrive ? "ERROR - Unable to access ARRIVE ppoint of =$S/" : "ERROR - Unable to access LEAVE ppoint of =$S/",
                    member, "$S. Tube ignored in comparison.$/");
    set_error_flag();
}

// The pipe over a whole memberless branch, or over its members from both
// ends up to the last one met.
void pipe_over(std::span<const int32_t, 2> branch, const std::vector<ModelId>& members, bool& real,
               int32_t& status) {
    if (!go_to(branch)) {
        status = model_status::kDatabase;
        return;
    }
    if (members.empty()) {
        std::array<float, 3> head{};
        std::array<float, 3> tail{};
        // This assignment can also lower the flag, so the function may be called only while no
        // pipe has been found yet.
        if (end_position(attr::kHref, head) && end_position(attr::kTref, tail)) real = !GHDTOL(head, tail);
        return;
    }
    bool closed = false;
    // Two walks towards the same member cover the whole branch. With members a, b, c the head walk
    // checks head-a, a-b and b-c, and the tail walk checks tail-c. With the list reversed the
    // target is a, and the tail walk covers the rest.
    GHDTUB(attr::kHref, members.back(), real, closed, status);
    if (status != 0 || real) return;
    // GHDTUB takes the current element as its branch, so the position is set again before the
    // second walk.
    if (!go_to(branch)) {
        status = model_status::kDatabase;
        return;
    }
    GHDTUB(attr::kTref, members.back(), real, closed, status);
}

}  // namespace

// True when the points count as one. The limit itself is excluded: points 0.9 apart coincide,
// points exactly 1.0 apart leave a gap.
bool GHDTOL(std::span<const float, 3> a, std::span<const float, 3> b) {
    const float dx = a[0] - b[0];
    const float dy = a[1] - b[1];
    const float dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz) < kTolerance;
}

// Climbs from the current element through its owners to the first zone, which may be the element
// itself. On every failure the zone stays 0/0 and the status is a warning.
void GHDQZN(std::span<int32_t, 2> zone, int32_t& status) {
    zone[0] = zone[1] = 0;
    status = 0;
    const KeptStack kept;
    ModelId at = own_reference();
    // The step limit ends the climb even if the owner chain runs in a circle.
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        int32_t t = 0;
        if (!type_of(at, t)) {
            status = model_status::kWarning;
            return;
        }
        if (t == type::kZone) {
            zone[0] = at[0];
            zone[1] = at[1];
            return;
        }
        ModelId owner{};
        // The owner is read from the current element, so this relies on the type_of call above
        // having moved to the element being examined.
        if (!try_reference(kDbOwnerAttribute, owner)) {
            status = model_status::kWarning;
            return;
        }
        if (is_null(owner)) {
            warning_block("** Warning - 10206636 =0/0 for", " component", at);
            status = model_status::kWarning;
            return;
        }
        at = owner;
    }
    status = model_status::kWarning;
}

// Compares two given p-points directly, without walking a branch. The flag is only raised, never
// reset, so the caller must initialise it. If a p-point cannot be read, the status stays 0 and the
// flag keeps its value.
void GHDQIT(std::span<const int32_t, 2> zone, std::span<const int32_t, 2> a, int32_t a_ppoint,
            std::span<const int32_t, 2> b, int32_t b_ppoint, bool& real, int32_t& status) {
    status = 0;
    const KeptStack kept;
    if (is_null(a) || is_null(b) || a_ppoint <= 0 || b_ppoint <= 0) {
        status = internal_error("GHDQIT", 1);
        return;
    }
    int32_t t = 0;
    // One element may stand at both ends only if it has length, because then its own two p-points
    // can lie apart.
    if (same(a, b) && (!type_of(a, t) || !is_length_bearing(t))) {
        status = internal_error("GHDQIT", 2);
        return;
    }
    if (is_null(zone)) {
        // Without a zone there is no frame to compare in: no pipe, and no
        // p-point was unreadable.
        ModelId found{};
        if (!go_to(a)) {
            status = model_status::kDatabase;
            return;
        }
        GHDQZN(found, status);
        if (status != 0) {
            status = model_status::kWarning;
            return;
        }
    }
    std::array<float, 3> pa{};
    std::array<float, 3> pb{};
    for (const auto& [element, n, position] :
         {std::tuple{a, a_ppoint, &pa}, std::tuple{b, b_ppoint, &pb}}) {
        if (!go_to(element) || !ppoint_position(n, *position)) {
            write_reference("ERROR - Unable to access ppoint of =$S/", element, "$S. Tube ignored in comparison.$/");
            set_error_flag();
            return;
        }
    }
    if (!GHDTOL(pa, pb)) real = true;
}

// Walks the current branch from the given end and stops at the first gap. With a target it goes on
// up to that member; with a null target it looks no further than the first member. Both flags are
// only raised here, so they must be set before the call.
void GHDTUB(int32_t end, std::span<const int32_t, 2> target, bool& real, bool& closed, int32_t& status) {
    status = 0;
    const KeptStack kept;
    const ModelId branch = own_reference();
    int32_t t = 0;
    if (!type_of_current(t) || t != type::kBranch) {
        status = internal_error("GHDTUB", 1);
        return;
    }
    const bool targeted = !is_null(target);
    // Closure matters only at an end that references nothing, and only when no target is asked
    // for.
    const bool open = !targeted && is_null(reference_attribute(end));
    std::array<float, 3> current{};
    if (!end_position(end, current)) {
        status = database_error("GHDTUB", 2);
        return;
    }
    std::vector<ModelId> members;
    if (!all_members(branch, members)) {
        status = database_error("GHDTUB", 3);
        return;
    }
    if (end == attr::kTref) std::ranges::reverse(members);
    const bool forward = end == attr::kHref;
    // Without a target the first member counts as already met, which makes the loop stop after it.
    bool met = !targeted;
    for (const ModelId& m : members) {
        int32_t mt = 0;
        if (!type_of(m, mt)) {
            status = database_error("GHDTUB", 4);
            return;
        }
        if (open && is_end_closing(mt)) {
            closed = true;
            return;
        }
        // The facing p-point is the one met first in the walking direction: arrive from the head,
        // leave from the tail.
        std::array<float, 3> facing{};
        if (!ppoint_position(forward ? arrive_ppoint() : leave_ppoint(), facing)) {
            unreadable(forward, m);
            return;
        }
        std::array<float, 3> beyond{};
        if (!met) {
            if (same(m, target)) {
                met = true;
            } else {
                if (!ppoint_position(forward ? leave_ppoint() : arrive_ppoint(), beyond)) {
                    unreadable(!forward, m);
                    return;
                }
                // A member with length is pipe in itself when its two p-points lie apart, even if
                // it touches both neighbours. The target's own length is not counted.
                if (is_length_bearing(mt) && !GHDTOL(facing, beyond)) {
                    real = true;
                    return;
                }
            }
        }
        // Example along one axis, for a member without length: the end is at 0, the member runs
        // from 0 to 50 and the next one faces at 80. The first comparison finds no gap, current
        // becomes 50, and 50 against 80 reports pipe.
        if (!GHDTOL(current, facing)) {
            real = true;
            return;
        }
        if (!met) {
            current = beyond;
            continue;
        }
        // Reached without a gap at the first member of an open end: the end's connection attribute
        // can still mark it as closed. The members have been visited since, so the branch is made
        // current again first.
        if (open && !real && go_to(branch)) {
            int32_t connection = 0;
            DGETI(end == attr::kHref ? attr::kHcon : attr::kTcon, connection);
            if (take_error() == 0 && is_closed_connection(connection)) closed = true;
        }
        return;
    }
    // A target that is not a member of the branch is a caller's error. An untargeted walk over a
    // memberless branch ends quietly, with both flags unchanged.
    if (!met) status = internal_error("GHDTUB", 5);
}

// Starts at the current branch and follows the end's reference from branch to branch until it
// meets an item, a nozzle, another component that points back, or an open end. The incoming shape
// must be 1 or 3 and survives unless the end is open or a warning resets it to 1.
void GHDEND(int32_t end, EndResult& result, bool& real, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDEND");
    status = 0;
    const int32_t shape_in = result.shape;
    result = {};
    result.shape = shape_in;
    const KeptStack kept;
    ModelId branch = own_reference();
    int32_t t = 0;
    if ((shape_in != 1 && shape_in != 3) || (end != attr::kHref && end != attr::kTref) || !type_of_current(t) ||
        t != type::kBranch) {
        status = internal_error("GHDEND", 1);
        return;
    }
    const auto warned = [&] {
        status = model_status::kWarning;
        result.shape = 1;
        result.far = {};
    };
    ModelId g = reference_attribute(end);
    // If both ends name the same element, the reference cannot tell which end is meant, so the
    // search stops with a warning.
    if (!is_null(g) && same(g, reference_attribute(other_end(end)))) {
        equal_ends(branch);
        warned();
        return;
    }
    std::vector<ModelId> passed{branch};
    while (true) {
        bool closed = false;
        // Once pipe is known, further measuring could add nothing: an open end then gets shape 2
        // whether it is closed or not.
        if (!real) {
            GHDTUB(end, ModelId{}, real, closed, status);
            if (status != 0) return;
        }
        if (is_null(g)) {
            result.far = {};
            result.shape = real ? 2 : (closed ? 0 : 1);
            return;
        }
        if (!GHDVAL(g)) {
            write_reference(end == attr::kHref ? " See HREF on branch =$S" : " See TREF on branch =$S", branch,
                            "/$S$/");
            GHDIOS("END");
            warned();
            return;
        }
        int32_t gt = 0;
        if (!type_of(g, gt)) {
            status = database_error("GHDEND", 2);
            return;
        }
        if (gt == type::kNozzle) {
            // A connection counts only if it is mutual. The comparison is with the branch last
            // passed through, not the one the search started from.
            if (same(reference_attribute(attr::kCref), branch)) {
                result.far = g;
                result.far_ppoint = 1;
                result.far_is_nozzle = true;
                return;
            }
            pointing_error("CREF", g, " does not point back to branch ", branch);
            status = model_status::kImpliedPipe;
            return;
        }
        if (gt != type::kBranch) {
            bool comparable = false;
            int32_t element_class = 0;
            GHDSIG(g, comparable, element_class, status);
            if (status != 0) return;
            if (comparable && go_to(g)) {
                bool has_cref = false;
                std::array<int32_t, 20> references{};
                std::array<int32_t, 10> ppoints{};
                int32_t count = 0;
                GHDMUL(has_cref, references, count, ppoints, status);
                if (status != 0) return;
                // Identifiers take two words each, p-points one: entry 2 is in words 4 and 5 of
                // the references and in element 2 of the p-points.
                for (int32_t i = 0; i < count; ++i) {
                    const ModelId r{references[static_cast<std::size_t>(2 * i)],
                                    references[static_cast<std::size_t>(2 * i + 1)]};
                    if (!same(r, branch)) continue;
                    result.far = g;
                    result.far_ppoint = ppoints[static_cast<std::size_t>(i)];
                    return;
                }
            }
            pointing_error("CREF/CRFA", g, " does not point back to branch ", branch);
            status = model_status::kImpliedPipe;
            return;
        }
        // A joined branch: its members are walked from the end that joins.
        if (std::ranges::find(passed, g) != passed.end()) {
            warning_block("** Warning - Branches joined in a loop at", " branch", g);
            warned();
            return;
        }
        passed.push_back(g);
        if (!go_to(g)) {
            status = database_error("GHDEND", 3);
            return;
        }
        bool forward = true;
        // The end that points back is the end entered by. It fixes the member order here and, if
        // no item turns up, the opposite end to leave through.
        if (same(reference_attribute(attr::kHref), branch)) {
            forward = true;
        } else if (same(reference_attribute(attr::kTref), branch)) {
            forward = false;
        } else {
            warning_block("** Warning - Neither HREF nor TREF point", " back to BRANCH", branch);
            warned();
            return;
        }
        std::vector<ModelId> members;
        if (!all_members(g, members)) {
            status = database_error("GHDEND", 4);
            return;
        }
        if (!forward) std::ranges::reverse(members);
        for (const ModelId& m : members) {
            result.far = m;
            if (!comparable_member(m, g, status)) {
                // A zero status means that the member is merely not comparable and is skipped;
                // anything else ends the search.
                if (status != 0) return;
                continue;
            }
            if (!go_to(m)) {
                status = database_error("GHDEND", 5);
                return;
            }
            result.far_ppoint = forward ? arrive_ppoint() : leave_ppoint();
            result.through_joined = true;
            // Only a caller with shape 3 has the stretch inside the joined branch measured up to
            // this member.
            if (!real && shape_in == 3 && go_to(g)) {
                GHDTUB(forward ? attr::kHref : attr::kTref, m, real, closed, status);
            }
            return;
        }
        branch = g;
        end = forward ? attr::kTref : attr::kHref;
        if (!go_to(g)) {
            status = database_error("GHDEND", 6);
            return;
        }
        // Must be read before pipe_over, which moves the current element.
        g = reference_attribute(end);
        if (!real) pipe_over(branch, members, real, status);
        if (status != 0) return;
        // The next round measures from the current element, which must be the joined branch again.
        if (!go_to(branch)) {
            status = database_error("GHDEND", 7);
            return;
        }
    }
}

// Starts with the current branch and an element that one of its ends references, and looks from
// that end inwards for the first comparable member. If there is none, GHDEND carries on from the
// opposite end.
void GHDREF(std::span<const int32_t, 2> element, JoinedResult& result, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDREF");
    status = 0;
    result = {};
    result.code = {1, 0, 0, 3, 3, false};
    const KeptStack kept;
    const ModelId branch = own_reference();
    int32_t t = 0;
    if (!type_of_current(t) || t != type::kBranch || is_null(element)) {
        status = internal_error("GHDREF", 1);
        return;
    }
    const ModelId head = reference_attribute(attr::kHref);
    const ModelId tail = reference_attribute(attr::kTref);
    bool forward = true;
    int32_t s = 3;
    int32_t n = 3;
    // These starting values mean undecided and stay when neither end matches. Entry at the head
    // gives 4 and 5, entry at the tail 7 and 2.
    if (same(head, element)) {
        if (same(tail, element)) {
            equal_ends(branch);
            status = model_status::kWarning;
            return;
        }
        s = 4;
        n = 5;
    } else if (same(tail, element)) {
        forward = false;
        s = 7;
        n = 2;
    } else {
        GHDIOS("START");
        OCMES(prefix());
        OCMES("** Warning - Neither HREF nor TREF");
        write_reference(" on branch =$S", branch, "/$S ");
        write_reference(" point to =$S", element, "/$S$/");
        GHDIOS("END");
        status = model_status::kWarning;
        return;
    }
    const int32_t entry_end = forward ? attr::kHref : attr::kTref;
    std::vector<ModelId> members;
    if (!all_members(branch, members)) {
        status = database_error("GHDREF", 2);
        return;
    }
    if (!forward) std::ranges::reverse(members);
    bool real = false;
    bool closed = false;
    for (const ModelId& m : members) {
        result.far = m;
        if (!comparable_member(m, branch, status)) {
            if (status != 0) return;
            continue;
        }
        if (!go_to(m)) {
            status = database_error("GHDREF", 3);
            return;
        }
        result.code = {3, 0, forward ? arrive_ppoint() : leave_ppoint(), s, n, false};
        // The loop has moved to the member, so the branch is made current before the stretch up to
        // that member is measured.
        if (go_to(branch)) GHDTUB(entry_end, m, real, closed, status);
        result.code.t = real;
        return;
    }
    // No item on the branch: on through its other end.
    if (members.empty()) {
        std::array<float, 3> h{};
        std::array<float, 3> tl{};
        if (go_to(branch) && end_position(attr::kHref, h) && end_position(attr::kTref, tl)) real = !GHDTOL(h, tl);
    } else {
        pipe_over(branch, members, real, status);
        if (status != 0) return;
    }
    if (!go_to(branch)) {
        status = database_error("GHDREF", 4);
        return;
    }
    EndResult far;
    far.shape = 3;
    GHDEND(forward ? attr::kTref : attr::kHref, far, real, status);
    result.far = far.far;
    // Filled before the status is looked at, so that a warning still hands back the far element
    // and the shape; only s and n fall back to 3.
    result.code = {far.shape, 0, far.far_ppoint, s, n, real};
    if (status != 0) {
        result.code.s = 3;
        result.code.n = 3;
        return;
    }
    if (far.shape == 0) {
        status = internal_error("GHDREF", 5);
        return;
    }
    // An item found inside a joined branch keeps the values chosen at entry.
    if (far.through_joined) return;
    ModelId cref{};
    // Otherwise n depends on the element's CREF and on a nozzle at the far side. With both, entry
    // at the head gives 6 and entry at the tail 7. A nozzle alone gives 7, a CREF alone 6. With
    // neither, n is 9 for tail entry with a far element and 8 in the other cases.
    const bool has_cref = go_to(element) && try_reference(attr::kCref, cref) && !is_null(cref);
    if (has_cref && far.far_is_nozzle) {
        result.code.n = s == 4 ? 6 : 7;
    } else if (far.far_is_nozzle) {
        result.code.n = 7;
    } else if (has_cref) {
        result.code.n = 6;
    } else {
        result.code.n = s == 7 && !is_null(far.far) ? 9 : 8;
    }
}

// The element must be a direct member of the branch and the far element must not be null;
// otherwise the rule stays 0 and the status reports an internal error.
void GHDRES(bool /*real*/, std::span<const int32_t, 2> element, std::span<const int32_t, 2> branch, int32_t end,
            std::span<const int32_t, 2> far, int32_t& rule, int32_t& status) {
    status = 0;
    rule = 0;
    const KeptStack kept;
    int32_t t = 0;
    ModelId owner{};
    if (!type_of(branch, t) || t != type::kBranch || is_null(far) || !go_to(element) ||
        !try_reference(kDbOwnerAttribute, owner) || !same(owner, branch)) {
        status = internal_error("GHDRES", 1);
        return;
    }
    bool real = false;
    bool closed = false;
    if (end == attr::kTref) {
        ModelId g{};
        if (!go_to(far) || !try_reference(kDbOwnerAttribute, g) || !type_of(g, t) || t != type::kBranch) {
            status = internal_error("GHDRES", 2);
            return;
        }
        // For the tail, the far element's own branch is measured from its head up to that element:
        // 5 with pipe, 1 without.
        GHDTUB(attr::kHref, far, real, closed, status);
        rule = real ? 5 : 1;
        return;
    }
    if (!go_to(branch)) {
        status = database_error("GHDRES", 3);
        return;
    }
    // For the other end, the element's own branch is measured from its head up to the element: 4
    // with pipe, 2 without.
    GHDTUB(attr::kHref, element, real, closed, status);
    rule = real ? 4 : 2;
}

}  // namespace krv
