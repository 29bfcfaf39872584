// The clash commands that choose what a check looks at: the check list from
// a selection, the identified element or tube, the volume and limits, the
// current type, the map-check override, and the check itself.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "checks/clash/clash_display.h"
#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_commands.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/clash_check.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "geometry/backend/element_boxes.h"
#include "language/expressions/position_actions.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kClashDetectionFlag>;

// Fills the shared clash settings that say what a check covers, and starts the check. CLID first
// stores an identification mode and then, on step 5, uses it to resolve an element or tube. VOL
// and AVOL set the volume, from which LIM derives the ordered limits, so a volume changed later
// does not reach the limits until LIM runs again. MCLID empties the check list or adds a selection
// to it.
constexpr int32_t kHeadTubeMode = 3;
constexpr int32_t kTailTubeMode = 4;
constexpr int32_t kArriveTubeMode = 2;

// True means the status has been reported and the line aborted; the caller must then return before
// it changes any setting.
bool abandoned_unless_zero(int32_t status) {
    if (status == 0) return false;
    MOLMES(status);
    LABORT();
    return true;
}

bool carries_head_tube(int32_t type) { return type == clash_codes::kBranchType || type == clash_codes::kHangerType; }

// The members of the current element that the component-list step takes,
// in order; the current element stays.
std::vector<ElementRef> stepped_members() {
    std::vector<ElementRef> members;
    const ElementRef owner = current_reference();
    DBEFOR();
    // Each round steps to a member and climbs back to the owner, so that the next step moves on
    // along the list. A database error, a null reference or arriving at the owner itself ends the
    // list, and kMaxOwnerSteps bounds the loop should none of these occur.
    for (int32_t n = 0; n < kMaxOwnerSteps; ++n) {
        NATTA(kDbDirectionForward);
        const ElementRef at = current_reference();
        if (db_last_error() != 0 || is_null_reference(at) || at == owner) break;
        members.push_back(at);
        if (!return_up()) break;
    }
    // Running off the end of the list may leave an error set, which callers must not mistake for a
    // failure of their own.
    db_clear_error();
    return members;
}

// The element whose leave tube a tube identification names: the arrive tube
// is the leave tube of the member before (the owner's head tube for the
// first), the tail tube that of the last member (the head tube when none).
std::array<int32_t, 2> tube_owner(std::span<const int32_t, 2> element, int32_t mode) {
    const std::array<int32_t, 2> given{element[0], element[1]};
    // In the other modes the identified element itself carries the tube, so no walk is needed.
    if (mode != kArriveTubeMode && mode != kTailTubeMode) return given;
    const DB_StackGuard kept;
    if (!go_to_reference(given)) {
        db_clear_error();
        return given;
    }
    if (mode == kTailTubeMode) {
        const std::vector<ElementRef> members = stepped_members();
        // In this mode the identified element is the list's owner, so its own members are
        // searched, not those of its owner.
        return members.empty() ? given : members.back();
    }
    const ElementRef owner = current_owner();
    if (is_null_reference(owner) || !go_to_reference(owner)) {
        db_clear_error();
        return given;
    }
    const std::vector<ElementRef> members = stepped_members();
    const auto found = std::find(members.begin(), members.end(), given);
    // With members A, B, C, the arrive tube of B belongs to A and that of A to the owner. An
    // element missing from the list also gives the owner, and the test keeps found - 1 from
    // stepping before the first member.
    if (found == members.begin() || found == members.end()) return owner;
    return *(found - 1);
}

void identify_tube() {
    ClashSettings& settings = clash_settings();
    const int32_t mode = clash_command_state().identificationMode;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (abandoned_unless_zero(status)) return;
    // Stored before the checks below, so a refused tube request still leaves the element
    // identified, with the tube flag off.
    settings.identified = element;
    settings.identifiedTube = false;
    // Head and tail tubes exist only on branches and hangers; for any other type these two modes
    // end with message 5.
    if (!carries_head_tube(type)) {
        if (mode == kHeadTubeMode || mode == kTailTubeMode) return CLAERR(5);
        // Something that would be both a piping and a hanger component
        // cannot say which of its lists its tube is in.
        if (IPCOMP(type) != 0 && IHCOMP(type) != 0) return CLAERR(4);
    }
    settings.identifiedTube = true;
    settings.identified = tube_owner(element, mode);
}

void take_selection() {
    ClashSettings& settings = clash_settings();
    std::vector<int32_t> selection(kSelectionBufferWords);
    int32_t status = 0;
    ATGTST(selection, status);
    if (status != 0) return MOLMES(status);
    // When LEVALL answers true, the flag replaces the list, which is emptied, and the selection is
    // not evaluated. Its status is looked at only when it answers false.
    if (LEVALL(selection, status)) {
        settings.checkAll = true;
        clash_list_renew(settings.checkList, settings.checkListCount);
        return;
    }
    if (status != 0) return MOLMES(status);
    EVAATT(selection, false, status);
    if (status != 0) return MOLMES(status);
    const int32_t count = EVACNT();
    // Results are numbered from 1 and are added to what the list already holds. The default step
    // of MCLID is what empties the list and clears checkAll.
    for (int32_t n = 1; n <= count; ++n) {
        std::array<int32_t, 2> element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        clash_list_append(settings.checkList, settings.checkListCount, element, type == clash_codes::kTubeType);
    }
}

// Words 0 to 2 of a box are its minima and 3 to 5 its maxima, so the result encloses both boxes.
void merge_box(std::array<float, 6>& into, const std::array<float, 6>& box) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        into[axis] = std::min(into[axis], box[axis]);
        into[axis + 3] = std::max(into[axis + 3], box[axis + 3]);
    }
}

int32_t nearest_tenths(float value) {
    // 12.34 becomes 123, and halves round away from zero. The clamp comes before the cast because
    // converting a value outside the int32_t range is undefined; 2.0e9 lies just inside it.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    return static_cast<int32_t>(std::clamp(tenths, -2.0e9, 2.0e9));
}

}  // namespace

void CLCHK(int32_t& step) {
    const Trace trace("clx_action/CLCHK");
    // Highlighting from an earlier check is removed first, so it cannot be taken for a result of
    // this one.
    CHLLOL();
    int32_t error = 0;
    CLCHEK(step, error);
}

void MCLID(int32_t& step) {
    const Trace trace("clx_action/MCLID");
    ClashSettings& settings = clash_settings();
    switch (step) {
        case 2:
        case 3:
        case 4: return;
        case 5: return take_selection();
        default:
            clash_list_renew(settings.checkList, settings.checkListCount);
            settings.checkAll = false;
            return;
    }
}

void CLID(int32_t& step) {
    const Trace trace("clx_action/CLID");
    // The mode stays in the command state until step 5 reads it, so it must be given before the
    // identification.
    if (step >= 1 && step <= kTailTubeMode) {
        clash_command_state().identificationMode = step;
        return;
    }
    if (step == 5) identify_tube();
}

void VOL(int32_t& step) {
    const Trace trace("clx_action/VOL");
    std::array<float, 3> corner{};
    int32_t kind = 0;
    int32_t status = 0;
    DOPWOR(corner, kind, status);
    if (abandoned_unless_zero(status)) return;
    // Step 2 sets the second corner and any other step the first. The corners are stored as given,
    // in no particular order; LIM sorts them.
    const std::size_t offset = step == 2 ? 3 : 0;
    std::array<float, 6>& volume = clash_settings().volume;
    for (std::size_t axis = 0; axis < 3; ++axis) volume[offset + axis] = corner[axis];
}

void AVOL(int32_t& step) {
    const Trace trace("clx_action/AVOL");
    std::vector<int32_t> selection(kSelectionBufferWords);
    int32_t status = 0;
    ATGTST(selection, status);
    if (status == 0) EVAATT(selection, false, status);
    // One test covers both calls, because EVAATT runs only after ATGTST succeeds and writes the
    // same status.
    if (abandoned_unless_zero(status)) return;
    std::array<float, 6>& volume = clash_settings().volume;
    // Step 1 starts the volume afresh from the first box obtained; any other step widens the
    // existing volume.
    bool replace = step == 1;
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        std::array<int32_t, 2> element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        std::array<float, 6> box{};
        int32_t box_status = 0;
        BOXALL(element, box, box_status);
        // An element without a box is passed over and leaves replace set, so the next usable box
        // still starts the volume. If none has a box, the volume keeps its old value.
        if (box_status != 0) continue;
        if (replace) {
            volume = box;
            replace = false;
        } else {
            merge_box(volume, box);
        }
    }
}

void LIM(int32_t& step) {
    const Trace trace("clx_action/LIM");
    ClashSettings& settings = clash_settings();
    if (step != 2) {
        settings.limitsOn = false;
        return;
    }
    settings.limitsOn = true;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // The volume's corners may come in any order: x values of 500 and 100 give limits 100 and
        // 500, and tenths 1000 and 5000.
        settings.limits[axis] = std::min(settings.volume[axis], settings.volume[axis + 3]);
        settings.limits[axis + 3] = std::max(settings.volume[axis], settings.volume[axis + 3]);
    }
    for (std::size_t n = 0; n < 6; ++n) settings.limitsTenths[n] = nearest_tenths(settings.limits[n]);
}

void SIG(int32_t& /*step*/) {
    const Trace trace("clx_action/SIG");
    const int32_t type = TKTYPE();
    int32_t value = 0;
    int32_t status = 0;
    ATNINT(type, clash_codes::kClashTypeProperty, value, status);
    // A type that has no such property, or a zero one, stands for itself.
    clash_settings().currentType = status == 0 && value != 0 ? value : type;
}

void OVRID(int32_t& step) {
    const Trace trace("clx_action/OVRID");
    clash_settings().overrideMapCheck = step == 2;
}

}  // namespace krv
