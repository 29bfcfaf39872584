// The two-way handlers with one component record: simple fittings, vents
// and fixed tubes.
#include <array>

#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/handler_steps.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/reference_dimensions.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/output_components.h"
#include "module/logical_words.h"

namespace krv {
namespace {

constexpr int32_t kFixedTubeKind = 101;
constexpr int32_t kTubeKeyKind = 100;
constexpr int32_t kFixedTubeGroup = 10;
constexpr int32_t kVentKind = 134;
constexpr int32_t kVentGroup = 25;
// Text kind used when the direction option is 0; a positive option derives its kind from the
// offset below.
constexpr int32_t kTubeTextKind = -37;
constexpr int32_t kTubeTextOffset = 69;
constexpr int32_t kDirectionPointWord = 0;

// Kinds other than these three get group 0, which SIMPLE passes on to both the material line and
// the trailer.
int32_t simple_group(int32_t kind) {
    switch (kind) {
        case 125: return 3;
        case 126: return 5;
        case 127: return 19;
        default: return 0;
    }
}

}  // namespace

// Positions come from the caller, and the component ends are read for their bores alone. The order
// is arrive joint, component record with its companions, then leave joint.
void SIMPLE(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint /*origin*/, IsoPoint leave,
            int32_t branch_word, int32_t kind, int32_t generic_type) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    const int32_t group = simple_group(kind);
    JNTREC(arrive, 1);
    const int32_t information = INFO14(0, 0);
    component_record(kind, arrive, leave, in.bore, c.item.item, c, 0, branch_word, 0, information);
    type_class_unless(c.type, generic_type);
    // The record was written with the arrive bore, so a reducing fitting reports the leave bore
    // separately: arrive 100 and leave 80 sends 80.
    if (bores_differ(in.bore, out.bore)) bore_change(out.bore, c);
    mark_element(c.own, generic_type);
    material_line(group, c);
    component_trailer(c, information, group, arrive);
    JNTREC(leave, 2);
    material_items(c, in.bore, information);
    COMWEL();
    HYPDET(true);
}

// The leave p-point is ignored, so a vent reports no bore change. Unlike SIMPLE it puts the
// rounded component angle in its record.
void VENT(int32_t arrive_ppoint, int32_t /*leave_ppoint*/, IsoPoint arrive, IsoPoint /*origin*/, IsoPoint leave,
          int32_t branch_word, int32_t generic_type) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    JNTREC(arrive, 1);
    const int32_t information = INFO14(0, 0);
    const int32_t rounded = handler_rounded(iso_names::kComponentAngle);
    component_record(kVentKind, arrive, leave, in.bore, c.item.item, c, 0, branch_word, rounded, information);
    type_class_unless(generic_type, iso_names::kVent);
    mark_element(c.own, generic_type);
    material_line(kVentGroup, c);
    TNAME(false);
    component_trailer(c, information, kVentGroup, arrive);
    JNTREC(leave, 2);
    material_items(c, in.bore, information);
    COMWEL();
    HYPDET(false);
}

// Serves two cases split by the key. A TUBE key gives kind 100 with an optional direction text and
// no material output; other keys give kind 101 and follow much the same steps as SIMPLE.
void FTUB(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
          int32_t branch_word, int32_t generic_type) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    const bool tube_key = key_is(c.key, "TUBE");
    const int32_t kind = tube_key ? kTubeKeyKind : kFixedTubeKind;
    const std::array<float, 3> middle = midpoint_of(arrive, leave);
    // Used in the TUBE case for the text and tag position. Ends at x = 0 and x = 200 put it at x =
    // 100, wherever the origin lies.
    const IsoPoint centre = tube_key ? IsoPoint(middle) : origin;
    JNTREC(arrive, 1);
    const int32_t information = INFO14(0, 0);
    component_record(kind, arrive, leave, in.bore, c.item.item, c, 0, branch_word, 0, information);
    type_class_unless(generic_type, iso_names::kFixedTube);
    if (bores_differ(in.bore, out.bore)) bore_change(out.bore, c);
    mark_element(c.own, generic_type);
    if (tube_key) {
        const int32_t option = iso_output_components().directionOption;
        // A negative option turns the direction text off, as does equipment trimming.
        if (!is_true_word(iso_shared().equipmentTrim) && option >= 0) {
            const std::string text = ppoint_direction_text(3);
            // With no direction text at p-point 3, the dimension record is left out too, since it
            // is there to place the text.
            if (!text.empty()) {
                DIMREC(centre, kDirectionPointWord, pack_key("    "), INFO14(0, 0));
                // Option 2 gives -(2 + 69) = -71, while option 0 gives -37.
                pipe_text(option > 0 ? -(option + kTubeTextOffset) : kTubeTextKind, text);
            }
            // These records are written whether or not a text was produced. They stand in for
            // component_trailer, with the tag at the centre instead of the arrive end.
            SYSREC(c.own);
            SPLREC(information, c.spoolText, c.spoolChanged);
            TAGREC(kFixedTubeGroup, true, centre, 0);
            DPLREC();
        }
    } else {
        material_line(kFixedTubeGroup, c);
        component_trailer(c, information, kFixedTubeGroup, arrive);
    }
    JNTREC(leave, 2);
    // Skipped for a TUBE key, which had no material line above either; COMWEL still runs for both
    // cases.
    if (!tube_key) material_items(c, in.bore, information);
    COMWEL();
    if (!tube_key) HYPDET(true);
}

}  // namespace krv
