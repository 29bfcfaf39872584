// Reading a format word into its parts.
#include "system/text/numbers/number_engine.h"

#include <algorithm>

namespace krv {

// Scans the word once from left to right, each letter with its optional number changing the parts
// set so far, so a later letter overrides an earlier one. "F2R10" gives kind F, 2 decimals,
// placement R and width 10. A word of blanks alone keeps the defaults; on false, parts may be half
// filled.
bool SYFMTW(std::string_view word, int32_t field_length, FormatParts& parts) {
    parts = FormatParts{};
    parts.width = field_length;
    bool general_given = false;
    std::size_t i = 0;
    while (i < word.size()) {
        char letter = word[i++];
        if (letter == ' ') continue;

        // The optional number after the letter, blanks allowed before it.
        std::size_t j = i;
        while (j < word.size() && word[j] == ' ') ++j;
        bool has_number = j < word.size() && word[j] >= '0' && word[j] <= '9';
        int32_t number = 0;
        if (has_number) {
            while (j < word.size() && word[j] >= '0' && word[j] <= '9') {
                // The cap keeps a long run of digits from overflowing, and 1000 still fails the
                // limit of 255 below.
                number = std::min(number * 10 + (word[j] - '0'), 1000);
                ++j;
            }
            i = j;
            if (number > 255) return false;
        }

        switch (letter) {
        case 'I': case 'B': case 'O': case 'H':
            parts.kind = 'I';
            parts.base = letter == 'I' ? 10 : letter == 'B' ? 2 : letter == 'O' ? 8 : 16;
            parts.digits = has_number ? number : 1;
            break;
        case 'F': case 'E': case 'G':
            parts.kind = letter;
            parts.digits = has_number ? number : 6;
            if (letter == 'G') general_given = true;
            break;
        case 'e': case 'm':
            if (letter == 'e') {
                parts.exponent_digits = has_number ? number : 0;
            } else {
                parts.multiple = has_number ? number : 3;
            }
            // These letters imply E form unless E or G came before: "m3" alone gives E with 6
            // decimals, while "E4m3" keeps its 4.
            if (parts.kind != 'E' && !general_given) {
                parts.kind = 'E';
                parts.digits = 6;
            }
            break;
        case 'P': case 'S': case 'M':
            if (has_number) return false;
            if (letter == 'P') parts.kind = 'P';
            if (letter == 'S') parts.sign = true;
            if (letter == 'M') parts.placement = 'M';
            break;
        case 'L': case 'C': case 'R':
            parts.placement = letter;
            parts.width = has_number ? number : field_length;
            // Refuses an explicit 0 as well as an empty field; a width beyond the field is cut to
            // it.
            if (parts.width < 1) return false;
            parts.width = std::min(parts.width, field_length);
            break;
        default:
            return false;
        }
    }
    return true;
}

}  // namespace krv
