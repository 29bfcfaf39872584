#pragma once
// Reading one record of an index table by its number.
#include <cstdint>
#include <span>

namespace krv {

// Copies the NKEY key words and NDATA data words of record r: 101 for an
// invalid table, 106 for r outside 1..NREC, 109 for outputs too short.
void IXGREC(std::span<const int32_t> ix, int32_t r, std::span<int32_t> key_out,
            std::span<int32_t> data_out, int32_t& status);

// IXGREC on the words of a table's element.
void DXGREC(int32_t elmnt, int32_t r, std::span<int32_t> key_out, std::span<int32_t> data_out,
            int32_t& status);

}  // namespace krv
