#pragma once
// The query-buffer routines of the routine layer: QAD* append text to the
// current level, QU* manage the levels (start, finish, save, restore), cut,
// extract, split into lines and write out. Texts of the buffer are held one
// character code (0 to 255) per word; code 10 is a new line.
//
// Modes: 1 is the display to the user (short precisions, unit suffixes, long
// lines split with a "$" mark), 3 the same with full precision, and every other
// value (in practice 2) the plain full-precision text taken into variables.
// Implemented in query_extract.cpp, query_levels.cpp, query_names.cpp,
// query_output.cpp, query_text_appends.cpp, query_words.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// ---- Appending --------------------------------------------------------------

void QADAS1(int32_t code);
void QADNL();
void QADNC(int32_t code, int32_t n);
// step - (column mod step) blanks (at least 1); new_column = column + that count.
void QADSPC(int32_t step, int32_t column, int32_t& new_column);
// Without trailing blanks; an all-blank text is appended whole.
void QADCHS(std::string_view text);
void QADCHN(std::string_view text);
void QADCHL(std::string_view text, int32_t n);
void QADASC(std::span<const int32_t> text, int32_t n);
// The text as a quoted literal for re-input: ' doubled, $ and @ preceded by $.
void QADASR(std::span<const int32_t> text, int32_t n);
void QADMSG(int32_t number, int32_t module);
void QADMSQ(int32_t number, int32_t module);  // only in mode 1
// A name code's text; "Unset" for 0, "****" outside the name-code range.
void QADHS1(int32_t code);
void QADHSH(std::span<const int32_t> codes, int32_t n);
void QADATT(std::span<const int32_t> codes, int32_t n);
// "=" first "/" second.
void QADREF(std::span<const int32_t, 2> reference);
// The element's name or reference in a form 1 to 7 (bit 0 of flags picks the
// full name forms).
void QADRFL(std::span<const int32_t, 2> reference, int32_t form, int32_t naming, int32_t flags);
void QADRFF(std::span<const int32_t, 2> reference, int32_t form, int32_t flags);
// A copy of a saved buffer's text.
void QADSAV(int32_t handle);

// ---- Levels and modes -------------------------------------------------------

// Sets up the query area and the first level on the first call; always resets
// the active element.
void QUSETU();
void QUINI();   // suspends the current level, starts an empty one in mode 1
void QUFIN();   // discards the current level, resumes the last suspended one
int32_t QUSAVE();               // detaches the current level as a saved buffer
void QUSRST(int32_t& handle);   // makes a saved buffer current; handle becomes 0
void QUSDEL(int32_t& handle);   // deletes a saved buffer; handle becomes 0
void QUMODE(int32_t mode);
void QUXMOD(int32_t& mode);
void QULENG(int32_t& length);
void QUREST(int32_t n);         // cuts back to n characters, never lengthens

// ---- Extracting -------------------------------------------------------------

// The first min(n, length) characters; n is the capacity in and the count out.
void QUXSTA(std::span<int32_t> text, int32_t& n);
// The last min(n, length) characters.
void QUXSTP(int32_t n, std::span<int32_t> text, int32_t& count);
// At most 256 characters into a blank-padded byte text; length without
// trailing blanks.
void QUXSTR(std::span<char> text, int32_t& length);
// The next blank-separated word (codes below 32 count as blanks); position 0
// starts a scan. length 0 when no word is left. The position comes back 0
// after the last word, so a caller ends its loop when the length or the
// position is 0.
void QUXBYW(std::span<char> text, int32_t& length, int32_t& position);
// The next line of at most max characters (an empty line is one blank);
// count 0 when none is left. In modes 1 and 3 a split line ends with "$".
void QUGTLN(int32_t max, std::span<int32_t> line, int32_t& count, int32_t& position);
// The buffer as one counted text (word 0 the count), capacity words in all:
// bit 0 of flags takes the characters as they are, else joins the lines with
// blanks and squeezes blank runs. cut is set when characters were left out.
void QUGET(std::span<int32_t> counted, int32_t capacity, bool& cut, int32_t flags);

// ---- Writing out and columns ------------------------------------------------

// Every line to the current output channel; bit 0 of flag then finishes the level.
void QUOUT(int32_t flag);
void QUFLSH();
void QURMLF();          // a final new line becomes a blank
int32_t QUNQPS();       // the column the next character goes in
void QUCOL(int32_t column);

// The element kept for the query formatter.
void QUACIN(int32_t handle);
void QUACRT(int32_t& handle);

}  // namespace krv
