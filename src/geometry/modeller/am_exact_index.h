#pragma once
// Finds the first entry of a list of points or vectors that is exactly equal
// to a given one, in constant expected time: what a search from the front of
// the list finds, without its quadratic cost over a whole body. It holds
// positions into a list the caller keeps and appends to through it. -0.0
// equals 0.0 and hashes alike; a NaN equals nothing, so it is never found.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

template <class Triple>
class AM_ExactIndex {
public:
    explicit AM_ExactIndex(std::size_t expected) {
        std::size_t size = 16;
        while (size < 2 * expected) size *= 2;
        slots_.assign(size, -1);
    }

    // The position of the first entry equal to value, or -1.
    int32_t find(const std::vector<Triple>& list, const Triple& value) const {
        for (std::size_t s = hash(value) & mask();; s = (s + 1) & mask()) {
            const int32_t at = slots_[s];
            if (at < 0) return -1;
            if (list[static_cast<std::size_t>(at)] == value) return at;
        }
    }

    // Records list[position], just appended; an entry equal to an earlier
    // one is not recorded, so the earlier one stays the one found.
    void insert(const std::vector<Triple>& list, int32_t position) {
        const Triple& value = list[static_cast<std::size_t>(position)];
        if (!(value == value)) return;
        if (2 * (used_ + 1) > slots_.size()) grow(list);
        for (std::size_t s = hash(value) & mask();; s = (s + 1) & mask()) {
            const int32_t at = slots_[s];
            if (at < 0) {
                slots_[s] = position;
                ++used_;
                return;
            }
            if (list[static_cast<std::size_t>(at)] == value) return;
        }
    }

private:
    std::size_t mask() const { return slots_.size() - 1; }

    static std::size_t hash(const Triple& t) {
        uint64_t h = 0x9e3779b97f4a7c15u;
        for (const double c : {t.x(), t.y(), t.z()}) {
            h ^= std::bit_cast<uint64_t>(c + 0.0);
            h *= 0xbf58476d1ce4e5b9u;
            h ^= h >> 31;
        }
        return static_cast<std::size_t>(h);
    }

    void grow(const std::vector<Triple>& list) {
        std::vector<int32_t> old;
        old.swap(slots_);
        slots_.assign(old.size() * 2, -1);
        used_ = 0;
        for (const int32_t at : old) {
            if (at >= 0) insert(list, at);
        }
    }

    std::vector<int32_t> slots_;
    std::size_t used_ = 0;
};
