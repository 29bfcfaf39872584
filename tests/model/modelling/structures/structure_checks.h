#pragma once
// What the checks of references and links run in the child on ABC with the
// panels and sections of data/links: elements by name, and lines that show
// their references, written to standard output for the test to compare.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv::testing {

using Ref = std::array<int32_t, 2>;

// The element of the name; the test fails in the child when there is none.
Ref element(std::string_view name);
// The element's name, "null" for the null reference.
std::string name_of(std::span<const int32_t, 2> reference);
// "<element> <attribute>: <name> ..." of a reference attribute (an array as
// stored, nulls shown as "-"), with " (error n)" when it cannot be read.
std::string references_line(std::string_view element_name, std::string_view attribute);
// Writes the line to standard output.
void show(const std::string& line);
// The element type of the element.
int32_t type_of(std::span<const int32_t, 2> reference);
// Makes the element current.
void go_to(std::string_view name);

}  // namespace krv::testing
