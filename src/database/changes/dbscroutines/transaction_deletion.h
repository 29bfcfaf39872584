#pragma once
// Whether an element of a transaction database may be deleted: a record that
// is complete, one the user did not make (when the user may delete only
// their own) and a level that still holds records may not; elements of other
// types may never be. With report set a refusal prints its reason.
// Implemented in transaction_deletion.cpp.
#include <cstdint>
#include <span>

namespace krv {

bool LGTRD(std::span<const int32_t, 2> element, int32_t type, bool report);

}  // namespace krv
