// The clash commands that approve clashes by pair, by number or by owners,
// and re-approve them where their elements now are.
#include <array>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_commands.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/approvals.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kClashDetectionFlag>;

// Turns the steps of the approval commands into calls that approve a clash pair. The approval type
// and the first element are kept in the shared command state between steps, so the steps that set
// them must run before the one that approves. A pair comes either from two identifications or from
// a clash number that is looked up first. Failures are reported as messages of group 69.
constexpr std::array<float, 6> kNoBox{};

void name_pair(std::span<const int32_t, 2> first, bool first_tube, std::span<const int32_t, 2> second,
               bool second_tube) {
    MRSRLT(1, first, first_tube);
    MRSRLT(2, second, second_tube);
}

// The first element comes from the command state, where step 13 or 17 of APP has put it; only the
// second is passed in.
void approve_pair(std::span<const int32_t, 2> second, bool second_tube) {
    const ClashCommandState& state = clash_command_state();
    int32_t status = 0;
    CLAPP(state.approvalFirst, state.approvalFirstTube, second, second_tube, state.approvalType, false, kNoBox, kNoBox,
          status);
    // Message 24 is raised after the pair is named in its parameters 1 and 2; message 23 takes no
    // names. Other statuses end without a message.
    if (status == 1) {
        name_pair(state.approvalFirst, state.approvalFirstTube, second, second_tube);
        ERROR(69, 24, true);
    } else if (status == 4) {
        ERROR(69, 23, true);
    }
}

// An element that is not a branch or hanger stands for its owner.
std::array<int32_t, 2> owner_unless_list_owner(std::span<const int32_t, 2> element) {
    const std::array<int32_t, 2> given{element[0], element[1]};
    const DB_StackGuard kept;
    // An element that cannot be reached stands for itself, and the error is cleared so that it
    // does not leak into later database calls. An element with a null owner is also returned
    // unchanged.
    if (!go_to_reference(given)) {
        db_clear_error();
        return given;
    }
    const int32_t type = current_element_type();
    if (type == clash_codes::kBranchType || type == clash_codes::kHangerType) return given;
    const ElementRef owner = current_owner();
    db_clear_error();
    return is_null_reference(owner) ? given : owner;
}

void approve_number(bool owners) {
    const int32_t number = TKVALI();
    std::array<int32_t, 2> first{};
    std::array<int32_t, 2> second{};
    bool first_tube = false;
    bool second_tube = false;
    int32_t code = 0;
    int32_t not_found = 0;
    CLENUM(number, first, first_tube, second, second_tube, code, not_found);
    // CLENUM fills the pair from the number, so nothing may be approved before this test.
    if (not_found != 0) {
        MRSINT(1, number);
        return ERROR(69, 25, true);
    }
    if (owners) {
        first = owner_unless_list_owner(first);
        second = owner_unless_list_owner(second);
        // The pair now names the owners, so a tube flag that belonged to the original element
        // would no longer fit.
        first_tube = false;
        second_tube = false;
    }
    int32_t status = 0;
    CLAPP(first, first_tube, second, second_tube, clash_command_state().approvalType, false, kNoBox, kNoBox, status);
    if (status == 1 || status == 3) {
        name_pair(first, first_tube, second, second_tube);
        ERROR(69, 24, true);
    }
}

}  // namespace

void APP(int32_t& step) {
    const Trace trace("clx_action/APP");
    ClashSettings& settings = clash_settings();
    ClashCommandState& state = clash_command_state();
    // Steps 1 to 9 are the type itself, while later steps add to it: step 3 followed by step 12
    // gives 23. The base must therefore be set first, by one of these or by step 10, or the sum
    // builds on the type left by the previous command.
    if (step >= 1 && step <= 9) {
        state.approvalType = step;
        return;
    }
    switch (step) {
        case 10: state.approvalType = 0; return;
        case 12: state.approvalType += 20; return;
        case 13:
            // Copied because the next identification overwrites the settings' element; step 14
            // then pairs this copy with the new one.
            state.approvalFirst = settings.identified;
            state.approvalFirstTube = settings.identifiedTube;
            return;
        case 14: return approve_pair(settings.identified, settings.identifiedTube);
        case 15:
        case 16: return approve_number(step == 16);
        case 17: {
            std::array<int32_t, 2> element{};
            // Without an identified element the step ends here and the earlier first element stays
            // in the state.
            if (!clash_identified_element(element)) return;
            state.approvalFirst = element;
            state.approvalFirstTube = false;
            return;
        }
        case 18: {
            std::array<int32_t, 2> element{};
            if (!clash_identified_element(element)) return;
            return approve_pair(element, false);
        }
        default: state.approvalType += 10; return;
    }
}

void REA(int32_t& step) {
    const Trace trace("clx_action/REA");
    // Only step 2 reads a number and re-approves that one clash; any other step goes to CLAREA
    // without reading one.
    if (step != 2) return CLAREA();
    const int32_t number = TKVALI();
    int32_t not_found = 0;
    CLAPP2(number, not_found);
    if (not_found == 0) return;
    MRSINT(1, number);
    ERROR(69, 25, true);
}

}  // namespace krv
