#pragma once
// What the item classes and the element scan read of the database: thin
// wrappers over the kernel's routine layer that take references and give
// doubles, booleans and value objects. Every wrapper clears the kernel error
// its call left; a failure shows in its result, never as a pending error.
// Implemented in element_moves.cpp, element_attributes.cpp and
// other_elements.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/objects/db_ref.h"

namespace krv::element_access {

// Clears the kernel error; true when one was pending.
bool pending_error();
// The kernel's error word (0: none), left as it is.
int32_t global_error_code();

// ---- The current-element stack and moves ----------------------------------
int32_t save_stack();
void restore_stack(int32_t number);
bool go_to(const DB_Ref& reference);
void go_up();
// To the first or next member; backwards, to the last or previous. out is
// the element reached.
bool step(DB_Ref& out, bool first);
bool step(DB_Ref& out, bool first, bool backwards);
// To the first member of the type.
bool find_by_type(DB_Ref& out, int32_t type);
// The type (1 to 13) of the database that holds the element.
int32_t database_type_of(const DB_Ref& reference);
bool is_negative_type(int32_t type);
// Asks the catalogue to switch its insulation reading; nothing while the
// catalogue's own access state is on.
void switch_request(int32_t value);

// ---- Attributes of the current element (the failure value in brackets) ----
int32_t integer_attribute(int32_t code);  // (0)
double real_attribute(int32_t code);      // (0.0)
bool logical_attribute(int32_t code);     // (false)
bool reference_attribute(int32_t code, DB_Ref& out);
DB_Ref own_reference();
// True only when exactly count values were read into out (count <= size).
bool integer_array(std::span<int32_t> out, int32_t code, int32_t count);
bool real_array(std::span<double> out, int32_t code, int32_t count);
// At most kArrayLimit values; empty on failure.
inline constexpr int32_t kArrayLimit = 1500;
std::vector<DB_Ref> reference_array(int32_t code);
std::vector<bool> logical_array(int32_t code);
// The element's name, one character a word, always ended by a 0 word within
// the span (at most its size less one characters); 0, or 1 on failure (with
// what text the name routine gave).
int32_t name_text(const DB_Ref& reference, std::span<int32_t> text);
int32_t element_type();
// The distance between the section's two end positions (0 on failure).
float section_length();
bool representation_value(int32_t& out);

// ---- Attributes of another element (the current stack is kept) ----------
int32_t integer_attribute_of(const DB_Ref& reference, int32_t code);  // (0)
// The types last asked are kept until any database changes or opens, or a
// trace goes on; off, every answer is read (for the tests that compare).
int32_t type_of(const DB_Ref& reference);                            // (0)
void keep_types(bool keep);
bool reference_attribute_of(const DB_Ref& reference, int32_t code, DB_Ref& out);

// ---- Walking the members -----------------------------------------------------
// Makes each member of the current element current in turn and calls
// visit(member) with it, returning to the element after each; visit answers
// whether to go on. The element is current again at the end.
template <typename Visit>
void for_each_member(Visit&& visit) {
    DB_Ref member;
    for (bool first = true; step(member, first); first = false) {
        const bool go_on = visit(member);
        go_up();
        if (!go_on) return;
    }
}

// ---- Name codes and messages -----------------------------------------------
// The first six characters, blank padded.
int32_t code_of_text(std::string_view text);
// At most six characters, without the padding.
std::string text_of_code(int32_t code);
// Raises the message with its line ended.
void message(int32_t module, int32_t number);

}  // namespace krv::element_access
