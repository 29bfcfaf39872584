#pragma once
// The selections the modification commands work on: the one the last
// SELECT clause of the command compiled, evaluated, and the current element
// list it leaves.
// Implemented in compiled_selection.cpp.
#include <array>
#include <cstdint>
#include <vector>

#include "database/changes/selected_elements.h"

namespace krv {

// Evaluates the compiled selection into its result list; status 0 or the
// reason it could not be (a number for MOLMES).
void evaluate_compiled_selection(int32_t& status);
// The elements of the result list, in order.
std::vector<SelectedElement> evaluated_elements();
// Hands the current element list over (a scratch element of three words an
// element: reference and type), which the caller deletes.
void take_current_selection(int32_t& list, int32_t& count, int32_t& status);

}  // namespace krv
