#pragma once
// What the attribute operations share: the words of an attribute descriptor,
// the entries of a da list, the storage words of values, and reading a value
// out of a record's or a skeleton's words.
#include <cstdint>
#include <span>
#include <string>

#include "database/kernel/attributes/definition_checks.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/element_attributes/element_attributes.h"

namespace krv {

// Words of an attribute descriptor besides those of definition_checks.h.
inline constexpr int32_t kDescSize = 3;
inline constexpr int32_t kDescExtraSize = 4;  // a table's words + 1
inline constexpr int32_t kDescPlace = 5;
inline constexpr int32_t kDescExtraWord = 6;
inline constexpr uint32_t kDescOffsetMask = 0xFFFFFu;
inline constexpr int32_t kDescBitShift = 20;
inline constexpr uint32_t kDescBitMask = 0x1Fu;

// Words of a table's own definition in the template.
inline constexpr int32_t kTableDefKeying = 2;     // name table: above 7, keyed with the owner too
inline constexpr int32_t kTableDefRefRows = 3;    // reference table: 1 or more, rows kept
inline constexpr int32_t kTableDefIntValues = 4;  // integer table: 0, rows carry no value
inline constexpr int32_t kTableDefKeyedAbove = 7;

// A da list entry's second word: its data type in bits 26 to 31 and its data
// words in bits 0 to 25.
inline constexpr int32_t kDaTypeShift = 26;
inline constexpr uint32_t kDaWordsMask = (1u << kDaTypeShift) - 1;
inline constexpr int32_t kDaEntryHeaderWords = 2;

constexpr int32_t da_entry_type(int32_t word) {
    return static_cast<int32_t>(static_cast<uint32_t>(word) >> kDaTypeShift);
}
constexpr int32_t da_entry_words(int32_t word) {
    return static_cast<int32_t>(static_cast<uint32_t>(word) & kDaWordsMask);
}
constexpr int32_t da_type_and_words(int32_t type, int32_t words) {
    return static_cast<int32_t>((static_cast<uint32_t>(type) << kDaTypeShift) |
                                (static_cast<uint32_t>(words) & kDaWordsMask));
}

// The descriptor read as the operations need it.
struct Db4Descriptor {
    std::span<const int32_t> words;

    int32_t name() const { return words[kDescName]; }
    int32_t type() const { return words[kDescType]; }
    int32_t size() const { return words[kDescSize]; }
    int32_t offset() const { return static_cast<int32_t>(static_cast<uint32_t>(words[kDescPlace]) & kDescOffsetMask); }
    int32_t bit() const {
        return static_cast<int32_t>((static_cast<uint32_t>(words[kDescPlace]) >> kDescBitShift) & kDescBitMask);
    }
    bool fixed() const { return offset() != 0; }
    // Integer table: entries, the table's words and the key words of one entry.
    int32_t entries() const { return words[kDescSize]; }
    int32_t table_words() const { return words[kDescExtraSize] - 1; }
    int32_t key_words() const { return entries() > 0 ? table_words() / entries() : 0; }
};

// The value of an ordinary attribute is an array (with a count word) when
// its size is above 1 or it is asked as an integer table.
inline bool db4_descriptor_array(const Db4Descriptor& descriptor, int32_t type) {
    return descriptor.size() > 1 || type == kDbTypeIntegerTable;
}

// Storage words of count values, an integer table's from its descriptor.
int32_t db4_value_words(int32_t type, int32_t count, const Db4Descriptor* descriptor);

// The data word index of the entry of the name in the da list, -1 when it has
// none. False with 406 for a list whose entries run past its end.
bool db4_find_da_entry(const Db4List* list, int32_t name, int32_t& at);

// The letters of a name code and the number of a data type, for detail texts.
std::string db4_name_text(int32_t name);
inline std::string db4_type_text(int32_t type) { return std::to_string(type); }

// The current entry's definition, descriptor of an ordinary name (error 18
// when it has none).
bool db4_descriptor(int32_t name, Db4Descriptor& descriptor);

// Reads the fixed value at the descriptor's offset from words that hold
// record word `first` at their index 0 (the record: 0; a skeleton: 11).
// prefix names the operation in detail texts.
bool db4_read_fixed(std::span<const int32_t> words, int32_t first, const Db4Descriptor& descriptor,
                    int32_t type, int32_t size, std::span<int32_t> values, int32_t& count, const char* prefix);

// Reads the da entry at `at` of the data words: a scalar as count 1 and its
// words, otherwise its count word and the values after it.
bool db4_read_da_entry(std::span<const int32_t> data, int32_t at, bool array, int32_t type,
                       const Db4Descriptor* descriptor, int32_t size, std::span<int32_t> values,
                       int32_t& count, const char* prefix);

// The caller's words offered, never more than the span holds.
inline int32_t db4_offered(int32_t size, std::size_t span_words) {
    return size > static_cast<int32_t>(span_words) ? static_cast<int32_t>(span_words) : size;
}

}  // namespace krv
