// The clash commands that set values and options: clearance, touch gap and
// overlap, the options of the check and the significant types.
#include <algorithm>
#include <vector>

#include "checks/clash/clx_action/clash_commands.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "geometry/modeller/gm_forms_settings.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kClashDetectionFlag>;

// Sets the numeric limits and the options of the check, and keeps the lists of types. CLE and OPT
// choose by step number, read a value from the command only where the step needs one, and write
// straight into the shared settings. Clearance and touch gap depend on each other, and each setter
// tests its new value against the other one. A refused value raises a message and leaves the old
// setting in place.
void set_clearance(float value) {
    ClashSettings& settings = clash_settings();
    if (value == 0.0F) return;
    if (value < 0.0F) return ERROR(69, 18, true);
    if (settings.touchGap != 0.0F && value <= settings.touchGap) return ERROR(69, 19, true);
    settings.clearance = value;
}

void set_touch_gap(float value) {
    ClashSettings& settings = clash_settings();
    if (value == 0.0F) {
        settings.touchGap = 0.0F;
        return;
    }
    if (value < 0.0F) return ERROR(69, 20, true);
    // Same rule as in set_clearance, seen from the other side: when both are set, the gap stays
    // below the clearance. With clearance 10 a gap of 12 is refused, so to reach gap 12 and
    // clearance 20 the clearance must be given first.
    if (settings.clearance != 0.0F && value >= settings.clearance) return ERROR(69, 21, true);
    settings.touchGap = value;
}

void set_touch_overlap(float value) {
    if (value < 0.0F) return ERROR(69, 22, true);
    // The user gives a positive depth and the setting holds its negative: 2 is stored as -2. Zero
    // is handled apart so that it is not stored as minus zero.
    clash_settings().touchOverlap = value == 0.0F ? 0.0F : -value;
}

// Adds the current type to a list of at most twenty, unless present.
void add_type(std::vector<int32_t>& types, int32_t full_message) {
    const int32_t type = clash_settings().currentType;
    // Looked for before the size test, so a type already in a full list passes without a message.
    if (std::find(types.begin(), types.end(), type) != types.end()) return;
    if (static_cast<int32_t>(types.size()) >= kClashTypeListSize) return CLAERR(full_message);
    types.push_back(type);
}

}  // namespace

// Removes the current type from a list, the rest keeping their order;
// (69, message) naming the type when it is not there.
void remove_clash_type(std::vector<int32_t>& types, int32_t absent_message) {
    const int32_t type = clash_settings().currentType;
    const auto found = std::find(types.begin(), types.end(), type);
    if (found == types.end()) {
        // The type is placed in the message's first parameter before ERROR raises the message.
        MRSHSH(1, type);
        return ERROR(69, absent_message, true);
    }
    types.erase(found);
}

void CLE(int32_t& step) {
    const Trace trace("clx_action/CLE");
    ClashSettings& settings = clash_settings();
    switch (step) {
        case 2: return set_clearance(TKSETV());
        // Clearing the gap also lifts the lower bound that set_clearance would otherwise apply.
        case 3: settings.touchGap = 0.0F; return;
        case 4: return set_touch_gap(TKSETV());
        case 5: settings.touchOverlap = 0.0F; return;
        case 6: return set_touch_overlap(TKSETV());
        default: settings.clearance = 0.0F; return;
    }
}

void OPT(int32_t& step) {
    const Trace trace("clx_action/OPT");
    ClashSettings& settings = clash_settings();
    switch (step) {
        case 2: return remove_clash_type(settings.ignoreWithinTypes, 17);
        case 3: settings.clashesOnly = true; return;
        case 4: settings.clashesOnly = false; return;
        case 5: settings.branchCheckOption = 1; return;
        case 6: settings.branchCheckOption = 2; return;
        case 7: return CLXDEF();
        case 8: settings.sectionConnectionMode = 2; return;
        case 9: settings.sectionConnectionMode = 0; return;
        case 10: settings.sectionConnectionMode = 1; return;
        case 11:
        case 12:
            settings.midPointOption = step == 11 ? 1 : 0;
            // The option is also passed on to the modeller, so both places must change together.
            // CLXDEF does not touch it.
            GMSCLM(settings.midPointOption);
            return;
        default: return add_type(settings.ignoreWithinTypes, 16);
    }
}

void SECT(int32_t& /*step*/) {
    const Trace trace("clx_action/SECT");
    // Works on the same current type and with the same limit of twenty as the ignore list, but has
    // its own message for a full list.
    add_type(clash_settings().significantTypes, 27);
}

}  // namespace krv
