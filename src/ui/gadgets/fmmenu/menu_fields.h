#pragma once
// Menu fields: the entries of menus, popups and menu bars, each an element
// of kind MENUFIELD under its menu. Flags are tested on bit 0; an update
// argument with bit 0 set also brings the field's widget, when it has one,
// in line.
// Implemented in menu_fields.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

namespace menu_field_word {
inline constexpr int32_t WIDGET = 2;
inline constexpr int32_t ACTIVE = 3;
inline constexpr int32_t VISIBLE = 4;
inline constexpr int32_t VALUE = 5;     // the menu a MENU field opens; a TOGGLE field's state
inline constexpr int32_t COMMANDS = 6;  // 1: bound by name to the graphics commands
}  // namespace menu_field_word
namespace menu_field_string {
inline constexpr int32_t NAME = 1;
inline constexpr int32_t TYPE = 2;
inline constexpr int32_t LABEL = 3;
inline constexpr int32_t ACTION = 4;
}  // namespace menu_field_string

// A field of the type word ("CALLBACK", "TOGGLE", "SEPARATOR", "FORM",
// "MENU", "HELP", "WINDOW"), not yet in any menu; 0 when it could not be
// made.
void FZCRMF(std::string_view type, std::string_view name, std::string_view label, std::string_view action,
            int32_t value, int32_t& field);

// Whether the field's type word (trailing blanks aside) is the type.
bool field_has_type(int32_t field, std::string_view type);

void FSTMFW(int32_t field, int32_t widget);
int32_t FQUMFW(int32_t field);
void FSTMFC(int32_t field, int32_t value);
int32_t FQUMFC(int32_t field);
void FSTMFA(int32_t field, int32_t flag, int32_t update);
bool FQUMFA(int32_t field);
void FSTMFV(int32_t field, int32_t flag, int32_t update);
bool FQUMFV(int32_t field);
// Only a TOGGLE field has a state; other fields are left as they are.
void FSTMFT(int32_t field, int32_t flag, int32_t update);
bool FQUMFT(int32_t field);
// The menu a MENU field opens; 0 for fields of other types.
int32_t FQUMFS(int32_t field);
// The menu's first field whose string index equals the first length
// characters of the text, letter case and trailing blanks ignored; with a
// negative length, the first whose string holds the first -length
// characters. 0 for none.
int32_t FSHMFS(int32_t menu, int32_t length, std::string_view text, int32_t index);
// The menu's first field whose word index holds the value; 0 for none.
int32_t FSHMFI(int32_t menu, int32_t value, int32_t index);
// The field's widget destroyed, then the field deleted (FDLMFL) or kept
// without a widget (FDLMFI).
void FDLMFL(int32_t field);
void FDLMFI(int32_t field);

}  // namespace krv
