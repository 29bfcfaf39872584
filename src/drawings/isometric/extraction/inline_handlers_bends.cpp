// Elbows and bends: plain, pulled, with a branch connection and with two
// bend points, and the part number of a pulled bend.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/catalogue_lookups.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/handler_steps.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "geometry/values/mathlib_vectors.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

namespace names = iso_names;

constexpr int32_t kBendsPulledClass = 1;
constexpr int32_t kBendsElbowClass = 2;
constexpr int32_t kBranchElbowKind = 70;
constexpr int32_t kRadiusTextKind = -24;
constexpr int32_t kLongBendNumberKind = -71;
constexpr int32_t kShortBendNumberKind = -74;
// A third p-point counts as a branch only with a bore above this, so a point with zero bore leaves
// the bend a plain one.
constexpr float kBranchBoreSlack = 0.01F;
constexpr int32_t kBendComparisonRun = 1;
// Pulled bends have no chain of connected tubes longer than this.
constexpr int32_t kMaxChainSteps = 1000;

// The radius text of a pulled bend, empty when none is shown.
std::string pulled_bend_radius_text(const IsoHandlerKey& key, float arrive_bore) {
    // Builds the text in steps: take the radius, optionally turn it into a multiple of the bore,
    // round it, then drop it if it equals the standard value. With radius 300 and bore 100 the
    // result is "300X", or "3D" when flag 2 is set.
    const IsoOptions& options = ISOOPT();
    if (options.bendRadiusFlags[0] == 0) return {};
    float radius = handler_real(names::kBendRadius);
    // A radius under 0.1 counts as not given. The third character of the symbol key then supplies
    // it as a multiple of the bore: '5' with bore 100 gives 500. Without a digit from 1 to 9
    // there, no text is shown.
    if (radius < 0.1F) {
        if (key[2] < '1' || key[2] > '9') return {};
        radius = static_cast<float>(key[2] - '0') * arrive_bore;
    }
    char letter = 'X';
    if (options.bendRadiusFlags[2] != 0) {
        // Protects the division below from a zero or negative bore.
        if (arrive_bore <= 0.0F) return {};
        radius /= arrive_bore;
        letter = 'D';
    }
    // Rounds to a whole number, halves away from zero, so radius 250 on bore 100 reads "3D".
    const auto value = static_cast<int32_t>(std::lround(static_cast<double>(radius)));
    // The comparison uses the rounded value after any division by the bore, so bendRadiusValue has
    // to be in the same terms as the printed figure.
    if (options.bendRadiusFlags[1] != 0 && static_cast<float>(value) == options.bendRadiusValue) return {};
    return std::to_string(value) + letter;
}

// Writes the bend's number when numbering is on. A failed read, an empty result and a stored 0 all
// count as a missing number: message 754 is issued for the element and no text is written.
void bend_number_text(std::span<const int32_t, 2> own) {
    if (ISOOPT().bendNumbering == 0) return;
    std::array<int32_t, 1> values{};
    int32_t count = 0;
    int32_t status = 0;
    GATINT(own, names::kBend, names::kBendNumber, 1, 1, 0, values, count, status);
    db_clear_error();
    if (status != 0 || count < 1 || values[0] == 0) {
        MRSREF(1, own);
        MSGERR(754);
        return;
    }
    const std::string text = std::to_string(values[0]);
    // The text length picks the kind: 999 still takes the short one, 1000 the long one.
    pipe_text(text.size() > 3 ? kLongBendNumberKind : kShortBendNumberKind, text);
}

// The part number at the tube reached first from the p-point whose number
// the attribute holds, following the elements connected there.
bool chain_part_number(int32_t point_attribute, int32_t& item) {
    // Success is reported only when a tube was reached, and item is not touched on any failing
    // path. PBDPTN depends on this when it tries one end after the other.
    int32_t ppoint = 0;
    if (!read_integer(point_attribute, ppoint)) return false;
    // go_to_reference below makes the tube current for GETPTN, and the guard brings the bend back
    // on return.
    const DB_StackGuard keep;
    std::array<int32_t, 2> element = current_reference();
    int32_t type = current_element_type();
    // The bound ends the search if the connections form a ring that never meets a tube.
    for (int32_t step = 0; step < kMaxChainSteps; ++step) {
        std::array<int32_t, 3> values{};
        int32_t count = 0;
        int32_t status = 0;
        // Three words are asked for: the first two form the connected element's reference, the
        // third its type. The same point number is used at every element along the chain.
        GATINT(element, type, names::kConnectedAtPoint, 1, 3, ppoint, values, count, status);
        db_clear_error();
        if (status != 0 || count < 3) return false;
        element = {values[0], values[1]};
        type = values[2];
        if (is_null_reference(element) || type == 0) return false;
        if (type == names::kImpliedTube) {
            if (!go_to_reference(element)) return false;
            GETPTN(names::kTubePartNumber, 0, item);
            return true;
        }
    }
    return false;
}

// A pulled bend with a tube after it takes that tube's part number itself.
bool leave_tube_follows() {
    float length = 0.0F;
    int32_t status = 0;
    GATRE1(current_reference(), current_element_type(), names::kLeaveTubeLength, length, status);
    db_clear_error();
    // A leave tube shorter than 1 counts as none, as does a length that cannot be read.
    return status == 0 && length >= 1.0F;
}

}  // namespace

// Outside a spool run, or with a leave tube present, the number is read directly at the bend.
// Otherwise the chain from the arrive point is tried first and the leave point only if that fails.
// If both fail, item keeps the value the caller passed in.
void PBDPTN(int32_t& item) {
    if (iso_shared().spoolRun == 0 || leave_tube_follows()) {
        GETPTN(names::kTubePartNumber, 0, item);
        return;
    }
    if (chain_part_number(names::kArrivePoint, item)) return;
    chain_part_number(names::kLeavePoint, item);
}

// Writes a bend as two records, arrive to first bend point and second bend point to leave. With a
// live branch only the first is written, the other legs are saved, and the result is true. The
// other two paths write both halves and return false.
bool ELBEND(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
            int32_t branch_word, int32_t bend_class) {
    IsoWalkWords& walk = iso_walk();
    const bool trim = is_true_word(iso_shared().equipmentTrim);
    const bool pulled = bend_class == kBendsPulledClass;
    // Elbows use kinds 35 and 36, all other classes 30 and 31.
    const int32_t first_kind = bend_class == kBendsElbowClass ? 35 : 30;
    const int32_t second_kind = first_kind + 1;
    const int32_t group = bend_class == kBendsElbowClass ? 2 : 1;
    const int32_t material_group = pulled ? 0 : group;

    IsoHandledComponent c;
    c.own = current_reference();
    c.type = current_element_type();
    if (!read_reference(names::kSpecReference, c.spec)) c.spec = {};
    GETMTO(names::kMaterialTakeOff, c.materialCode);
    GETSPL(names::kSpoolText, c.spoolText, c.spoolChanged);
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    std::array<int32_t, 2> tube_spec{};
    int32_t tube_index = 0;
    int32_t leave_item = 0;
    if (pulled) {
        // A pulled bend is made from tube, so its item data comes from the tube specification
        // chosen for the arrive bore and not from its own specification.
        TUBSEL(walk.endTubeSpec, in.bore, tube_spec, tube_index);
        GENITM(tube_spec, 1, c.item);
        IsoHandlerKey raw{};
        c.key = base_symbol_key(c.spec, raw);
        // Set after GENITM so that the item carries the bend's own key, which the prefix tests on
        // c.item.key further down rely on.
        c.item.key = raw;
        if (c.listed()) PBDPTN(c.item.item);
        // Only a pulled bend gives its second record an item number. For the other classes
        // leave_item stays 0.
        leave_item = c.item.item;
    } else {
        GENITM(c.spec, 0, c.item);
        GETSKE(c.item.key, c.key);
        // The part number is fetched only if the two ends lie at least 1 apart.
        if (c.listed() && PTDIST(arrive, leave) >= 1.0F) GETPTN(names::kPartNumber, 0, c.item.item);
    }
    db_clear_error();
    if (c.listed()) CHKSPC();
    JNTREC(arrive, 1);
    const int32_t rounded = handler_rounded(names::kComponentAngle);
    const IsoComponentEnd branch = component_end(LASTPP(arrive_ppoint, leave_ppoint));

    if (branch.found && branch.bore > kBranchBoreSlack) {
        // Only the item's key changes from EL to ET here, while the symbol key c.key stays as it
        // is. The plain path below makes the opposite change, so the prefix always agrees with
        // whether a branch is present.
        if (key_begins(c.item.key, "EL")) set_key_prefix(c.item.key, "ET");
        int32_t information = INFO14(arrive_ppoint, 0);
        if (pulled) information = ISPCSH(tube_spec, information);
        component_record(kBranchElbowKind, arrive, origin, in.bore, c.item.item, c, 0, branch_word, rounded,
                         information);
        bore_change(in.bore, c);
        mark_element(c.own, c.type);
        material_line(material_group, c);
        component_trailer(c, information, group, arrive);
        // The saving order matters: the leave leg first, then the branch leg, and the connected
        // reference directly after the leg it belongs to. Pulled bends use the negative codes.
        SAVEST();
        SAVLEG(pulled ? -72 : 72, leave_ppoint);
        SAVLEG(pulled ? -71 : 71, LASTPP(arrive_ppoint, leave_ppoint));
        std::array<int32_t, 2> connected{};
        GTCREF(connected);
        SAVERF(connected);
        material_items(c, in.bore, information);
        own_reference_dimensions(origin);
        COMWEL();
        HYPDET(false);
        // No leave weld or leave joint is written on this path, because the leave side was saved
        // as a leg.
        return true;
    }

    const int32_t information = INFO14(0, 0);
    if (key_begins(c.key, "BU") || key_begins(c.key, "EU")) {
        // The bend point of each end has that end's number plus 3: ends 1 and 2 use points 4 and
        // 5, and walking the other way swaps both pairs together. Where a point is missing, the
        // origin takes its place.
        const IsoComponentEnd first_end = component_end(arrive_ppoint + 3);
        const IsoComponentEnd second_end = component_end(leave_ppoint + 3);
        const std::array<float, 3> first_point =
            first_end.found ? snapped_onto(arrive, first_end.position, first_end.direction)
                            : std::array<float, 3>{origin[0], origin[1], origin[2]};
        const std::array<float, 3> second_point =
            second_end.found ? snapped_onto(leave, second_end.position, second_end.direction)
                             : std::array<float, 3>{origin[0], origin[1], origin[2]};
        end_weld(arrive, in.bore, in.connection);
        component_record(first_kind, arrive, first_point, in.bore, c.item.item, c, 0, branch_word, rounded,
                         information);
        mark_element(c.own, c.type);
        material_line(material_group, c);
        component_trailer(c, information, group, arrive);
        material_items(c, in.bore, information);
        // The second half starts at its own bend point, not where the first ended. With equipment
        // trim on, its angle is written as 0.
        component_record(second_kind, second_point, leave, out.bore, leave_item, c, 0, branch_word,
                         trim ? 0 : rounded, information);
        mark_element(c.own, c.type);
        end_weld(leave, out.bore, out.connection);
        JNTREC(leave, 2);
        own_reference_dimensions(origin);
        COMWEL();
        HYPDET(false);
        return false;
    }

    if (key_begins(c.item.key, "ET")) set_key_prefix(c.item.key, "EL");
    end_weld(arrive, in.bore, in.connection);
    component_record(first_kind, arrive, origin, in.bore, c.item.item, c, 0, branch_word, rounded, information);
    mark_element(c.own, c.type);
    // True for all classes but elbows, whose first kind is 35.
    if (first_kind == 30) cut_back_record();
    material_line(material_group, c);
    if (key_begins(c.key, "PB")) {
        const std::string radius = pulled_bend_radius_text(c.key, in.bore);
        if (!radius.empty() && !trim) {
            pipe_text(kRadiusTextKind, radius);
            // The radius is compared only when its text was really written, so a suppressed
            // standard radius is not highlighted either.
            if (ISOOPT().IOPT[88] == kBendComparisonRun && CSEATM(c.own, c.type, names::kBendRadius, 0)) HIGREC();
        }
    }
    bend_number_text(c.own);
    component_trailer(c, information, group, arrive);
    material_items(c, in.bore, information);
    COMWEL();
    HYPDET(false);
    int32_t second_rounded = rounded;
    // With trim on, the second record of a bend carries a length in place of the angle: the
    // tangent length less half the arc length. For rounded 9000, a is 0.25, pi times a is 45
    // degrees, and r = 300 gives 300 - 235.6, rounded to 64.
    if (trim && second_kind == 31) {
        const double r = ISOOPT().bendRadiusValue / 100.0;
        const double a = rounded / 36000.0;
        second_rounded = static_cast<int32_t>(
            std::lround(r * std::tan(std::numbers::pi * a) - r * std::numbers::pi * a));
    }
    component_record(second_kind, origin, leave, out.bore, leave_item, c, 0, branch_word, second_rounded,
                     information);
    // With trim on, the element is marked once only, after the first record.
    if (!trim) mark_element(c.own, c.type);
    end_weld(leave, out.bore, out.connection);
    JNTREC(leave, 2);
    own_reference_dimensions(origin);
    return false;
}

}  // namespace krv
