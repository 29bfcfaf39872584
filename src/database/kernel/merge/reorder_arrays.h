#pragma once
// The two arrays of member references with which the members-list merge of
// one element remembers what it has moved (reordered) and what it passed over
// as displaced (to_be_reordered). One record of the kernel, set up with the
// element layer; the counts start at 0 for every element merged and the
// contents mean nothing between merges.
#include <cstdint>
#include <span>
#include <vector>

#include "support/lasting_record.h"

namespace krv {

struct Db4ReorderArray {
    std::vector<int32_t> words;  // two words a reference
    int32_t count = 0;           // words in use

    std::span<const int32_t> used() const { return {words.data(), static_cast<std::size_t>(count)}; }
};

struct Db4ReorderArrays {
    Db4ReorderArray reordered;
    Db4ReorderArray to_be_reordered;
};

// Never destroyed: the kernel may be finished while the process ends.
inline Db4ReorderArrays& db4_reorder_arrays() {
    static LastingRecord<Db4ReorderArrays> record;
    return record.get();
}

// Grows both arrays, when smaller, to words and sets both counts to 0. False
// with 106 when memory runs out.
bool db4_prepare_reorder_arrays(int32_t words);

}  // namespace krv
