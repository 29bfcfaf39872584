// Font file names and the description code of a bound font.
#include <array>
#include <cstdio>
#include <string>

#include "graphics/kernel/fonts/font_tables.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Builds font file names from font numbers, tests a path against such a name, and composes the
// two-part description of a bound font. GKFNDS reads the font-table record, takes the last
// component of the token's path and asks GKFNNM whether it belongs to the record's number. On a
// match the text is coded from the number's digit groups through the two letter functions;
// otherwise the file's own stem is used. The two results are padded into the caller's spans.
constexpr std::string_view kUnknown = "unknown";
constexpr std::string_view kLineFont = "FLB16901";

// A name that ends in a separator gives an empty view, which GKFNDS replaces by "unknown". The
// view points into the caller's text and must not outlive it.
std::string_view last_component(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

char first_letter(int32_t a) {
    switch (a) {
        case 1:
            return 'L';
        case 2:
            return 'G';
        case 3:
            return 'C';
        case 4:
            return 'A';
        case 5:
            return 'H';
        case 8:
            return '8';
        case 9:
            return 'O';
        case 11:
            return 'X';
        case 12:
            return 'J';
        case 13:
            return 'K';
        case 14:
            return 'T';
        default:
            return 'Z';
    }
}

char second_letter(int32_t b) {
    switch (b) {
        case 4:
            return 'B';
        case 6:
            return 'A';
        case 18:
            return 'G';
        case 58:
            return 'X';
        case 87:
            return 'J';
        case 100:
        case 901:
            return '1';
        case 101:
        case 902:
            return '2';
        case 109:
        case 903:
            return '3';
        case 110:
        case 904:
            return '4';
        case 148:
        case 905:
            return '5';
        case 126:
        case 127:
        case 138:
        case 144:
            return 'L';
        case 149:
            return 'K';
        case 150:
            return 'T';
        case 521:
            return 'D';
        case 537:
        case 998:
            return 'R';
        case 999:
            return 'P';
        default:
            return 'Z';
    }
}

}  // namespace

std::string font_file_name(int32_t font_number) {
    std::array<char, 16> digits{};
    // An int32 magnitude has at most ten digits, so the zero-padded name is 15 characters long, a
    // length GKFNNM relies on.
    std::snprintf(digits.data(), digits.size(), "%010d", font_number < 0 ? -font_number : font_number);
    return "f" + std::string(digits.data()) + ".gfb";
}

bool GKFNNM(std::string_view name, int32_t font_number) {
    const std::string_view component = trim_right(last_component(trim_right(name)));
    const std::string expected = font_file_name(font_number);
    const std::string_view stem = std::string_view(expected).substr(0, expected.size() - 4);
    // Both endings have four characters, so one length test covers them. The comparison is
    // case-sensitive.
    return component.size() == expected.size() && component.substr(0, stem.size()) == stem &&
           (component.substr(stem.size()) == ".gfb" || component.substr(stem.size()) == ".dta");
}

void GKFNDS(int32_t position, int32_t argument, std::span<char> text1, std::span<char> text2) {
    const FontRecord record = read_font_record(position);
    std::string name = token_full_name(record[font_record::kToken]);
    if (name.empty()) name = kUnknown;
    std::string component(last_component(name));
    if (component.empty()) component = kUnknown;
    const int32_t number =
        record[font_record::kNumber] < 0 ? -record[font_record::kNumber] : record[font_record::kNumber];
    const bool coded = GKFNNM(component, number);
    std::string first;
    char letter1 = ' ';
    char letter2 = ' ';
    if (coded) {
        // Number 810100007 splits into 8, 101 and 00007, giving the letters '8' and '2' and the
        // text " 8200007".
        letter1 = first_letter(number / 100000000);
        letter2 = second_letter((number % 100000000) / 100000);
        std::array<char, 8> serial{};
        std::snprintf(serial.data(), serial.size(), "%05d", number % 100000);
        // The leading blank holds the place of the letter that is written into position 0 further
        // down.
        first = std::string(" ") + letter1 + letter2 + serial.data();
    } else {
        first = component.substr(0, component.find('.'));
    }
    const bool filled = record[font_record::kFillMode] != 0;
    const bool wide_line = record_real(record, font_record::kLineWidth) >= 0.05f;
    std::string second;
    if (record[font_record::kPerSet] == 1) {
        if (coded) {
            // With the text " 8200007", argument 103 and no fill, the result is "P8200007";
            // argument 203 gives "O8200007".
            const bool plain =
                letter1 == '8' && ((argument / 100 == 1 && letter2 == '2') || (argument / 100 == 2 && letter2 == '5'));
            first[0] = plain ? (filled ? 'N' : 'P') : (filled ? 'F' : 'O');
        }
        if (wide_line) first = kLineFont;
    } else {
        second = first;
        // A file stem has no placeholder in front, so its first character must stay.
        if (coded && !second.empty()) {
            const int32_t set = argument % 100;
            second[0] = set == 1 ? 'E' : set == 2 ? 'S' : 'Z';
        }
        first = kLineFont;
    }
    // The second text stays empty when the per-set word is 1, and GKFNQY then leaves out the dot.
    put_padded(text1, first);
    put_padded(text2, second);
}

}  // namespace krv
