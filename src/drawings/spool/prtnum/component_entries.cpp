// The component entry of the current component and the entries of the
// extra material items it carries.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/prtnum/member_walk.h"
#include "drawings/spool/prtnum/number_check.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/part_class.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "drawings/spool/prtnum/walk_reads.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

namespace names = numbering_names;
using Reference = std::array<int32_t, 2>;

constexpr int32_t kConnectionReference = name_code("CREF");
constexpr int32_t kConnectionReferences = name_code("CRFA");
constexpr int32_t kNoGroup = 0;

template <std::size_t N>
bool one_of(int32_t type, const int32_t (&types)[N]) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

// The tables are tried in turn and the first match gives the group. A type found in none of them
// gives kNoGroup, which PRTCMN reports as an error and leaves without an entry.
int32_t group_of(int32_t type) {
    if (one_of(type, names::kGroup2Types)) return 2;
    if (one_of(type, names::kGroup3Types)) return 3;
    if (type == names::kGasket) return 4;
    if (one_of(type, names::kGroup6Types)) return 6;
    if (type == names::kNamedItem) return names::kGroupNamedItem;
    if (type == names::kAttachment) return names::kGroupAttachment;
    return kNoGroup;
}

// The record's delivery flag chooses the source: the delivery word when it is set, the shop
// logical otherwise. Either way an attribute that cannot be read, or a value that is not
// recognised, falls back to the field class.
int32_t component_class(const Reference& component, int32_t type) {
    int32_t status = 0;
    if (is_true_word(numbering_record().delivery_flag)) {
        int32_t word = 0;
        GATWR1(component, type, names::kDelivery, word, status);
        if (status != 0) return kClassField;
        if (word == names::kDeliveryShop || word == names::kDeliveryYes) return kClassShop;
        if (word == names::kDeliveryOffshore || word == names::kDeliveryOffshoreShort) return kClassOffshore;
        return kClassField;
    }
    int32_t shop = 0;
    GATLG1(component, type, names::kShop, shop, status);
    return status == 0 && is_true_word(shop) ? kClassShop : kClassField;
}

// Rounds to the nearest whole number, so 88.9 gives 89. A p-point that is not there gives 0, which
// the entry words also use for no bore.
int32_t rounded_bore(int32_t number, bool& found) {
    prtnum::OwnerPpoint ppoint;
    found = prtnum::ppoint_by_number(number, ppoint);
    return found ? static_cast<int32_t>(std::lround(ppoint.bore)) : 0;
}

// The single reference is tried first and the array of references only when the single one is
// unreadable or null. A failed read of both counts as no connection, and the third bore is then
// left at 0.
bool has_branch_connection(const Reference& component, int32_t type) {
    Reference single{};
    int32_t status = 0;
    GATRF1(component, type, kConnectionReference, single, status);
    if (status == 0 && (single[0] != 0 || single[1] != 0)) return true;
    std::array<int32_t, 2 * kMaxBoltItems> several{};
    int32_t count = 0;
    GATREF(component, type, kConnectionReferences, 0, 0, 0, several, count, status);
    return status == 0 && count > 0;
}

// A coupling whose two ends meet is no part of its own.
bool collapsed_coupling(int32_t type) {
    if (type != names::kCoupling) return false;
    prtnum::OwnerPpoint first;
    prtnum::OwnerPpoint second;
    // Without both p-points the distance cannot be judged, so the coupling is kept as a part.
    if (!prtnum::ppoint_by_number(1, first) || !prtnum::ppoint_by_number(2, second)) return false;
    const float dx = first.position[0] - second.position[0];
    const float dy = first.position[1] - second.position[1];
    const float dz = first.position[2] - second.position[2];
    // The squared distance is compared, which needs no root because the limit is 1. Ends offset by
    // 0.6, 0.6 and 0.5 give 0.97 and count as meeting; offsets of 1, 1 and 0 give 2 and do not.
    return dx * dx + dy * dy + dz * dz <= 1.0F;
}

bool name_can_be_formed(const Reference& component) {
    std::string name;
    MDDECO(component, name);
    const bool formed = db_last_error() == 0 && !name.empty();
    // The error is cleared after the result is taken, so that a name that cannot be formed does
    // not leave a database error standing for later calls.
    db_clear_error();
    return formed;
}

// Adds one entry for slot index of the component's extra items. The action is 0 for a stored
// number whose item is gone and -1 for an item that still needs a number.
void extra_item_entry(const Reference& component, const Reference& item, int32_t index, int32_t position,
                      int32_t component_spool, int32_t action) {
    NumberingRecord& record = numbering_record();
    numbering_trace("Extra element MTOX$/");
    // The class comes from the item's own specification, so an extra item can differ in class from
    // the component that carries it. For an emptied slot the reference passed is null.
    const int32_t part_class = specification_class(item);
    std::array<int32_t, kExtraEntryWords> words{};
    words[entry_word::kTubeId - 1] = ++record.tube_id_counter;
    words[entry_word::kKind - 1] = kPartExtraItem;
    words[entry_word::kElement - 1] = component[0];
    words[entry_word::kElement] = component[1];
    words[entry_word::kClass - 1] = part_class;
    words[entry_word::kGroup - 1] = kNoGroup;
    // The component's spool is kept only when numbering runs per spool and the item's class is
    // below the field class; otherwise the entry goes under spool 1.
    words[entry_word::kSpool - 1] = is_true_word(record.per_spool) && part_class < kClassField ? component_spool : 1;
    words[entry_word::kExtraIndex - 1] = index;
    words[entry_word::kExtraPosition - 1] = position;
    words[entry_word::kExtraBranch - 1] = record.branch_number;
    words[entry_word::kExtraAction - 1] = action;
    PRTCSE(words);
}

// Pairs the extra items with their stored numbers slot by slot. The slot number is what ties the
// two arrays together, so the order of the items matters.
void extra_items(const Reference& component, int32_t type, int32_t position, int32_t component_spool) {
    NumberingRecord& record = numbering_record();
    std::array<int32_t, 2 * kMaxBoltItems> items{};
    int32_t count = 0;
    int32_t status = 0;
    GATREF(component, type, names::kExtraItems, 1, kMaxBoltItems, 0, items, count, status);
    if (status != 0 || count <= 0) return;
    count = std::min<int32_t>(count, kMaxBoltItems);
    std::array<int32_t, kMaxBoltItems> stored{};
    int32_t stored_count = 0;
    PRTGTA(names::kExtraNumbers, component, type, stored, stored_count);
    // The loop runs over the full array and not just up to count, so that numbers left behind the
    // last item are found. With two items and stored numbers 5, 6 and 7, slot 3 has no item but
    // holds 7 and is handled as an emptied slot.
    for (int32_t i = 1; i <= kMaxBoltItems; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        const Reference item = i <= count ? Reference{items[2 * at], items[2 * at + 1]} : Reference{};
        const bool empty_slot = item[0] == 0 && item[1] == 0;
        if (empty_slot && stored[at] != 0) {
            if (record.mode == kModeCheck) {
                MRSHSH(1, names::kExtraNumbers);
                MRSINT(1, stored[at]);
                MRSREF(1, component);
                ERROR(61, 280, true);
                record.warning_flag = kRoutineTrue;
            } else {
                extra_item_entry(component, item, i, position, component_spool, 0);
            }
        } else if (!empty_slot) {
            // Check mode records the number even when it is 0. When numbering, an item that
            // already has a number keeps it and gets no entry.
            if (record.mode == kModeCheck) {
                add_check_tuple(names::kExtraNumbers, stored[at], component, i);
            } else if (stored[at] == 0) {
                extra_item_entry(component, item, i, position, component_spool, -1);
            }
        }
    }
}

}  // namespace

// Works on the current element, in check mode by recording the stored number and otherwise by
// adding an entry when that number is 0. The position and the record's branch number go into the
// entry, where the group lists are later ordered by branch and position.
void PRTCMN(int32_t position, int32_t stored_number) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTCMN");
    NumberingRecord& record = numbering_record();
    const int32_t type = current_element_type();
    if (PRTIGN(type)) return;
    numbering_trace("Component element PTNO$/");
    const Reference component = current_reference();
    const int32_t group = group_of(type);
    if (group == kNoGroup) {
        MRSREF(1, component);
        ERROR(61, 292, true);
        MRSREF(1, component);
        ERROR(61, 291, true);
        return;
    }
    // This return comes before the extra items, so those of a collapsed coupling are not listed
    // either.
    if (collapsed_coupling(type)) return;
    const int32_t part_class = component_class(component, type);
    const int32_t spool = PRTSPL(component, names::kComponentSpoolText, part_class);
    bool found = false;
    const int32_t bore1 = rounded_bore(1, found);
    int32_t bore2 = rounded_bore(2, found);
    const int32_t bore3 = has_branch_connection(component, type) ? rounded_bore(3, found) : 0;
    // Two equal bores without a branch bore are reduced to one: 100, 100, 0 becomes 100, 0, 0.
    // With a branch bore they stay as they are, as in 100, 100, 50, and so does a reducer's 100,
    // 80, 0.
    if (bore3 == 0 && bore1 == bore2) bore2 = 0;
    if (record.mode == kModeCheck) {
        add_check_tuple(names::kComponentNumber, stored_number, component, 0);
    } else if (stored_number == 0) {
        // A component that already has a number gets no entry, and its tube id is not drawn from
        // the counter.
        std::array<int32_t, kComponentEntryWords> words{};
        words[entry_word::kTubeId - 1] = ++record.tube_id_counter;
        words[entry_word::kKind - 1] = kPartComponent;
        words[entry_word::kElement - 1] = component[0];
        words[entry_word::kElement] = component[1];
        words[entry_word::kClass - 1] = part_class;
        words[entry_word::kGroup - 1] = group;
        words[entry_word::kSpool - 1] = spool;
        words[entry_word::kBore1 - 1] = bore1;
        words[entry_word::kBore2 - 1] = bore2;
        words[entry_word::kBore3 - 1] = bore3;
        words[entry_word::kComponentPosition - 1] = position;
        words[entry_word::kComponentBranch - 1] = record.branch_number;
        // Only the named item group asks for the name; for the other groups the word is 0 without
        // a database call.
        words[entry_word::kNamedItem - 1] = group == names::kGroupNamedItem && name_can_be_formed(component) ? 1 : 0;
        PRTCSE(words);
    }
    // Done whether or not the component got an entry, because a component numbered earlier may
    // have gained or lost extra items since.
    extra_items(component, type, position, spool);
}

}  // namespace krv
