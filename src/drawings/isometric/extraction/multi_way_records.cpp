/*
 * Turns a filled-in plan into the records of a branching component, in an order fixed here, not in
 * the plan. write_multi_way works from the arrive end to the origin, then saves one walk state
 * with the plan's legs. The helpers supply what goes in: set_on_item replaces the component's item
 * by a tube item, and four_way_legs yields p-points and references in the shape a saved leg holds.
 * A failed connection check is reported through the shared record, not by a return value.
 */
#include "drawings/isometric/extraction/multi_way_records.h"

#include <algorithm>

#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "module/logical_words.h"

namespace krv {
namespace {

constexpr int32_t kMultiWayEntries = 10;
// Lifts the leg counter above the item number: item 412 on leg 3 becomes 3000412.
constexpr int32_t kSetOnLegFactor = 1000000;

}  // namespace

// Both words are compared as character codes, so the digit '3' passes and the number 3 does not.
bool typed_key(const IsoHandlerKey& key, int32_t first) { return key[0] == first && key[1] >= '1' && key[1] <= '4'; }

void set_on_item(IsoHandledComponent& component, float bore, bool add_leg_counter) {
    IsoWalkWords& walk = iso_walk();
    std::array<int32_t, 2> tube{};
    int32_t index = 0;
    TUBSEL(walk.endTubeSpec, bore, tube, index);
    // GENITM is handed the whole item to fill, so the key is set aside and put back: the item
    // becomes the tube's, the key stays the component's.
    const IsoHandlerKey key = component.item.key;
    GENITM(tube, 1, component.item);
    component.item.key = key;
    if (component.listed() && add_leg_counter) component.item.item += walk.legCounter * kSetOnLegFactor;
}

void four_way_legs(int32_t arrive_ppoint, int32_t leave_ppoint, int32_t& first, int32_t& second,
                   std::array<int32_t, 2>& first_reference, std::array<int32_t, 2>& second_reference) {
    FWPPTS(arrive_ppoint, leave_ppoint, first, second);
    std::array<int32_t, 2 * kMultiWayEntries> words{};
    // Goes in as the room for ten pairs; the loop and the range test below go by whatever GTCRFA
    // leaves in it.
    int32_t count = kMultiWayEntries;
    GTCRFA(words, count, arrive_ppoint, leave_ppoint);
    std::array<IsoReference, kMultiWayEntries> references{};
    for (int32_t k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        references[i] = {words[2 * i], words[2 * i + 1]};
    }
    if (!CHKCRF(std::span<const IsoReference>(references.data(), static_cast<std::size_t>(count)), arrive_ppoint,
                leave_ppoint)) {
        // The failure only marks the pipe; both references are still handed out below.
        iso_shared().pipeFailed = -1;
    }
    // P-points count from 1, so p-point 3 reads references[2]. A number outside 1 to count gives
    // the pair 0, 0 instead of reading past the list.
    const auto entry = [&](int32_t ppoint) {
        if (ppoint < 1 || ppoint > count) return std::array<int32_t, 2>{};
        return references[static_cast<std::size_t>(ppoint - 1)];
    };
    first_reference = entry(first);
    second_reference = entry(second);
}

void write_multi_way(const IsoHandledComponent& component, const IsoMultiWayPlan& plan, IsoPoint arrive,
                     IsoPoint origin, const IsoComponentEnd& arrive_end, int32_t branch_word) {
    const float arrive_bore = arrive_end.bore;
    JNTREC(arrive, 1);
    if (plan.arriveWeld) end_weld(arrive, arrive_bore, arrive_end.connection);
    const int32_t information = INFO14(plan.informationPoint, 0);
    const int32_t rounded = handler_rounded(iso_names::kComponentAngle);
    component_record(plan.kind, arrive, origin, arrive_bore, component.item.item, component, 0, branch_word, rounded,
                     information);
    if (plan.typeClass != 0) REC250(plan.typeClass, 0);
    // An empty list gives false, which is what makes reading changedBores[0] below valid.
    const bool changed = std::any_of(plan.changedBores.begin(), plan.changedBores.end(),
                                     [&](float b) { return bores_differ(b, arrive_bore); });
    if (changed) {
        // Once one bore differs, the first two go out whether or not each differs itself: arrive
        // bore 100 with the list 100, 50 writes both. A list of one puts 0 in second place.
        const int32_t first = NOMBOR(plan.changedBores[0]);
        const int32_t second = plan.changedBores.size() > 1 ? NOMBOR(plan.changedBores[1]) : 0;
        ZERREC(first, second, component.material_text());
    }
    if (plan.changeMarker) {
        mark_element(component.own, component.type);
    } else {
        highlight_element(component.own, component.type);
    }
    material_line(plan.materialGroup, component);
    if (plan.valveTexts) spindle_text();
    // extraText alone brings the direction text without the spindle text and the name.
    if (plan.valveTexts || plan.extraText) direction_text();
    if (plan.valveTexts) TNAME(false);
    component_trailer(component, information, plan.tagGroup, arrive);
    SAVEST();
    // The legs go in after SAVEST and in plan order, so the plan must list the continuation leg
    // first. A leg that is not connected saves its code and p-point but no reference.
    for (const IsoSavedLeg& leg : plan.legs) {
        SAVLEG(leg.code, leg.ppoint);
        if (leg.connected) SAVERF(leg.reference);
    }
    if (is_true_word(iso_shared().equipmentTrim)) {
        BORTRM(arrive_bore, plan.trimPpoint, plan.trimThirdBore, plan.trimFourthBore);
    }
    material_items(component, arrive_bore, information);
    if (plan.referenceDimensions) own_reference_dimensions(origin);
    COMWEL();
    HYPDET(plan.hyperTwoEnds != 0);
}

}  // namespace krv
