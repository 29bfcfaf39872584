#pragma once
// Gadgets and menus of a form by name (through the form's dictionary), a
// gadget by form-qualified name, the toolkit name of an element's widget and
// the names of element kinds.
// Implemented in name_lookups.cpp and toolkit_names.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The gadget of that name on the form; 0 when absent or of another type.
int32_t VFGNAM(int32_t form, std::string_view name);
// Tests only: false finds gadgets and menus by name through the dictionary's routines, the old way.
void fm_set_dictionary_views(bool on);
void FSHGAD(int32_t form, std::string_view name, bool& found, int32_t& gadget);
void FSHMNU(int32_t form, std::string_view name, bool& found, int32_t& menu);
// The dictionary entry of the name in the element's dictionary and its type.
void FSHNAM(int32_t element, std::string_view name, bool& found, int32_t& index, int32_t& type);

// FQUFGI statuses.
inline constexpr int32_t kNoSuchForm = 1;
inline constexpr int32_t kNoSuchGadget = 2;
// The form (blank: the current form) and its gadget of those names; status 0,
// 1 for no form, 2 for no gadget (and for an empty gadget name).
void FQUFGI(std::string_view form_name, std::string_view gadget_name, int32_t& form, int32_t& gadget,
            int32_t& status);

// The toolkit name of the element's widget ("!!" form "." ...), blank-padded
// into the text; answers its length (at most the text's size).
int32_t FZMKNM(int32_t element, std::span<char> text);
// The same name as a text of at most kToolkitNameLength characters.
inline constexpr std::size_t kToolkitNameLength = 256;
std::string toolkit_name(int32_t element);
// The name of the kind (1 to 100; "unknown" otherwise), blank-padded into
// the text; answers its length without trailing blanks.
int32_t FZERRN(int32_t kind, std::span<char> text);

}  // namespace krv
