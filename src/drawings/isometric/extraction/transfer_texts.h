#pragma once
// Number and text helpers of the transfer records: the bore in sixteenths of
// an inch, integers and reals as short texts, attribute texts with their
// user-defined defaults, the displayed width of multi-line texts and their
// cut to a width, delimiter cuts and small fixed-width reads.
// Texts are counted word texts (a count word, then one character a word)
// unless said otherwise.
// Implemented in transfer_texts.cpp and text_widths.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The bore (mm) for the transfer records: whole millimetres when the output
// units are millimetres (option 41 = 2), else sixteenths of an inch; a
// nominal size first when bores are shown as nominal sizes.
int32_t NOMBOR(float bore);
// The integer in at most 11 characters, one a word from word 1; count = the
// characters (also put in word 0).
void DECNUM(int32_t value, std::span<int32_t> text, int32_t& count);
// The real in as few characters as its size allows: "G3" from 2147483648 on,
// "F0" from 10000, "F2" from 1, else "F4", trailing decimal zeros dropped.
void REANUM(float value, std::span<char> text, int32_t& count);
// A text attribute of the current element into at most max_count characters;
// an empty or failed read takes the default of the user-defined attribute of
// that name (at most max_count - 1 characters) when there is one.
void TXTATT(int32_t attribute, std::string_view uda_name, std::span<int32_t> text, int32_t max_count);
// The displayed width of the widest line (lines end at code 10; in multibyte
// mode the segment marks "&~" and " &" take no room).
int32_t TXTLEN(std::span<const int32_t> text, int32_t count);
// Every line cut to the displayed width, open segments closed; an empty
// result is one blank.
void TXTRUN(std::span<int32_t> text, int32_t& count, int32_t width);
// The count cut before the first delimiter character of the option record.
void STRIP(std::span<int32_t> text);
// Keeps what follows the first "/"; without one, message 248 and the pipe fails.
void SSTRIP(std::span<int32_t> text);
int32_t RDINT4(std::string_view text);
int32_t RDINT1(std::string_view text);
void FILL4(std::span<int32_t, 4> words);
// Decimal digit k (0 the units, up to 6) is 1 when logical k is false.
int32_t LOGDIG(std::span<const int32_t, 7> logicals);
// With trace flag 15 set, the transfer record as a line of the current
// transfer version on the terminal.
void TRACEI(std::span<int32_t, 14> record);
// The cut-list format file: the option's name when set, else the installation's.
void CFMTFN(std::span<char> text, int32_t& length);

}  // namespace krv
