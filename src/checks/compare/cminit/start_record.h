#pragma once
// What the comparison's start keeps: its area and the two element exclusion
// lists. An exclusion list is an element of the area whose word 1 is the
// index of its last used word (1 when empty), followed by selections, each
// its own length in words (counting itself) and then its selection words.
#include <cstdint>

namespace krv {

struct ComparisonStartRecord {
    int32_t area = 0;
    int32_t model_exclusions = 0;
    int32_t reference_exclusions = 0;
};
// CMPARM.
ComparisonStartRecord& comparison_start_record();

}  // namespace krv
