#pragma once
// Building a scratch model from a fuzzer's input: members made in the
// current element's list, real values put on the current element, and the
// way back to the owner. Refusals of the kernel are forgotten, since odd
// input is the point.
#include <cstdint>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "fuzz/kernel_start.h"

namespace krv::fuzzing {

// A member of the type made last in the current element's list and current;
// false when the kernel refused it.
inline bool member(const char* type) {
    if (!db_create_element(kDbDirectionFromEnd, pack_name(type))) {
        forget_error();
        return false;
    }
    return true;
}

// The owner current again.
inline void back() {
    db_return();
    forget_error();
}

// count values the maker gives, put as one real or a real array.
template <typename Make>
void put_reals(const char* attribute, int32_t count, Make make) {
    std::vector<float> values;
    for (int32_t i = 0; i < count; ++i) values.push_back(make());
    if (count == 1) {
        db_put_real(pack_name(attribute), values[0]);
    } else {
        db_put_real_array(pack_name(attribute), values, count);
    }
    forget_error();
}

}  // namespace krv::fuzzing
