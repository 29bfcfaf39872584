#pragma once
// What the forms object methods share: the element behind an object, the
// typed arguments as texts, new local result variables, and the ERROR
// objects of the forms module.
// Implemented in object_values.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

inline constexpr int32_t kFormsObjectModule = 61;

namespace forms_object_message {
enum : int32_t {
    FORM_GONE = 113,
    NOT_DELETABLE = 599,
    NO_SUCH_FIELD = 558,
    WRONG_KIND = 562,
    WRONG_COUNT = 592,
    WRONG_TYPE = 593,
    OTHER_TYPE = 612,
    MADE_BY_FORMS = 613,
    NOTHING_REFERRED = 615,
    OPTION_MISSING = 618,
    OPTION_UNKNOWN = 620,
};
}

// An ERROR object of the forms module (no alert); with insert 1 the text.
int32_t forms_object_error(int32_t number);
int32_t forms_object_error(int32_t number, std::string_view insert);

// A member's REAL truncated to a handle; 0 when it does not fit a word.
int32_t handle_of(double real);
// The object's ELT truncated to a handle; false, and 0, when it is unset.
bool object_element(int32_t token, int32_t& element);
// The object's FTKN as a token; false, and 0, when it is unset.
bool object_form_token(int32_t token, int32_t& form_token);

// The kind (type word) of a live element; 0 for none.
int32_t element_kind(int32_t element);

// The real truncated to a whole number; false, n untouched, when it fits
// none (NaN and values beyond 2e9 included).
bool whole_number(double value, int32_t& n);

// The STRING argument's text, at most limit characters; empty when unset.
std::string argument_text(int32_t token, std::size_t limit);
// The same into text; false, text untouched, when it is unset.
bool string_argument(int32_t token, std::size_t limit, std::string& text);
// The variable's type name without its trailing blanks (at most 80).
std::string type_name_of(int32_t token);

// New local variables of the value; their tokens.
int32_t new_local_string(std::string_view text);
int32_t new_local_boolean(bool value);
int32_t new_local_real(double value);

}  // namespace krv
