// A clash of the clash list found by its number.
#include <array>
#include <cstdlib>

#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/krvclx/clash_query.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// The words of an entry after the record's two key words: the other
// element, a mark, the code, the number and the position.
constexpr int32_t kCodeWord = 4;
constexpr int32_t kNumberWord = 5;
constexpr int32_t kPositionWord = 6;

}  // namespace

QueriedClash& queried_clash() {
    static QueriedClash clash;
    return clash;
}

void CLQURY(int32_t number, std::span<int32_t, 2> clasher, bool& clasher_tube, std::span<int32_t, 2> clashee,
            bool& clashee_tube, int32_t& code, std::span<float, 3> position, int32_t& status) {
    status = 1;
    const ClashRecordList& list = clash_store().lists[kClashList];
    int32_t record = 0;
    while (CLISTN(list, record)) {
        const int32_t words = HQLNIR(record);
        for (int32_t at = kClashRecordKeyWords + 1; at + kClashEntryWords - 1 <= words; at += kClashEntryWords) {
            if (HGETI1(record, at + kNumberWord - 1) != number) continue;
            const std::array<int32_t, 2> first{HGETI1(record, 1), HGETI1(record, 2)};
            const std::array<int32_t, 2> second{HGETI1(record, at), HGETI1(record, at + 1)};
            clasher[0] = std::abs(first[0]);
            clasher[1] = first[1];
            clasher_tube = first[0] < 0;
            clashee[0] = std::abs(second[0]);
            clashee[1] = second[1];
            clashee_tube = second[0] < 0;
            code = HGETI1(record, at + kCodeWord - 1);
            for (int32_t k = 0; k < 3; ++k) {
                position[static_cast<std::size_t>(k)] = HGETRF(record, at + kPositionWord - 1 + k);
            }
            status = 0;
            // The walk is left where it stands: the next walk starts again.
            return;
        }
    }
}

}  // namespace krv
