/*
 * Holds the shared numbering state in function-local statics, each created on first use and kept
 * until the program ends.
 */
#include "drawings/spool/prtnum/numbering_record.h"

#include <cstddef>

namespace krv {

namespace {

// The fields keep groups 3 and 4 the other way round.
constexpr std::array<std::size_t, kGroupCount> kGroupField = {0, 1, 3, 2, 4, 5, 6, 7};

}  // namespace

// Needs a group from 1 to 8. Counted from 0, group 3 uses field 3 and group 4 field 2.
int32_t& NumberingRecord::group_count(int32_t group) {
    return group_counts[kGroupField[static_cast<std::size_t>(group - 1)]];
}

NumberingRecord& numbering_record() {
    static NumberingRecord record;
    return record;
}

NumberingLists& numbering_lists() {
    static NumberingLists lists;
    return lists;
}

int32_t& spool_removal_flag() {
    static int32_t flag = 0;
    return flag;
}

void reset_numbering_record() {
    numbering_record() = NumberingRecord{};
    spool_removal_flag() = 0;
}

}  // namespace krv
