/*
 * Keeps an open-addressed hash table of positions into the caller's point list, probing linearly
 * from the hashed slot. build() fills it, after which find() and insert() serve until forget()
 * drops it. At least half the slots stay free, which is what ends every probe, and the same list
 * has to be passed each time because the points themselves are not stored.
 */
#include "geometry/planar/exact_point_index.h"

#include <bit>
#include <cstdint>

namespace krv::planar {

namespace {

// Equal doubles must hash alike: -0.0 and 0.0 compare equal, so both hash as 0.
std::uint64_t bits_of(double v) { return std::bit_cast<std::uint64_t>(v == 0.0 ? 0.0 : v); }

std::size_t hash_of(const D2_Point& p) {
    std::uint64_t h = bits_of(p.x()) * 0x9E3779B97F4A7C15ULL;
    h ^= std::rotl(bits_of(p.y()), 29) + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2);
    // Small whole numbers as doubles differ only in their high bits, while the slot is taken from
    // the low ones; these shifts bring the high bits down.
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

}  // namespace

void ExactPointIndex::forget() {
    slots_.clear();
    slots_.shrink_to_fit();
    used_ = 0;
    built_ = false;
}

void ExactPointIndex::build(const std::vector<D2_Point>& points) {
    std::size_t size = 16;
    // Eight points fit in 16 slots, nine need 32. The size must stay a power of two for the mask
    // in find() and place() to work.
    while (size < points.size() * 2) {
        size *= 2;
    }
    slots_.assign(size, -1);
    used_ = 0;
    built_ = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Skipping values already present keeps the lowest position: for A, B, A only 0 and 1 are
        // stored.
        if (find(points, points[i]) < 0) {
            place(points, static_cast<int>(i));
        }
    }
}

int ExactPointIndex::find(const std::vector<D2_Point>& points, const D2_Point& p) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = hash_of(p) & mask;; s = (s + 1) & mask) {
        const int position = slots_[s];
        if (position < 0) {
            return -1;
        }
        if (points[static_cast<std::size_t>(position)] == p) {
            return position;
        }
    }
}

void ExactPointIndex::insert(const std::vector<D2_Point>& points, int position) {
    // Growth comes before placing: in 16 slots the ninth entry makes 18 > 16 and doubles the
    // table.
    if ((used_ + 1) * 2 > slots_.size()) {
        grow(points);
    }
    place(points, position);
}

void ExactPointIndex::grow(const std::vector<D2_Point>& points) {
    std::vector<int> old;
    old.swap(slots_);
    slots_.assign(old.size() * 2, -1);
    used_ = 0;
    // The mask has changed, so each position is hashed afresh. The entries are distinct, so no
    // equality test is needed.
    for (const int position : old) {
        if (position >= 0) {
            place(points, position);
        }
    }
}

void ExactPointIndex::place(const std::vector<D2_Point>& points, int position) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = hash_of(points[static_cast<std::size_t>(position)]) & mask;
    while (slots_[s] >= 0) {
        s = (s + 1) & mask;
    }
    slots_[s] = position;
    ++used_;
}

}  // namespace krv::planar
