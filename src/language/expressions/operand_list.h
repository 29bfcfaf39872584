#pragma once
// What an evaluation read of the model: every attribute operand is listed
// (attribute, element, type) so that a caller learns afterwards what the
// value depends on and whether the expression was a plain operand; the query
// plug's ten-word stream that reads one attribute of the current element;
// and the renaming of attribute codes inside a stored stream.
// Implemented in expmuvo/.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kOperandEntryWords = 4;
inline constexpr int32_t kQueryPlugWords = 10;

// The list the last evaluation kept (a scratch element, 0 for none) and
// whether it ran an operator or a position operand. The interpreter replaces
// both at the end of every evaluation.
struct OperandListRecord {
    int32_t list = 0;
    bool not_simple = false;
};
OperandListRecord& operand_list_record();
// The end of an evaluation: the previous list deleted, this one's kept.
void keep_operand_list(int32_t list, bool not_simple);

// Appends an entry; a list of 0 first gets a new scratch element.
void EXAADD(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, int32_t& list);
// The distinct entries of the last evaluation's list, as many as the arrays
// hold (references two words each); simple is true when the evaluation ran
// no operator and no position operand.
void EXATST(std::span<int32_t> attributes, std::span<int32_t> references, std::span<int32_t> types, int32_t& count,
            bool& simple);
// Appends every word of the last evaluation's list to the element (a new
// scratch element when it is 0).
void EXATS2(int32_t& list);
// The stream that reads the attribute (first to last index, the qualifier) of
// the current element in its default frame, and the result type; status of
// the dictionary when the attribute's type cannot be read.
void EXPLUG(int32_t attribute, int32_t qualifier, int32_t first, int32_t last, std::span<int32_t, kQueryPlugWords> stream,
            int32_t& result_type, int32_t& status);
// Renames the attribute codes of the stream's attribute operands by the pairs
// (the last matching pair wins); stopped when an operand it cannot step over
// (p-points and the other operands of the model) ends the walk first.
void EXUPGR(std::span<int32_t> stream, std::span<const int32_t> old_codes, std::span<const int32_t> new_codes,
            int32_t pairs, bool& changed, bool& stopped);

}  // namespace krv
