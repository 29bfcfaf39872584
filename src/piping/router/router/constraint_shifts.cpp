// The word shifts that remove and insert a constraint or a code inside a
// constraint list.
#include <algorithm>
#include <cstdint>

#include "piping/router/router/route_constraints.h"

namespace krv {

// Closes or opens a gap of n words in a counted list at the front of a larger array; a request
// that does not fit returns before anything is written. Removing n = 2 at p = 2 from length 5
// moves words 4 and 5 to positions 2 and 3.
void MSHFT2(std::span<int32_t> words, int32_t p, int32_t n, int32_t& length) {
    const auto size = static_cast<int64_t>(words.size());
    if (n <= 0 || p < 1 || length > size || int64_t{p} + n - 1 > length) return;
    const auto from = words.begin() + (p - 1);
    std::copy(from + n, words.begin() + length, from);
    length -= n;
}

void MSHFT1(std::span<int32_t> words, int32_t p, std::span<const int32_t> source, int32_t n, int32_t& length) {
    const auto size = static_cast<int64_t>(words.size());
    if (n <= 0 || p < 1 || length < 0 || p > int64_t{length} + 1 || n > static_cast<int64_t>(source.size()) ||
        int64_t{length} + n > size)
        return;
    const auto at = words.begin() + (p - 1);
    // Copied from the back because the ranges can overlap upwards: a forward copy would overwrite
    // words not yet moved.
    std::copy_backward(at, words.begin() + length, words.begin() + length + n);
    std::copy(source.begin(), source.begin() + n, at);
    length += n;
}

}  // namespace krv
