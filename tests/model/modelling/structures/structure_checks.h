#pragma once
// What the checks of references and links run in the child on ABC with the
// panels and sections of data/links: elements by name, and lines that show
// their references, written to standard output for the test to compare.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The connection work file opened for writing and made the module's, as the
// module start leaves it; its token.
int32_t open_connection_work_file();
// The first words of the work file, read back from its start.
std::vector<int32_t> read_back(int32_t token, int32_t count);
// The count words from at on as characters, one a word; at moves past them.
std::string characters(const std::vector<int32_t>& words, std::size_t& at, int32_t count);

}  // namespace krv::testing
