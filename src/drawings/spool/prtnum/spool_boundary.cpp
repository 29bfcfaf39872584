// A spool drawing's boundary at a flanged joint: the bolts of a joint whose
// far side lies inside the drawing are numbered there, on the neighbour.
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/spool/prtnum/joint_bolts.h"
#include "drawings/spool/prtnum/member_walk.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/spool_membership.h"
#include "drawings/spool/prtnum/walk_reads.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = numbering_names;
using Reference = std::array<int32_t, 2>;

constexpr int32_t kFlow = name_code("FLOW");
constexpr int32_t kFlowForward = name_code("FORW");

bool flanged_end(int32_t attribute) {
    prtnum::OwnerPpoint ppoint;
    // An end whose p-point cannot be read counts as not flanged, so FLGCHK passes it by without a
    // message.
    if (!prtnum::ppoint_by_attribute(attribute, ppoint)) return false;
    const char letter = prtnum::connection_letter(ppoint.connection);
    return letter == 'F' || letter == 'L';
}

// A gasket or welded end of the member joins it to the flange.
bool joins(const prtnum::Member& member) {
    const DB_StackGuard keep;
    if (!go_to_reference(member.reference)) return false;
    // One end with letter G or W is enough. An unreadable p-point only moves the test on to the
    // other end; it does not rule the member out.
    for (const int32_t attribute : {prtnum::kArrive, prtnum::kLeave}) {
        prtnum::OwnerPpoint ppoint;
        if (!prtnum::ppoint_by_attribute(attribute, ppoint)) continue;
        const char letter = prtnum::connection_letter(ppoint.connection);
        if (letter == 'G' || letter == 'W') return true;
    }
    return false;
}

}  // namespace

// Tests each flanged end of the component against the member it joins. The flag comes back true in
// two cases: the neighbour belongs to the drawing and the component does not, so the bolts are
// handed to PRTBAL; or the component belongs but nothing joins its flanged end, which is reported.
// The identified element of the record must be the drawing.
void FLGCHK(int32_t position, const std::array<int32_t, 2>& component, bool& flag) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/FLGCHK");
    flag = false;
    const NumberingRecord& record = numbering_record();
    const DB_StackGuard keep;
    if (!go_to_reference(component)) return;
    const int32_t type = current_element_type();
    const bool component_belongs = DELPRT(record.identified_element, component, type);
    std::vector<prtnum::Member> members;
    int32_t flow = 0;
    {
        // The branch is current only inside this block; members and flow are copied out, so the
        // search below does not need to go back to it.
        const DB_StackGuard at_branch;
        if (!go_to_reference(current_owner())) return;
        members = prtnum::current_members();
        // An unreadable flow counts as not forward, so the member before the component is tried
        // first.
        if (!read_integer(kFlow, flow)) flow = 0;
    }
    // Across the joint lies the next member along the flow, else the one
    // before; the other way is tried once when that one does not join.
    const int first_step = flow == kFlowForward ? 1 : -1;
    std::size_t at = 0;
    while (at < members.size() && members[at].reference != component) ++at;
    // A component not found among its owner's members has no neighbours to test, and the flag
    // stays false.
    if (at == members.size()) return;
    for (const int32_t attribute : {prtnum::kArrive, prtnum::kLeave}) {
        // flanged_end reads the current element, so the component is made current again for each
        // end.
        go_to_reference(component);
        if (!flanged_end(attribute)) continue;
        const prtnum::Member* neighbour = nullptr;
        // With the component at index 2, a forward flow tries index 3 and then 1; otherwise 1
        // comes first and then 3.
        for (const int step : {first_step, -first_step}) {
            // Signed, so that a step back from the first member gives -1, which the range test
            // rejects, and not a huge size_t.
            const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(at) + step;
            if (index < 0 || index >= static_cast<std::ptrdiff_t>(members.size())) continue;
            const prtnum::Member& candidate = members[static_cast<std::size_t>(index)];
            if (joins(candidate)) {
                neighbour = &candidate;
                break;
            }
        }
        if (neighbour == nullptr) {
            // A flanged end with nothing joined to it is reported only for a component of the
            // drawing; one outside is passed by.
            if (component_belongs) {
                MRSREF(1, component);
                ERROR(83, 20, true);
                flag = true;
            }
            continue;
        }
        const bool neighbour_belongs = DELPRT(record.identified_element, neighbour->reference, neighbour->type);
        // With both sides in the drawing, both outside, or only the component inside, nothing is
        // done here. Only a neighbour that belongs alone brings its bolts in.
        if (neighbour_belongs && !component_belongs) {
            std::array<int32_t, kMaxBoltItems> existing{};
            int32_t count = 0;
            // Read from the neighbour because PRTBAL gets it as the owner, with these as the
            // numbers it already has.
            PRTGTA(names::kBoltNumbers, neighbour->reference, neighbour->type, existing, count);
            go_to_reference(component);
            PRTBAL(position, position, existing, neighbour->reference);
            flag = true;
        }
    }
}

}  // namespace krv
