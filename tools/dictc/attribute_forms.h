#pragma once
// How an attribute is held in an element: its kernel data type, its size word
// and the words its value takes, and the words of an initial value written in
// a source.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_model.h"

namespace dictc {

// Kernel data types.
namespace kernel_type {
inline constexpr int32_t real = 2;
inline constexpr int32_t integer = 3;
inline constexpr int32_t reference = 4;
inline constexpr int32_t logical = 5;
inline constexpr int32_t real_array = 6;
inline constexpr int32_t integer_array = 7;
inline constexpr int32_t reference_array = 8;
inline constexpr int32_t logical_array = 9;
inline constexpr int32_t text = 10;
inline constexpr int32_t integer_table = 14;
inline constexpr int32_t name_table = 15;
inline constexpr int32_t reference_table = 16;
}  // namespace kernel_type

// The most data words a value may take. The type-and-size word of a dynamic
// attribute's entry could count 2^26 - 1, but every new element of a type
// copies the initial values of its dynamic attributes, and the compiler holds
// each value whole: 65,535 words (256 KB) is far above what a schema needs.
inline constexpr int64_t kMostValueWords = 65535;

// The filler of an unused integer-table entry.
inline constexpr int32_t kClearedTableWord = -2147483647;

struct AttributeForm {
    int32_t type = 0;         // kernel data type
    int32_t size = 0;         // values, characters, or table entries
    int32_t words = 0;        // words of the value, the count word of an array or table included
    bool logical_bit = false; // a single logical: one bit of a shared word when fixed
    bool counted = false;     // begins with a count word
};

// The form of a checked attribute (it has a type, and sizes that fit).
AttributeForm form_of(const Attribute& attribute);

// True for the kernel types whose descriptor lists target element types.
bool has_targets(int32_t type);

// Faults of the attribute's own facts (type, size, table, targets), each
// with its text; empty when the attribute is sound.
std::vector<std::pair<Place, std::string>> attribute_faults(const Attribute& attribute);

// The words of an initial value as the form holds it (count word first for a
// counted form; a single logical as 0 or 1), or the reason it is refused.
struct EncodedValue {
    std::vector<int32_t> words;
    std::string error;
};
EncodedValue encode_value(const Attribute& attribute, std::string_view text);

// The words of a value with no value given: empty arrays and texts, zeros,
// integer tables with every entry cleared.
std::vector<int32_t> empty_value(const Attribute& attribute);

// Characters packed four to a word, first character in the high byte.
std::vector<int32_t> pack_text(std::string_view text);

}  // namespace dictc
