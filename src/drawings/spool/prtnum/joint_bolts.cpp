// The bolts of a component's flanged joints: each joint started at this
// component, its mating flange found, the bolt items asked for, and one bolt
// entry per item that has no number yet. The joint just bolted is
// remembered, so that the walk does not bolt it again from the mating flange.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/joint_bolts.h"
#include "drawings/spool/prtnum/joint_connections.h"
#include "drawings/spool/prtnum/number_check.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/part_class.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "model/catalogue/bolting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = numbering_names;

constexpr int32_t kArrive = name_code("ARRI");
constexpr int32_t kLeave = name_code("LEAV");
constexpr int32_t kComponentSearch = name_code("COMP");

using Reference = std::array<int32_t, 2>;

bool same(const Reference& a, const Reference& b) { return a == b; }

// The stored bolt numbers that are left when the bolts of a joint cannot be
// found: a warning outside check mode; in check mode each number alone.
void report_existing(std::span<const int32_t, kMaxBoltItems> existing, const Reference& element) {
    NumberingRecord& record = numbering_record();
    // A component that never had bolt numbers has nothing to lose, so it gets no message.
    if (std::all_of(existing.begin(), existing.end(), [](int32_t number) { return number == 0; })) return;
    if (record.mode != kModeCheck) {
        // The message's text names the element as its second element.
        MRSHSH(1, names::kBoltNumbers);
        MRSREF(2, element);
        PRTERR(kNumberingModule, 294, -1);
        return;
    }
    // Items count from 1 in the message but from 0 in the span, so item 3 is read from
    // existing[2].
    for (int32_t k = 1; k <= kMaxBoltItems; ++k) {
        const int32_t number = existing[static_cast<std::size_t>(k - 1)];
        if (number == 0) continue;
        MRSHSH(1, names::kBoltNumbers);
        MRSINT(1, k);
        MRSINT(2, number);
        MRSREF(1, element);
        PRTERR(kNumberingModule, 388, -1);
        record.warning_flag = kRoutineTrue;
    }
}

void flange_warning(const Reference& flange) {
    MRSREF(1, flange);
    MSSAGE(kNumberingModule, 392, true);
}

// Steps 2 to 5 for the joint at the component's p-point.
void bolt_joint(const Reference& component, int32_t ppoint, int32_t position, int32_t index_word,
                std::span<const int32_t, kMaxBoltItems> existing, const Reference& owner) {
    NumberingRecord& record = numbering_record();
    // The element that carries the stored bolt numbers: the owner when there is one, otherwise the
    // component itself.
    const Reference holder = is_null_reference(owner) ? component : owner;
    // Emptied before the first early return, because PRTBAL copies these two fields into the
    // remembered joint whatever happens here. A joint that fails before its mating flange is known
    // is then remembered as null, not as the flange of an earlier joint.
    record.second_flange = {};
    record.second_flange_ppoint = 0;
    int32_t mto = names::kMtoNormal;
    PRTMTO(names::kComponentMto, mto);
    PRTBIN(1, ppoint);
    if (UQFAIL() || UQFATL()) {
        flange_warning(record.first_flange);
        report_existing(existing, holder);
        return;
    }
    int32_t mating_mto = names::kMtoNormal;
    PRTGFL("COMP", kLeave, kArrive, kDbDirectionForward, kComponentSearch, mating_mto);
    if (is_true_word(record.bolting_failure)) {
        flange_warning(is_null_reference(record.second_flange) ? record.first_flange : record.second_flange);
        report_existing(existing, holder);
        return;
    }
    std::array<Reference, kMaxBoltItems> items{};
    int32_t count = 0;
    PRTGBL(items, count);
    if (is_true_word(record.bolting_failure)) {
        report_existing(existing, holder);
        return;
    }
    // The entries name the component as the walk left it current.
    go_to_reference(component);
    // Finds the lowest item with a positive length by running down from the last, so the final
    // assignment wins: lengths 0, 0, 85, 90 for items 1 to 4 give 3. With no positive length it
    // stays 1. Slot 0 of bolt_lengths is no item; PRTGFL collects the extra gasket thickness
    // there.
    int32_t first_valid = 1;
    for (int32_t k = count; k >= 1; --k) {
        if (record.bolt_lengths[static_cast<std::size_t>(k)] > 0.0F) first_valid = k;
    }
    for (int32_t k = 1; k <= count; ++k) {
        const int32_t number = existing[static_cast<std::size_t>(k - 1)];
        if (record.mode == kModeCheck) {
            // Check mode notes each item, those with number 0 included, and makes no entries.
            add_check_tuple(names::kBoltNumbers, number, holder, k);
        } else if (number == 0 && (mto == names::kMtoNormal || mating_mto == names::kMtoNormal)) {
            // Reached only for an item without a number. One flange with the normal take-off
            // setting is enough; the bolts are left out only when both flanges are set otherwise.
            PRTCMB(position, index_word, items[static_cast<std::size_t>(k - 1)], k, first_valid, owner);
        }
    }
}

}  // namespace

// Tries the arrive end, then the leave end, of the element that is current on entry. index_word
// and owner are only passed through: PRTCMB writes index_word in place of the position when the
// owner is not null.
void PRTBAL(int32_t position, int32_t index_word, std::span<const int32_t, kMaxBoltItems> existing_numbers,
            const std::array<int32_t, 2>& owner) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTBAL");
    NumberingRecord& record = numbering_record();
    const Reference component = current_reference();
    for (const int32_t end : {kArrive, kLeave}) {
        // Bolting the arrive end moves the current element, and the reads below work on the
        // current one.
        go_to_reference(component);
        int32_t ppoint = 0;
        read_integer(end, ppoint);
        int32_t connection = 0;
        if (!ppoint_connection(ppoint, connection)) {
            MRSREF(1, component);
            MRSINT(1, ppoint);
            ERROR(kNumberingModule, 285, true);
            // The flag is how walk_component learns of the failure; it leaves the member when it
            // finds it set.
            record.error_flag = kRoutineTrue;
            return;
        }
        if (!bolted_connection(connection)) continue;
        // If the leave end of A was bolted to p-point 1 of B, the remembered joint is B with 1.
        // When the walk reaches B its arrive end matches and is skipped, while its leave end is
        // still tried.
        if (same(component, record.last_joint) && ppoint == record.last_joint_ppoint) continue;
        bolt_joint(component, ppoint, position, index_word, existing_numbers, owner);
        // Taken from whatever bolt_joint left in the record, so a mating flange that was found
        // counts as done even if its bolt items could not be had.
        record.last_joint = record.second_flange;
        record.last_joint_ppoint = record.second_flange_ppoint;
    }
    go_to_reference(component);
}

// Fills one entry and hands it to PRTCSE. With a null owner the entry names the current element,
// so the component must be current at the call.
void PRTCMB(int32_t position, int32_t index_word, const std::array<int32_t, 2>& bolt_item, int32_t bolt_item_index,
            int32_t first_valid_item, const std::array<int32_t, 2>& owner) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTCMB");
    NumberingRecord& record = numbering_record();
    numbering_trace("BOLT element PTNB$/");
    const bool owned = !is_null_reference(owner);
    const Reference element = owned ? owner : current_reference();
    const int32_t part_class = specification_class(bolt_item);
    // The two tables are offset differently: item 3 has its diameter at index 2 and its length at
    // index 3.
    const auto valid = static_cast<std::size_t>(first_valid_item);
    const auto index = static_cast<std::size_t>(bolt_item_index);
    // The word order is fixed: the sort reads the element from words 3 and 4, and position and
    // branch are words 10 and 11. Diameter and length are those of the first valid item, rounded
    // to whole numbers, even when this item is another one. An item with zero length of its own
    // shows only in the last word, where kZeroLengthBoltIndex is added to its index.
    const std::array<int32_t, kBoltEntryWords> words{
        ++record.tube_id_counter,
        kPartBolt,
        element[0],
        element[1],
        part_class,
        names::kGroupBolt,
        PRTSPL(element, names::kComponentSpoolText, part_class),
        static_cast<int32_t>(std::lround(record.bolt_diameters[valid - 1])),
        static_cast<int32_t>(std::lround(record.bolt_lengths[valid])),
        owned ? index_word : position,
        record.branch_number,
        bolt_item_index + (record.bolt_lengths[index] == 0.0F ? kZeroLengthBoltIndex : 0),
    };
    PRTCSE(words);
}

}  // namespace krv
