#pragma once
// A block of report lines into which texts are placed in fixed columns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

using IPP_Block = std::vector<std::string>;

// Places a text at a position and width from a line of the block on, wrapping
// at blanks into the following lines. A width of 0 or below places nothing.
void ipp_placeText(IPP_Block& block, std::string_view text, int32_t position, int32_t width, bool rightAlign,
                   std::size_t firstLine);

// Removes the trailing characters that are in the set.
std::string ipp_trimRight(std::string_view text, std::string_view set = " ");

}  // namespace krv
