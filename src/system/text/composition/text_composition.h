#pragma once
// The back end of the COMPOSE command: lays texts out in columns of given
// widths, with word wrap, alignment and quoting, and emits the rows to a
// text-file area or to a string array variable.
//
// The command builds a tree in a TREE memory area: a root, and under it in
// order space elements, literal elements and column elements; the layout puts
// line elements under each column. Words are numbered from 1 as in the memory
// area; the element type is the area's type word.
// Implemented in composition.cpp, composition_layout.cpp, composition_rows.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

namespace compose {

// Element types.
inline constexpr int32_t space_type = 1;
inline constexpr int32_t fixed_column_type = 2;
inline constexpr int32_t variable_column_type = 3;
inline constexpr int32_t literal_type = 4;
inline constexpr int32_t root_type = 5;
inline constexpr int32_t body_line_type = 10;
inline constexpr int32_t heading_line_type = 11;

// Root words.
inline constexpr int32_t root_index_token = 1;  // row-index array (0 = none)
inline constexpr int32_t root_indexed = 2;      // 1: a column of kind 1 or 2 exists
inline constexpr int32_t root_rules = 3;        // 1: heading rules on
inline constexpr int32_t root_quote_length = 4; // at most 10
inline constexpr int32_t root_quote_text = 5;   // the quote text, one character per word
inline constexpr int32_t max_quote_length = 10;

// Column words (a column is created with column_words words).
inline constexpr int32_t column_width = 1;         // display columns, -1 unlimited
inline constexpr int32_t column_width_used = 2;    // widest line laid out so far
inline constexpr int32_t column_alignment = 3;     // 0 left, 1 right, 2 centred
inline constexpr int32_t column_cursor = 4;        // line element printed last
inline constexpr int32_t column_text_token = 5;    // text array
inline constexpr int32_t column_presence_token = 6;
inline constexpr int32_t column_heading_token = 7;
inline constexpr int32_t column_quoted = 8;        // 1: quote text around each line
inline constexpr int32_t column_direct_rows = 9;   // 1: rows not through the row index
inline constexpr int32_t column_kind = 10;         // 1 to 5
inline constexpr int32_t column_delimiter = 11;    // counted delimiter text from here on
inline constexpr int32_t column_words = 11;
inline constexpr int32_t max_delimiter_length = 9;
inline constexpr int32_t white_space_delimiter = -1;

// Alignments.
inline constexpr int32_t align_left = 0;
inline constexpr int32_t align_right = 1;
inline constexpr int32_t align_centre = 2;

// Line words: display width, then the characters in internal format.
inline constexpr int32_t line_width = 1;
inline constexpr int32_t line_text = 2;

// Literal words: length (at most 9), then the characters.
inline constexpr int32_t max_literal_length = 9;

// The row buffer of one emitted row.
inline constexpr std::size_t row_capacity = 256;

// Where CMPOUT sends its rows.
inline constexpr int32_t to_nowhere = 0;
inline constexpr int32_t to_text_file = 1;
inline constexpr int32_t to_string_array = 2;

}  // namespace compose

// The output target, set by the COMPOSE command before CMPOUT.
struct ComposeOutputRecord {
    int32_t mode = compose::to_nowhere;
    int32_t text_file_token = 0;            // mode 1: the text-file area
    std::array<char, 80> array_name{};      // mode 2: the string array's name, blank-padded
    int32_t rows_written = 0;               // mode 2: rows appended so far
    bool abandoned = false;                 // a write failed: the command is abandoned
};
ComposeOutputRecord& compose_output();

// Composes and emits every row of the tree under root.
void CMPOUT(int32_t area, int32_t root);

// Marks in the row list the rows to compose.
void CMPQRW(int32_t root, int32_t row_list);

// Marks one row, growing the list with zeros as needed.
void CMPAIX(int32_t row_list, int32_t row);

// Lays out the variable columns for one row.
void CMPGRW(int32_t area, int32_t root, int32_t row);

// Lays out one variable column for one row; heading_made is set when a
// heading was laid out.
void CMPNXL(int32_t column, int32_t kind, int32_t index_token, bool indexed, bool rules,
            int32_t area, int32_t row, bool& heading_made);

// Lays text out as line elements of line_type under column. delimiter is a
// counted text (count -1: split at white space; 0: no delimiter).
void CMPLAY(std::span<const int32_t> text, int32_t width, std::span<const int32_t> delimiter,
            int32_t area, int32_t column, int32_t line_type);

// Lays out a heading block, ruled when indexed and rules are both set.
void CMPSTL(int32_t width, std::span<const int32_t> delimiter, bool indexed, bool rules,
            std::span<const int32_t> text, int32_t area, int32_t column);

// Emits rows from the columns' lines.
void CMPORW(int32_t root);

// Append to a row buffer (its size the capacity), never past the capacity.
void CMPADS(int32_t count, std::span<int32_t> row, int32_t& row_length);
void CMPADA(std::span<const int32_t> text, std::span<int32_t> row, int32_t& row_length);
void CMPADT(int32_t width, int32_t alignment, int32_t line, std::span<int32_t> row,
            int32_t& row_length);

}  // namespace krv
