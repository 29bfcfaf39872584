// The branch reads of the connection search.
#include "checks/compare/gh_korval/branch_walks.h"

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/output/channels.h"

namespace krv::model_graph {

// Reads members, p-points and end positions for the connection search, and reports members or
// references that do not fit. Apart from the routines that are handed an element, the reads act on
// the kernel's current element, so callers must position it first. Kernel errors are taken up
// after the calls, so that they do not show up in a later check.
bool all_members(std::span<const int32_t, 2> element, std::vector<ModelId>& members) {
    members.clear();
    if (!go_to(element)) return false;
    DBEFOR();
    // An element whose member list cannot be opened counts as having no members, not as a failure.
    if (take_error() != 0) return true;
    while (true) {
        DFIND(kDbDirectionForward, 1);
        // Running out of members is the normal way out; any other code is a failure, and the list
        // may then be partly filled.
        if (const int32_t code = take_error(); code != 0) return code == kNoMoreMembers;
        members.push_back(own_reference());
        DRETUR();
        if (take_error() != 0) return false;
    }
}

// Both read the current element, so the member must be made current first.
int32_t arrive_ppoint() { return integer_attribute(name_code("ARRI"), 0); }
int32_t leave_ppoint() { return integer_attribute(name_code("LEAV"), 0); }

bool ppoint_position(int32_t n, std::array<float, 3>& position) {
    std::array<float, 3> local{};
    std::array<float, 3> direction{};
    float bore = 0;
    int32_t connection = 0;
    int32_t status = 0;
    PPOINT(n, local, direction, bore, connection, 0, status);
    take_error();
    if (status != 0) return false;
    std::array<float, 12> transform{};
    WSTRAM(transform, status);
    take_error();
    // The p-point is given in the element's local frame. Distances between different elements make
    // sense only after each position has gone through its transform.
    TRAVEC(position, transform, local);
    return true;
}

bool end_position(int32_t end, std::array<float, 3>& position) {
    std::array<float, 3> local{};
    int32_t count = static_cast<int32_t>(local.size());
    // Any value other than HREF selects the tail position.
    DGETRA(end == attr::kHref ? attr::kHpos : attr::kTpos, local, count);
    if (take_error() != 0) return false;
    std::array<float, 12> transform{};
    int32_t status = 0;
    WSTRAM(transform, status);
    take_error();
    TRAVEC(position, transform, local);
    return true;
}

// Anything that is not HREF maps to HREF, so the caller has to check the end first, as GHDEND
// does.
int32_t other_end(int32_t end) { return end == attr::kHref ? attr::kTref : attr::kHref; }

bool owned_by_branch(std::span<const int32_t, 2> member, std::span<const int32_t, 2> branch) {
    ModelId owner{};
    // If the member cannot be reached the owner stays null, so it is reported as misplaced too.
    if (go_to(member)) try_reference(kDbOwnerAttribute, owner);
    if (same(owner, branch)) return true;
    warning_block("** Warning - Branch is wrong for piping", " component", member);
    return false;
}

bool comparable_member(std::span<const int32_t, 2> member, std::span<const int32_t, 2> branch, int32_t& status) {
    bool comparable = false;
    int32_t element_class = 0;
    GHDSIG(member, comparable, element_class, status);
    // Classifying comes first, so the ownership warning appears only for members that would be
    // compared. False with status 0 means skip this member; a nonzero status means stop.
    if (status != 0 || !comparable) return false;
    return owned_by_branch(member, branch);
}

// Builds one message from pieces between START and END, for example "ERROR - CREF on", the first
// element, "does not point back to branch", the second element.
void pointing_error(std::string_view what, std::span<const int32_t, 2> a, std::string_view middle,
                    std::span<const int32_t, 2> b) {
    GHDIOS("START");
    OCMES(prefix());
    OCMES("ERROR - ");
    OCMES(what);
    write_reference(" on =$S/", a, "$S");
    OCMES(middle);
    write_reference("=$S/", b, "$S$/");
    GHDIOS("END");
}

}  // namespace krv::model_graph
