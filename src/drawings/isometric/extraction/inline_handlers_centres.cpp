// Components drawn through a centre point: reducers, instruments, filters
// and part components, two-way or with further legs.
#include <array>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "system/text/name_codes.h"
#include "drawings/isometric/extraction/multi_way_records.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

using namespace std::string_view_literals;
namespace names = iso_names;

constexpr float kCentreBoreSlack = 0.01F;
constexpr int32_t kUniversalTextKind = -75;
constexpr int32_t kPartComponentLeg = 200;
// Capacity in p-points. The word arrays hold two words for each, so 20 in all.
constexpr int32_t kCentreEntries = 10;
constexpr int32_t kOffsetBlockTraceFlag = 42;
constexpr int32_t kOffsetBlockTraceValue = 43;

// A component of the second record: blank text, no material data.
IsoHandledComponent second_record_of(const IsoHandledComponent& c) {
    // Works on a copy, so the first record's component keeps its material text.
    IsoHandledComponent second = c;
    second.item.material = pack_key("    ");
    return second;
}

// The two centre points of a component drawn through p-point centre: the
// end of the first record and the start of the second.
void centre_points(int32_t arrive_ppoint, int32_t centre_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
                   std::array<float, 3>& first_end, std::array<float, 3>& second_start) {
    // Both points start at the origin, and that is also the result when no centre is asked for (0)
    // or the p-point is not found.
    first_end = {origin[0], origin[1], origin[2]};
    second_start = first_end;
    if (centre_ppoint == 0) return;
    const IsoComponentEnd centre = component_end(centre_ppoint);
    if (!centre.found) return;
    // Only one of the two points moves. Arriving at 1 shifts the start of the second record,
    // arriving elsewhere shifts the end of the first, so the shift stays on the same side of the
    // component in both walk directions.
    if (arrive_ppoint == 1) {
        second_start = snapped_onto(leave, centre.position, centre.direction);
    } else {
        first_end = snapped_onto(arrive, centre.position, centre.direction);
    }
}

std::array<int32_t, 2> connection_at_three() {
    std::array<int32_t, 2> reference{};
    GTCREF(reference);
    return reference;
}

// The end weld of the leave end, deferred to the level the component opened
// when it has further legs.
void leave_end_weld(bool deferred, IsoPoint leave, const IsoComponentEnd& out, std::string_view text) {
    // A deferred weld is stored one level below the current offleg depth, together with its text.
    // Otherwise the weld comes first and its text follows at once.
    if (deferred) {
        const IsoVector position{leave[0], leave[1], leave[2]};
        DEFPSK(position, out.bore, out.connection, iso_walk().offlegDepth + 1, text);
        return;
    }
    end_weld(leave, out.bore, out.connection);
    pipe_text(kUniversalTextKind, text);
}

// A universal component's ends draw as slip-on flanges where the connection
// says flanged, and as unset where it says nothing the drawing can use.
int32_t universal_end_connection(int32_t connection) {
    // FL becomes FLSO, while NULL, NUL, PL, a blank and no name become UNSET. Any other code
    // passes through unchanged.
    switch (connection) {
        case name_code("FL"): return name_code("FLSO");
        case name_code("NULL"):
        case name_code("NUL"):
        case name_code("PL"):
        case kBlankNameCode:
        case kNoNameCode: return name_code("UNSET");
        default: return connection;
    }
}

}  // namespace

// A reducer with a live third point goes through a plan and returns true. Any other case becomes
// one record from arrive to leave and returns false, so the origin matters only to the first case.
bool REDUCE(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
            int32_t branch_word, int32_t generic_type) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    const int32_t branch_ppoint = LASTPP(arrive_ppoint, leave_ppoint);
    const IsoComponentEnd branch = component_end(branch_ppoint);
    static constexpr std::array kConcentric{"RC"sv, "CP"sv, "CS"sv, "CT"sv, "CZ"sv, "CX"sv, "RN"sv, "RB"sv};
    // These key prefixes select information point 0 below; every other key uses 3.
    bool plain_information = false;
    for (std::string_view prefix : kConcentric) plain_information = plain_information || key_begins(c.key, prefix);
    constexpr int32_t kGroup = 16;
    // Both conditions count: another generic type stays two-way even when its third point has a
    // bore.
    if (generic_type == names::kReducer && branch.found && branch.bore > kCentreBoreSlack) {
        IsoMultiWayPlan plan;
        plan.kind = 60;
        plan.informationPoint = 9;
        plan.materialGroup = kGroup;
        plan.tagGroup = kGroup;
        plan.extraText = true;
        plan.changedBores = {out.bore};
        plan.trimPpoint = leave_ppoint;
        plan.trimThirdBore = branch.bore;
        plan.legs = {{62, leave_ppoint, false, {}}, {61, branch_ppoint, true, connection_at_three()}};
        write_multi_way(c, plan, arrive, origin, in, branch_word);
        return true;
    }
    JNTREC(arrive, 1);
    end_weld(arrive, in.bore, in.connection);
    const int32_t information = INFO14(plain_information ? 0 : 3, 0);
    const int32_t rounded = handler_rounded(names::kComponentAngle);
    component_record(55, arrive, leave, in.bore, c.item.item, c, 0, branch_word, rounded, information);
    type_class_unless(generic_type, names::kReducer);
    // A bore change is written only for ends that really differ, since components of equal bore
    // also come through here.
    if (bores_differ(in.bore, out.bore)) bore_change(out.bore, c);
    mark_element(c.own, generic_type);
    material_line(kGroup, c);
    direction_text();
    component_trailer(c, information, kGroup, arrive);
    end_weld(leave, out.bore, out.connection);
    JNTREC(leave, 2);
    // A two-way component has no third or fourth bore, so -1 is passed for both.
    if (is_true_word(iso_shared().equipmentTrim)) BORTRM(in.bore, leave_ppoint, -1.0F, -1.0F);
    material_items(c, in.bore, information);
    COMWEL();
    HYPDET(true);
    return false;
}

// The class found from the symbol key picks the shape. Classes 5 and 6 have further legs and go
// through a plan, class 1 gets a single record, and the remaining classes get two records with a
// weld at each end.
bool INSTRU(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
            int32_t branch_word, int32_t generic_type) {
    IsoHandledComponent c = read_handled_component();
    const int32_t instrument_class = INSTTY(c.key);
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    constexpr int32_t kGroup = 11;
    if (instrument_class == 5 || instrument_class == 6) {
        IsoMultiWayPlan plan;
        plan.kind = 90;
        plan.informationPoint = instrument_class == 5 ? 4 : 5;
        plan.materialGroup = kGroup;
        plan.tagGroup = kGroup;
        // A type class is given only when the element is of some type other than an instrument.
        plan.typeClass = generic_type != names::kInstrument ? generic_type : 0;
        plan.valveTexts = false;
        plan.extraText = true;
        // Blanks the material text before the plan is written, as the blank has to be in the
        // component that write_multi_way receives.
        c.item.material = pack_key("    ");
        plan.trimPpoint = leave_ppoint;
        if (instrument_class == 5) {
            const int32_t branch_ppoint = LASTPP(arrive_ppoint, leave_ppoint);
            std::array<int32_t, 2 * kCentreEntries> words{};
            int32_t count = kCentreEntries;
            GTCRFA(words, count, arrive_ppoint, leave_ppoint);
            std::array<int32_t, 2> entry{};
            // P-points count from 1 and the array from 0: point 3 has its reference in words 4 and
            // 5. A point outside the returned count leaves the reference null.
            if (branch_ppoint >= 1 && branch_ppoint <= count) {
                const auto i = static_cast<std::size_t>(branch_ppoint - 1);
                entry = {words[2 * i], words[2 * i + 1]};
            }
            plan.changedBores = {out.bore};
            plan.trimThirdBore = component_end(branch_ppoint).bore;
            // The three-way form uses codes 93 and 91. Code 92 appears only in the four-way form
            // below, for the second further point.
            plan.legs = {{93, leave_ppoint, false, {}}, {91, branch_ppoint, true, entry}};
        } else {
            int32_t first = 0;
            int32_t second = 0;
            std::array<int32_t, 2> first_reference{};
            std::array<int32_t, 2> second_reference{};
            four_way_legs(arrive_ppoint, leave_ppoint, first, second, first_reference, second_reference);
            plan.changedBores = {component_end(first).bore, component_end(second).bore};
            // Relies on the two bores just stored, in the order first, second.
            plan.trimThirdBore = plan.changedBores[0];
            plan.trimFourthBore = plan.changedBores[1];
            plan.legs = {{93, leave_ppoint, false, {}}, {92, second, true, second_reference},
                         {91, first, true, first_reference}};
        }
        write_multi_way(c, plan, arrive, origin, in, branch_word);
        return true;
    }
    JNTREC(arrive, 1);
    const int32_t information = INFO14(3, 0);
    // An instrument with one end: the record runs to a zero point, its percentage is cleared, and
    // no end welds or leave joint follow.
    if (instrument_class == 1) {
        IsoHandledComponent single = c;
        single.item.percentage = 0.0F;
        constexpr std::array<float, 3> kNoPoint{};
        component_record(90, arrive, kNoPoint, in.bore, c.item.item, single, 0, branch_word, 0, information);
    } else {
        std::array<float, 3> first_end{};
        std::array<float, 3> second_start{};
        // Only class 4 has a centre p-point; the others in this branch meet at the origin.
        centre_points(arrive_ppoint, instrument_class == 4 ? 3 : 0, arrive, origin, leave, first_end, second_start);
        // Class 2 uses the arrive bore at both ends, in the second record as well as in the leave
        // weld.
        const float second_bore = instrument_class == 2 ? in.bore : out.bore;
        const int32_t rounded = handler_rounded(names::kComponentAngle);
        end_weld(arrive, in.bore, in.connection);
        component_record(90, arrive, first_end, in.bore, c.item.item, c, 0, branch_word, rounded, information);
        // The second half has item 0, blank material and no branch word, so these appear on the
        // first record only.
        component_record(93, second_start, leave, second_bore, 0, second_record_of(c), 0, 0, rounded, information);
        end_weld(leave, second_bore, out.connection);
        JNTREC(leave, 2);
    }
    mark_element(c.own, generic_type);
    type_class_unless(generic_type, names::kInstrument);
    material_line(kGroup, c);
    direction_text();
    TNAME(false);
    SYSREC(c.own);
    SPLREC(information, c.spoolText, c.spoolChanged);
    TAGREC(kGroup, false, arrive, 0);
    material_items(c, in.bore, information);
    COMWEL();
    HYPDET(false);
    return false;
}

bool FILTER(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
            int32_t branch_word, int32_t generic_type) {
    const IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    int32_t centre_ppoint = 0;
    // For these keys p-point 3 is either a real connection or the centre. With a bore on it the
    // centre is taken from point 9, without one from point 3 itself.
    if (key_begins(c.key, "FO") || key_begins(c.key, "FR")) {
        const IsoComponentEnd three = component_end(3);
        centre_ppoint = three.found && three.bore > kCentreBoreSlack ? 9 : 3;
    }
    std::array<float, 3> first_end{};
    std::array<float, 3> second_start{};
    centre_points(arrive_ppoint, centre_ppoint, arrive, origin, leave, first_end, second_start);
    const std::array<int32_t, 2> connected = connection_at_three();
    // The filter has a further leg only if something is connected, regardless of the bore tested
    // above.
    bool multi_way = !is_null_reference(connected);
    std::array<int32_t, 2> next{};
    if (multi_way) {
        // If no offleg level can be opened, the filter is drawn as a two-way component. If there
        // is no next member to continue with, the function returns before any record is written.
        multi_way = open_offleg_level(c.own);
        if (multi_way && !next_member_reference(next)) return false;
    }
    constexpr int32_t kGroup = 8;
    JNTREC(arrive, 1);
    end_weld(arrive, in.bore, in.connection);
    const int32_t information = INFO14(0, 0);
    const int32_t rounded = handler_rounded(names::kComponentAngle);
    component_record(136, arrive, first_end, in.bore, c.item.item, c, 0, branch_word, rounded, information);
    type_class_unless(generic_type, names::kFilter);
    mark_element(c.own, generic_type);
    material_line(kGroup, c);
    component_trailer(c, information, kGroup, arrive);
    // The leave leg is saved with the next member and point 3 with the connected element. Each
    // reference follows its own leg, because the two calls are matched only by their order.
    if (multi_way) {
        SAVEST();
        SAVLEG(136, leave_ppoint);
        SAVERF(next);
        SAVLEG(kPartComponentLeg, 3);
        SAVERF(connected);
    }
    material_items(c, in.bore, information);
    COMWEL();
    HYPDET(false);
    IsoHandledComponent second = c;
    // Unlike the instrument and part component, the second half keeps the material text; only its
    // item number and branch word are 0.
    component_record(137, second_start, leave, out.bore, 0, second, 0, 0, rounded, information);
    mark_element(c.own, generic_type);
    // With a further leg the leave weld is deferred to the opened level, otherwise it is written
    // now. An empty text is passed because filters have none.
    leave_end_weld(multi_way, leave, out, {});
    JNTREC(leave, 2);
    return multi_way;
}

// Draws the component as two records, 95 and 96, and saves every other connected p-point as a
// further leg. The result is true exactly when such legs were saved.
bool PCOMP(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
           int32_t branch_word, bool part_component, int32_t generic_type) {
    // Comes before all other work, so a level that cannot be opened leaves no record behind.
    if (!open_offleg_level(current_reference())) return false;
    const IsoHandledComponent c = read_handled_component();
    IsoComponentEnd in = component_end(arrive_ppoint);
    IsoComponentEnd out = component_end(leave_ppoint);
    const bool universal = key_is(c.key, "UNIV");
    // The connections are replaced before either weld is written, so both the direct and the
    // deferred weld use the mapped codes.
    if (universal) {
        in.connection = universal_end_connection(in.connection);
        out.connection = universal_end_connection(out.connection);
    }
    const bool offset_block = key_begins(c.key, "BO") || key_begins(c.key, "BR");
    if (offset_block && trace_flag(kOffsetBlockTraceFlag) == kOffsetBlockTraceValue) TTYTRL("Offset blocks");
    std::array<float, 3> first_end{};
    std::array<float, 3> second_start{};
    centre_points(arrive_ppoint, offset_block ? 3 : 0, arrive, origin, leave, first_end, second_start);
    static constexpr std::array kSupportKeys{"SG"sv, "SP"sv, "SR"sv, "SB"sv};
    bool support_key = false;
    for (std::string_view prefix : kSupportKeys) support_key = support_key || key_begins(c.key, prefix);
    const int32_t information_point = support_key ? 3 : 0;
    const int32_t group = part_component ? 17 : 15;

    std::array<int32_t, 2 * kCentreEntries> words{};
    // Goes in as the capacity and is then used as the number of entries to scan.
    int32_t count = kCentreEntries;
    GTCRFA(words, count, arrive_ppoint, leave_ppoint);
    std::vector<IsoSavedLeg> further;
    // Arriving at 1 and leaving at 2 with a count of 4 examines points 3 and 4, whose references
    // are in words 4 to 7. Points with nothing connected are passed over.
    for (int32_t p = 1; p <= count; ++p) {
        if (p == arrive_ppoint || p == leave_ppoint) continue;
        const auto i = static_cast<std::size_t>(p - 1);
        const std::array<int32_t, 2> reference{words[2 * i], words[2 * i + 1]};
        if (!is_null_reference(reference)) further.push_back({kPartComponentLeg, p, true, reference});
    }
    const bool multi_way = !further.empty();
    std::array<int32_t, 2> next{};
    // Checked before the first record is written, since the leave leg saved later needs this
    // member's reference.
    if (multi_way && !next_member_reference(next)) return false;

    // Both texts stay empty unless the component is universal, though the text calls below are
    // made in either case.
    std::string arrive_text;
    std::string leave_text;
    if (universal) {
        TXTUNV(1, arrive_text);
        TXTUNV(2, leave_text);
    }
    JNTREC(arrive, 1);
    end_weld(arrive, in.bore, in.connection);
    pipe_text(kUniversalTextKind, arrive_text);
    const int32_t information = INFO14(information_point, 0);
    const int32_t rounded = handler_rounded(names::kComponentAngle);
    component_record(95, arrive, first_end, in.bore, c.item.item, c, 0, branch_word, rounded, information);
    // Stays 0 for anything but a universal component. Type kShu therefore gets its record only
    // with a scale, while all other types get one in any case.
    int32_t scale = 0;
    if (universal) SCAREC(c.own, scale);
    if (generic_type != names::kShu) {
        REC250(generic_type, scale);
    } else if (scale != 0) {
        REC250(names::kUniversalType, scale);
    }
    mark_element(c.own, generic_type);
    material_line(group, c);
    // The value read is not used. Only the error state counts, as it shows whether the attribute
    // could be read, and so it has to be tested before it is cleared.
    int32_t flag = 0;
    DGETI(names::kInformationPoint, flag);
    const bool has_text_attribute = db_last_error() == 0;
    db_clear_error();
    if (has_text_attribute || information_point == 3) direction_text();
    component_trailer(c, information, group, arrive);
    if (multi_way) {
        // The leave leg is saved first with the next member, then the further legs by rising
        // p-point number, each followed at once by its reference.
        SAVEST();
        SAVLEG(96, leave_ppoint);
        SAVERF(next);
        for (const IsoSavedLeg& leg : further) {
            SAVLEG(leg.code, leg.ppoint);
            SAVERF(leg.reference);
        }
    }
    material_items(c, in.bore, information);
    COMWEL();
    HYPDET(false);
    IsoHandledComponent second = second_record_of(c);
    // Material code and percentage are cleared along with the text and item number, so the second
    // half carries no material data of its own.
    second.materialCode = 0;
    second.item.percentage = 0.0F;
    component_record(96, second_start, leave, out.bore, 0, second, 0, 0, 0, information);
    // Uses the mapped leave connection and the second universal text, either now or at the
    // deferred level.
    leave_end_weld(multi_way, leave, out, leave_text);
    JNTREC(leave, 2);
    return multi_way;
}

}  // namespace krv
