#pragma once
// The two sorts of a report's keys, over a vector or deque of element
// handles: the order is found on indices and the handles are then placed
// once. Sorting the counted handles in place makes g++ 12's optimiser report
// a use after free in their counting that cannot happen; the sorts make the
// same moves on the indices as on the handles, so the order is the same.
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace krv {

template <class Elements, class Before, class Sort>
void zek_sort_by_indices(Elements& elements, const Before& before, Sort sort) {
    std::vector<std::size_t> order(elements.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    sort(order.begin(), order.end(),
         [&](std::size_t a, std::size_t b) { return before(elements[a], elements[b]); });
    Elements sorted(elements.size());
    for (std::size_t at = 0; at < order.size(); ++at) sorted[at] = elements[order[at]];
    elements = std::move(sorted);
}

// Equal keys may change places.
template <class Elements, class Before>
void zek_fast_sort(Elements& elements, const Before& before) {
    zek_sort_by_indices(elements, before, [](auto first, auto last, auto by) { std::sort(first, last, by); });
}

// Equal keys keep their order.
template <class Elements, class Before>
void zek_stable_sort(Elements& elements, const Before& before) {
    zek_sort_by_indices(elements, before,
                        [](auto first, auto last, auto by) { std::stable_sort(first, last, by); });
}

}  // namespace krv
