#pragma once
// Names that forms track: a form that tracks a name is refreshed at the next
// update after the name was marked as changed.
// Implemented in fmtrack/tracking.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Marks the first length characters of name as changed.
void FCHTKA(std::string_view name, int32_t length);

}  // namespace krv
