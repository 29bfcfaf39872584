// The connections of an item worked out the first time it is made: an
// equipment to its nozzles, a nozzle to its branch and its equipment, a
// branch member along its branch both ways and into joined branches. Each
// is recorded in the connection table and gives the item a connector.
#include <algorithm>
#include <array>
#include <vector>

#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_korval/branch_walks.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace model_graph;

namespace {

// Records the connections of one element in order: the first stores the
// element's first entry, each adds the item's connector.
class Recorder {
public:
    // Use one Recorder for all connections of an element and let no other element record in
    // between, since the readers of the table expect the element's entries in one unbroken run.
    Recorder(int32_t item, std::span<const int32_t, 2> element)
        : item_(item), graph_(HGETI1(item, 2)), element_{element[0], element[1]} {}

    void record(std::span<const int32_t, 2> far, const ConnectionCode& code, int32_t& status) {
        int32_t entry = 0;
        int32_t matching = 0;
        GHDIMP(graph_, element_, far, code, entry, matching, status);
        if (status != 0) return;
        // The index must keep the first entry of the run; storing a later one would hide the
        // earlier connections from GHDIMP.
        if (!stored_) {
            GHDSPT(graph_, element_, entry);
            stored_ = true;
        }
        // A new connection is named by the first place of its own chain, {-1, entry}. A matched
        // one takes the last place of the older chain: shape 3 matched with entry 5 gives {-3, 5},
        // the connector next to this element.
        const ModelId connector = matching != 0 ? ModelId{-code.p, matching} : ModelId{-1, entry};
        GHADCN(item_, connector, 1, status);
    }

private:
    int32_t item_;
    int32_t graph_;
    ModelId element_;
    bool stored_ = false;
};

// Words 7 and 8 of the item hold its reference. The routines below compare it with the current
// element before they record anything.
ModelId item_id(int32_t item) { return {HGETI1(item, 7), HGETI1(item, 8)}; }

// Collects nozzles depth first in member order, going down through sub-equipment and templates and
// skipping other types. Levels beyond kMaxOwnerSteps are left out without an error. When ok turns
// false the list may be partly filled and must not be used.
void nozzles_below(std::span<const int32_t, 2> element, std::vector<ModelId>& nozzles, int32_t depth, bool& ok) {
    std::vector<ModelId> members;
    if (!all_members(element, members)) {
        ok = false;
        return;
    }
    for (const ModelId& m : members) {
        int32_t t = 0;
        if (!type_of(m, t)) {
            ok = false;
            return;
        }
        if (t == type::kNozzle) {
            nozzles.push_back(m);
        } else if ((t == type::kSubEquipment || t == type::kTemplate) && depth < kMaxOwnerSteps) {
            nozzles_below(m, nozzles, depth + 1, ok);
            if (!ok) return;
        }
    }
}

// One direction along the branch from the element: the nearest comparable
// member, or the branch end.
struct Side {
    // True walks the member list backwards, so each member is met at its leave point first; false
    // walks forwards and meets the arrive point first.
    bool upstream;
    int32_t end;          // HREF or TREF
    int32_t facing;       // the element's own p-point on this side
};

// Walks from the element to the nearest comparable member, or failing that to the branch end, and
// records what it finds as one connection. Members passed on the way are not recorded, but they do
// take part in working out real, which becomes the t field.
void search_side(Recorder& recorder, std::span<const int32_t, 2> zone, std::span<const int32_t, 2> element,
                 std::span<const int32_t, 2> branch, const std::vector<ModelId>& members, std::size_t at,
                 const Side& side, int32_t& status) {
    // previous and f mark the last point reached, from which the gap to the next member is tested.
    ModelId previous{element[0], element[1]};
    int32_t f = side.facing;
    bool real = false;
    ModelId far{};
    // The two directions are built to match in GHDIMP. If A with leave point 2 finds B with arrive
    // point 1 downstream, it records q 2, r 1, s 4. B looking upstream then brings q 1, r 2, s 7,
    // which is the mirror of that.
    ConnectionCode code{3, side.facing, 0, side.upstream ? 7 : 4, side.upstream ? 2 : 1, false};
    bool found = false;
    // Returns true to stop the walk, for a find as well as for an error, so status has to be
    // looked at before found.
    const auto step = [&](std::size_t i) {
        const ModelId& m = members[i];
        bool comparable = false;
        int32_t element_class = 0;
        GHDSIG(m, comparable, element_class, status);
        if (status != 0) return true;
        int32_t t = 0;
        if (!type_of(m, t)) {
            status = database_error("GHDITM", 4);
            return true;
        }
        // Both numbers are read from the current element, so these calls must come while m is
        // current.
        const int32_t arrive = arrive_ppoint();
        const int32_t leave = leave_ppoint();
        const int32_t near_end = side.upstream ? leave : arrive;
        const int32_t far_end = side.upstream ? arrive : leave;
        // Asks first across a length-bearing member's own two points, then across the gap before
        // it. Once real is true it stays true and no more tests are made.
        if (!real && is_length_bearing(t)) GHDQIT(zone, m, near_end, m, far_end, real, status);
        if (status == 0 && !real) GHDQIT(zone, previous, f, m, near_end, real, status);
        if (status != 0) return true;
        if (!real) {
            previous = m;
            f = far_end;
        }
        if (!comparable) return false;
        found = true;
        far = m;
        code.r = near_end;
        // A member that the branch does not own is not linked to. The connection is recorded as an
        // open end instead: a null far reference with p 1, s 3 and n 3.
        if (!owned_by_branch(m, branch)) {
            far = {};
            code.p = 1;
            code.s = 3;
            code.n = 3;
        }
        return true;
    };
    if (side.upstream) {
        // The test comes before the decrement, so the unsigned index stops at 0 and a first member
        // has nothing to walk.
        for (std::size_t i = at; i-- > 0;) {
            if (step(i)) break;
        }
    } else {
        for (std::size_t i = at + 1; i < members.size(); ++i) {
            if (step(i)) break;
        }
    }
    if (status != 0) return;
    // No comparable member lies on this side, so the connection goes to whatever the branch end
    // leads to. GHDEND reads the branch as the current element.
    if (!found) {
        if (!go_to(branch)) {
            status = database_error("GHDITM", 5);
            return;
        }
        EndResult end;
        end.shape = 3;
        GHDEND(side.end, end, real, status);
        far = end.far;
        code.p = end.shape;
        code.r = end.far_ppoint;
        // A warning does not stop the item: the end is still recorded, marked with s 3 and n 3.
        if (status == model_status::kWarning) {
            status = 0;
            code.s = 3;
            code.n = 3;
        } else if (status != 0) {
            // A shape of 0 means there is nothing to connect at this end, and the side finishes
            // without an entry and without an error.
            return;
        } else if (end.shape == 0) {
            return;
        } else if (end.through_joined && real) {
            if (!go_to(branch)) {
                status = database_error("GHDITM", 6);
                return;
            }
            GHDRES(real, element, branch, side.end, far, code.n, status);
            if (status != 0) return;
        } else {
            code.n = side.upstream ? 4 : 1;
        }
    }
    // Set last because GHDEND and GHDRES are also handed real and come after the walk.
    code.t = real;
    recorder.record(far, code, status);
}

}  // namespace

// Connects an equipment to every nozzle found below it. first is cleared after the first
// successful record and keeps its value when there are no nozzles.
void GHDLST(int32_t item, int32_t equipment_type, int32_t nozzle_type, bool& first, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDLST");
    status = 0;
    const KeptStack kept;
    const ModelId equipment = own_reference();
    int32_t t = 0;
    if (equipment_type != type::kEquipment || nozzle_type != type::kNozzle || !type_of_current(t) ||
        t != type::kEquipment || !same(equipment, item_id(item))) {
        status = internal_error("GHDLST", 1);
        return;
    }
    std::vector<ModelId> nozzles;
    bool ok = true;
    nozzles_below(equipment, nozzles, 0, ok);
    if (!ok) {
        status = database_error("GHDLST", 2);
        return;
    }
    Recorder recorder(item, equipment);
    for (const ModelId& nozzle : nozzles) {
        // s is 4 here and 7 in GHDNOZ, so whichever of the two items is made first, the other
        // finds its mirrored entry.
        recorder.record(nozzle, {2, 0, 0, 4, 3, false}, status);
        if (status != 0) return;
        first = false;
    }
}

// Records the nozzle's connection to its branch, if it has one, and then the one to its equipment.
void GHDNOZ(int32_t item, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDNOZ");
    status = 0;
    const KeptStack kept;
    const ModelId nozzle = own_reference();
    const int32_t graph = HGETI1(item, 2);
    int32_t t = 0;
    int32_t first = 0;
    if (!type_of_current(t) || t != type::kNozzle || !same(nozzle, item_id(item))) {
        status = internal_error("GHDNOZ", 1);
        return;
    }
    // The nozzle must be indexed with no entries yet. A second run would add its connections again
    // and move the stored first entry.
    GHDQPT(graph, nozzle, first, status);
    if (status != 0 || first != 0) {
        status = internal_error("GHDNOZ", 2);
        return;
    }
    Recorder recorder(item, nozzle);
    bool has_cref = false;
    std::array<int32_t, 20> references{};
    std::array<int32_t, 10> ppoints{};
    int32_t count = 0;
    GHDMUL(has_cref, references, count, ppoints, status);
    if (status != 0) return;
    const ModelId joined{references[0], references[1]};
    if (has_cref && count == 1 && !is_null(joined)) {
        int32_t jt = 0;
        if (!type_of(joined, jt) || jt != type::kBranch) {
            status = internal_error("GHDNOZ", 3);
            return;
        }
        JoinedResult far;
        GHDREF(nozzle, far, status);
        // A warning from GHDREF is accepted and the result it left is still recorded.
        if (status == model_status::kWarning) status = 0;
        if (status != 0) return;
        ConnectionCode code = far.code;
        // The near side is the nozzle's own p-point, which replaces the q in the returned code.
        code.q = ppoints[0];
        recorder.record(far.far, code, status);
        if (status != 0) return;
    }
    if (!go_to(nozzle)) {
        status = database_error("GHDNOZ", 4);
        return;
    }
    int32_t owner_type = 0;
    ModelId owner{};
    GHDOWN(owner_type, owner, status);
    // A nozzle whose owner is null or cannot be read ends here without an error, keeping the
    // branch connection. Further up, the same failure counts as an internal error.
    if (status != 0 || is_null(owner)) {
        status = 0;
        return;
    }
    // Climbs through templates and sub-equipment until the equipment is reached. Another owner
    // type, or more than kMaxOwnerSteps steps, is refused.
    for (int32_t step = 0; owner_type != type::kEquipment; ++step) {
        if ((owner_type != type::kTemplate && owner_type != type::kSubEquipment) || step >= kMaxOwnerSteps) {
            status = internal_error("GHDNOZ", 5);
            return;
        }
        GHDOWN(owner_type, owner, status);
        if (status != 0 || is_null(owner)) {
            status = internal_error("GHDNOZ", 6);
            return;
        }
    }
    recorder.record(owner, {2, 0, 0, 7, 3, false}, status);
}

// Records a branch member's connections in a fixed order: upstream, downstream, then the branches
// it refers to. It refuses an item that is not the current element, is not comparable, is not
// owned by a branch or already has entries.
void GHDITM(int32_t item, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDITM");
    status = 0;
    const KeptStack kept;
    const ModelId element = own_reference();
    ModelId zone{};
    GHDQZN(zone, status);
    if (status != 0) return;
    const int32_t graph = HGETI1(item, 2);
    bool comparable = false;
    int32_t element_class = 0;
    if (!same(element, item_id(item))) {
        status = internal_error("GHDITM", 1);
        return;
    }
    GHDSIG(element, comparable, element_class, status);
    if (status != 0 || !comparable || !go_to(element)) {
        status = internal_error("GHDITM", 2);
        return;
    }
    const int32_t arrive = arrive_ppoint();
    const int32_t leave = leave_ppoint();
    int32_t owner_type = 0;
    ModelId branch{};
    GHDOWN(owner_type, branch, status);
    int32_t first = 0;
    if (status == 0 && owner_type == type::kBranch) GHDQPT(graph, element, first, status);
    if (status != 0 || owner_type != type::kBranch || first != 0) {
        status = internal_error("GHDITM", 3);
        return;
    }
    std::vector<ModelId> members;
    if (!all_members(branch, members)) {
        status = database_error("GHDITM", 7);
        return;
    }
    // Both walks start from this position, so an element missing from its branch's member list is
    // an error.
    const auto at = static_cast<std::size_t>(std::ranges::find(members, element) - members.begin());
    if (at == members.size()) {
        status = internal_error("GHDITM", 8);
        return;
    }
    Recorder recorder(item, element);
    // Upstream leaves through the arrive point towards HREF, downstream through the leave point
    // towards TREF.
    search_side(recorder, zone, element, branch, members, at, {true, attr::kHref, arrive}, status);
    if (status == 0) search_side(recorder, zone, element, branch, members, at, {false, attr::kTref, leave}, status);
    if (status != 0) return;
    // The walks moved the current element along the branch, and GHDMUL needs it back on the item.
    if (!go_to(element)) {
        status = database_error("GHDITM", 9);
        return;
    }
    bool has_cref = false;
    std::array<int32_t, 20> references{};
    std::array<int32_t, 10> ppoints{};
    int32_t count = 0;
    GHDMUL(has_cref, references, count, ppoints, status);
    if (status != 0) return;
    // Reference i takes words 2i and 2i + 1 and pairs with ppoints[i]. An unset reference is still
    // recorded with the code set below, while a reference to something other than a branch is
    // skipped.
    for (int32_t i = 0; i < count; ++i) {
        const ModelId r{references[static_cast<std::size_t>(2 * i)], references[static_cast<std::size_t>(2 * i + 1)]};
        JoinedResult joined;
        joined.code = {1, 0, 0, 3, 3, false};
        if (!is_null(r)) {
            int32_t t = 0;
            if (!type_of(r, t)) {
                status = database_error("GHDITM", 10);
                return;
            }
            if (t != type::kBranch) continue;
            GHDREF(element, joined, status);
            if (status == model_status::kWarning) status = 0;
            if (status != 0) return;
        }
        joined.code.q = ppoints[static_cast<std::size_t>(i)];
        recorder.record(joined.far, joined.code, status);
        if (status != 0) return;
    }
}

}  // namespace krv
