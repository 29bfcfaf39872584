// Settings, attributes, rules and specification choices as the object-layer
// router asks for them; failures of reads are debug lines only and answer 0
// or false, as a router that cannot learn a number goes on without it.
#include "piping/router/services/rule_services.h"

#include <array>
#include <cstdint>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/router_angles.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/component_choice.h"
#include "model/catalogue/specification_search.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/router/connection_queries.h"
#include "piping/autorouter/router/ppoint_queries.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/router/rule_lookup.h"
#include "piping/router/router/specification_choice.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/routine_words.h"
#include "system/text/name_codes.h"

namespace {

using namespace krv::router_services;

// Factor on the length from the bore table: a table value of 100 becomes 100.1, so a tube made to
// the answer is a little longer than the minimum, not exactly equal to it.
constexpr double kMinimumTubeMargin = 1.001;
constexpr int32_t kBranchOutsideDiameter = krv::name_code("PHOD");
constexpr int32_t kComponentOutsideDiameter = krv::name_code("AOD");
constexpr int32_t kInsulationAddition = krv::name_code("IPAR");
constexpr int32_t kPipeSpecification = krv::name_code("PSPE");
constexpr int32_t kSpecificationOwner = krv::name_code("SPOW");
// The selections: the component itself, its leave tube last, a branch's
// head tube.
constexpr int32_t kFirstSelection = krv::name_code("SPRE");
constexpr int32_t kFinalSelection = krv::name_code("LSTU");
constexpr int32_t kBranchSelection = krv::name_code("HSTU");
// The bore question of a specification choice.
constexpr int32_t kBoreQuestion = krv::name_code("PBOR");
// Room for one VCHOS answer. Each candidate takes two reference words, so the result array holds
// 40.
constexpr int32_t kMostCandidates = 20;
// Of the GRMAIN statuses, this one lets rr_testRule pass without a message, and the next one gives
// rr_applyRule its answer 1.
constexpr int32_t kRuleNotSetUp = 580;
constexpr int32_t kRuleHasNoAction = 579;

// Reads one real through an array of one. A read that reports success but delivers no value is
// turned into status 1, so callers need to test the status alone; the returned number counts only
// when it is 0.
float real_attribute(const DB_ClientElement& component, int32_t attribute, int32_t qualifier, int32_t& status) {
    std::array<float, 1> value{};
    int32_t count = 0;
    const RoutineWords words = routine_words(component);
    krv::GATREA(words, component.hashValue(), attribute, 1, 1, qualifier, RoutineWords{}, 0, value, count, status);
    krv::db_clear_error();
    if (status == 0 && count < 1) status = 1;
    return value[0];
}

// Shared by the three selection functions further down, which differ only in the selection word.
// The bore goes in as -1 and whatever comes back in it is dropped; the status alone decides the
// result.
bool reselect(const DB_ClientElement& component, int32_t selection) {
    float bore = -1.0F;
    int32_t status = 0;
    krv::ROMSEL(routine_words(component), selection, bore, true, status);
    return status == 0;
}

// One non-interactive choice from the specification (null: the element's
// own), its candidates appended.
int choose_candidates(const DB_ClientElement& component, double bore, int qualifier, const RoutineWords& specification,
           std::vector<DB_Ref>& chosen, bool first_only) {
    // The order matters: SPINI begins the choice, SPATT answers the bore question with its
    // qualifier, and VCHOS, which gets no bore argument, chooses afterwards. With a bore of 0 the
    // question is left unanswered here.
    krv::SPINI();
    if (bore != 0.0) {
        float answer = static_cast<float>(bore);
        int32_t status = 0;
        krv::SPATT(kBoreQuestion, answer, qualifier, status);
    }
    std::array<int32_t, 2 * kMostCandidates> results{};
    int32_t count = 0;
    int32_t status = 0;
    krv::VCHOS(routine_words(component), false, kFirstSelection, kMostCandidates, specification, results, count,
               status);
    krv::db_clear_error();
    // A failed choice and an empty one look the same to the caller: 0, with chosen left as it was.
    if (status != 0 || count <= 0) return 0;
    // The count is capped at the room of results: 25 found gives 20 taken, 3 found gives 3, and
    // first_only takes 1 in either case. Candidate i lies in words 2i and 2i + 1, so the third is
    // read from words 4 and 5.
    const int32_t taken = first_only ? 1 : std::min(count, kMostCandidates);
    for (int32_t i = 0; i < taken; ++i) {
        chosen.emplace_back(results[static_cast<std::size_t>(2 * i)], results[static_cast<std::size_t>(2 * i + 1)]);
    }
    return taken;
}

}  // namespace

// A bore of 0 is answered before the table is asked, so no margin or table entry applies to it.
double rr_getMinTubeLength(double bore) {
    if (bore == 0.0) return 0.0;
    return krv::router_minimum_tube_length(bore) * kMinimumTubeMargin;
}

// The routine delivers an angle and a tolerance together; the angle is needed only to make the
// call.
double rr_getTolerance() {
    double angle = 0.0;
    double tolerance = 0.0;
    krv::qromto_degrees(angle, tolerance);
    return tolerance;
}

double rr_getPipeGap() {
    float value = 0.0F;
    krv::QROMRL(krv::kRouterSpacingKey, value);
    return value;
}

double rr_getGapUnit() {
    float value = 0.0F;
    krv::QROMRL(krv::kRouterRoundingKey, value);
    return value;
}

// The two reads fail differently. Without the diameter the answer is 0, but without the addition
// the bare diameter is still returned. With a diameter of 114 and an addition of 50 the result is
// 164, or 114 when only IPAR cannot be read.
double rr_getOutsideDiameter(const DB_ClientElement& component) {
    const int32_t attribute = component.hashValue() == kBranchType ? kBranchOutsideDiameter : kComponentOutsideDiameter;
    int32_t status = 0;
    const double diameter = real_attribute(component, attribute, 1, status);
    if (status != 0) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, "GATREA() failed for OD");
        return 0.0;
    }
    const double addition = real_attribute(component, kInsulationAddition, 1, status);
    if (status != 0) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, "GATREA() failed for IPAR");
        return diameter;
    }
    return diameter + addition;
}

// Both bores go through the same conversion before they are compared, so two different inputs are
// the same bore when CNOMBO gives one value for both. The exact float comparison relies on that
// shared conversion; comparing the inputs directly would be a stricter test.
bool rr_sameNominalBore(double first, double second) {
    float a = 0.0F;
    float b = 0.0F;
    krv::CNOMBO(static_cast<float>(first), a, krv::name_code("MM"));
    krv::CNOMBO(static_cast<float>(second), b, krv::name_code("MM"));
    return a == b;
}

// Passes true to GRMAIN where rr_applyRule passes false; that flag is what separates testing a
// rule from applying it. The verdict in passed is used only when the status is 0.
bool rr_testRule(const DB_Element& element, int rule) {
    bool passed = true;
    int32_t status = 0;
    krv::GRMAIN(routine_words(element->ref()), rule, true, passed, status);
    if (status == 0) return passed;
    if (status != kRuleNotSetUp) krv::rr_reportStatus(status, "Unable to apply logical test of rule");
    return true;
}

// The verdict is ignored here and only the status is translated: 0 stays 0, 579 becomes 1, and
// anything else, 580 included, becomes 2. Nothing is reported, so the caller has to act on the
// code.
int rr_applyRule(const DB_Element& element, int rule) {
    bool passed = true;
    int32_t status = 0;
    krv::GRMAIN(routine_words(element->ref()), rule, false, passed, status);
    if (status == 0) return 0;
    return status == kRuleHasNoAction ? 1 : 2;
}

bool rr_chooseFromSpec(const DB_ClientElement& component) { return reselect(component, kFirstSelection); }
bool rr_completeSpecChoice(const DB_ClientElement& component) { return reselect(component, kFinalSelection); }
bool rr_chooseBranchSpec(const DB_ClientElement& component) { return reselect(component, kBranchSelection); }

// The empty specification words make the choice use the element's own specification. At most one
// reference is added to chosen.
bool rr_chooseComponent(const DB_ClientElement& component, double bore, int qualifier, std::vector<DB_Ref>& chosen) {
    return choose_candidates(component, bore, qualifier, RoutineWords{}, chosen, true) > 0;
}

bool rr_chooseComponents(const DB_ClientElement& component, double bore, int qualifier,
                         const DB_ClientElement* second, std::vector<DB_Ref>& chosen, int& count) {
    // Candidates are appended, so references already in chosen stay in front, while count covers
    // only those added by this call. Without any candidate from the element's own specification
    // the second component is not looked at.
    count = choose_candidates(component, bore, qualifier, RoutineWords{}, chosen, false);
    if (count == 0) return false;
    if (second == nullptr) return true;
    const DB_Element branch = second->owner();
    RoutineWords specification{};
    int32_t status = 0;
    krv::GATRF1(routine_words(branch->ref()), branch->hashValue(), kPipeSpecification, specification, status);
    krv::db_clear_error();
    if (status != 0) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, "GATRF1() failed for PSPE");
        return false;
    }
    RoutineWords owner_specification{};
    krv::GATRF1(routine_words(*second), second->hashValue(), kSpecificationOwner, owner_specification, status);
    krv::db_clear_error();
    if (status != 0) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, "GATRF1() failed for SPOW");
        return false;
    }
    // The second batch follows the first in chosen and may be empty without changing the result.
    // Each batch has its own cap of 20, so count can reach 40, and a reference found in both
    // batches appears twice.
    count += choose_candidates(component, bore, qualifier, owner_specification, chosen, false);
    return true;
}

// The outputs are written only for the planes a status vouches for: all three on 0, travel alone
// on 578, none otherwise. Callers must therefore look at the code before using them. GRUPLN takes
// the component first and the rack second, the reverse of this function's parameters.
int rr_getRackPlanes(const DB_ClientElement& rack, const DB_ClientElement& component, DB_Element& travel,
                     DB_Element& entry, DB_Element& exit) {
    RoutineWords t{};
    RoutineWords en{};
    RoutineWords ex{};
    int32_t status = 0;
    krv::GRUPLN(routine_words(component), routine_words(rack), t, en, ex, status);
    switch (status) {
        case 0:
            travel = DB_Element(DB_Ref(t[0], t[1]));
            entry = DB_Element(DB_Ref(en[0], en[1]));
            exit = DB_Element(DB_Ref(ex[0], ex[1]));
            return 0;
        case 575:
        case 577: return 14;
        case 576: return 15;
        // Shares its answer with 576, so 15 alone does not tell whether travel was set; a caller
        // can tell only by passing in a null element and testing it afterwards.
        case 578: travel = DB_Element(DB_Ref(t[0], t[1])); return 15;
        default: return 1;
    }
}

// Narrows the transform's numbers to the twelve floats ROROTA takes, in the order asVector gives
// them. The last argument is true when the transform has no rotation.
void rr_transformComponent(const DB_ClientElement& component, const D3_Transform& transform) {
    std::vector<double> twelve;
    transform.asVector(twelve);
    std::array<float, 12> reals{};
    for (std::size_t i = 0; i < reals.size() && i < twelve.size(); ++i) reals[i] = static_cast<float>(twelve[i]);
    krv::ROROTA(routine_words(component), component.hashValue(), 0, reals, !transform.hasRotation());
}

// Mind the sense of the result: it passes on ROBRCN's failure flag. The graphics are updated in
// either case, before the caller learns the outcome.
bool rr_connectToNeighbour(const DB_ClientElement& component, int side) {
    const bool failed = krv::ROBRCN(routine_words(component), side != 1);
    rr_updateGraphics();
    return failed;
}

// Answers other than 1 and 2 are folded into 0, so callers can switch on three values.
int rr_getConnectionFit(const DB_ClientElement& component, int side) {
    const int32_t fit = krv::QCONTY(routine_words(component), side != 1);
    return fit == 1 || fit == 2 ? fit : 0;
}
