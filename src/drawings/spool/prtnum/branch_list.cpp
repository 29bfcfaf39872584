/*
 * Stores the listed branches back to back in one integer memory area, so the area's length gives
 * the count, and a zero handle reads as an empty list when appending, counting or searching.
 */
#include "drawings/spool/prtnum/branch_list.h"

#include "drawings/spool/prtnum/numbering_record.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

int32_t list_handle() { return numbering_lists().branch_list; }

}  // namespace

void append_listed_branch(const std::array<int32_t, 2>& branch) {
    const int32_t list = list_handle();
    if (list == 0) return;
    const std::array<int32_t, kBranchListWords> words{branch[0], branch[1], 0};
    HPUTIA(list, HQLNIR(list) + 1, words, kBranchListWords);
}

int32_t listed_branch_count() {
    const int32_t list = list_handle();
    return list == 0 ? 0 : HQLNIR(list) / kBranchListWords;
}

std::array<int32_t, 2> listed_branch(int32_t i) {
    // Branch 2 starts at word 4: its reference is in words 4 and 5 and its done flag in word 6,
    // which is i * kBranchListWords.
    const int32_t first = (i - 1) * kBranchListWords + 1;
    return {HGETI1(list_handle(), first), HGETI1(list_handle(), first + 1)};
}

bool listed_branch_done(int32_t i) { return HGETI1(list_handle(), i * kBranchListWords) == 1; }

void mark_listed_branch_done(int32_t i) { HPUTI1(list_handle(), i * kBranchListWords, 1); }

int32_t listed_branch_index(const std::array<int32_t, 2>& branch) {
    const int32_t count = listed_branch_count();
    for (int32_t i = 1; i <= count; ++i)
        if (listed_branch(i) == branch) return i;
    return 0;
}

}  // namespace krv
