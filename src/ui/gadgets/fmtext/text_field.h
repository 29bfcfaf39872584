#pragma once
// The text field gadget: a one-line entry of a form, either typed (its value
// an object of the macro language, converted from and to the text shown) or
// coded (plain text checked against a code). FDFTXT, FZBTEX, FQGFTX and
// FZFITX are the kind routines declared in ui/gadgets/gadget_kinds.h.
// Results: 0, or the token of an error object of the macro language.
// Implemented in text_field_definition.cpp, coded_check.cpp,
// text_field_values.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// The text field's own words and strings.
namespace text_word {
enum : int32_t { WIDTH = 16, TYPE = 17, MODIFIED = 18, ECHO = 19, LOWER = 20, UPPER = 21, SCROLL = 22, EDITABLE = 23 };
inline constexpr int32_t kWords = 23;
}  // namespace text_word
namespace text_string {
enum : int32_t { DATATYPE = 7, FORMAT = 8, VALIDATECALL = 9 };
inline constexpr int32_t kStrings = 9;
}  // namespace text_string

// Type codes of int 17: 0 a typed field, else the code a coded field checks.
namespace text_code {
enum : int32_t { TYPED = 0, TEXT = 1, WORD = 2, DISTANCE = 3, REAL = 4, INTEGER = 5, BORE = 7 };
}

// Colour-table entries of a field's background.
inline constexpr int32_t kFieldColour = 198;
inline constexpr int32_t kModifiedFieldColour = 199;
inline constexpr int32_t kFieldInErrorColour = 204;
// The widest entry widget.
inline constexpr int32_t kWidestField = 132;
// What a typed field without a value shows.
inline constexpr std::string_view kUnsetText = "Unset";

// ---- Properties set by the definition.
void FSGFTS(int32_t field, std::string_view type);    // DATATYPE
void FSGFFT(int32_t field, std::string_view format);  // FORMAT
void FSGFTY(int32_t field, int32_t code);
int32_t FQGFTY(int32_t field);
void FSGFRG(int32_t field, float lower, float upper);
void FSGFSC(int32_t field, int32_t scroll);
void FSGFEC(int32_t field, int32_t echo);
void FSGFWI(int32_t field, int32_t width);
// SETEDITABLE: bit 0 of the flag.
void FSGFED(int32_t field, int32_t flag);

// ---- Events of the widget.
// The widget's text changed.
void FMOTXT(int32_t field);
// The field was activated (Enter); result as above, or a callback's.
void FUSTXT(int32_t field, int32_t& result);

// ---- Checking and conversion.
// The coded check of the text; it may compact the text (codes 3 and 7).
// stored is the length of the text to keep.
void FZVTXT(int32_t field, std::string& text, int32_t& stored, int32_t& result);
// A typed field's text to a value (its token); bit 0 of flags uses FORMAT.
void FZCNTV(int32_t field, std::string_view text, int32_t flags, int32_t& value, int32_t& result);
// A value to the field's text; with bit 0 of flags also to the widget.
void FZTXAS(int32_t field, int32_t value, int32_t flags, int32_t& result);
// A value to a STRING object (its token in string).
void FZCNVT(int32_t field, int32_t value, int32_t flags, int32_t& string, int32_t& result);
// Every modified text field of a shown form checked; the first error or a
// callback's result.
void FZVTFM(int32_t form, int32_t& result);
// The same for each form of a list element, from its last word to its first.
void FZVTFF(int32_t list, int32_t& result);

// ---- Values for the object store.
int32_t FQGFTK(int32_t field);  // member VAL
int32_t FQGFST(int32_t field);  // method STRING
void FSGFTK(int32_t field, int32_t token, int32_t& result);
// SETVALUE: with bit 0 of flag the callback runs after a successful check.
void FZSTXV(int32_t field, int32_t token, int32_t flag, int32_t& result);
// CLEAR.
void FZCLTX(int32_t field);

}  // namespace krv
