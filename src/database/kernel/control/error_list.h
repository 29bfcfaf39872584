#pragma once
// The error list: operations that visit many elements record each element
// they refuse, with the code and, for claims, the holder, and carry on.
#include <cstdint>
#include <span>

namespace krv {

// Adds an entry; the list grows by 1,024 entries when full. A failed growth
// gives 106 and leaves the list as it was.
bool db5_put_error(std::span<const int32_t, 2> reference, int32_t code, int32_t claim_value);

// The number of entries, and the reading starts again from the first.
bool db5_get_no_of_errors(int32_t& count);

// The entry at the read cursor, which moves on. Past the end, and before the
// list was first counted or emptied, the null reference and code -1.
bool db5_get_next_error(std::span<int32_t, 2> reference, int32_t& code);

// The same with the entry's claim value (0 past the end).
bool db5_get_next_claim_error(std::span<int32_t, 2> reference, int32_t& code,
                              int32_t& claim_value);

// Empties the list, as every save, refresh, flush and abandon does first.
void db5_empty_error_list();

}  // namespace krv
