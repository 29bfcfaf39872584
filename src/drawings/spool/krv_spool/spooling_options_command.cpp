// SPOOLOPTIONS: each keyword sets one option of the spool engine's record;
// Spoolnumber Per is kept here, since only the commands read it.
#include <array>

#include "drawings/spool/engine/spool_entries.h"
#include "drawings/spool/krv_spool/spooling_commands.h"
#include "runtime/trace/routine_trace.h"
#include "drawings/spool/engine/spool_name_codes.h"

namespace krv {
namespace {

enum : int32_t { kResetAll = 0, kConstraint = 1, kPriority = 2, kMultiway = 3, kIncludeFields = 4, kOrder = 5 };

// The constraint types by the order the command sets them: the world, the
// two hierarchy levels between the world and pipes, pipe and branch.
constexpr std::array<int32_t, 5> kConstraintTypes{spool_names::kNoConstraint, spool_names::kSiteConstraint,
                                                  spool_names::kZoneConstraint, spool_names::kPipeConstraint,
                                                  spool_names::kBranchConstraint};

int32_t& number_per() {
    static int32_t per = 0;
    return per;
}

void set_option(int32_t option, int32_t value) { spoolSetOption(option, value); }

}  // namespace

int32_t spool_number_per() { return number_per(); }

void OPTSPL(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krv_spool/OPTSPL");
    if (step == 1 || step > 16) {
        set_option(kResetAll, 0);
        number_per() = 0;
        return;
    }
    if (step >= 2 && step <= 6) return set_option(kConstraint, kConstraintTypes[static_cast<std::size_t>(step - 2)]);
    switch (step) {
        case 7: return set_option(kPriority, 1);
        case 8: return set_option(kPriority, 2);
        case 9: return set_option(kMultiway, 0);
        case 10: return set_option(kMultiway, 1);
        case 11: return set_option(kIncludeFields, 0);
        case 12: return set_option(kIncludeFields, 1);
        case 13: return set_option(kOrder, 0);
        case 14: return set_option(kOrder, 1);
        case 15: number_per() = 0; return;
        case 16: number_per() = 1; return;
        default: return;
    }
}

}  // namespace krv
