// Some router rules measure a component that is not there yet: a flange
// beside a component, a bend at the start of a branch. The trial element is
// made, chosen from its specification, measured and taken away again on
// every path, so that the model is as it was.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/rule_lookup.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/routine_words.h"
#include "piping/router/services/rule_services.h"
#include "piping/router/services/trial_component.h"
#include "system/text/name_codes.h"

namespace {

using namespace krv::router_services;

// Types and rule keys are name codes, and the rule keys are handed to GRREAL unchanged.
constexpr int32_t kFlangeType = krv::name_code("FLAN");
// The rule purposes of the three values.
constexpr int32_t kFlangeOffsetRule = krv::name_code("FLOF");
constexpr int32_t kFlangeWidthRule = krv::name_code("FLWD");
constexpr int32_t kBendRule = krv::name_code("BNDR");
constexpr int kNegativeWidthMessage = 831;

using Trial = RR_TrialComponent<RR_PipingComponent>;

// A flange after the element, or a branch's first member.
Trial trial_flange(const DB_Element& next_to) {
    // ROCREE is given no neighbour, so the place of the new flange comes from the current element
    // that DGOTO sets. The guard must be built before that move. It ends with this function, while
    // the trial lives on in the caller.
    Trial trial;
    const DB_StackGuard kept;
    krv::DGOTO(routine_words(next_to->ref()));
    std::array<int32_t, 2> made{};
    int32_t status = 0;
    krv::ROCREE(true, kFlangeType, made, status);
    krv::db_clear_error();
    // A status of 0 with an all-zero reference also counts as nothing made; the empty trial then
    // has no element to delete.
    if (status != 0 || (made[0] == 0 && made[1] == 0)) return trial;
    const DB_Element flange(DB_Ref(made[0], made[1]));
    trial.reset(RRconstructPipingComponentForRouter(flange));
    // The element exists but no object owns it, so the trial's destructor would not remove it. It
    // has to be deleted by hand here.
    if (!trial) {
        int32_t deleted = 0;
        krv::RODELE(made, deleted);
    }
    return trial;
}

// Value is written even when the read fails, so callers use it only after a true result.
bool rule_value(const DB_ClientElement& on, int32_t rule, double& value) {
    float answer = 0.0F;
    int32_t status = 0;
    krv::GRREAL(routine_words(on), rule, answer, status);
    krv::db_clear_error();
    value = answer;
    return status == 0;
}

// A tube stands for the component whose leave tube it is.
DB_Element without_tube(const DB_Element& element) {
    // A null element is returned as it is, and the callers test for it. For a tube only the two
    // reference words go into the new element.
    if (element.isNull() || element->hashValue() != kTubeType) return element;
    const DB_Ref ref = element->ref();
    return DB_Element(DB_Ref(ref[0], ref[1]));
}

}  // namespace

// The component wins when both are given; with neither, the answer is 0. The flange is chosen from
// its specification before the rule is asked, and a failure at any step gives 0. The sign is
// dropped, so a rule value of -35 is returned as 35.
double rr_getFlangeOffset(const RR_PipingComponent* component, const RR_Branch* branch) {
    const DB_Element next_to = component != nullptr ? component->element()
                               : branch != nullptr  ? branch->element()
                                                    : DB_Element();
    if (next_to.isNull()) return 0.0;
    const Trial trial = trial_flange(next_to);
    if (!trial || !rr_chooseFromSpec(*trial)) return 0.0;
    double value = 0.0;
    return rule_value(*trial, kFlangeOffsetRule, value) ? std::fabs(value) : 0.0;
}

double rr_getFlangeWidth(const DB_Element& given) {
    const DB_Element element = without_tube(given);
    if (element.isNull() || !element->isValid()) return 0.0;
    const Trial trial = trial_flange(element);
    if (!trial || !rr_chooseFromSpec(*trial)) return 0.0;
    double value = 0.0;
    if (!rule_value(*trial, kFlangeWidthRule, value)) return 0.0;
    // Unlike the offset, a negative width is not turned positive: -12 is reported and answered as
    // 0, while a width of exactly 0 passes silently.
    if (value >= 0.0) return value;
    krv::rr_reportInfo(kNegativeWidthMessage, "rr_getFlangeWidth(): negative flange width", element, DB_Element());
    return 0.0;
}

double rr_getBendRuleValue(const DB_Element& given) {
    const DB_Element element = without_tube(given);
    if (element.isNull() || !element->isValid()) return 0.0;
    double value = 0.0;
    // Only a branch needs a trial. Any other element is measured as it stands, and nothing is
    // created or chosen.
    if (element->hashValue() != kBranchType) {
        const DB_ClientElement measured(element);
        return rule_value(measured, kBendRule, value) ? std::fabs(value) : 0.0;
    }
    const std::unique_ptr<RR_Branch> branch(RRconstructBranchForRouter(element));
    if (!branch) return 0.0;
    // Declared after the branch object, so it is destroyed first: the trial bend leaves the model
    // while the branch it was made for still exists.
    Trial trial;
    trial.reset(rr_createBendOrElbow(0, *branch));
    if (!trial || !rr_chooseFromSpec(*trial)) return 0.0;
    return rule_value(*trial, kBendRule, value) ? std::fabs(value) : 0.0;
}
