#pragma once
// What the aid drawers share: the segment an aid goes into and the entry
// that records it in its kind's list.
// Implemented in aid_lists.cpp.
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/drawlist/aids/construction_aids.h"

namespace krv {

// The colour of every aid the aid command makes.
inline constexpr int32_t kAidColour = 184;
// The aids segment and the current-element arrow's segment under it.
inline constexpr std::array<int32_t, 2> kAidsSegment{2, 0};
inline constexpr std::array<int32_t, 2> kCeArrowSegment{27, 0};
// The words of a text aid's compiled text expression.
inline constexpr int32_t kAidTextWords = 1000;

// The words of one entry, reals kept by their bits.
class AidEntry {
public:
    AidEntry(int32_t aid_number, int32_t segment) : words_{aid_number, segment} {}
    AidEntry& word(int32_t value) {
        words_.push_back(value);
        return *this;
    }
    AidEntry& real(float value) { return word(std::bit_cast<int32_t>(value)); }
    AidEntry& point(std::span<const float, 3> p) { return real(p[0]).real(p[1]).real(p[2]); }
    AidEntry& words(std::span<const int32_t> values) {
        words_.insert(words_.end(), values.begin(), values.end());
        return *this;
    }
    std::span<const int32_t> all() const { return words_; }

private:
    std::vector<int32_t> words_;
};

// Opens the segment of the kind's aids with that number (unnumbered aids
// share one too), or defines a new one under the kind's group segment;
// created tells which. The segment number is 0, and nothing is open, while
// the group segment does not exist (no graphics).
int32_t open_aid_segment(AidKind kind, int32_t aid_number, bool& created);
// Appends the entry to the kind's list and counts it.
void append_aid_entry(AidKind kind, const AidEntry& entry);
// AIDSGD and AIDDSP on the kind's list.
bool delete_aids_by_number(AidKind kind, int32_t aid_number);
void delete_aids_of_kind(AidKind kind);

}  // namespace krv
