#pragma once
// DB_select: the routine layer's entries to the two selection engines. One
// selection runs at a time: evclr, evsetu (or evset2), evscan (or evscn2)
// once per scope, then evmerg into the caller's list. Element lists are
// memory-area lists of three words an element; a type code that names no
// element type is skipped.
// Implemented in db_select.cpp.
#include <cstdint>
#include <span>

class DB_select {
public:
    // Codes whose flag word has bit 0 set are member types. With bit 0 of
    // the expression flag, the expression is the first n words of the array,
    // n being its first word.
    static void evsetu(std::span<const int32_t> types, std::span<const int32_t> flags, const int32_t& count,
                       std::span<const int32_t> expression, const int32_t& expression_flag,
                       const int32_t& exclusions, const int32_t& exclusion_count);
    static void evscan(std::span<const int32_t, 2> reference, const int32_t& type);
    static void evset2(std::span<const int32_t> types, const int32_t& count, std::span<const int32_t> expression,
                       const int32_t& expression_flag);
    static void evscn2(std::span<const int32_t, 2> reference);
    // Appends the collected elements that the list lacks, once each, and
    // adds their number to the count.
    static void evmerg(int32_t& handle, int32_t& count);
    static void evclr();
};
