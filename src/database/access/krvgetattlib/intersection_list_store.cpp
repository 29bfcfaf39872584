// Reading and writing a branch's intersection-point list in its four parts,
// and finding its entries.
#include <algorithm>
#include <array>

#include "database/access/intersection_lists.h"
#include "database/access/krvgetattlib/intersection_list_walk.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Keeps the list of the current element as one run of words, split into 500-word parts only when
// stored. Word 1 is the total length, word 2 the entry count, and entries follow from word 3, each
// a length word and then that many words. RDINCO and WRINCO move the parts, QIPCOU walks the
// length words to an entry, and QIPNUM and QIPTYP build on these reads.
constexpr int32_t kPartWords = 500;
constexpr std::array<int32_t, 4> kParts{name_code("IPLA"), name_code("IPLB"), name_code("IPLC"), name_code("IPLD")};
// Means the number is outside the stored count; kNotInList means the words do not hold the entry.
constexpr int32_t kNoSuchEntry = 564;

// How many parts hold a list of the total length: part k + 1 once the
// total reaches past part k's last word.
int32_t parts_for(int32_t total) {
    // A total of 500 needs one part, 501 two and 1200 three; zero or less still gives one, and
    // four is the most.
    int32_t parts = 1;
    while (parts < static_cast<int32_t>(kParts.size()) && total > parts * kPartWords) ++parts;
    return parts;
}

// Reads part k (from 0) into its 500 words; false when the element has none.
bool read_part(std::size_t k, IntersectionList list) {
    std::span<int32_t> part = list.subspan(k * kPartWords, kPartWords);
    int32_t count = kPartWords;
    DGETIA(kParts[k], part, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    return count > 0;
}

}  // namespace

void RDINCO(IntersectionList list, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/RDINCO");
    status = 0;
    std::fill(list.begin(), list.end(), 0);
    if (!read_part(0, list)) {
        std::fill(list.begin(), list.begin() + kPartWords, 0);
        // An empty list still counts its two header words, so the total is 2 and the count 0.
        list[0] = 2;
        list[1] = 0;
        return;
    }
    const int32_t parts = parts_for(list[0]);
    for (int32_t k = 1; k < parts; ++k) read_part(static_cast<std::size_t>(k), list);
}

void WRINCO(IntersectionListIn list, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/WRINCO");
    status = 0;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    const int32_t parts = parts_for(list[0]);
    for (int32_t k = 0; k < parts; ++k) {
        bool ok = false;
        // Whole parts are put, including words past the total. Parts beyond the total are left
        // alone, which RDINCO tolerates because the total in part 0 limits what it reads.
        BPUTIA(kParts[static_cast<std::size_t>(k)], list.subspan(static_cast<std::size_t>(k) * kPartWords, kPartWords),
               kPartWords, element, type, ok);
        if (!ok) {
            // A refused part must not read as written, and a later part
            // without it would describe a list the branch does not hold.
            BPGETE(status);
            if (status == 0) status = intersection::kNotInList;
            return;
        }
    }
}

void QIPNUM(int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/QIPNUM");
    count = 0;
    if (current_element_type() != kBranchType) {
        status = intersection::kNotBranch;
        return;
    }
    std::array<int32_t, kIntersectionListWords> list{};
    RDINCO(list, status);
    count = list[1];
}

void QIPCOU(int32_t entry, IntersectionList list, int32_t& position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/QIPCOU");
    RDINCO(list, status);
    const int32_t total = std::clamp(list[0], 0, kIntersectionListWords);
    // Positions count from 1. With length 4 at word 3, the entry fills words 4 to 7 and the next
    // length word is 3 + 4 + 1 = 8. On failure the position stays where the walk stopped, so check
    // the status first.
    position = 3;
    status = intersection::kNotInList;
    if (entry < 1) return;
    for (int32_t i = 1; i <= entry; ++i) {
        if (position > total) return;
        const int32_t length = list[static_cast<std::size_t>(position - 1)];
        if (length < 1 || length > total - position) return;
        if (i == entry) break;
        position += length + 1;
    }
    status = 0;
}

void QIPTYP(int32_t entry, int32_t& type, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/QIPTYP");
    type = 0;
    int32_t count = 0;
    QIPNUM(count, status);
    if (status != 0) return;
    if (entry < 1 || entry > count) {
        MRSINT(1, count);
        status = kNoSuchEntry;
        return;
    }
    std::array<int32_t, kIntersectionListWords> list{};
    int32_t position = 0;
    QIPCOU(entry, list, position, status);
    if (status != 0) return;
    // The 1-based position of the length word, used as a 0-based index, lands on the word after
    // it, the type. QIPCOU has already checked that the length is at least 1, so that word belongs
    // to the entry.
    type = list[static_cast<std::size_t>(position)];
}

}  // namespace krv
