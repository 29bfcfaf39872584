// The kernel's keyed lists.
#include "graphics/kernel/store/keyed_lists.h"

#include "graphics/kernel/interface/kernel_state.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// The key's place from 1; 0 when it is not listed. Keys keep their order of
// arrival, so the search is a plain walk.
int32_t place_of(const KeyedList& list, int32_t key) {
    if (list[0] == 0 || !HQEXST(list[0])) return 0;
    const int32_t count = HQLNIR(list[0]);
    for (int32_t i = 1; i <= count; ++i) {
        if (HGETI1(list[0], i) == key) return i;
    }
    return 0;
}

}  // namespace

// The key's place addresses both data elements, so n and m must be those the list was stored with:
// with n = 3 the second key's integers are words 4 to 6.
bool GKKLGT(std::span<int32_t> ints, std::span<float> reals, int32_t n, int32_t m, const KeyedList& list,
            int32_t key) {
    const int32_t i = place_of(list, key);
    if (i == 0 || static_cast<int32_t>(ints.size()) < n || static_cast<int32_t>(reals.size()) < m) return false;
    if (n > 0) HGETIA(list[1], (i - 1) * n + 1, ints, n);
    if (m > 0) HGETRA(list[2], (i - 1) * m + 1, reals, m);
    return true;
}

void GKKLST(std::span<const int32_t> ints, std::span<const float> reals, int32_t n, int32_t m, KeyedList& list,
            int32_t key) {
    // Spans that are too short are turned away before anything is made, so no key is listed
    // without its data.
    if (static_cast<int32_t>(ints.size()) < n || static_cast<int32_t>(reals.size()) < m) return;
    if (list[0] == 0) {
        const int32_t area = kernel_state().area;
        for (int32_t& handle : list) HCRTEL(area, 0, 0, handle);
        // If one element cannot be made, the others are deleted and all handles return to 0,
        // because the first handle alone tells whether the list is empty.
        if (list[0] == 0 || list[1] == 0 || list[2] == 0) {
            for (int32_t& handle : list) {
                if (handle != 0) HDLTEL(handle);
                handle = 0;
            }
            return;
        }
    }
    int32_t i = place_of(list, key);
    if (i == 0) {
        i = HQLNIR(list[0]) + 1;
        HPUTI1(list[0], i, key);
    }
    if (n > 0) HPUTIA(list[1], (i - 1) * n + 1, ints, n);
    if (m > 0) HPUTRA(list[2], (i - 1) * m + 1, reals, m);
}

void GKKLDL(int32_t n, int32_t m, KeyedList& list, int32_t key) {
    const int32_t i = place_of(list, key);
    if (i == 0) return;
    if (HQLNIR(list[0]) == 1) {
        for (int32_t& handle : list) {
            HDLTEL(handle);
            handle = 0;
        }
        return;
    }
    // All three elements lose the same place, which keeps keys and data in step; later keys move
    // down by one, so a place must not be kept across a removal.
    HEXTIR(list[0], i, -1);
    if (n > 0) HEXTIR(list[1], (i - 1) * n + 1, -n);
    if (m > 0) HEXTIR(list[2], (i - 1) * m + 1, -m);
}

}  // namespace krv
