// The rules of templates inside templates: none below piping, at most four
// standing, and the levels inside counted for the caller's limit.
#include <algorithm>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "module/krvcases/change_vetoes.h"
#include "module/krvcases/veto_support.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kPipeType = name_code("PIPE");
constexpr int32_t kMostTemplatesStanding = 4;

constexpr int32_t kTemplatesNotChecked = 207;
constexpr int32_t kTemplateBelowPiping = 213;

bool piping(int32_t type) { return type == kPipeType || type == kBranchType; }

// Depth first below the current element, templates counts those on the path
// down to it; false when a template lies below piping on its path.
bool count_inside(int32_t templates, bool below_piping, int32_t& deepest, int32_t depth) {
    // Elements beyond this depth are neither counted nor refused; the limit ends the recursion on
    // a hierarchy that goes too deep.
    if (depth > kMaxOwnerSteps) return true;
    for (int32_t number = 1; move_down(kDbDirectionFromStart, number); ++number) {
        const int32_t type = current_element_type();
        // Counted per path, so siblings do not add up: a template holding two templates side by
        // side gives deepest 2, not 3.
        const int32_t here = templates + (type == kTemplateType ? 1 : 0);
        const bool piped = below_piping || piping(type);
        bool ok = true;
        if (type == kTemplateType) {
            if (below_piping) ok = false;
            deepest = std::max(deepest, here);
        }
        ok = ok && count_inside(here, piped, deepest, depth + 1);
        // Climbs back even after a refusal, so that each caller is again on the element it came
        // down from. When the climb fails, the next member number would count from the wrong
        // place, so the walk ends with the answer so far.
        if (!return_up()) return ok;
        if (!ok) return false;
    }
    return true;
}

}  // namespace

// Walks up from owner first, then down through element. A false answer with message 0 means that
// owner could not be reached or that a template was found below piping in the walk down; the other
// refusals set message.
bool LGTMPL(bool check, VetoElement owner, VetoElement element, int32_t& above, int32_t& inside, int32_t& message) {
    const VetoTrace trace("bclkrv/LGTMPL");
    above = 0;
    inside = 0;
    message = 0;
    if (!check) {
        message = kTemplatesNotChecked;
        return false;
    }
    const DB_StackGuard keep;
    if (!go_to_reference(owner)) {
        db_clear_error();
        return false;
    }
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const int32_t type = current_element_type();
        if (piping(type)) {
            MRSHSH(1, type);
            message = kTemplateBelowPiping;
            db_clear_error();
            return false;
        }
        if (type == kTemplateType) ++above;
        const ElementRef up = current_owner();
        if (is_null_reference(up) || !go_to_reference(up)) break;
    }
    db_clear_error();
    // The owner itself is counted: four templates from it upwards pass, a fifth is refused before
    // element is looked at.
    if (above > kMostTemplatesStanding) {
        MRSHSH(1, kTemplateType);
        MRSINT(1, kMostTemplateLevels);
        message = kTooManyLevels;
        return false;
    }
    // With no element to look into the answer is true, and inside stays 0.
    if (is_null_reference(element) || !go_to_reference(element)) {
        db_clear_error();
        return true;
    }
    const int32_t type = current_element_type();
    const int32_t start = type == kTemplateType ? 1 : 0;
    inside = start;
    const bool ok = count_inside(start, piping(type), inside, 0);
    db_clear_error();
    return ok;
}

}  // namespace krv
