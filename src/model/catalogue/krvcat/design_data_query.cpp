// The design data written to the query buffer, entry by entry or all at
// once, with the design-parameter triples by kind.
#include <array>
#include <initializer_list>

#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/krvcat/catalogue_messages.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

namespace names = catalogue_names;

// Writes design data into the query buffer as labels, values and new lines. QPTDP picks the output
// by item number: single entries from the design data record, the selected parameters, or the
// triples, which QPTDPV reads from the list element the record points to. The item number travels
// down with the request, because item 12 puts message 251 in front of its lines while item 0 has a
// heading instead. QKRVD is the command's way in and passes its step less one.
constexpr int32_t kEverything = 0;
constexpr int32_t kEverythingPrefixed = 12;
constexpr int32_t kAllTriples = 11;
constexpr int32_t kSelected = 14;
constexpr int32_t kNameForm = 3;      // the name, else the reference
constexpr int32_t kFullNameFlag = 1;


bool designed(int32_t kind) {
    return kind == names::kDesignParam || kind == names::kDesignAparam || kind == names::kDesignOparam;
}

// The kind words of module 62 (the numbers where the query output has its
// own words are taken).
int32_t kind_label(int32_t kind) {
    // The design kinds share the words of the plain ones; QPTDPV tells them apart by writing
    // message 461 first when designed() holds. A kind not tested here gets 457.
    if (kind == names::kIparam) return 458;
    if (kind == names::kAparam || kind == names::kDesignAparam) return 459;
    if (kind == names::kOparam || kind == names::kDesignOparam) return 460;
    return 457;
}

// One entry of items 1 to 6 and 13, its label in query mode 1 only.
void write_entry(int32_t item) {
    const DesignDataRecord& record = design_data();
    switch (item) {
        case 1: QADMSQ(293, 63); QADR1(record.first_bore); break;
        case 2: QADMSQ(23, 63); QADBOR(record.second_bore); break;
        case 3: QADMSQ(212, 63); QADR1(record.further_value); break;
        // The record holds a hundred times the angle, so 4500 is written as 45.
        case 4: QADMSQ(217, 16); QADR1(record.angle / 100.0F); break;
        case 5: QADMSQ(218, 16); QADDST(record.height); break;
        case 6: QADMSQ(219, 16); QADDST(record.radius); break;
        case 13: QADMSQ(252, 16); QADRFF(record.specification, kNameForm, kFullNameFlag); break;
        default: break;
    }
}

// One pass over the list for each kind groups the lines in the order given: for item 7 the kParam
// triples come before the kDesignParam ones, however they are mixed in the list.
void write_kinds(int32_t item, std::initializer_list<int32_t> kinds) {
    for (const int32_t kind : kinds) QPTDPV(kind, item);
}

void write_selected() {
    const DesignDataRecord& record = design_data();
    if (record.selected_count == 0) {
        QADMSG(254, 16);
        QADNL();
        return;
    }
    for (int32_t i = 0; i < record.selected_count && i < kSelectedParameters; ++i) {
        QADMSQ(253, 16);
        QADR1(record.selected[static_cast<std::size_t>(i)]);
        QADNL();
    }
}

void write_everything(int32_t item) {
    for (const int32_t entry : {1, 2, 3, 4, 5, 6, 13}) {
        if (item == kEverythingPrefixed) QADMSG(251, 16);
        write_entry(entry);
        QADNL();
    }
    // kEverything as a kind switches the filter off; the item goes along so that the triples get
    // the same prefix as the entries.
    QPTDPV(kEverything, item);
}

}  // namespace

void QKRVD(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("krvcat/QKRVD");
    QPTDP(step - 1);
}

void QPTDP(int32_t item) {
    const RoutineTrace<kLibrariesFlag> trace("krvcat/QPTDP");
    switch (item) {
        case kEverything:
            QADMSG(502, 61);
            QADMSG(221, 16);
            QADNL();
            write_everything(item);
            break;
        case kEverythingPrefixed: write_everything(item); break;
        case 7: write_kinds(item, {names::kParam, names::kDesignParam}); break;
        case 8: write_kinds(item, {names::kIparam}); break;
        case 9: write_kinds(item, {names::kAparam, names::kDesignAparam}); break;
        case 10: write_kinds(item, {names::kOparam, names::kDesignOparam}); break;
        case kAllTriples: QPTDPV(kEverything, item); break;
        case kSelected: write_selected(); break;
        // An entry asked for by itself ends without a new line, unlike in write_everything; an
        // unknown item writes nothing.
        default: write_entry(item); break;
    }
}

void QPTDPV(int32_t kind, int32_t item) {
    const RoutineTrace<kLibrariesFlag> trace("krvcat/QPTDPV");
    const DesignDataRecord& record = design_data();
    if (record.list_element == 0 || !HQEXST(record.list_element)) return;
    const int32_t words = HQLNIR(record.list_element);
    for (int32_t i = 0; i < record.triple_count; ++i) {
        // A triple is kind, number and value from word 1 on, so the third one (i = 2) takes words
        // 7 to 9. If the list has 8 words, the test below stops before it, whatever triple_count
        // says.
        const int32_t at = 3 * i + 1;
        if (at + 2 > words) break;
        const int32_t triple_kind = HGETI1(record.list_element, at);
        if (kind != kEverything && triple_kind != kind) continue;
        if (item == kEverythingPrefixed) QADMSG(251, 16);
        if (designed(triple_kind)) QADMSG(461, 62);
        QADMSG(kind_label(triple_kind), 62);
        QADI1(HGETI1(record.list_element, at + 1));
        catalogue_messages::query_blank();
        QADR1(HGETRF(record.list_element, at + 2));
        QADNL();
    }
}

}  // namespace krv
