#pragma once
// An element's name in the query output buffer, as the clash query and the
// highlighting commands write it.
#include <cstdint>
#include <span>

#include "runtime/output/query_routines.h"

namespace krv {

inline void add_clash_element_name(std::span<const int32_t, 2> element) {
    constexpr int32_t kNameForm = 3;
    constexpr int32_t kFullName = 1;
    QADRFF(element, kNameForm, kFullName);
}

}  // namespace krv
