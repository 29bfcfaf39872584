#pragma once
// Conversions between the internal text format and the local code page of the
// installation, EUC and UTF-8. The caller chooses: the multibyte routines in a
// multibyte edition, the single-byte ones when a single-byte code page is set
// (UQSBYT), a plain copy otherwise. Conversions never fail as a whole: a
// character that cannot be converted is dropped, and output stops at the
// field's or text's size. Byte fields are blank-padded after the bytes written.
// Implemented in code_pages.cpp, code_page_diagnostics.cpp, unicode_output.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace krv {

// The state of the conversions (a shared record).
struct CodePageRecord {
    int32_t single_byte_table = 0;         // chosen by CHSBCP; 0 for none
    std::array<int32_t, 4> pending_row{};  // lead byte row waiting per table (932, 936, 949, 950)
    std::vector<int32_t> last_dump;        // the text of the previous diagnostic dump
    bool dumped = false;                   // last_dump holds one since the last header line
};
CodePageRecord& code_page_state();

// Internal text to the local multibyte code page (Shift_JIS, EUC, Big5).
int32_t CHMBIL(std::span<const int32_t> text, std::span<char> local);

// Internal text to the local single-byte code page; the text's codes 128..255
// are mapped in place first (Hungarian and Russian only).
int32_t CHSBIL(std::span<int32_t> text, std::span<char> local);

// Local multibyte bytes to internal text; answers its length.
int32_t CHMBLI(std::string_view local, std::span<int32_t> text);

// Local single-byte bytes to internal text; answers its length.
int32_t CHSBLI(std::string_view local, std::span<int32_t> text);

// Internal text to EUC bytes.
int32_t CHMBIE(std::span<const int32_t> text, std::span<char> field);

// Internal text to UTF-8 bytes.
int32_t CHMBIU(std::span<const int32_t> text, std::span<char> field);

// Internal byte text (at most capacity bytes of it) to the local multibyte code page.
int32_t CHMBBL(std::string_view text, int32_t capacity, std::span<char> local);

// Selects the single-byte table CHSBUN reads: 1 none (ISO 8859-1), 2..10 and
// 13..16 ISO 8859-n, 1250..1258 Windows code pages. Any other number is refused
// and leaves the selection as it was.
bool CHSBCP(int32_t code_page);

// Unicode value of a byte of the selected single-byte code page; -1 for none.
int32_t CHSBUN(int32_t code);

// Double-byte lookups, one byte at a time, for code pages 932, 936, 949 and
// 950: a Unicode value, -1 when a lead byte was taken (the next call gives the
// character), or kNoCharacter.
inline constexpr int32_t kNoCharacter = -99999;
int32_t CHJPUN(int32_t byte);
int32_t CHCNUN(int32_t byte);
int32_t CHKRUN(int32_t byte);
int32_t CHTWUN(int32_t byte);

// UTF-8 encoding of a Unicode value into bytes; count is the number of bytes,
// error is set (count 0) for values below 0 or above 2,097,151.
void CHUTF8(int32_t value, int32_t& count, std::span<char, 4> bytes, bool& error);

// Diagnostics on the console: a header line with the label and the language
// settings, and the dump of a local (byte) or internal (word) text under a
// label. A dump identical to the one before it shows as "<same>".
void CHDBHD(std::string_view label);
void CHDBDP(std::string_view label, std::string_view bytes);
void CHDBDP(std::string_view label, std::span<const int32_t> text);

}  // namespace krv
