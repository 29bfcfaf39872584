// Flanges, gaskets, closures, valves and traps: the arrive joint first, the
// base records and their companions, the leave joint last.
#include <array>
#include <cmath>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/handler_steps.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/reference_dimensions.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "geometry/values/mathlib_vectors.h"
#include "module/logical_words.h"

namespace krv {
namespace {

namespace names = iso_names;

// Each handler here turns the current component into records for the walk. It reads the component
// and its ends first, writes the arrive joint, then a base record, and then the mark, class,
// material, text and tag records that belong to it. The component data read at the start is passed
// through all of these steps, so they must run while it describes the same element. Angle valves
// and traps write two base records, one for each half. FLANNG can also save two pending legs for a
// connected branch, and its return value tells whether it did.
constexpr float kFlangeBoreSlack = 1.0F;
constexpr int32_t kReducingFlangeKind = 65;
constexpr int32_t kStubEndKind = 106;
constexpr int32_t kBlindFlangeKind = 107;

// Any key not named here stays 105, the plain flange. The result is provisional: FLANNG turns 105
// into 65 when the bores at the two ends differ.
int32_t flange_kind(const IsoHandlerKey& key) {
    int32_t kind = 105;
    if (key_is(key, "FLRG") || key_is(key, "FLSE")) kind = kStubEndKind;
    if (key_is(key, "FLBL")) kind = kBlindFlangeKind;
    if (key_is(key, "FLRC") || key_is(key, "FLRE")) kind = kReducingFlangeKind;
    return kind;
}

// Takes the kind after the bore comparison. A reducing flange, 65, has no type of its own here and
// falls through to kFlange with the plain one.
int32_t flange_own_type(int32_t kind) {
    if (kind == kBlindFlangeKind) return names::kBlindFlange;
    if (kind == kStubEndKind) return names::kLapJoint;
    return names::kFlange;
}

bool flange_logical() {
    int32_t value = 0;
    DGETL(names::kFlangeLengthSet, value);
    // An element without the attribute counts as not set. The error is cleared because later reads
    // test the same error state and would take it for their own.
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    return is_true_word(value);
}

// The length word of a flange that is neither blind nor a stub end.
int32_t flange_length(const IsoHandlerKey& key, bool logical) {
    const bool face_key = key_is(key, "FLFL") || key_is(key, "FLSJ");
    // The two face keys ask for a length even when the flag is off. Every other key without the
    // flag gives 0 and the attribute is not read.
    if (!face_key && !logical) return 0;
    float length = handler_real(names::kFlangeLength);
    // Only the face keys fall back on geometry, the distance from p-point 0 to p-point 3. If
    // either point is missing the length stays 0.
    if (face_key && length == 0.0F) {
        const IsoComponentEnd three = component_end(3);
        const IsoComponentEnd zero = component_end(0);
        if (three.found && zero.found) length = PTDIST(three.position, zero.position);
    }
    // Rounds to the nearest whole number with halves away from zero, so 12.5 becomes 13; a plain
    // cast would give 12.
    return static_cast<int32_t>(std::lround(static_cast<double>(length)));
}

// The branch connected to a flange: its level and two pending legs, the
// next member and the connected branch.
bool flange_branch_legs(const IsoHandledComponent& c, int32_t leave_ppoint, bool& ended) {
    // This word separates two meanings of a false result. With no connected branch, or no level
    // opened, it stays false and FLANNG carries on; with no next member it becomes true and FLANNG
    // stops.
    ended = false;
    std::array<int32_t, 2> connected{};
    GTCREF(connected);
    if (is_null_reference(connected)) return false;
    if (!open_offleg_level(c.own)) return false;
    std::array<int32_t, 2> next{};
    if (!next_member_reference(next)) {
        ended = true;
        return false;
    }
    SAVEST();
    // Each leg is saved as a pair, the leg words and then its reference. Keep the pairs together:
    // 105 with the leave p-point belongs to the next member, 200 with p-point 3 to the connected
    // branch.
    SAVLEG(105, leave_ppoint);
    SAVERF(next);
    SAVLEG(200, 3);
    SAVERF(connected);
    return true;
}

}  // namespace

// Returns true only when the legs of a connected branch were saved. The kind settled at the top
// drives the length, category, bore change and class below, so it must be final before the first
// record is written.
bool FLANNG(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint leave, int32_t branch_word,
            int32_t element_type) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    int32_t kind = flange_kind(c.key);
    const bool blind = kind == kBlindFlangeKind;
    const bool differ = !blind && bores_differ(in.bore, out.bore, kFlangeBoreSlack);
    // A stub end keeps 106 even when its bores differ, though it still gets the bore change record
    // below. For example, a plain flange of bores 100 and 80 goes from 105 to 65, while a stub end
    // with the same bores stays 106.
    if (differ && kind != kStubEndKind) kind = kReducingFlangeKind;
    const bool logical = flange_logical();
    const int32_t flag = logical ? 4 : 0;
    const int32_t length = !blind && kind != kStubEndKind ? flange_length(c.key, logical) : 0;
    if (is_true_word(iso_shared().equipmentTrim) && (differ || kind == kReducingFlangeKind)) {
        BORTRM(in.bore, leave_ppoint, -1.0F, -1.0F);
    }
    // A blind flange may have its bore on the leave side only, so a zero arrive bore is replaced
    // by the leave bore in the base record.
    const float bore = blind && in.bore == 0.0F ? out.bore : in.bore;
    // One word serves both the material line and the tag record, which keeps them in the same
    // group: 7 for blind, 12 for stub end, 9 for the rest.
    const int32_t category = blind ? 7 : kind == kStubEndKind ? 12 : 9;
    const int32_t information = INFO14(3, 0);

    JNTREC(arrive, 1);
    end_weld(arrive, in.bore, in.connection);
    component_record(kind, arrive, leave, bore, c.item.item, c, flag, branch_word, length, information);
    // A reducing key is enough by itself. The bore change is written for it even when the two
    // bores agree within the slack.
    if (differ || kind == kReducingFlangeKind) bore_change(out.bore, c);
    mark_element(c.own, element_type);
    type_class_unless(element_type, flange_own_type(kind));
    material_line(category, c);
    end_weld(leave, out.bore, out.connection);
    SYSREC(c.own);
    SPLREC(information, c.spoolText, c.spoolChanged);
    TAGREC(category, false, arrive, 0);
    DPLREC();
    JNTREC(leave, 2);
    bool ended = false;
    const bool multi_way = flange_branch_legs(c, leave_ppoint, ended);
    // Both joints and the tag are already written here. Only the material items, COMWEL and HYPDET
    // are left out when no next member exists.
    if (ended) return false;
    material_items(c, in.bore, information);
    COMWEL();
    if (kind != kStubEndKind) HYPDET(true);
    return multi_way;
}

// A gasket has its own base record, GASREC, and REC253 follows it where the other handlers mark
// the element. It has no end welds, and only the arrive bore is read.
void GASKT(int32_t arrive_ppoint, IsoPoint arrive, IsoPoint leave) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const int32_t information = INFO14(0, 0);
    constexpr int32_t kGroup = 23;
    JNTREC(arrive, 1);
    GASREC(arrive, leave, NOMBOR(in.bore), c.item.item, c.item.percentage, c.materialCode, c.raw_key(),
           information);
    REC253(c.own, c.type);
    material_line(kGroup, c);
    component_trailer(c, information, kGroup, arrive);
    JNTREC(leave, 2);
    material_items(c, in.bore, information);
}

void CLOSU(int32_t arrive_ppoint, IsoPoint arrive, IsoPoint leave, int32_t branch_word, int32_t element_type) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    // Keys beginning with PV give 103 and all others 102. No leave p-point is passed in, so the
    // arrive bore serves the whole closure.
    const int32_t kind = key_begins(c.key, "PV") ? 103 : 102;
    const int32_t information = INFO14(0, 0);
    constexpr int32_t kGroup = 4;
    JNTREC(arrive, 1);
    component_record(kind, arrive, leave, in.bore, c.item.item, c, 0, branch_word, 0, information);
    mark_element(c.own, element_type);
    type_class_unless(element_type, names::kClosure);
    material_line(kGroup, c);
    component_trailer(c, information, kGroup, arrive);
    JNTREC(leave, 2);
    material_items(c, in.bore, information);
    COMWEL();
    HYPDET(true);
}

void VALVE(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
           int32_t branch_word, int32_t element_type) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    // The first two key characters decide whether the valve is drawn as two halves meeting at the
    // origin or as one straight piece.
    const bool angle = EQKEYN("AV", c.key, 2) || EQKEYN("AX", c.key, 2) || EQKEYN("AR", c.key, 2);
    const IsoComponentEnd three = component_end(3);
    const int32_t information = INFO14(3, 0);
    constexpr int32_t kGroup = 20;
    JNTREC(arrive, 1);
    end_weld(arrive, in.bore, in.connection);
    // Shared by both shapes so that the order of mark, material and texts stays the same. The
    // angle valve runs it after its first half, the straight one after its dimension or bore
    // change record.
    const auto texts = [&] {
        mark_element(c.own, element_type);
        material_line(kGroup, c);
        spindle_text();
        direction_text();
        TNAME(false);
    };
    if (angle) {
        component_record(75, arrive, origin, in.bore, c.item.item, c, 0, branch_word, 0, information);
        type_class_unless(element_type, names::kValve);
        texts();
        component_trailer(c, information, kGroup, arrive);
        material_items(c, in.bore, information);
        COMWEL();
        HYPDET(false);
        // The second half passes item 0 and gets no material line or trailer, because those went
        // out with the first half; repeating them would enter the valve twice.
        component_record(76, origin, leave, out.bore, 0, c, 0, branch_word, 0, information);
        mark_element(c.own, element_type);
        end_weld(leave, out.bore, out.connection);
        JNTREC(leave, 2);
        COMWEL();
        return;
    }
    component_record(130, arrive, leave, in.bore, c.item.item, c, 0, branch_word, 0, information);
    type_class_unless(element_type, names::kValve);
    // Only the last decimal digit is the style, so 13 and 3 both select style 3, and 30 selects
    // none of the styles tested here.
    const int32_t style = ISOOPT().IOPT[iso_opt::kDimensionStyle] % 10;
    if (style == 3 || style == 4) {
        if (three.found) {
            const float to_middle = PTDIST(arrive, three.position);
            const float from_middle = PTDIST(three.position, leave);
            // The extra record is needed only when p-point 3 is off centre. With a tolerance of 1,
            // distances of 120 and 150 write it, while 120 and 120.5 do not.
            if (std::fabs(to_middle - from_middle) > ISOOPT().lengthTolerance) {
                const float bore = bores_differ(in.bore, out.bore) ? out.bore : 0.0F;
                ZERRC1(arrive, origin, NOMBOR(bore), c.material_text());
            }
        }
    } else if (bores_differ(in.bore, out.bore)) {
        bore_change(out.bore, c);
    }
    texts();
    end_weld(leave, out.bore, out.connection);
    component_trailer(c, information, kGroup, arrive);
    JNTREC(leave, 2);
    material_items(c, in.bore, information);
    COMWEL();
    HYPDET(true);
}

void TRAP(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
          int32_t branch_word, int32_t element_type) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    // Both halves meet at the origin by default. Separate copies are kept because the block below
    // may move one of them and leave the other in place.
    std::array<float, 3> first_middle{origin[0], origin[1], origin[2]};
    std::array<float, 3> second_middle = first_middle;
    if (key_begins(c.key, "TO") || key_begins(c.key, "TR")) {
        const IsoComponentEnd three = component_end(3);
        if (three.found) {
            // The half on the far side of p-point 1 takes its inner point from p-point 3. Arriving
            // at 1 moves the start of the second half; arriving elsewhere moves the end of the
            // first.
            if (arrive_ppoint == 1) {
                second_middle = snapped_onto(leave, three.position, three.direction);
            } else {
                first_middle = snapped_onto(arrive, three.position, three.direction);
            }
        }
    }
    const int32_t length = handler_rounded(names::kTrapLength);
    const int32_t information = INFO14(0, 0);
    constexpr int32_t kGroup = 18;
    JNTREC(arrive, 1);
    end_weld(arrive, in.bore, in.connection);
    component_record(132, arrive, first_middle, in.bore, c.item.item, c, 0, branch_word, length, information);
    mark_element(c.own, element_type);
    type_class_unless(element_type, names::kTrap);
    material_line(kGroup, c);
    TNAME(false);
    component_trailer(c, information, kGroup, arrive);
    material_items(c, in.bore, information);
    COMWEL();
    HYPDET(false);
    // The length is repeated on the second half, but the item is 0, since the item and its
    // material lines belong to the first half.
    component_record(133, second_middle, leave, out.bore, 0, c, 0, branch_word, length, information);
    mark_element(c.own, element_type);
    end_weld(leave, out.bore, out.connection);
    JNTREC(leave, 2);
}

}  // namespace krv
