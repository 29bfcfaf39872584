// The router makes its bends and elbows itself; a component that its
// specification cannot give is taken away again at once, so that a failed
// choice never leaves an empty member in the branch.
#include "piping/autorouter/router/component_creation.h"

#include <utility>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "piping/autorouter/router/router_routine_names.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/router/rule_lookup.h"
#include "piping/router/router/specification_choice.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace router_routine_names;

constexpr int32_t kInsulationSpecification = name_code("ISPE");
constexpr int32_t kTracingSpecification = name_code("TSPE");
constexpr float kRadiusPerDiameter = 4.0F;
constexpr float kDerivedBore = -1.0F;

int32_t type_of_current() {
    int32_t type = 0;
    DGETI(kType, type);
    db_clear_error();
    return type;
}

std::array<int32_t, 2> current_words() {
    std::array<int32_t, 2> words{};
    DGETF(kOwnReference, words);
    db_clear_error();
    return words;
}

// Where the kernel puts the new member in the current branch: after or
// before the member its list position is on, or first or last.
int32_t creation_direction(bool of_branch, bool after) {
    if (of_branch) return after ? kDbDirectionFromStart : kDbDirectionFromEnd;
    return after ? kDbDirectionForward : kDbDirectionBackward;
}

void delete_element(std::span<const int32_t, 2> element) {
    int32_t status = 0;
    RODELE(element, status);
}

// ROCREE next to the element, then the choice with the first key; a failed
// choice takes the element away (keep_on_failure keeps it for the caller).
bool create_chosen(std::span<const int32_t, 2> element, bool after, int32_t type, std::array<int32_t, 2>& made,
                   int32_t& status, bool keep_on_failure) {
    DGOTO(element);
    ROCREE(after, type, made, status);
    if (status != 0) {
        made = {};
        return false;
    }
    float bore = kDerivedBore;
    ROMSEL(made, kSpecificationKey, bore, true, status);
    if (status == 0) return true;
    if (!keep_on_failure) {
        delete_element(made);
        made = {};
    }
    return false;
}

// A bend without a radius of its own takes four outside diameters.
bool default_radius(std::span<const int32_t, 2> bend, int32_t& status) {
    const DB_StackGuard kept;
    DGOTO(bend);
    float radius = 0.0F;
    DGETR(kRadius, radius);
    db_clear_error();
    if (radius != 0.0F) return true;
    float diameter = 0.0F;
    PPOD(1, kBendType, 0.0F, diameter);
    db_clear_error();
    bool ok = false;
    BPUTR(kRadius, kRadiusPerDiameter * diameter, bend, kBendType, ok);
    if (ok) return true;
    MRSHSH(1, kRadius);
    status = kAttributeNotWritten;
    return false;
}

bool rules_accept(std::span<const int32_t, 2> bend) {
    bool passed = false;
    int32_t status = 0;
    GRMAIN(bend, kAnyRulePurpose, true, passed, status);
    return status == 0 && passed;
}

}  // namespace

void ROCREE(bool after, int32_t type, std::array<int32_t, 2>& created, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/ROCREE");
    status = 0;
    created = {};
    const bool of_branch = type_of_current() == kBranchType;
    std::array<int32_t, 2> branch = current_words();
    if (!of_branch) {
        DGETF(kOwner, branch);
        db_clear_error();
        const DB_StackGuard kept;
        DGOTO(branch);
        const bool owner_is_branch = db_last_error() == 0 && type_of_current() == kBranchType;
        db_clear_error();
        if (!owner_is_branch) {
            status = kOwnerNotBranch;
            return;
        }
    }
    std::array<int32_t, 2> insulation{};
    std::array<int32_t, 2> tracing{};
    int32_t read = 0;
    GATRF1(branch, kBranchType, kInsulationSpecification, insulation, read);
    GATRF1(branch, kBranchType, kTracingSpecification, tracing, read);
    db_clear_error();
    if (!of_branch) {
        // The branch current, its list position on the element.
        CRETUR(status);
        if (status != 0) {
            db_clear_error();
            status = kOwnerNotBranch;
            return;
        }
    }
    ELCREA(kBranchType, type, creation_direction(of_branch, after), status);
    if (status != 0) return;
    created = current_words();
    for (const auto& [attribute, value] : {std::pair{kInsulationSpecification, insulation},
                                           std::pair{kTracingSpecification, tracing}}) {
        if (value[0] == 0 && value[1] == 0) continue;
        bool ok = false;
        BPUTF(attribute, value, created, type, ok);
        if (!ok) {
            MRSHSH(1, attribute);
            status = kAttributeNotWritten;
            return;
        }
    }
}

void RODELE(std::span<const int32_t, 2> element, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/RODELE");
    // A reference that names nothing (a creation that kept nothing) is the
    // kernel's refusal, never a deletion elsewhere.
    DGOTO(element);
    status = db_last_error();
    if (status != 0) {
        db_clear_error();
        return;
    }
    ELDEL(type_of_current(), status);
}

void ROCREA(std::span<const int32_t, 2> element, bool after, std::array<int32_t, 2>& created, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/ROCREA");
    status = 0;
    created = {};
    const DB_StackGuard kept;
    const int32_t setting = QROMWD(kBendSettingKey, 0);
    std::array<int32_t, 2> made{};
    if (setting == kBendsWanted) {
        if (!create_chosen(element, after, kBendType, made, status, true)) {
            // The bend stays for the caller to see why.
            created = made;
            return;
        }
        if (!default_radius(made, status)) return;
    } else if (setting == kElbowsWanted) {
        if (!create_chosen(element, after, kElbowType, made, status, false)) {
            if (!create_chosen(element, after, kBendType, made, status, false)) return;
            if (!default_radius(made, status)) return;
        }
    } else if (setting == kBendElseElbow) {
        const bool chosen = create_chosen(element, after, kBendType, made, status, true);
        if (chosen && !default_radius(made, status)) return;
        if (!chosen || !rules_accept(made)) {
            if (made[0] != 0) delete_element(made);
            if (!create_chosen(element, after, kElbowType, made, status, false)) return;
        }
    } else {
        status = kUnknownBendSetting;
        return;
    }
    float bore = kDerivedBore;
    ROMSEL(made, kLeaveTubeKey, bore, true, status);
    if (status != 0) {
        delete_element(made);
        return;
    }
    created = made;
}

}  // namespace krv
