// Attachments that lie off the tube path: their own leave tube is measured
// from the component before them, not along the branch.
#include <array>
#include <cmath>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "drawings/spool/spool_keys.h"
#include "drawings/spool/splnum/spool_branch_facts.h"
#include "drawings/spool/splnum/spool_component_keys.h"
#include "drawings/spool/splnum/spool_name_codes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using spool_facts::Reference;

constexpr int32_t kArrivePosition = name_code("APOS");
constexpr int32_t kLeavePosition = name_code("LPOS");
constexpr int32_t kLeaveDirection = name_code("LDIR");
constexpr int32_t kTailPosition = name_code("TPOS");
// An attachment no further than this from the leave point counts as on the tube path.
constexpr float kNearLeave = 1.0F;

struct Neighbours {
    Reference branch{};
    std::vector<Reference> members;
    std::size_t at = 0;
    bool found = false;
};

// The members of the current element's branch and where it stands among them.
Neighbours neighbours() {
    const DB_StackGuard keep;
    Neighbours result;
    const Reference self = spool_facts::current_reference();
    // The owner is read without moving to it. If that fails, found stays false and the callers
    // treat the element as having no branch.
    DGETF(kDbOwnerAttribute, result.branch);
    if (db_last_error() != 0) {
        db_clear_error();
        return result;
    }
    for (const Reference& member : spool_facts::member_references(result.branch)) {
        if (member == self) {
            // Taken before the push below, so at is the index this member is about to get.
            result.at = result.members.size();
            result.found = true;
        }
        result.members.push_back(member);
    }
    return result;
}

bool point(const Reference& element, int32_t attribute, std::array<float, 3>& value) {
    int32_t status = 0;
    const int32_t type = spool_facts::element_type(element);
    GATPOS(element, type, attribute, 0, kGetterNoWrt, 0, value, status);
    return status == 0;
}

float distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// Whether the member at index is an attachment off the tube path, with the
// component before it.
bool off_path(const Neighbours& around, std::size_t index, Reference& previous) {
    previous = {};
    if (index >= around.members.size()) return false;
    const Reference& self = around.members[index];
    if (spool_facts::element_type(self) != spool_names::kAttachment) return false;
    // Attachments in a row are measured from the same component. For C, A1, A2 and index 2, before
    // drops to 1 and previous becomes C.
    std::size_t before = index;
    while (before > 0 && spool_facts::element_type(around.members[before - 1]) == spool_names::kAttachment) --before;
    // Only attachments come before this one, so there is no component to measure from.
    if (before == 0) return false;
    previous = around.members[before - 1];
    std::array<float, 3> at{};
    std::array<float, 3> leave{};
    std::array<float, 3> direction{};
    if (!point(self, kArrivePosition, at) || !point(previous, kLeavePosition, leave)) return false;
    int32_t status = 0;
    GATDIR(previous, spool_facts::element_type(previous), kLeaveDirection, 0, kGetterNoWrt, 0, direction, status);
    if (status != 0) return false;
    if (distance(at, leave) <= kNearLeave) return false;
    const DB_StackGuard keep;
    // ARRTUB is called with the earlier component as the current element; the guard takes the move
    // back. If the move fails ARRTUB is not called and the attachment counts as off the path.
    DGOTO(previous);
    const bool on_tube = db_last_error() == 0 && ARRTUB(leave, direction, at, false);
    db_clear_error();
    return !on_tube;
}

}  // namespace

void SPLATA(bool& found, std::array<int32_t, 2>& previous) {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLATA");
    const Neighbours around = neighbours();
    previous = {};
    found = around.found && off_path(around, around.at, previous);
    // off_path can fill previous and still answer false, as for an attachment that does lie on the
    // tube, so it is cleared again here.
    if (!found) previous = {};
}

// The length goes in as measured along the branch and comes out corrected. Where an attachment
// lies off the path, the tube is counted once, at the last such attachment: in C, A1, A2, D with
// both attachments off the path, C and A1 get 0 and A2 gets the distance from C's leave point to
// D's arrive point.
void SPLATC(float& length) {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLATC");
    const Neighbours around = neighbours();
    if (!around.found) {
        length = spool_facts::tolerant_length(length);
        return;
    }
    Reference previous{};
    Reference ignored{};
    // This test comes before the one on the element itself, because an off-path attachment
    // followed by another must give up its length too.
    if (around.at + 1 < around.members.size() && off_path(around, around.at + 1, ignored)) {
        length = 0.0F;
        return;
    }
    if (off_path(around, around.at, previous)) {
        std::array<float, 3> from{};
        std::array<float, 3> to{};
        // The far end is the next member's arrive point, or the branch tail after the last member.
        // From (0, 0, 0) to (300, 400, 0) the length is 500; if either end cannot be read it is 0.
        const bool ends = point(previous, kLeavePosition, from) &&
                          (around.at + 1 < around.members.size() ? point(around.members[around.at + 1], kArrivePosition, to)
                                                                 : point(around.branch, kTailPosition, to));
        length = ends ? distance(from, to) : 0.0F;
    }
    // Reached by measured and unchanged lengths alike, so both lose values below the tolerance.
    length = spool_facts::tolerant_length(length);
}

}  // namespace krv
