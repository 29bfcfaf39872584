#pragma once
// The attribute, rule and expression queries of the current element, and
// the formatted text of one attribute or rule for callers that want it in a
// variable.
// Implemented in queryact/.
#include <cstdint>
#include <span>

namespace krv {

// The rule of an attribute without one.
inline constexpr int32_t kNoRule = 29;

// Every attribute of the current element with its value, then its rules.
void QATTRS();
// The value alone of the attribute named by the word's first four letters
// (one character a word).
void QPTADJ(std::span<const int32_t> word, int32_t length);
// The rules of every attribute of the current element; heading: the heading
// line, and "  none" when there are none.
void QPTRUL(bool heading);
// The rule or rules of one attribute; status 29 (the attribute as name
// insert 1) when it has none.
void QPTRL1(int32_t attribute, bool named, int32_t& status);
// The numbered rule of a rule set whose key word stands at position entry
// (from 1) of the rule array, as one line.
void QPTSRL(int32_t attribute, std::span<const int32_t> rule, int32_t entry, bool dynamic, bool named,
            int32_t& status);
// The elements that the last compiled selection finds, one a line.
void QALL(int32_t mode);
// The formatted value of one attribute of the current element (qualifier,
// first and last index in operand; tube: it is an implied tube), or the
// rule of attribute -attribute when attribute is 0 or below, as text of at
// most the room of text; length the characters written.
void QATTTX(int32_t attribute, std::span<const int32_t, 3> operand, bool tube, int32_t mode, std::span<int32_t> text,
            int32_t& length, int32_t& status);
// The formatted line of one numbered rule of the attribute's rule set.
void QATTXS(int32_t attribute, int32_t entry, bool dynamic, bool named, std::span<int32_t> text, int32_t& length,
            int32_t& status);
// The stored rule set of the attribute: dynamic, the number of entries, their
// order and their numbers (key positions); count 0 when there is none.
void QATTSB(int32_t attribute, bool& dynamic, int32_t& count, std::span<int32_t> order, std::span<int32_t> numbers);

}  // namespace krv
