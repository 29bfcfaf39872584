#pragma once
// Elements made and found through the kernel's own calls, for benchmarks
// that build their models without the module.
#include <array>
#include <cstdint>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"

namespace bench_kernel {

using Ref = std::array<int32_t, 2>;

inline Ref current_reference() {
    Ref reference{};
    if (krv::db_get_reference(krv::kDbSettingReference, reference) == 0) krv::db_clear_error();
    return reference;
}

// An element of the type at the end of the current element's list (or at the
// top level), left current.
inline bool make(int32_t type, int32_t direction, Ref& made) {
    if (krv::db_create_element(direction, type) == 0) return false;
    made = current_reference();
    return true;
}

}  // namespace bench_kernel
