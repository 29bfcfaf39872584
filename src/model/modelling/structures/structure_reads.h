#pragma once
// Reads of references and reference arrays on the current element that the
// routines of structural references and vertex links share. Each clears the
// kernel error it meets.
// Implemented in structure_reads.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"

namespace krv::structures {

inline constexpr ElementRef kNullRef{};

constexpr bool same_reference(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) {
    return a[0] == b[0] && a[1] == b[1];
}

// The number of values of the attribute by the dictionary (1: a single
// value); false when the dictionary cannot say.
bool value_count(int32_t attribute, int32_t& count);

// The entries of a reference array, two words each, as stored.
class ReferenceEntries {
public:
    int32_t count() const { return static_cast<int32_t>(words_.size() / 2); }
    ElementRef entry(int32_t index) const;  // from 0; null outside the entries
    void set(int32_t index, std::span<const int32_t, 2> value);  // grows with nulls as needed
    void resize(int32_t count);
    // The index (from 0) of the first entry equal to the value, -1 when none.
    int32_t find(std::span<const int32_t, 2> value) const;
    std::span<const int32_t> words() const { return words_; }
    std::vector<int32_t>& storage() { return words_; }

private:
    std::vector<int32_t> words_;
};

// Reads the reference array of the current element, at most room entries;
// false on a kernel error. With absent_is_empty an attribute the element
// does not hold (kernel error 18) reads as no entries.
bool read_entries(int32_t attribute, int32_t room, ReferenceEntries& entries, bool absent_is_empty);

// The members of the current element, in order; and of the element, the
// current element kept (none when it cannot be reached).
std::vector<ElementRef> members_of_current();
std::vector<ElementRef> members_of(std::span<const int32_t, 2> element);

}  // namespace krv::structures
