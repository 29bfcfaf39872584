#pragma once
// What the writer and the reader of the saved global variables share.
// Implemented in global_save.cpp.
#include <string_view>

namespace krv {

// The text a reference whose target was not saved arrives as.
inline constexpr std::string_view kLostReferenceText = "ERROR: This variable did not survive Module Switch";

// The pending, saved and public errors released and their slots emptied.
void release_engine_errors();

}  // namespace krv
