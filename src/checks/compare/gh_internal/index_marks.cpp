// The item marks in a driver's element index.
#include "checks/compare/gh_internal/index_marks.h"

#include <array>

#include "system/memory/index_tables.h"

namespace krv {

// Keeps on/off marks for indexed elements as single bits of one data word in each index record. A
// mark is changed in two steps: index_mark_record finds the entry and reads its word, then
// put_index_mark writes that word back with one bit altered, so a stale word would undo other
// marks. Mark numbers wrap at 32, so mark 33 shares bit 1.
uint32_t index_mark_bit(int32_t mark) { return 1U << static_cast<uint32_t>(mark & 31); }

int32_t index_mark_record(int32_t index, std::span<const int32_t> id, int32_t& marks) {
    int32_t pos = 0;
    std::array<int32_t, 2> key{};
    std::array<int32_t, 1> data{};
    int32_t found = 0;
    int32_t compared = 2;
    DXFNDP(index, id.first(2), compared, 1, 1, pos, key, data, found);
    // A failed search and position 0 both end as 0, leaving the caller's mark word untouched.
    if (found != 0 || pos == 0) return 0;
    marks = data[0];
    return pos;
}

bool put_index_mark(int32_t index, int32_t record, int32_t marks, int32_t mark, int32_t value) {
    const uint32_t bit = index_mark_bit(mark);
    const auto bits = static_cast<uint32_t>(marks);
    const std::array<int32_t, 1> changed{static_cast<int32_t>(value == 1 ? (bits | bit) : (bits & ~bit))};
    int32_t status = 0;
    DXCNGP(index, record, 1, 1, changed, status);
    return status == 0;
}

bool clear_index_marks(int32_t index, int32_t entries, int32_t mark) {
    const uint32_t bit = index_mark_bit(mark);
    for (int32_t k = 1; k <= entries; ++k) {
        std::array<int32_t, 2> key{};
        std::array<int32_t, 1> data{};
        int32_t status = 0;
        DXGRCP(index, k, 1, 1, key, data, status);
        // Records without the bit are not rewritten.
        if (status == 0 && (static_cast<uint32_t>(data[0]) & bit) != 0) {
            data[0] = static_cast<int32_t>(static_cast<uint32_t>(data[0]) & ~bit);
            DXCNGP(index, k, 1, 1, data, status);
        }
        if (status != 0) return false;
    }
    return true;
}

}  // namespace krv
