#pragma once
// Where a noun's fixed attributes sit in its element record: from record
// word 11 in the order declared, each counted value as its count word and
// data, a reference as 2 words, and single logicals as bits of shared words.
#include <cstdint>
#include <vector>

#include "dictionary_model.h"

namespace dictc {

inline constexpr int32_t kRecordHeaderWords = 11;
inline constexpr int32_t kLongestRecord = 511;

struct FixedPlace {
    int32_t offset = 0;  // word of the record
    int32_t bit = -1;    // for a single logical, its bit in that word
};

struct RecordLayout {
    std::vector<FixedPlace> places;  // one per fixed attribute, in order
    int64_t length = kRecordHeaderWords;
};

// The attributes must be sound (attribute_faults empty).
RecordLayout lay_out_record(const std::vector<const Attribute*>& fixed);

}  // namespace dictc
