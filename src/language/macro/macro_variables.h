#pragma once
// The macro-language engine's variables as the routine layer and the object
// model reach them: a variable, an array or an array element is named by a
// token (0: none), or by a name descriptor. Every entry works on the current
// store (the top scope's) and, with bit value 2 of kMacroEngineFlag set,
// writes one ".(ZEK" call line on the standard output.
//
// A name descriptor is an array of words: the kind (1 a variable, 2 an
// element of an ARRAY, 3 a form the entries refuse), the element index, the
// number of characters of the name (1 to 80), then the name one character a
// word with its marks: one "!" for a local variable, two for a global one. A
// descriptor whose name length is outside 1 to 80 or beyond the descriptor
// gives status 1. A counted word text holds its length in its first word.
// Implemented in entries/token_entries.cpp, entries/name_entries.cpp,
// entries/array_entries.cpp, entries/stack_entries.cpp and
// entries/variable_helpers.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

class ZEKVariable;

// ---- By token -----------------------------------------------------------------------------------
// The token of the variable named by the first length characters of name,
// its type name into the field; 0 and the field unchanged when absent. The
// name "ILLEGALZEKTOKEN" answers 42.
int32_t ZEKGTO(std::string_view name, int32_t length, bool global, std::span<char> type);
int32_t ZEKGTK(std::string_view name, int32_t length, bool global);
// Whether the token's variable is set (false when there is none).
bool ZEKIST(int32_t token);
// Whether the token names a live variable; a dead one is no error.
bool ZEKLIV(int32_t token);
// The type name, blank-padded.
void ZEKGTY(int32_t token, std::span<char> type);
// Whether the variable (references followed) is an ERROR, an UNDEFINEDRESULT
// or UNTYPED; a token naming no variable counts as an ERROR.
void ZEKBAD(int32_t token, bool& is_error, bool& is_undefined, bool& is_untyped);
void ZEKSTY(int32_t token, std::string_view type);
// Creates a variable (a name or type of one blank: none) and constructs an
// object; its token, or the token of the error.
int32_t ZEKCV(std::string_view name, int32_t length, std::string_view type, int32_t type_length, bool global);
// Creates an object and runs its constructor with the arguments; the token
// of the variable, or (false) of the error.
bool ZEKCVV(std::string_view name, int32_t length, std::string_view type, int32_t type_length, bool global,
            std::span<const int32_t> arguments, int32_t count, int32_t& token);
// Typed values. A variable of another type is left alone: false, and the
// internal error "VARIABLE TYPE ERROR".
bool ZEKSRV(int32_t token, double value);
bool ZEKSBV(int32_t token, bool value);
bool ZEKSSV(int32_t token, std::span<const int32_t> words, int32_t count);
// The variable becomes unset; its value stays.
void ZEKUNS(int32_t token);
// True when set.
bool ZEKGRV(int32_t token, double& value);
// At most capacity characters (and no more than words holds), their count.
bool ZEKGSV(int32_t token, std::span<int32_t> words, int32_t capacity, int32_t& count);
bool ZEKGBV(int32_t token, bool& value);
// Deletes the variable unless it is held ((46, 76)); true when deleted.
bool ZEKDVT(int32_t token);
bool ZEKLV(int32_t token);
// A deep copy of the right variable's value into the left one.
bool ZEKCPV(int32_t left, int32_t right);
// The DEREFERENCE method of the variable's type; false when there is none.
bool ZEKDRF(int32_t token, int32_t& result);
// One deletion hold taken; every hold given back.
void ZEKHLD(int32_t token);
void ZEKRLS(int32_t token);
// The next variable name in ascending order with its type name and token;
// false at the end. restart starts again from the names there are now.
bool ZEKNXV(bool restart, bool global, std::span<char> name, std::span<char> type, int32_t& token);

// ---- By name descriptor ----------------------------------------------------------------------------
// Sets a STRING variable or array element, creating what is missing. Status
// 0, or 1 (bad descriptor or kind), 5 (kind 3), 6 (not an ARRAY), 9 (not a
// STRING), 10 (negative index).
void ZEKSNV(std::span<const int32_t> descriptor, std::span<const int32_t> text, int32_t& status);
// Reads a STRING variable or array element into the counted text, at most
// capacity characters. Status 0, or 1, 5 (kind 3 or an ARRAY), 10, 2 (not
// found), 6, 9, in that order.
void ZEKGNV(std::span<const int32_t> descriptor, std::span<int32_t> text, int32_t capacity, int32_t& status);
// Deletes a variable or removes one array element. Status 0, 1, 2 (not
// found) or 3 (may not be deleted).
void ZEKKNV(std::span<const int32_t> descriptor, int32_t& status);
// An ARRAY's slots and highest index (0 for none). Status 0, 1, 2 or 6.
void ZEKANV(std::span<const int32_t> descriptor, int32_t& slots, int32_t& highest, int32_t& status);
// The next set element of an ARRAY after index (0 starts again; the index
// reached goes into index and word 1 of the descriptor); a STRING's text,
// at most capacity - 1 characters. True when the element is a set STRING.
bool ZEKNNV(std::span<int32_t> descriptor, int32_t& index, std::span<int32_t> text, int32_t capacity,
            int32_t& status);

// ---- Arrays ---------------------------------------------------------------------------------------
// The element's token; 0 when there is none.
int32_t ZEKGET(int32_t array, int32_t index);
bool ZEKINE(int32_t array, int32_t index, int32_t element, int32_t& error);
bool ZEKRCE(int32_t array, int32_t index, int32_t element, int32_t& error);
void ZEKRME(int32_t array, int32_t start, int32_t count);
void ZEKCA(int32_t array);
// The highest index in use; the set elements; the slots.
int32_t ZEKNAE(int32_t array);
int32_t ZEKNSE(int32_t array);
int32_t ZEKNDE(int32_t array);
// Each element in ascending order of index (restart: from the first; any:
// unset ones too); false when none is left.
bool ZEKNAI(int32_t array, bool restart, bool any, int32_t& index, int32_t& element);

// ---- Named stacks -------------------------------------------------------------------------------------
// Besides tokens a stack may hold the markers -22222 (true) and -11111 (false).
inline constexpr int32_t kZekTrueMarker = -22'222;
inline constexpr int32_t kZekFalseMarker = -11'111;
void ZEKPSH(std::string_view stack, int32_t token);
// 0 for an empty stack or one that does not exist.
int32_t ZEKPOP(std::string_view stack);
void ZEKPSB(std::string_view stack, bool value);
// The top value is left in place (an empty stack gets a 0); true when it is
// the true marker.
bool ZEKTPB(std::string_view stack);

// ---- Object layer -------------------------------------------------------------------------------------
// Creates a variable and constructs an object of a type other than FORM; its
// token, or the token of the error that stopped it.
int32_t zek_create_variable(std::string_view name, int32_t length, std::string_view type, int32_t type_length,
                            bool global);
// The same of a name and type already cut to their lengths.
int32_t zek_create_cut_variable(std::string_view name, std::string_view type, bool global);
// An unnamed temporary of the type in the current store.
ZEKVariable* zek_new_variable(std::string_view type);
// Releases the variable unless it is held ((46, 76) then).
bool zek_delete_variable(int32_t token);
// Tests only: off, the deletion asks whether the token may go, then looks it
// up again to release it, as it did before.
void zek_set_release_looked_up_once(bool on);
// Where a copy of the value would only be read and then freed with the line,
// the value may be read in its place: this moves the token and serial
// counters as a new untyped temporary and zek_assign of the value into it
// would, and makes nothing. False, and nothing moved, unless the copy is of
// a plain value (ZEKVariable::plainCopyCount with assigned_by_members),
// every token is fresh and no engine trace would show the copy being made;
// always false where tests make every copy (ZEKARGUMENTSINPLACE=OFF).
bool zek_pass_over_copy(const ZEKVariable& value, std::string_view assigned_by_members);
// The same for count variables whose making nothing could watch (the caller
// knows what they would be): the counters moved as count new variables would
// move them. False, and nothing moved, as zek_pass_over_copy is false.
bool zek_pass_over_variables(int32_t count);
// How many variables a temporary of the object type makes, itself and its
// members, when nothing but their records would be made: a type of the
// language's own that runs no constructor or destructor and whose members
// are all REAL, STRING or BOOLEAN; -1 otherwise.
int32_t zek_plain_instance_count(std::string_view type);
// A new STRING of the text appended to the array.
void zek_append_string(ZEKVariable& array, std::string_view text);
// The global variable named like the current form; a new STRING holding the
// current gadget's name. 0 when there is none.
int32_t zek_current_form_token();
int32_t zek_current_gadget_token();
// The token of the current form's object of that name; 0 when none.
int32_t zek_form_object_token(std::string_view name);
// The field filled with blanks, then as much of the text as fits.
void zek_copy_to_field(std::span<char> field, std::string_view text);

}  // namespace krv
