#pragma once
// The small helpers of the kernel's Parts: record lists in element words,
// keyword tables and their error texts, and element words moved through the
// direct-access records of a file.
// Implemented in kernel_records.cpp, kernel_keywords.cpp, kernel_file_records.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Finds the first record (after the record that starts at word after, or from
// the first when after is 0 or less) whose word at offset word_index (the
// length word being offset 0) equals value; position is its first word, 0
// when none. A length word below 1, or one running past the element, ends the
// list.
bool GKRFND(int32_t element, int32_t after, int32_t word_index, int32_t value, int32_t& position);
// Replaces the record found as GKRFND finds it by the record at source
// position of the source element, resizing it in place (result 1; 0 when the
// lengths agree), or appends it (result 2).
void GKRPUT(int32_t element, int32_t after, int32_t word_index, int32_t value, int32_t source, int32_t source_position,
            int32_t& position, int32_t& result);

// Looks a word (the part after its last comma, without blanks around it) up in
// a table of count entries of entry_length characters each, abbreviated down
// to each entry's least length; index is the entry (1 to count).
bool GKKEYW(std::string_view list, int32_t entry_length, std::span<const int32_t> least, int32_t count,
            std::string_view word, int32_t& index);
// The 50-character text of a keyword error: label, the message of the keyword
// status (1 "NCS" to 8 "CNF") and the offending text.
void GKKMSG(int32_t status, std::string_view label, std::string_view offending, std::span<char> text);

// Reads count words into the element from word first_word on, from records of
// record_length words starting at first_record; the element grows as records
// arrive. False at the first read that fails.
bool GKFRDR(int32_t file, int32_t record_length, int32_t first_record, int32_t element, int32_t first_word,
            int32_t count);
// Writes count words of the element from word first_word on into records of
// record_length words from record on (the last one padded with zeros);
// record moves past the records written. False at the first write that fails.
bool GKFWRR(int32_t file, int32_t record_length, int32_t element, int32_t first_word, int32_t count, int32_t& record);

}  // namespace krv
