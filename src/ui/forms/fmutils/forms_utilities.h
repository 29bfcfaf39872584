#pragma once
// Helpers of the forms layer: forms names and file names, macro-language
// arrays into forms elements, multi-column list texts, texts wrapped and
// justified into lines, colour indices by name, cursor shapes by number and
// name, and the insertion point of text panes.
// Implemented in forms_names.cpp, array_values.cpp, colour_index.cpp,
// cursor_names.cpp, list_columns.cpp, justified_lines.cpp, counted_runs.cpp and
// text_pane_points.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// ---- Names and files ----------------------------------------------------------
inline constexpr int32_t kLongestFormsName = 64;
// 0 for a valid forms name (one character per word), else the token of an
// error object: (61, 615) empty, (61, 100) over 64 characters, (61, 101) a
// character other than A to Z, a to z and 0 to 9 (the name as insert 1).
void FCHNAM(int32_t length, std::span<const int32_t> name, int32_t& error);
// The same for a text.
int32_t forms_name_error(std::string_view name);
// The file name without a leading "/", and with one put in front; cut to out.
void UCNFNM(std::string_view name, std::span<char> out, int32_t& out_length);
void UUCFNM(std::string_view name, std::span<char> out, int32_t& out_length);
// Finds the file along the search path: first without a leading "/", then
// as given; the path found and its trimmed length.
bool FCNFSP(std::string_view name, std::span<char> path, int32_t& path_length);

// ---- Macro-language values --------------------------------------------------------
// Appends the set elements of the ARRAY to the element by the requested type
// ("STRING", "REAL", "BOOLEAN", "ARRAY", "INTEGER"); false at the first element
// of another type, or (when not strict) for an array with gaps.
bool FCHARH(int32_t array, std::string_view type, bool strict, int32_t element);
// The first colour index from first to limit (included) whose colour-table
// name is the name, letter case ignored; 0 when none is, or unless
// 0 < first < limit.
int32_t FQCNDX(std::string_view name, int32_t first, int32_t limit);
// The cursor shape of a name (the longest shape names tried first; 7 when
// none matches) and the name of a shape number (NOCURSOR when it has none),
// blank-padded into the text, answering its length.
inline constexpr int32_t kDefaultCursor = 7;
int32_t FZCRNM(std::string_view name);
int32_t FZCUNM(int32_t number, std::span<char> text);

// ---- List and alert texts --------------------------------------------------------------
// Start and end (1-based, inclusive) of column n of a text whose columns are
// parted by the separator; false with 0 and 0 when there are fewer columns.
bool FZCLMW(std::string_view text, std::string_view separator, int32_t column, int32_t& start, int32_t& end);
// Adds the source's strings as a new column of the target's rows (or copies
// them when the target has none); rows longer than capacity are cut and cut
// set. Answers the number of rows.
int32_t FZSCDT(int32_t source, int32_t capacity, std::string_view separator, int32_t target, bool& cut);
// All strings of the element joined by the separator into text (blank-padded);
// false as soon as it would pass capacity (or the text's size).
bool FZSCDS(int32_t element, std::string_view separator, int32_t capacity, std::span<char> text,
            int32_t& length);

// Lines of text: the element's word 1 is the line width in characters (a
// width below 1 counts as 1).
void UTTBLD(std::string_view text, int32_t element);
void UTTBLK(int32_t element, std::string_view paragraph);
// The next line of at most width characters of the text into line
// (blank-padded), justified unless it is the text's last; used := characters
// of the text taken.
void UTNXLN(int32_t width, std::string_view text, int32_t& used, std::span<char> line, int32_t& line_length);
// From word start of the element, over n - 1 counted runs (a length word and
// that many words): the n-th run's length word and length; 0 and 0 when a run
// is malformed or passes the element's end.
void UTFNBD(int32_t element, int32_t start, int32_t n, int32_t& index, int32_t& length);

// ---- Text panes -----------------------------------------------------------------------------
// The insertion point of a text pane widget as line and column (line 1: the
// offset; later lines: from 0 after the new line) and offset.
void FQTPLC(int32_t widget, int32_t& line, int32_t& column, int32_t& position);
// Sets it from line and column (columns from 0); error 1 when the line does not
// exist or the column passes its end.
void FSTPLC(int32_t widget, int32_t line, int32_t column, int32_t& position, int32_t& error);

}  // namespace krv
