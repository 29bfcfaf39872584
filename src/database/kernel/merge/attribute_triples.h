#pragma once
// What the operations on an element's versions share about its attributes:
// the list of (name, data type, size) triples gathered from a definition and
// da lists, value buffers traced under their labels, a value read as storage
// words, and the keys of the table rows that a table attribute's value has.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "database/kernel/element_attributes/element_attributes.h"

namespace krv {

struct Db4AttTriple {
    int32_t name = 0;
    int32_t type = 0;
    int32_t size = 0;  // storage words of the largest value
};

// The triples in the order they were added, in an area that starts at 200
// triples and grows by 10, traced under its labels.
class Db4AttTripleList {
public:
    Db4AttTripleList(std::string_view label, std::string_view release_label)
        : label_(label), release_label_(release_label) {}
    ~Db4AttTripleList();
    Db4AttTripleList(const Db4AttTripleList&) = delete;
    Db4AttTripleList& operator=(const Db4AttTripleList&) = delete;

    // The descriptors of the current element's definition; with skip, those
    // with word 6 set are left out.
    bool add_descriptors(bool skip);
    // The user-defined and special entries of the current element's da list:
    // a name already listed only raises its size.
    bool add_da_entries();
    // A triple whose name is not listed yet is appended; a listed one only
    // raises its size.
    bool add(const Db4AttTriple& triple);

    const Db4AttTriple* find(int32_t name) const;
    std::span<const Db4AttTriple> triples() const { return {items_.data(), used_}; }
    int32_t largest_size() const;

private:
    std::vector<Db4AttTriple> items_;
    std::size_t used_ = 0;
    std::string_view label_;
    std::string_view release_label_;
};

// The user-defined and special entries of the current element's da list as
// (name, type, data words) triples, in list order.
bool db4_ce_da_entries(std::vector<Db4AttTriple>& entries);

// Words of a buffer allocated under its label and freed when it goes.
class Db4TracedWords {
public:
    explicit Db4TracedWords(std::string_view label) : label_(label) {}
    ~Db4TracedWords();
    Db4TracedWords(const Db4TracedWords&) = delete;
    Db4TracedWords& operator=(const Db4TracedWords&) = delete;

    bool allocate(int32_t words);
    std::span<int32_t> words() { return words_; }
    std::span<const int32_t> first(int32_t count) const {
        return std::span<const int32_t>(words_).first(static_cast<std::size_t>(count));
    }

private:
    std::vector<int32_t> words_;
    std::string_view label_;
};

// A value of the current element: its number of values and its storage
// words. An attribute the element does not have reads as none.
struct Db4StoredValue {
    int32_t count = 0;
    int32_t words = 0;
};
bool db4_read_ce_value(const Db4AttTriple& triple, std::span<int32_t> buffer, Db4StoredValue& value);

inline bool db4_is_table_type(int32_t type) {
    return type == kDbTypeIntegerTable || type == kDbTypeNameTable || type == kDbTypeReferenceTable;
}

// The keys of the rows that the current element's value of a table attribute
// has in database dbno: one per used integer-table entry (entry words,
// element reference, entry number from 0), one for a name (its words, then
// the element reference when the table is keyed with it) and one for a
// reference that is not null (the reference, then the element's).
bool db4_table_row_keys(int32_t dbno, const Db4AttTriple& triple, std::span<const int32_t> value,
                        std::span<const int32_t, 2> element, std::vector<std::vector<int32_t>>& keys);

// The words of entry `entry` (from 0) of an integer-table value of the
// current element, empty past the value's end; other tables: the whole value.
std::span<const int32_t> db4_table_entry_words(const Db4AttTriple& triple, std::span<const int32_t> value,
                                               int32_t entry, int32_t entry_words);

// The key words of one integer-table entry of the current element's
// definition; 0 for other tables.
bool db4_table_entry_size(const Db4AttTriple& triple, int32_t& entry_words);

// One row of a table attribute's table in the current block of dbno, read
// into a buffer of 512 words: present false (and no words) when there is no
// such row or table.
struct Db4TableRow {
    std::array<int32_t, 512> words{};
    int32_t size = 0;
    bool present = false;

    bool same_as(const Db4TableRow& other) const;
};
bool db4_read_table_row(int32_t dbno, int32_t table, std::span<const int32_t> key, Db4TableRow& row);

}  // namespace krv
