#pragma once
// Texts in the forms the routine layer takes and gives.
#include <cstddef>
#include <string>
#include <string_view>

namespace krv::testing {

// The text with the lines that an output of the given width wrapped joined
// again: a line that fills the width continues on the next one. Outputs hold
// names of any length (a checkout's or a temporary folder's path), so tests
// look for whole lines in the text this answers.
std::string unwrapped(std::string_view text, std::size_t width);

}  // namespace krv::testing
