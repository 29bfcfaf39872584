#pragma once
// Menus of a form: an element of kind MENU under its form, entered in the
// form's name dictionary, holding its menu fields as children. A menu is a
// pulldown or pull-right (MAIN) or a popup (POPUP); its toolkit items exist
// only from the moment it is about to open until the next change. Results
// are 0 or the token of an error object.
// Implemented in menu_definition.cpp, menu_filling.cpp, menu_items.cpp,
// popup_menus.cpp and menu_events.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

namespace menu_word {
inline constexpr int32_t DICTIONARY = 1;    // the member dictionary; 0 while only referenced
inline constexpr int32_t NAME_COUNTER = 2;  // the last generated field name's number
inline constexpr int32_t BUILT = 3;         // 1 while every field has its item
inline constexpr int32_t TYPE = 4;
inline constexpr int32_t PICKED_ON = 5;     // a popup: the gadget it was last picked on
inline constexpr int32_t PICKED_FIELD = 6;
inline constexpr int32_t REFERRER = 7;      // the bar, parent menu or popup base that uses it
inline constexpr int32_t kWords = 7;
}  // namespace menu_word
namespace menu_string {
inline constexpr int32_t NAME = 1;
inline constexpr int32_t PICKED_LABEL = 2;
inline constexpr int32_t CALLBACK = 3;
inline constexpr int32_t PICKED_NAME = 4;
inline constexpr int32_t kStrings = 4;
}  // namespace menu_string
namespace menu_type {
inline constexpr int32_t NONE = 0;
inline constexpr int32_t POPUP = 1;
inline constexpr int32_t MAIN = 2;
}  // namespace menu_type
// The popup base of a form: the form's one popup widget and what it shows.
namespace popup_base_word {
inline constexpr int32_t MENU = 2;
inline constexpr int32_t WIDGET = 3;
inline constexpr int32_t ELEMENT = 4;
inline constexpr int32_t kWords = 4;
}  // namespace popup_base_word
// Where a gadget keeps its popup menu and the one last picked on it (a
// form keeps them in its words 19 and 20).
inline constexpr int32_t kGadgetPopupWord = 10;
inline constexpr int32_t kGadgetPickedPopupWord = 11;
inline constexpr int32_t kFormPickedPopupWord = 20;
inline constexpr int32_t kFormPopupBaseWord = 23;

// Where a field goes: at the end, after or before the position field; any
// other word puts it first under the position field (or the menu).
inline constexpr std::string_view kAppend = "APPEND";
inline constexpr std::string_view kAfter = "AFTER";
inline constexpr std::string_view kBefore = "BEFORE";

// ---- Definition (menu_definition.cpp)
// FZCRMN's modes: a definition, or a use by a bar entry, a pull-right or a
// popup base (the referrer) before or after the definition.
inline constexpr std::string_view kDefine = "DEF";
inline constexpr std::string_view kReference = "REF";
void FDFMNU(int32_t element, std::string_view name, int32_t type, int32_t& menu, int32_t& result);
// With "REF" the element is the referrer.
void FZCRMN(int32_t element, std::string_view name, int32_t type, std::string_view mode, int32_t& menu,
            int32_t& result);
void FZMNDF(int32_t menu, std::string_view name);
void FZAMDY(int32_t menu, int32_t& dictionary);
void FZMTYP(int32_t menu, int32_t type, int32_t& result);
int32_t FQMTYP(int32_t menu);
void FZMREF(int32_t menu, int32_t referrer, int32_t& result);
// "POPUP" or "MAIN " (five characters, as messages show them).
std::string_view menu_type_name(int32_t type);
bool is_menu(int32_t element);

// ---- Fields (menu_filling.cpp)
void FAPMFL(int32_t menu, std::string_view name, std::string_view label, std::string_view action,
            std::string_view type, int32_t& field, int32_t& result);
void FINMFL(int32_t menu, std::string_view name, std::string_view label, std::string_view action,
            std::string_view position_name, std::string_view type, std::string_view position_word, int32_t& field,
            int32_t& result);
// The checks before a field is added to a menu or bar; the field the
// position name names.
void FZCKMF(int32_t menu, std::string_view name, std::string_view label, std::string_view position_name,
            int32_t& position_field, int32_t& result);
// Creates the field and links it; 0 when it could not be made (a menu whose
// generated names are used up included).
int32_t FZINMF(int32_t menu, std::string_view name, std::string_view label, std::string_view action,
               int32_t value, std::string_view type, std::string_view position_word, int32_t position_field);
// By the field's string index (1 name, 3 label): false when no field has it.
bool FSMFTS(int32_t menu, std::string_view name, int32_t index, bool state);
bool FSMFAS(int32_t menu, std::string_view name, int32_t index, bool active);
bool FSMFVS(int32_t menu, std::string_view name, int32_t index, bool visible);
bool FQMFTS(int32_t menu, std::string_view name, int32_t index, bool& state);
bool FQMFAS(int32_t menu, std::string_view name, int32_t index, bool& active);
bool FQMFVS(int32_t menu, std::string_view name, int32_t index, bool& visible);
bool FQMFSB(int32_t menu, std::string_view name, int32_t index, int32_t& submenu);
// The same searching by label.
bool FQMFSL(int32_t menu, std::string_view label, int32_t& submenu);
bool FSMFAL(int32_t menu, std::string_view label, bool active);
bool FSMFTL(int32_t menu, std::string_view label, bool state);
bool FQMFTL(int32_t menu, std::string_view label, bool& state);
int32_t FQMFNO(int32_t menu);
// The fields of a menu or bar from the first one on (all when 0), in order.
std::vector<int32_t> menu_fields_from(int32_t menu, int32_t first);
// The field and every later one deleted (all with an empty name); false
// when a name is given and no field has it.
bool FCLMFL(int32_t menu, std::string_view name, int32_t index);
// The element that shows the menu (a popup base, or the field of the bar or
// menu that opens it) and its widget; 0 and 0 for none.
void FQMUSR(int32_t menu, int32_t& user, int32_t& widget);
// The fields from the separator up to the next separator.
std::vector<int32_t> FZMFGP(int32_t separator);

// ---- Items (menu_items.cpp)
void FZBMNU(int32_t parent_widget, int32_t menu);
void FZBMFL(int32_t parent_widget, int32_t field);
void FZUNMN(int32_t menu);
void FZUNMF(int32_t menu, int32_t first_field);
void FZUMFW(int32_t menu);

// ---- Popups (popup_menus.cpp)
void FSTPOP(int32_t element, int32_t menu, int32_t& result);
int32_t FQCPOP(int32_t element);
std::string FQPPOP(int32_t element);

// ---- Events and the standard menus (menu_events.cpp); FUSMNU and FSHPOP
// are in gadget_events.h.
// The menu's own callback run with "SELECT" before it opens (one
// character counts as none): 0 or the error token.
int32_t run_menu_callback(int32_t menu);
void FUPWNM(int32_t menu);
void FDMHLP(int32_t element, std::string_view name);
void VMDUMP();

}  // namespace krv
