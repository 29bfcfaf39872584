// Tees, olets, crosses and three- and four-way valves met in walk
// direction: one record to the origin and the further legs saved.
#include <array>
#include <string_view>

#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/multi_way_records.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"

namespace krv {
namespace {

using namespace std::string_view_literals;
namespace names = iso_names;

// Tees with one of these keys count as set on, which changes their item data, material group and
// leg codes in TEE.
constexpr std::array kSetOnTeeKeys{"TESO"sv, "TPUL"sv, "TERF"sv};
constexpr std::array kSetOnCrossKeys{"CRSO"sv, "CRRF"sv};
constexpr int32_t kSetOnPpoint = 3;

// Wraps the output parameter of GTCREF so the reference can be placed straight into a leg list.
std::array<int32_t, 2> connection_reference() {
    std::array<int32_t, 2> reference{};
    GTCREF(reference);
    return reference;
}

}  // namespace

// Gathers the ends and fills a plan, then leaves all writing to write_multi_way. The leave
// position is not needed, since the leave side becomes a saved leg.
void TEE(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint /*leave*/,
         int32_t branch_word) {
    IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    // The p-point that is neither arrive nor leave, so the tee works from whichever end the walk
    // enters.
    const int32_t branch_ppoint = LASTPP(arrive_ppoint, leave_ppoint);
    const IsoComponentEnd branch = component_end(branch_ppoint);
    const bool set_on = key_in(c.key, kSetOnTeeKeys);
    // Done before the plan is built, because the component is handed to write_multi_way with
    // whatever this call put into it.
    if (set_on) set_on_item(c, in.bore, true);
    const bool y_type = typed_key(c.key, 'Y');
    IsoMultiWayPlan plan;
    plan.kind = y_type ? 80 : 45;
    plan.materialGroup = set_on ? 0 : 14;
    plan.tagGroup = 14;
    // A Y type is classed as a tee. Otherwise the element's own type is given if it is something
    // other than a tee, and 0 marks the ordinary case.
    plan.typeClass = y_type ? names::kTee : (c.type != names::kTee ? c.type : 0);
    plan.referenceDimensions = true;
    plan.changedBores = {out.bore};
    plan.trimPpoint = leave_ppoint;
    plan.trimThirdBore = branch.bore;
    const int32_t sign = set_on ? -1 : 1;
    // The leave leg comes first and has no reference, and the branch leg carries the connected
    // element. A set-on tee gives codes -47 and -46, any other 47 and 46.
    plan.legs = {{sign * 47, leave_ppoint, false, {}}, {sign * 46, branch_ppoint, true, connection_reference()}};
    write_multi_way(c, plan, arrive, origin, in, branch_word);
}

void OLET(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint /*leave*/,
          int32_t branch_word, int32_t /*generic_type*/) {
    IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    const int32_t branch_ppoint = LASTPP(arrive_ppoint, leave_ppoint);
    const IsoComponentEnd branch = component_end(branch_ppoint);
    // Arriving at any point but 3 means the walk runs along the tube the olet sits on. Arriving at
    // 3 means it comes in through the branch.
    const bool on_tube = arrive_ppoint != kSetOnPpoint;
    // With equipment trim on, the set-on item step is skipped, yet the material group below still
    // depends on on_tube alone.
    if (on_tube && !is_true_word(iso_shared().equipmentTrim)) set_on_item(c, in.bore, true);
    IsoMultiWayPlan plan;
    plan.kind = 40;
    plan.arriveWeld = false;
    plan.changeMarker = false;
    plan.materialGroup = on_tube ? 0 : 13;
    plan.tagGroup = 13;
    plan.referenceDimensions = true;
    plan.changedBores = {out.bore};
    plan.trimPpoint = leave_ppoint;
    plan.trimThirdBore = branch.bore;
    // The sign marks the leg that goes through p-point 3. Arriving at 1 and leaving at 2 with
    // branch 3 gives 42 and -41, while arriving at 3 makes both codes positive.
    const auto code = [](int32_t base, int32_t ppoint) { return ppoint == kSetOnPpoint ? -base : base; };
    plan.legs = {{code(42, leave_ppoint), leave_ppoint, false, {}},
                 {code(41, branch_ppoint), branch_ppoint, true, connection_reference()}};
    write_multi_way(c, plan, arrive, origin, in, branch_word);
}

// Follows the same pattern as TEE but without set-on handling, so the component is never altered
// and can be const. Valve texts are switched on and the information point is 4.
void VTWAY(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint /*leave*/,
           int32_t branch_word) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    const int32_t branch_ppoint = LASTPP(arrive_ppoint, leave_ppoint);
    const IsoComponentEnd branch = component_end(branch_ppoint);
    IsoMultiWayPlan plan;
    // The same record kind as a Y-type tee in TEE. The leg codes 82 and 81 differ from that tee's.
    plan.kind = 80;
    plan.informationPoint = 4;
    plan.materialGroup = 22;
    plan.tagGroup = 22;
    plan.valveTexts = true;
    plan.changedBores = {out.bore};
    plan.trimPpoint = leave_ppoint;
    plan.trimThirdBore = branch.bore;
    plan.legs = {{82, leave_ppoint, false, {}}, {81, branch_ppoint, true, connection_reference()}};
    write_multi_way(c, plan, arrive, origin, in, branch_word);
}

// Four-way components: the further p-points with their array entries, the
// second before the first.
namespace {

// Completes a plan that the caller has begun: bores, trim values and legs are set here, while
// kind, groups and texts must already be in place. The codes are given in the order leave, second,
// first.
void four_way(IsoHandledComponent& c, IsoMultiWayPlan& plan, int32_t arrive_ppoint, int32_t leave_ppoint,
              std::array<int32_t, 3> codes, IsoPoint arrive, IsoPoint origin, int32_t branch_word) {
    const IsoComponentEnd in = component_end(arrive_ppoint);
    int32_t first = 0;
    int32_t second = 0;
    std::array<int32_t, 2> first_reference{};
    std::array<int32_t, 2> second_reference{};
    four_way_legs(arrive_ppoint, leave_ppoint, first, second, first_reference, second_reference);
    const IsoComponentEnd first_end = component_end(first);
    const IsoComponentEnd second_end = component_end(second);
    // Bores are listed first before second, the reverse of the legs below. The trim values keep
    // the same order: third is the first point, fourth the second.
    plan.changedBores = {first_end.bore, second_end.bore};
    plan.trimPpoint = leave_ppoint;
    plan.trimThirdBore = first_end.bore;
    plan.trimFourthBore = second_end.bore;
    // Each further leg must keep its own reference beside its p-point. For the valve, codes 88, 87
    // and 86 go to the leave, second and first point.
    plan.legs = {{codes[0], leave_ppoint, false, {}},
                 {codes[1], second, true, second_reference},
                 {codes[2], first, true, first_reference}};
    write_multi_way(c, plan, arrive, origin, in, branch_word);
}

}  // namespace

// Sets only what differs for a valve and leaves p-points, bores and legs to four_way.
void VFWAY(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint /*leave*/,
           int32_t branch_word) {
    IsoHandledComponent c = read_handled_component();
    IsoMultiWayPlan plan;
    plan.kind = 85;
    plan.informationPoint = 5;
    plan.materialGroup = 21;
    plan.tagGroup = 21;
    plan.valveTexts = true;
    four_way(c, plan, arrive_ppoint, leave_ppoint, {88, 87, 86}, arrive, origin, branch_word);
}

void CROSSS(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint /*leave*/,
            int32_t branch_word) {
    IsoHandledComponent c = read_handled_component();
    const bool set_on = key_in(c.key, kSetOnCrossKeys);
    // Has to come before four_way, which passes the component on to be written.
    if (set_on) set_on_item(c, component_end(arrive_ppoint).bore, true);
    const bool x_type = typed_key(c.key, 'X');
    IsoMultiWayPlan plan;
    // An X type shares kind 85 with the four-way valve but keeps the cross's own leg codes.
    plan.kind = x_type ? 85 : 50;
    plan.materialGroup = set_on ? 0 : 6;
    plan.tagGroup = 6;
    plan.typeClass = x_type ? names::kCross : 0;
    plan.referenceDimensions = true;
    // A set-on cross negates all three codes to -53, -52 and -51, whereas the olet negates only
    // the leg at p-point 3.
    const int32_t sign = set_on ? -1 : 1;
    four_way(c, plan, arrive_ppoint, leave_ppoint, {sign * 53, sign * 52, sign * 51}, arrive, origin, branch_word);
}

}  // namespace krv
