// The attribute operands an evaluation read, kept in a scratch element of
// four words an entry (attribute, element reference, element type) until the
// next evaluation ends.
#include <algorithm>
#include <array>
#include <vector>

#include "language/expressions/operand_list.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

using ListTrace = RoutineTrace<kDatabaseAccessFlag>;

// The list an evaluation let go, emptied and kept for the next one, so that
// every evaluation does not make and delete an element.
struct SpareListRecord {
    // 0 means that no spare is held.
    int32_t list = 0;
};

SpareListRecord& spare_list() {
    static SpareListRecord record;
    return record;
}

int32_t new_list() {
    SpareListRecord& spare = spare_list();
    // The remembered number may outlive its scratch element, so its existence is checked before
    // reuse.
    if (spare.list != 0 && HQEXST(spare.list)) {
        const int32_t list = spare.list;
        // The spare is given up as it is handed out; otherwise two evaluations could write to the
        // same list.
        spare.list = 0;
        return list;
    }
    PCRTAR();
    int32_t list = 0;
    // If no element is made, list stays 0, the value that EXAADD and EXATS2 test for.
    PCRTEL(0, 0, list);
    return list;
}

}  // namespace

OperandListRecord& operand_list_record() {
    static OperandListRecord record;
    return record;
}

void keep_operand_list(int32_t list, bool not_simple) {
    OperandListRecord& kept = operand_list_record();
    // Handing in the list already kept changes only the flag; emptying it here would lose the
    // operands just read.
    if (kept.list != 0 && kept.list != list && HQEXST(kept.list)) {
        SpareListRecord& spare = spare_list();
        // At most one spare is held. After lists A and B have been kept in turn, A is the emptied
        // spare; keeping a separate list C then deletes A and makes B the spare.
        if (spare.list != 0 && spare.list != list && HQEXST(spare.list)) HDLTEL(spare.list);
        HLENIR(kept.list, 0);
        spare.list = kept.list;
    }
    kept.list = list;
    kept.not_simple = not_simple;
}

void EXAADD(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, int32_t& list) {
    const ListTrace trace("expmuvo/EXAADD");
    // The list is made at the first attribute operand, so an evaluation without any keeps 0.
    if (list == 0 || !HQEXST(list)) list = new_list();
    if (list == 0) return;
    const std::array<int32_t, kOperandEntryWords> entry{attribute, element[0], element[1], type};
    // Word positions count from 1: with two entries of four words stored, the length is 8 and the
    // new entry starts at 9.
    HPUTIA(list, HQLNIR(list) + 1, entry, kOperandEntryWords);
}

void EXATST(std::span<int32_t> attributes, std::span<int32_t> references, std::span<int32_t> types, int32_t& count,
            bool& simple) {
    const ListTrace trace("expmuvo/EXATST");
    const OperandListRecord& kept = operand_list_record();
    simple = !kept.not_simple;
    count = 0;
    if (kept.list == 0 || !HQEXST(kept.list)) return;
    const std::span<const int32_t> words = HQIXIR(kept.list);
    // A reference takes two words, so spans of 10, 12 and 10 words have room for 6 operands.
    const std::size_t room = std::min({attributes.size(), references.size() / 2, types.size()});
    // A last group of fewer than four words is not read.
    for (std::size_t at = 0; at + kOperandEntryWords <= words.size(); at += kOperandEntryWords) {
        const std::span<const int32_t> entry = words.subspan(at, kOperandEntryWords);
        bool seen = false;
        for (std::size_t i = 0; i < static_cast<std::size_t>(count) && !seen; ++i) {
            seen = attributes[i] == entry[0] && references[2 * i] == entry[1] && references[2 * i + 1] == entry[2] &&
                   types[i] == entry[3];
        }
        // Duplicates are passed over before the room is tested, so a repeated operand does not end
        // the walk when the arrays are full.
        if (seen) continue;
        // Operands beyond the room are left out without a sign; a count equal to the room may
        // therefore mean that there were more.
        if (static_cast<std::size_t>(count) == room) return;
        const auto i = static_cast<std::size_t>(count++);
        attributes[i] = entry[0];
        references[2 * i] = entry[1];
        references[2 * i + 1] = entry[2];
        types[i] = entry[3];
    }
}

void EXATS2(int32_t& list) {
    const ListTrace trace("expmuvo/EXATS2");
    const OperandListRecord& kept = operand_list_record();
    if (kept.list == 0 || !HQEXST(kept.list)) return;
    if (list == 0 || !HQEXST(list)) list = new_list();
    // A list is not appended to itself.
    if (list == 0 || list == kept.list) return;
    const std::span<const int32_t> words = HQIXIR(kept.list);
    // The words are copied first, so the source does not depend on scratch storage while HPUTIA
    // writes to it. Unlike EXATST, this keeps duplicates.
    const std::vector<int32_t> copy(words.begin(), words.end());
    if (!copy.empty()) HPUTIA(list, HQLNIR(list) + 1, copy, static_cast<int32_t>(copy.size()));
}

}  // namespace krv
