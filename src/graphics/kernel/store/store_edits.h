#pragma once
// The edit that class 1 shares with class 4's area form.
// Implemented in store_edits.cpp.
#include <cstdint>
#include <span>

namespace krv {

// "Make outline from primitive-group": a plain group to the outline form with
// a value, or back to plain.
bool make_outline_group(std::span<int32_t> ints, std::span<float> reals);

}  // namespace krv
