/*
 * Works in place on arrays that callers pass with their counts kept apart. CPYREF copies a fixed
 * pair; the other routines first cut the counts they are given down to the room of the array, so a
 * negative count is taken as 0. They share no state and can be called in any order.
 */
#include "database/changes/dbgenlib/array_helpers.h"

#include <algorithm>

namespace krv {
namespace {

// A count the caller gives, kept to the room of its array.
std::size_t within(int32_t count, std::size_t room) {
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), room);
}

}  // namespace

void CPYREF(std::span<int32_t, 2> destination, std::span<const int32_t, 2> source) {
    destination[0] = source[0];
    destination[1] = source[1];
}

void ADDUNQ(std::span<const int32_t> values, int32_t count, std::span<int32_t> list, int32_t& list_count,
            int32_t capacity, bool& overflow) {
    overflow = false;
    // Room for capacity - 1 values, as the callers size their lists.
    const std::size_t room = capacity <= 1 ? 0 : std::min(static_cast<std::size_t>(capacity - 1), list.size());
    std::size_t held = within(list_count, list.size());
    for (const int32_t value : values.first(within(count, values.size()))) {
        // The part searched grows with what was just added, so a value repeated among the new ones
        // goes in once: {4} with 5, 5, 4 added becomes {4, 5}.
        const auto present = list.first(held);
        if (std::find(present.begin(), present.end(), value) != present.end()) continue;
        if (held < room) {
            list[held++] = value;
        } else {
            overflow = true;
        }
    }
    list_count = static_cast<int32_t>(held);
}

void REMSEQ(std::span<int32_t> text, int32_t& length, std::span<const int32_t> pattern, int32_t pattern_length) {
    std::size_t n = within(length, text.size());
    const std::size_t p = within(pattern_length, pattern.size());
    // An empty pattern would match at each position and remove nothing, and the loop would not
    // end.
    if (p == 0) return;
    const auto word = pattern.first(p);
    std::size_t i = 0;
    while (i + p <= n) {
        if (std::equal(word.begin(), word.end(), text.begin() + static_cast<std::ptrdiff_t>(i))) {
            std::copy(text.begin() + static_cast<std::ptrdiff_t>(i + p), text.begin() + static_cast<std::ptrdiff_t>(n),
                      text.begin() + static_cast<std::ptrdiff_t>(i));
            n -= p;
            length -= static_cast<int32_t>(p);
        } else {
            ++i;
        }
    }
}

void SRTREA(std::span<float> values, int32_t count, bool ascending) {
    const std::size_t n = within(count, values.size());
    // Each pass moves the extreme of the unsorted front part to its end and leaves the others in
    // order. Ascending, 3, 1, 2 becomes 1, 2, 3 in the first pass.
    for (std::size_t last = n; last >= 2; --last) {
        std::size_t extreme = 0;
        for (std::size_t i = 1; i < last; ++i) {
            if (ascending ? values[i] > values[extreme] : values[i] < values[extreme]) extreme = i;
        }
        std::rotate(values.begin() + static_cast<std::ptrdiff_t>(extreme),
                    values.begin() + static_cast<std::ptrdiff_t>(extreme + 1),
                    values.begin() + static_cast<std::ptrdiff_t>(last));
    }
}

}  // namespace krv
