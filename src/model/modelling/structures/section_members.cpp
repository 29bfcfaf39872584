// The members along a section and their distances.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/orient/member_walk.h"
#include "model/modelling/structures/section_members.h"
#include "model/modelling/structures/section_names.h"

namespace krv {
namespace section_members {
namespace {

namespace names = section_names;

// The member must already be the current element, because DGETR is given only the attribute. A
// failed read clears the kernel error and adds no entry, so one unreadable distance does not spoil
// the rest of the list.
void add_distance(const ListedMember& member, int32_t attribute, std::vector<MemberDistance>& out) {
    float value = 0.0F;
    DGETR(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    out.push_back({member.element, member.type, attribute, value});
}

// Goes to the member and reads the distances its type carries; the guard puts the current element
// back for the caller. A member that cannot be reached, or a type not listed here, adds nothing.
void add_member(const ListedMember& member, std::vector<MemberDistance>& out) {
    const DB_StackGuard kept;
    if (!go_to_reference(member.element)) return;
    switch (member.type) {
        case names::kPointLoad:
        case names::kFitting:
        case names::kSecondaryNode:
        case names::kCompoundFitting: add_distance(member, names::kDistance, out); return;
        case names::kDistributedLoad:
            add_distance(member, names::kStartDistance, out);
            add_distance(member, names::kEndDistance, out);
            return;
        case names::kJointList:
            for (const ListedMember& vertex : members_of()) {
                if (vertex.type != names::kSectionVertex) continue;
                // Each vertex gets a guard of its own, so the joint list is current again before
                // the next one. The entry carries the vertex's reference and type, not the list's.
                const DB_StackGuard at_vertex;
                if (go_to_reference(vertex.element)) add_distance(vertex, names::kDistance, out);
            }
            return;
        default: return;
    }
}

}  // namespace
}  // namespace section_members

std::vector<MemberDistance> member_distances(std::array<int32_t, 2> section) {
    std::vector<MemberDistance> out;
    const DB_StackGuard kept;
    if (!go_to_reference(section)) return out;
    for (const ListedMember& member : members_of()) section_members::add_member(member, out);
    return out;
}

bool changeable_now(std::array<int32_t, 2> element, int32_t attribute) {
    const DB_StackGuard kept;
    if (!go_to_reference(element)) return true;
    if (BTSELE(attribute, false)) return true;
    int32_t number = 0;
    // The number is fetched before the error is cleared. A refusal with another number still
    // counts as changeable: 26 gives false, 30 gives true.
    BPGETE(number);
    db_clear_error();
    return number != 25 && number != 26 && number != 605;
}

bool refused_for_now() {
    // The kernel's read-only and unclaimed refusals, and the checks' own
    // numbers for a database not open for writing and an element to claim.
    const int32_t kernel = db_last_error();
    int32_t kept = 0;
    BPGETE(kept);
    if (kernel == 91 || kernel == 571 || kept == 25 || kept == 26 || kept == 605) {
        db_clear_error();
        return true;
    }
    // Any other refusal leaves the error standing for the caller.
    return false;
}

}  // namespace krv
