#pragma once
// The walk through a stored intersection-point list's entries and fields,
// shared by the field readers and the field finders. The list comes from a
// database file, so the walk trusts no length word: an entry or item must
// lie within the words the list's total length covers, and a length word
// below 1 ends the walk.
#include <algorithm>
#include <cstdint>
#include <span>

#include "database/access/intersection_lists.h"

namespace krv::intersection {

inline constexpr int32_t kNotInList = 565;
inline constexpr int32_t kItemTooLong = 522;
inline constexpr int32_t kNotBranch = 563;

// The words of one entry, from its type word to its last word, read field
// by field; positions count from 1 as the list does.
class EntryCursor {
public:
    // The entry whose length word is at p; broken() when it does not lie
    // within the list.
    EntryCursor(IntersectionListIn list, int32_t p) : list_(list) {
        const int32_t total = std::clamp(list[0], 0, kIntersectionListWords);
        if (p < 3 || p > total) return;
        const int32_t length = word(p);
        if (length < 1 || length > total - p) return;
        at_ = p + 1;
        end_ = p + length;
        broken_ = false;
    }

    bool broken() const { return broken_; }
    int32_t position() const { return at_; }

    // Whether the next word is the tag; it is taken when it is.
    bool take(int32_t tag) {
        if (broken_ || at_ > end_ || word(at_) != tag) return false;
        ++at_;
        return true;
    }
    // The next word, whatever it is; 0 and broken past the entry.
    int32_t next_word() {
        if (broken_ || at_ > end_) {
            broken_ = true;
            return 0;
        }
        return word(at_++);
    }
    // The counted item at the cursor, its own length its first word; empty
    // and broken when it runs past the entry.
    std::span<const int32_t> item() {
        if (broken_ || at_ > end_) {
            broken_ = true;
            return {};
        }
        const int32_t words = word(at_);
        if (words < 1 || words > end_ - at_ + 1) {
            broken_ = true;
            return {};
        }
        const auto start = static_cast<std::size_t>(at_ - 1);
        at_ += words;
        return list_.subspan(start, static_cast<std::size_t>(words));
    }

private:
    int32_t word(int32_t p) const { return list_[static_cast<std::size_t>(p - 1)]; }

    IntersectionListIn list_;
    int32_t at_ = 0;
    int32_t end_ = -1;
    bool broken_ = true;
};

// Copies a whole item into the output, whose room is the smaller of its
// size and the item kind's; an absent item leaves a length word of 0.
// Answers 0, or 522 when the item does not fit.
inline int32_t copy_item(std::span<const int32_t> item, std::span<int32_t> out, int32_t room) {
    const auto fits = std::min(out.size(), static_cast<std::size_t>(room));
    if (item.size() > fits) return kItemTooLong;
    std::copy(item.begin(), item.end(), out.begin());
    if (item.empty() && !out.empty()) out[0] = 0;
    return 0;
}

}  // namespace krv::intersection
