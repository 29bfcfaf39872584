// Numbers for the entries of one component group at a time: the group list
// ordered by branch and position, the entries numbered in the group's order
// (number_order.h) from the highest number on, each number written to the
// element that carries it, and the list left empty.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/krvdblib/reference_queries.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/number_order.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/number_assignment.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kHeadTubeKind = 5;
constexpr int32_t kIndexAdded = 1000;

struct GroupEntries {
    std::vector<int32_t> handles;
    std::vector<OrderEntry> entries;
    std::vector<int32_t> types;  // of the entries' elements as the sort read them; none unsorted
};

OrderEntry read_entry(int32_t handle) {
    OrderEntry entry;
    const int32_t words = std::clamp(HQLNIR(handle), 0, 13);
    HGETIA(handle, 1, std::span<int32_t>(entry.words).subspan(1), words);
    return entry;
}

std::array<int32_t, 2> element_of(const OrderEntry& entry) { return {entry.words[3], entry.words[4]}; }

// The handles of the list that are still to be numbered, ordered by branch
// and position when k is given (0: list order), with their entries.
GroupEntries take_list(int32_t list, int32_t& count, int32_t k, bool with_reference) {
    // The sort reads each element's type as it checks the element; nothing
    // between it and the numbers written changes a type.
    std::vector<int32_t> sorted_types;
    if (k != 0) sorted_types = sort_list_with_types(list, count, k);
    const bool types_known = group_types_from_sort() && k != 0;
    GroupEntries group;
    for (int32_t slot = 1; slot <= count; ++slot) {
        const int32_t handle = HGETI1(list, slot);
        if (handle == 0) continue;
        group.handles.push_back(handle);
        OrderEntry entry = read_entry(handle);
        const std::size_t at = static_cast<std::size_t>(slot - 1);
        const int32_t type = types_known && at < sorted_types.size() ? sorted_types[at] : 0;
        if (with_reference && type != 0) {
            shared_reference(handle, false, type, entry.shared);
        } else if (with_reference) {
            PRTREF(handle, false, entry.shared);
        }
        group.entries.push_back(entry);
        if (types_known) group.types.push_back(type);
    }
    for (int32_t slot = 1; slot <= count; ++slot) HPUTI1(list, slot, 0);
    count = 0;
    return group;
}

int32_t next_number() { return ++numbering_record().highest_number; }
void give_back_number() { --numbering_record().highest_number; }

// The type is the sort's, or 0 to read it.
void write_single(const OrderEntry& entry, int32_t attribute, int32_t number, int32_t type = 0) {
    const std::array<int32_t, 2> element = element_of(entry);
    PRTPTN(attribute, element, type != 0 ? type : CGETTY(element), number);
}

int32_t type_of(const GroupEntries& group, std::size_t entry) {
    return entry < group.types.size() ? group.types[entry] : 0;
}

// The number at its 1-based index of the element's stored array (at most 20
// values, padded with zeros up to the index). An index past the array is
// refused with nothing written; false when the number did not go in.
bool write_in_array(const OrderEntry& entry, int32_t attribute, int32_t index, int32_t number) {
    const std::array<int32_t, 2> element = element_of(entry);
    if (index < 1 || index > kMaxBoltItems) {
        MRSHSH(1, attribute);
        MRSREF(1, element);
        ERROR(kNumberingModule, 296, true);
        return false;
    }
    const int32_t type = CGETTY(element);
    std::array<int32_t, kMaxBoltItems> values{};
    int32_t count = kMaxBoltItems;
    PRTGTA(attribute, element, type, values, count);
    count = std::clamp(count, 0, kMaxBoltItems);
    count = std::max(count, index);
    values[static_cast<std::size_t>(index - 1)] = number;
    PRTPTA(attribute, element, type, values, count);
    return count >= 0;
}

bool reachable(const OrderEntry& entry, int32_t attribute) {
    const std::array<int32_t, 2> element = element_of(entry);
    if (CGETTY(element) != 0) return true;
    if (attribute != 0) MRSHSH(1, attribute);
    MRSREF(1, element);
    ERROR(kNumberingModule, attribute != 0 ? 296 : 282, true);
    return false;
}

// Groups numbered with one new number for each entry, written to PTNO.
void number_components(int32_t group, std::vector<OrderedStep> (*steps_of)(const std::vector<OrderEntry>&)) {
    int32_t& count = numbering_record().group_count(group);
    const GroupEntries taken = take_list(numbering_lists().group_lists[static_cast<std::size_t>(group - 1)], count, 11, true);
    for (const OrderedStep& step : steps_of(taken.entries)) {
        const auto at = static_cast<std::size_t>(step.entry);
        write_single(taken.entries[at], numbering_names::kComponentNumber, next_number(), type_of(taken, at));
    }
}

}  // namespace

void PRTSTU() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSTU");
    int32_t& count = numbering_record().group_count(1);
    const GroupEntries taken = take_list(numbering_lists().group_lists[0], count, 9, false);
    int32_t number = 0;
    for (const OrderedStep& step : tube_steps(taken.entries)) {
        if (step.step == NumberStep::next) number = next_number();
        const auto at = static_cast<std::size_t>(step.entry);
        const OrderEntry& entry = taken.entries[at];
        write_single(entry, entry.words[2] == kHeadTubeKind ? numbering_names::kHeadTubeNumber : numbering_names::kTubeNumber, number,
                     type_of(taken, at));
    }
}

void PRTSTW(int32_t group) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSTW");
    number_components(group, two_way_steps);
}

void PRTSFV(int32_t group) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSFV");
    number_components(group, three_bore_steps);
}

void PRTSIN() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSIN");
    number_components(7, named_item_steps);
}

void PRTSBL() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSBL");
    int32_t& count = numbering_record().group_count(5);
    const GroupEntries taken = take_list(numbering_lists().group_lists[4], count, 0, false);
    for (const OrderedStep& step : bolt_steps(taken.entries)) {
        const OrderEntry& entry = taken.entries[static_cast<std::size_t>(step.entry)];
        if (!reachable(entry, 0)) continue;
        const int32_t word = entry.words[12];
        const int32_t index = word > kIndexAdded ? word - kIndexAdded : word;
        // The number goes back when it could not be written, so that the
        // numbers of a run have no gaps.
        if (!write_in_array(entry, numbering_names::kBoltNumbers, index, next_number())) give_back_number();
    }
}

void PRTSEX() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSEX");
    int32_t& count = numbering_record().extra_item_count;
    const GroupEntries taken = take_list(numbering_lists().extra_item_list, count, 0, false);
    for (const OrderedStep& step : extra_steps(taken.entries)) {
        const OrderEntry& entry = taken.entries[static_cast<std::size_t>(step.entry)];
        if (!reachable(entry, numbering_names::kExtraNumbers)) continue;
        if (step.step == NumberStep::clear) {
            write_in_array(entry, numbering_names::kExtraNumbers, entry.words[8], 0);
        } else if (!write_in_array(entry, numbering_names::kExtraNumbers, entry.words[8], next_number())) {
            give_back_number();
        }
    }
}

}  // namespace krv
