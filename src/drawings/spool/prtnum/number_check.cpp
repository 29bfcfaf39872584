/*
 * Checks stored numbers without changing them. During the walk, add_check_tuple appends five-word
 * tuples to the part list behind the entry handles; PRTCHK then reads them back, tests each number
 * alone against the highest number, and compares tuples that share a number through PRTDUP.
 * Findings are stored one by one with their inserts, and a closing message is raised if there were
 * any or if the record's warning or error flag is set. The entry count marks where the tuples
 * begin, so it must not change between collecting and checking.
 */
#include "drawings/spool/prtnum/number_check.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {

constexpr int32_t kOwner = name_code("OWNER");

struct CheckTuple {
    int32_t attribute = 0;
    int32_t number = 0;
    std::array<int32_t, 2> element{};
    int32_t index = 0;
};

std::vector<CheckTuple> collected_tuples() {
    const int32_t list = numbering_lists().part_list;
    std::vector<CheckTuple> tuples;
    if (list == 0) return tuples;
    // The loop takes whole tuples only. With 10 entries and a length of 20, tuples start at 11 and
    // 16, since 16 + 4 = 20 still fits; with a length of 19 the second is left out.
    const int32_t length = HQLNIR(list);
    for (int32_t at = numbering_record().entry_count + 1; at + kCheckTupleWords - 1 <= length;
         at += kCheckTupleWords) {
        tuples.push_back({HGETI1(list, at), HGETI1(list, at + 1), {HGETI1(list, at + 2), HGETI1(list, at + 3)},
                          HGETI1(list, at + 4)});
    }
    return tuples;
}

void set_tuple_inserts(int32_t insert, const CheckTuple& tuple) {
    MRSHSH(insert, tuple.attribute);
    MRSREF(insert, tuple.element);
}

void store(int32_t number) { PRTERR(kNumberingModule, number, kRoutineTrue); }

// The findings of one tuple on its own; true when it has one.
bool check_alone(const CheckTuple& t, int32_t highest) {
    // The attribute and element inserts are shared by the messages below, so they are set first.
    // The tests run from zero to negative to too large, and the first that applies ends the check,
    // giving a tuple at most one finding here.
    set_tuple_inserts(1, t);
    const bool indexed = t.index != 0;
    if (t.number == 0) {
        if (indexed) MRSINT(1, t.index);
        store(indexed ? 383 : 297);
        return true;
    }
    if (t.number < 0) {
        // An array value has its index as the first integer insert and the number as the second; a
        // single value has the number first.
        MRSINT(1, indexed ? t.index : t.number);
        if (indexed) MRSINT(2, t.number);
        store(indexed ? 384 : 280);
        return true;
    }
    // Without a positive highest number there is no upper limit to test, and PRTCHK reports that
    // case itself.
    if (highest > 0 && t.number > highest) {
        if (indexed) {
            MRSINT(1, t.index);
            MRSINT(2, t.number);
            MRSINT(3, highest);
            store(385);
        } else {
            MRSINT(1, t.number);
            MRSINT(2, highest);
            MRSREF(2, numbering_record().identified_element);
            store(370);
        }
        return true;
    }
    return false;
}

void report_duplicate(const CheckTuple& t, const CheckTuple& u) {
    // Both tuples hold the same number, so either could supply this insert. The message then
    // depends on how many of the two come from arrays: none, one or both.
    MRSINT(1, t.number);
    if (t.index == 0 && u.index == 0) {
        set_tuple_inserts(1, t);
        set_tuple_inserts(2, u);
        store(371);
    } else if (t.index == 0 || u.index == 0) {
        // The tuple with the index comes first.
        const CheckTuple& first = t.index != 0 ? t : u;
        const CheckTuple& second = t.index != 0 ? u : t;
        set_tuple_inserts(1, first);
        set_tuple_inserts(2, second);
        MRSINT(2, first.index);
        store(386);
    } else {
        set_tuple_inserts(1, t);
        set_tuple_inserts(2, u);
        MRSINT(2, t.index);
        MRSINT(3, u.index);
        store(387);
    }
}

// The owner of the spool an element of a spool drawing belongs to; null
// when it has none.
std::array<int32_t, 2> spool_owner(const std::array<int32_t, 2>& element, int32_t attribute) {
    using namespace numbering_names;
    // A branch is looked up through its first member, so a branch without one has no owner here.
    std::array<int32_t, 2> subject = element;
    int32_t type = CGETTY(element);
    if (type == kBranch) {
        std::array<int32_t, 2> member{};
        int32_t status = 0;
        GATRF1(element, type, name_code("FIRST"), member, status);
        if (status != 0 || is_null_reference(member)) return {};
        subject = member;
        type = CGETTY(member);
    }
    // For a tube number the spool is asked for under the tube type, in place of the type read from
    // the element.
    if (attribute == kTubeNumber) type = kTubeType;
    std::array<int32_t, 2> spool{};
    int32_t spool_type = 0;
    int32_t status = 0;
    GATID1(subject, type, kSpoolReference, spool, spool_type, status);
    if (status != 0 || is_null_reference(spool)) return {};
    std::array<int32_t, 2> owner{};
    GATRF1(spool, spool_type, kOwner, owner, status);
    return status == 0 ? owner : std::array<int32_t, 2>{};
}

}  // namespace

void add_check_tuple(int32_t attribute, int32_t number, const std::array<int32_t, 2>& element, int32_t index) {
    const int32_t list = numbering_lists().part_list;
    if (list == 0) return;
    const std::array<int32_t, kCheckTupleWords> words = {attribute, number, element[0], element[1], index};
    // Appending at the current length plus one keeps the tuples contiguous in the order they were
    // added.
    HPUTIA(list, HQLNIR(list) + 1, words, kCheckTupleWords);
}

bool PRTDUP(const std::array<int32_t, 2>& element1, const std::array<int32_t, 2>& element2, int32_t attribute1,
            int32_t attribute2) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTDUP");
    // Equal numbers count as duplicates on spool drawings only. There, both elements must lead to
    // the same owner, and two elements without an owner never match.
    if (numbering_record().identified_type != numbering_names::kSpoolDrawing) return false;
    const std::array<int32_t, 2> owner1 = spool_owner(element1, attribute1);
    const std::array<int32_t, 2> owner2 = spool_owner(element2, attribute2);
    return !is_null_reference(owner1) && owner1 == owner2;
}

void PRTCHK() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTCHK");
    using namespace numbering_names;
    NumberingRecord& record = numbering_record();
    const int32_t highest = record.highest_number;
    bool failed = false;
    bool bad_highest = false;
    // A missing or negative highest number is reported but does not stop the check; the tuples are
    // still tested for zero, negative and duplicate numbers.
    if (highest <= 0) {
        MRSHSH(1, kHighestNumber);
        MRSREF(1, record.identified_element);
        if (highest < 0) MRSINT(1, highest);
        store(highest == 0 ? 297 : 280);
        bad_highest = true;
    }

    const std::vector<CheckTuple> tuples = collected_tuples();
    // Tuples by number, so that each finds the later ones it shares a number with.
    std::unordered_map<int32_t, std::vector<std::size_t>> by_number;
    for (std::size_t i = 0; i < tuples.size(); ++i) by_number[tuples[i].number].push_back(i);
    int32_t largest = 0;
    for (std::size_t i = 0; i < tuples.size(); ++i) {
        const CheckTuple& t = tuples[i];
        largest = std::max(largest, t.number);
        // check_alone stands first in the expression because it stores messages: the other way
        // round, it would be skipped after the first failure.
        failed = check_alone(t, highest) || failed;
        // Zero and negative numbers have already been reported above, and would otherwise match
        // each other as duplicates.
        if (t.number <= 0 || is_null_reference(t.element)) continue;
        const std::vector<std::size_t>& same = by_number[t.number];
        // Indexes were pushed in ascending order, so the search finds those after this one. If
        // tuples 2, 5 and 9 share a number, 2 is compared with 5 and 9, and 5 with 9, which takes
        // each pair once.
        for (auto at = std::upper_bound(same.begin(), same.end(), i); at != same.end(); ++at) {
            const CheckTuple& u = tuples[*at];
            if (is_null_reference(u.element) || !PRTDUP(t.element, u.element, t.attribute, u.attribute)) continue;
            report_duplicate(t, u);
            failed = true;
        }
    }
    if (bad_highest) {
        // The largest number found accompanies the report of the unusable highest number; it is 0
        // when no tuple holds a positive one.
        MRSINT(1, largest);
        MRSREF(1, record.identified_element);
        store(372);
    }
    if (is_true_word(record.warning_flag) || is_true_word(record.error_flag) || failed || bad_highest) {
        MRSREF(1, record.identified_element);
        ERROR(kNumberingModule, 299, true);
    }
}

}  // namespace krv
