#pragma once
// The comparison work state that the routines of cclib share: its area, the
// exclusions, the two texts and the mode of the structural comparison under
// way with the one tolerated difference it recorded.
#include <cstdint>
#include <string>

namespace krv::comparison_work {

struct WorkState {
    int32_t area = 0;
    int32_t reserved_mark = -1;
    int32_t exclusions = 0;
    int32_t configured_exclusions = 0;
    int32_t difference_text = 0;
    int32_t candidate_text = 0;
    bool tolerant = false;
    bool recorded = false;
    int32_t recorded_position = 0;
    int32_t recorded_ref = 0;
    int32_t recorded_target = 0;
};
WorkState& work();

// String 1 of a text element, empty when it has none.
std::string text_of(int32_t element);
// The display names of the two sides, trimmed.
std::string ref_name();
std::string target_name();

}  // namespace krv::comparison_work
