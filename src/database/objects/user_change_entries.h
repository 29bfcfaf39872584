#pragma once
// The routine layer's reports of a command's changes to the model, recorded
// in the user change list (db_user_changes.h); a reference is its two words.
// Implemented in user_change_entries.cpp.
#include <cstdint>
#include <span>

namespace krv {

void USCREA(std::span<const int32_t, 2> reference);
// Before the element and its members are deleted.
void USDEL(std::span<const int32_t, 2> reference);
// The element changed place in its owner's list.
void USMOVE(std::span<const int32_t, 2> reference);
// After the element moved out of the former owner.
void USMEMB(std::span<const int32_t, 2> reference, std::span<const int32_t, 2> former_owner);
// The attribute of that name code was written.
void USCHNG(std::span<const int32_t, 2> reference, int32_t attribute_code);
// Sends the command's changes to the listeners.
void USCHGO();

}  // namespace krv
