#pragma once
// A facet's edge uses where they lie: in the one use array that its facet
// structure keeps for all its facets. The view reads like a list of its own
// (it compares equal to a vector of the same uses and converts to one), and
// stays valid until a use is added to some facet of the structure or a facet
// is added, either of which may move the array.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class GM_UseList {
public:
    using value_type = int32_t;
    using const_iterator = const int32_t*;
    using iterator = const_iterator;

    GM_UseList(const int32_t* first, std::size_t count) : first_(first), count_(count) {}

    const int32_t* begin() const { return first_; }
    const int32_t* end() const { return first_ + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    int32_t operator[](std::size_t i) const { return first_[i]; }

    operator std::span<const int32_t>() const { return {first_, count_}; }
    operator std::vector<int32_t>() const { return {begin(), end()}; }

    friend bool operator==(const GM_UseList& a, const GM_UseList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const GM_UseList& a, const std::vector<int32_t>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    const int32_t* first_;
    std::size_t count_;
};
