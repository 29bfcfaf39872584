#pragma once
// The attribute named in an option that prints attribute values, as the
// command syntax just read it: its code, kind, name text and whether its
// values are written with units.
// Implemented in option_attribute.cpp.
#include <cstdint>
#include <span>
#include <string>

namespace krv {

// flag: a qualifier of the syntax decides the units of a kind that has none
// of its own (4, 7, 8 and 9). error is the syntax's status, printed and the
// rest of the line dropped, or message 410 for an unknown user-defined
// attribute.
void ISOATT(int32_t flag, int32_t& attribute, int32_t& kind, int32_t& units, std::span<char> text, int32_t& length,
            int32_t& error);
// The same with the reference's qualifier and its second number (the first
// index of an array attribute), which the position and component lists keep.
void ISOATT(int32_t flag, int32_t& attribute, int32_t& kind, int32_t& units, std::span<char> text, int32_t& length,
            int32_t& error, int32_t& qualifier, int32_t& second);

// The attribute reference the command syntax just read, as the option lists
// keep it: its code, qualifier, second number and text (at most 20
// characters, trailing blanks dropped). False when the syntax failed; its
// message is printed and the line dropped.
struct IsoAttributeReference {
    int32_t code = 0;
    int32_t qualifier = 0;
    int32_t second = 0;
    std::string text;
};
bool read_attribute_reference(IsoAttributeReference& reference);

}  // namespace krv
