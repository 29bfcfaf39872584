#pragma once
// The keyword-list parser: reads one comma-separated item of a text against a
// compact keyword list ("2OLD,2LOCKED 1C,2BLOCK I,UNDER C") and hands back the
// matched entry and its parameters. Its last failure, and that of the number
// readers, is kept in the keyword status.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The last code of MNKEYS and of the number readers: a three-letter code and
// blanks, "AOK" after configuration. Success never overwrites it.
struct KeywordStatusRecord {
    std::array<char, 64> text;
};
KeywordStatusRecord& keyword_status();

// Sets the keyword status to a code ("KNR", "NAN", ...), blank-padded.
void set_keyword_status(std::string_view code);

// The status without its trailing blanks.
std::string_view keyword_status_text();

// Parses the next item of text, starting at position (1-based; 0 or less counts
// as 1), against list. Sets position to just after the item's comma, keyword to
// the matched entry (1-based) or 0 when the text is exhausted, count to the
// number of repeated parameters read. Parameters go, in order of their kind,
// to integers, reals and texts (each text a blank-padded field). Trailing blanks
// of text are padding, not part of the text. Result false with the keyword
// status set on failure (NCS, KNR, INF, RNF, IKS, TMP, NEP, CNF).
bool MNKEYS(std::string_view list, std::string_view text, int32_t& position, int32_t& keyword,
            int32_t& count, std::span<int32_t> integers, std::span<float> reals,
            std::span<const std::span<char>> texts);

// The same for callers that take no parameters.
bool MNKEYS(std::string_view list, std::string_view text, int32_t& position, int32_t& keyword);

// The index of the keyword status in "AOK", "NCS", "KNR", "INF", "RNF", "IKS",
// "TMP", "NEP", "CNF" (0 to 8); -1 for any other status.
int32_t MNKSTI();

// The 32-character message of the keyword status, blank-padded to the field;
// the status itself when its code is not in the table.
void MNKTXT(std::span<char> text);

}  // namespace krv
