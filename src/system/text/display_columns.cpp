// Display columns cut out of a code text.
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/trace/routine_trace.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/text_toolkit.h"
#include "system/text/word_text.h"

namespace krv {

// Cuts display columns from to to, counted from 1, out of a code text. The codes are turned into
// internal bytes, the columns before the range are cut off, the wanted ones are cut from what
// remains, and the piece is turned back into codes. An empty range or a failed cut returns with
// result_length 0 and result untouched.
void ASEX16(std::span<const int32_t> codes, int32_t from, int32_t to, std::span<int32_t> result,
            int32_t& result_length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/ASEX16");
    result_length = 0;
    const int32_t first = std::max(from, 1);
    const int32_t last = std::min(to, CHMBDW(codes));
    if (last < first) return;

    // The cutting works on the internal byte form, where a pair is never
    // parted from its escape.
    std::vector<int32_t> internal(display_cut_area);
    internal.resize(static_cast<std::size_t>(CHMB6T(codes, internal)));
    std::string bytes(internal.begin(), internal.end());

    std::string scrap(display_cut_area, ' ');
    int32_t next = 1;
    int32_t written = 0;
    int32_t taken = 0;
    if (first > 1) {
        if (!CHMBSS(bytes, first - 1, next, scrap, written, taken)) return;
        // next is a position counted from 1, so a value of 4 drops three bytes.
        bytes.erase(0, static_cast<std::size_t>(next - 1));
    }
    std::string piece(display_cut_area, ' ');
    if (!CHMBSS(bytes, last - first + 1, next, piece, written, taken)) return;
    piece.resize(static_cast<std::size_t>(written));

    std::vector<int32_t> words(piece.begin(), piece.end());
    // Where char is signed, bytes above 127 arrive negative; the mask turns -23 back into 233.
    for (int32_t& w : words) w &= 0xFF;
    std::vector<int32_t> piece_codes(words.size());
    piece_codes.resize(static_cast<std::size_t>(CHMBT6(words, piece_codes)));
    word_text::copy_out(piece_codes, result, result_length);
}

}  // namespace krv
