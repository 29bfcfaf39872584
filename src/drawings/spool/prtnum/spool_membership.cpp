// Membership of a spool drawing: an element belongs when its spool reference
// leads to a spool or field owned by the drawing.
#include "drawings/spool/prtnum/spool_membership.h"

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/walk_reads.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = numbering_names;

// Follows two links, from the element to its spool and from the spool to its owner, and compares
// that owner with the drawing. A link that is missing, null or unreadable gives false.
bool spool_owned_by(const std::array<int32_t, 2>& drawing, const std::array<int32_t, 2>& element, int32_t type) {
    std::array<int32_t, 2> spool{};
    int32_t status = 0;
    GATRF1(element, type, names::kSpoolReference, spool, status);
    if (status != 0 || is_null_reference(spool)) return false;
    const DB_StackGuard keep;
    std::array<int32_t, 2> owner{};
    // The order matters: the owner can be read only once the spool is current. A null owner is
    // turned down before the comparison, so it cannot match a null drawing.
    return go_to_reference(spool) && read_reference(kDbOwnerAttribute, owner) && !is_null_reference(owner) &&
           owner == drawing;
}

}  // namespace

bool DELPRT(const std::array<int32_t, 2>& drawing, const std::array<int32_t, 2>& element, int32_t element_type) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/DELPRT");
    if (element_type != names::kBranch) return spool_owned_by(drawing, element, element_type);
    // A branch belongs by its first member; one without members belongs.
    std::vector<prtnum::Member> members;
    {
        const DB_StackGuard keep;
        if (!go_to_reference(element)) return false;
        members = prtnum::current_members();
    }
    if (members.empty()) return true;
    // Later members are not looked at: if the first leads to drawing A and the rest to B, the
    // branch belongs to A and not to B.
    return spool_owned_by(drawing, members.front().reference, members.front().type);
}

// The type must be that of the current element, since it decides whether the element is judged by
// its own spool reference or, as a branch, by its first member.
bool PRTMEM(int32_t element_type) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTMEM");
    return DELPRT(numbering_record().identified_element, current_reference(), element_type);
}

}  // namespace krv
