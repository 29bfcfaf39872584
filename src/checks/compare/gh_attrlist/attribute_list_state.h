#pragma once
// What the attribute-list routines share: the area lists are made in, the
// registry of name sets, and the text helpers of their records.
//
// Registry: word 1 the count r, words 2i and 2i+1 the name code and type of
// registration i. List: word 1 the marker, 2 the label flag, 3 the count n of
// name sets, then name code, type and record of each; string 1 the label.
// Name-set record: word 1 its type, 2 its entry count e, 3 its value record;
// strings 1..e its keys. Value record: one word per entry (the integer, or
// the value type of a text), and for a text set its value texts.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv::attribute_list_records {

struct AttributeListState {
    int32_t area = 0;
    int32_t registry = 0;
};
AttributeListState& attribute_list_state();

inline constexpr int32_t kListWords = 3;
inline constexpr int32_t kSetWords = 3;

// The registered type of a name, 0 when it is not registered.
int32_t registered_type(int32_t name);

// String i of an element, whole.
std::string element_string(int32_t element, int32_t i);
// A text as a list keeps it: trailing blanks gone, at most 120 characters;
// cut tells whether it was longer.
std::string_view kept_text(std::string_view text, bool& cut);
// The text blank-padded into the field; length the characters written; true
// when it had to be cut.
bool put_field(std::span<char> field, std::string_view text, int32_t& length);

}  // namespace krv::attribute_list_records
