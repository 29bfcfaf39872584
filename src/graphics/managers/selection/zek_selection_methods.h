#pragma once
// The methods of SELECTION in their order of registration, each with the
// type of its one argument after the receiver (empty: none).
// Implemented in zek_selection_methods.cpp.
#include <span>
#include <string_view>

#include "language/macro/variable/zek_method.h"

namespace krv {

struct SelectionMethod {
    std::string_view name;
    std::string_view argument;
    ZEKMethodCallback callback;
};

std::span<const SelectionMethod> selection_methods();

}  // namespace krv
