#pragma once
// The user data of a form: a list of texts in an element of kind USER, a
// child of the form entered in the form's dictionary as the gadget
// "USERDATA". Word 2 is the current entry; string 4 (the value) a copy of
// it; entry n is string n + 6, and there is always at least one entry.
// Statuses: 0 done, 4 entry number out of range, 5 not a user-data element.
// Implemented in user_data.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

inline constexpr std::string_view kUserDataName = "USERDATA";
inline constexpr int32_t kUserDataOutOfRange = 4;
inline constexpr int32_t kUserDataNotUserData = 5;

// Creates the form's user data (one empty entry, current 1) as the form's
// first child and enters it in the form's dictionary (word 1 of the form).
void FZADUD(int32_t form);
// The form's user-data element, 0 for a form without one.
int32_t form_user_data(int32_t form);
// Selects entry n: value := its first 256 characters; current := n.
void FSLUDT(int32_t element, int32_t n, int32_t& status);
// Deletes entry n, keeping current entry and value in step.
void FDLUDF(int32_t element, int32_t n, int32_t& status);
// Overwrites the current entry and the value with the text in width
// characters (cut or blank-padded; a width below 0 counts as 0).
void FOVUDF(int32_t element, int32_t width, std::string_view text, int32_t& status);
// Appends the text in width characters as the new last entry, which becomes
// current and the value.
void FAPUDF(int32_t element, int32_t width, std::string_view text, int32_t& status);
// Back to one empty entry, current 1, empty value.
void FCLUDT(int32_t element, int32_t& status);
// The number of entries, 0 for a single empty one; count is left alone for
// an element of another kind.
void FQUUDL(int32_t element, int32_t& count);

}  // namespace krv
