// The clash commands on the obstruction and exclusion lists and the removals
// of approvals and significant types.
#include <array>
#include <vector>

#include "checks/clash/clx_action/clash_commands.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/approvals.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "database/project/command_abort.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kClashDetectionFlag>;

// Carries out the commands that add elements to the obstruction and exclusion lists and those that
// remove list entries, approvals and significant types. OBS and REM receive a step number and pass
// it on to the helpers, which work on the check list or the identified element left in the
// settings by earlier input. Elements that cannot be handled are reported one at a time and the
// loop goes on with the rest. Removing the approval of a pair takes two steps: the first element
// waits in the command state until the second arrives.
void add_to_list(int32_t list) {
    ClashSettings& settings = clash_settings();
    const bool obstructions = list == kObstructionList;
    if (obstructions && settings.checkAll) return CLOALL();
    if (obstructions && clash_store().all[kObstructionList]) return ERROR(69, 67, true);
    if (!obstructions && settings.checkAll) return CLAERR(79);
    for (const ClashListEntry& entry : clash_list_entries(settings.checkList, settings.checkListCount)) {
        int32_t status = 0;
        CLOBS(entry.reference, entry.tube, list, status);
        if (status != kListWrongType && status != kListRefused) continue;
        MRSRLT(1, entry.reference, entry.tube);
        if (status == kListWrongType) {
            ERROR(69, 6, true);
        } else {
            ERROR(69, obstructions ? 8 : 80, true);
        }
    }
}

void remove_from_list(int32_t list, int32_t failure) {
    ClashSettings& settings = clash_settings();
    // With everything chosen there is no list to walk, so the whole list is dealt with in one
    // call.
    if (settings.checkAll) return CLONON(list);
    for (const ClashListEntry& entry : clash_list_entries(settings.checkList, settings.checkListCount)) {
        int32_t status = 0;
        CLOREM(entry.reference, entry.tube, list, status);
        if (status == 0) continue;
        // The reference is set as the message's first parameter before ERROR raises the message
        // that names it.
        MRSRLT(1, entry.reference, entry.tube);
        ERROR(69, failure, true);
    }
}

void remove_every_approval() {
    ClashStore& store = clash_store();
    clash_list_release(store.approvals);
    // The old zones element is deleted and a new one created at once, so the store holds a fresh
    // element number again, as it does after start-up. The counter restarts at 0 along with it.
    if (store.approval_zones != 0 && HQEXST(store.approval_zones)) HDLTEL(store.approval_zones);
    HCRTEL(clash_area(), 0, 0, store.approval_zones);
    store.approval_counter = 0;
}

// The first element must already be in the command state, put there by step 6 or 9 of REM; this
// call supplies the second and asks for the pair's removal.
void remove_pair(std::span<const int32_t, 2> second, bool second_tube) {
    const ClashCommandState& state = clash_command_state();
    int32_t not_found = 0;
    CLAREM(state.removalFirst, state.removalFirstTube, second, second_tube, not_found);
    if (not_found == 0) return;
    MRSRLT(1, state.removalFirst, state.removalFirstTube);
    MRSRLT(2, second, second_tube);
    ERROR(69, 48, true);
}

}  // namespace

// The element of the command's identification, or false with the failure
// told and the command abandoned.
bool clash_identified_element(std::array<int32_t, 2>& element) {
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    // Status 0 means an element was found. Otherwise the status picks the message and the command
    // is aborted, so a caller has only to return on false.
    if (status == 0) return true;
    MOLMES(status);
    LABORT();
    return false;
}

void OBS(int32_t& step) {
    const Trace trace("clx_action/OBS");
    // Step 2 alone addresses the exclusion list; every other step adds to the obstruction list.
    add_to_list(step == 2 ? kExclusionList : kObstructionList);
}

void REM(int32_t& step) {
    const Trace trace("clx_action/REM");
    ClashSettings& settings = clash_settings();
    ClashCommandState& state = clash_command_state();
    switch (step) {
        case 2: return remove_from_list(kObstructionList, 11);
        case 3: return remove_every_approval();
        case 4: return CLARM2();
        case 5: {
            const int32_t number = TKVALI();
            int32_t not_found = 0;
            CLARM3(number, not_found);
            if (not_found == 0) return;
            MRSINT(1, number);
            return ERROR(69, 12, true);
        }
        // Only remembers the element. Steps 6 and 9 fill the same two fields, so either can be
        // followed by step 7 or 10.
        case 6:
            state.removalFirst = settings.identified;
            state.removalFirstTube = settings.identifiedTube;
            return;
        case 7: return remove_pair(settings.identified, settings.identifiedTube);
        case 8: return remove_clash_type(settings.significantTypes, 13);
        case 9: {
            std::array<int32_t, 2> element{};
            if (!clash_identified_element(element)) return;
            state.removalFirst = element;
            // An element identified this way has no tube flag of its own, so the flag is cleared;
            // otherwise one left by an earlier step 6 would be applied to it.
            state.removalFirstTube = false;
            return;
        }
        case 10: {
            std::array<int32_t, 2> element{};
            if (!clash_identified_element(element)) return;
            return remove_pair(element, false);
        }
        default: return remove_from_list(kExclusionList, 81);
    }
}

}  // namespace krv
