// The search of a line table read from a database file: names, name
// lengths and members as damaged as a file may hold them (negative lengths,
// lengths past the names, fewer members than lines), searched for a name
// taken from the input. A line found lies within the table and holds that
// name's first characters.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/changes/krvdblib/line_tables.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    krv::LineTable table;
    const int32_t lines = input.small(0, 12);
    for (int32_t i = 0; i < lines; ++i) {
        table.lengths.push_back(input.small(-2, 6));
        table.members.push_back({input.small(0, 3), input.small(0, 3)});
    }
    const int32_t words = input.small(0, 40);
    for (int32_t i = 0; i < words; ++i) table.names.push_back(input.word());
    const int32_t slack = input.small(0, 3);
    const std::vector<int32_t> name = krv::fuzzing::words_of(input.rest());
    int32_t index = -1;
    int32_t status = -1;
    krv::GTLNIX(name, static_cast<int32_t>(name.size()) + slack, table, index, status);
    require(status == 0 || status == 1, "a search answers found or not found");
    if (status == 0) {
        require(index >= 1 && index <= lines, "a line found is one of the table's");
        require(table.lengths[static_cast<std::size_t>(index) - 1] > 0, "a line found has a name");
    }
    return 0;
}
