// The text forms of catalogue values: expressions as their source, four-word
// dimensions as keywords and trimmed numbers, axes as letters.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/expression_evaluation.h"
#include "model/catalogue/axis_texts.h"
#include "model/catalogue/catalogue_queries.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
// A named namespace of its own: the folder's files are compiled together and
// share the usual short names.
namespace value_texts {
namespace {

// The status CATTXT gives when the kernel reports an error on reading the attribute, as opposed to
// words that were read but make no sense.
constexpr int32_t kUnreadable = 201;
// Serves both as the most words read from an attribute and as the most characters in the source of
// an expression.
constexpr int32_t kCodeRoom = 1000;
// Multipliers are held in fortieths: 40 stands for 1 and is left out of the text, and 60 is
// written as 1.5.
constexpr int32_t kTextUnitMultiplier = 40;
constexpr int32_t kNameOperation = 7;
constexpr int32_t kNumberWord = -2;  // the argument ONE: with operation 1, a plain number
// Added to a word to negate it, as kTwiceBase is added to double it: 1003 reads "- PARAM 3" and
// 503 reads "TWICE PARAM 3".
constexpr int32_t kNegatedBase = 1000;
constexpr int32_t kTwiceBase = 500;

// Attributes read otherwise than as a dimension: angles held in hundredths,
// the real bolting values, the bolt-type word, and the two that hold a
// compiled expression as their own value.
constexpr std::array<int32_t, 4> kHundredths{name_code("PXTS"), name_code("PYTS"), name_code("PXBS"),
                                             name_code("PYBS")};
constexpr std::array<int32_t, 3> kReals{name_code("BDIA"), name_code("BLEN"), name_code("BTHK")};
constexpr int32_t kWord = name_code("BTYP");
constexpr std::array<int32_t, 2> kOwnExpressions{name_code("PTCP"), name_code("PTCD")};

// Both ends are included, and the number written counts from 1 at first. The keywords end in a
// blank because the number is appended directly.
struct Range {
    int32_t first;
    int32_t last;
    std::string_view keywords;
};
constexpr std::array<Range, 7> kRanges{{{1, 50, "PARAM "},
                                        {51, 100, "DESIGN PARAM "},
                                        {101, 200, "IPARAM "},
                                        {201, 250, "APARAM "},
                                        {251, 300, "DESIGN APARAM "},
                                        {301, 350, "OPARAM "},
                                        {351, 400, "DESIGN OPARAM "}}};

template <std::size_t N>
bool listed(const std::array<int32_t, N>& codes, int32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A number with the decimals given, its trailing zeros and point dropped.
std::string trimmed(double value, int decimals) {
    std::array<char, 64> field{};
    // Two decimals or one are the only choices; a count other than 2 is printed with one.
    std::snprintf(field.data(), field.size(), decimals == 2 ? "%.2f" : "%.1f", value);
    std::string text = field.data();
    // Stopping after the given number of decimals keeps zeros in front of the point: "100.00"
    // loses two and becomes "100.", then "100".
    for (int i = 0; i < decimals && !text.empty() && text.back() == '0'; ++i) text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative value such as -0.001 prints as "-0.00" and is trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

// The name of a code, or blanks of a name's length for a code that names
// nothing.
std::string name_text(int64_t code) {
    // The range is tested on the 64-bit code, before it is narrowed for HSHTXT, so a large code
    // cannot wrap into a valid one.
    if (code <= kBlankNameCode || code > kLastPlainNameCode) return std::string(kPlainNameLength, ' ');
    std::array<int32_t, kPlainNameLength> letters{};
    int32_t length = 0;
    HSHTXT(static_cast<int32_t>(code), letters, kPlainNameLength, length);
    if (length <= 0) return std::string(kPlainNameLength, ' ');
    std::string text;
    for (int32_t i = 0; i < length; ++i) text.push_back(static_cast<char>(letters[static_cast<std::size_t>(i)]));
    return text;
}

// Appends to the text, and calls itself for negated and doubled words. Each call takes off at
// least 500, so it ends: 1503 becomes "- ", then "TWICE ", then "PARAM 3". After a false return
// the text may hold a part of this, so callers must discard it.
bool word_text(int32_t word, std::string& text) {
    if (word == 0 || word == -1) {
        text += "0";
    } else if (word == kNumberWord) {
        text += "ONE";
    } else if (word == -3) {
        text += "DDRADIUS";
    } else if (word == -4) {
        text += "DDANGLE";
    } else if (word == -5) {
        text += "DDHEIGHT";
    } else if (word <= -6) {
        // Words from -6 down are literal numbers in tenths, so -25 reads 2.5. Converting to double
        // before negating avoids overflow on the lowest integer.
        text += trimmed(-static_cast<double>(word) / 10.0, 1);
    } else if (word >= kNegatedBase) {
        text += "- ";
        return word_text(word - kNegatedBase, text);
    } else if (word >= kTwiceBase) {
        text += "TWICE ";
        return word_text(word - kTwiceBase, text);
    } else {
        const auto range = std::find_if(kRanges.begin(), kRanges.end(),
                                        [word](const Range& r) { return word >= r.first && word <= r.last; });
        // The ranges run without a gap from 1 to 400, so what fails here is 401 to 499.
        if (range == kRanges.end()) return false;
        text += range->keywords;
        // Word 55 lies in the range from 51, so it reads "DESIGN PARAM 5".
        text += std::to_string(word - range->first + 1);
    }
    return true;
}

bool dimension_text(std::span<const int32_t, 4> dimension, std::string& text) {
    const int32_t multiplier = dimension[0];
    const int32_t operation = dimension[1];
    // A zero multiplier makes the whole dimension zero whatever the other words hold, so they are
    // not checked.
    if (multiplier == 0) {
        text = "0";
        return true;
    }
    if (operation < 1 || operation > 9) return false;
    if (operation == kNameOperation) {
        // The name code is split over two words as thousands and remainder, so 123 and 456 make
        // 123456. The product is formed in 64 bits so that it cannot overflow.
        text = name_text(int64_t{dimension[2]} * 1000 + dimension[3]);
        return true;
    }
    // A multiplier of 100 applied to ONE is simply 2.5, so "TIMES ONE" is dropped. With a
    // multiplier of exactly 40 nothing is written before the word, and the text is "ONE".
    const bool plain_number = operation == 1 && dimension[2] == kNumberWord;
    if (multiplier != kTextUnitMultiplier) {
        text = trimmed(static_cast<double>(multiplier) / kTextUnitMultiplier, 2);
        if (plain_number) return true;
        text += " TIMES ";
    }
    // Indexed by operation, which was checked to be 1 to 9 above. The words 80, 4, 1, 2 give "2
    // TIMES SUM PARAM 1 PARAM 2".
    static constexpr std::array<std::string_view, 10> kOperations{"",      "",      "TANF ", "DIFFERENCE ", "SUM ",
                                                                  "SINF ", "COSF ", "",      "MULT ",       "DIV "};
    text += kOperations[static_cast<std::size_t>(operation)];
    if (!word_text(dimension[2], text)) return false;
    // Operation 1 takes a single argument, so the fourth word is ignored.
    if (operation == 1) return true;
    text += " ";
    return word_text(dimension[3], text);
}

void write(std::string_view from, std::span<int32_t> text, int32_t room, int32_t& length) {
    // A text that is too long is cut without notice to the smaller of the span and the room, and a
    // negative room counts as none. The length is what was written; the rest of the span is not
    // blanked.
    const auto n = std::min({from.size(), text.size(), static_cast<std::size_t>(std::max(room, 0))});
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<unsigned char>(from[i]);
    length = static_cast<int32_t>(n);
}

int32_t room_of(std::span<int32_t> text) { return static_cast<int32_t>(text.size()); }

// The source of a compiled expression; false when it cannot be written.
bool expression_text(std::span<const int32_t> code, std::string& text) {
    std::vector<char> field(kCodeRoom);
    int32_t used = 0;
    int32_t status = 0;
    EXRTXT(code, field, used, status);
    if (status != 0) return false;
    // The reported length is clamped to the buffer before it is used to copy from it.
    text.assign(field.data(), static_cast<std::size_t>(std::clamp(used, 0, kCodeRoom)));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return true;
}

// The attribute's words; false on a kernel error (cleared).
bool read_words(int32_t attribute, std::vector<int32_t>& words) {
    words.assign(kCodeRoom, 0);
    // Goes in as the room available and is then read as the number of words found.
    int32_t count = kCodeRoom;
    DGETIA(attribute, words, count);
    // The error must be read before it is cleared. Clearing it here lets CATTXT try another
    // reading without an old error being taken for a new one.
    const bool read = db_last_error() == 0;
    db_clear_error();
    words.resize(read ? static_cast<std::size_t>(std::clamp(count, 0, kCodeRoom)) : 0);
    return read;
}

}  // namespace
}  // namespace value_texts


void XYZTXT(int32_t digit, std::span<int32_t> text, int32_t /*room*/, int32_t& length) {
    using namespace value_texts;
    // Digits 1 to 3 are X, Y and Z, and 4 to 6 their negatives: 5 gives "-Y". Other digits give a
    // single blank.
    std::string s = digit >= 4 && digit <= 6 ? "-" : "";
    static constexpr std::string_view kLetters = "XYZ";
    s.push_back(digit >= 1 && digit <= 6 ? kLetters[static_cast<std::size_t>((digit - 1) % 3)] : ' ');
    write(s, text, room_of(text), length);
}

void DECTXT(int32_t word, std::span<int32_t> text, int32_t room, int32_t& length, int32_t& status) {
    using namespace value_texts;
    std::string s;
    length = 0;
    status = word_text(word, s) ? 0 : kTextWordOutOfRange;
    if (status == 0) write(s, text, room, length);
}

void PARTXT(std::span<const int32_t, 4> dimension, std::span<int32_t> text, int32_t& length, int32_t& status) {
    using namespace value_texts;
    std::string s;
    length = 0;
    // dimension_text returns false for a bad operation and for a bad word alike, so the operation
    // is tested first to give the two cases different statuses.
    if (dimension[0] != 0 && (dimension[1] < 1 || dimension[1] > 9)) {
        status = kTextMalformed;
        return;
    }
    status = dimension_text(dimension, s) ? 0 : kTextWordOutOfRange;
    if (status == 0) write(s, text, room_of(text), length);
}

void CATTXT(int32_t attribute, std::span<int32_t> text, int32_t& length, int32_t& status) {
    using namespace value_texts;
    const RoutineTrace<kLibrariesFlag> trace("pplib/CATTXT");
    length = 0;
    status = 0;
    std::vector<int32_t> words;
    std::string s;
    // The negated attribute is tried first for a compiled expression. If that cannot be read or is
    // empty, the attribute's own value is used, in the form its code calls for.
    if (read_words(-attribute, words) && !words.empty()) {
        status = expression_text(words, s) ? 0 : kTextMalformed;
    } else if (listed(kHundredths, attribute) || listed(kReals, attribute) || attribute == kWord) {
        int32_t whole = 0;
        float real = 0.0F;
        if (listed(kReals, attribute)) {
            DGETR(attribute, real);
        } else {
            DGETI(attribute, whole);
        }
        if (db_last_error() != 0) {
            status = kUnreadable;
        } else if (attribute == kWord) {
            s = name_text(whole);
        } else {
            // Whole values other than the word attribute are in hundredths, so 1250 gives "12.5".
            s = trimmed(listed(kReals, attribute) ? double{real} : whole / 100.0, 2);
        }
    } else if (listed(kOwnExpressions, attribute)) {
        if (!read_words(attribute, words)) {
            status = kUnreadable;
        } else if (words.empty()) {
            status = kTextMalformed;
        } else {
            status = expression_text(words, s) ? 0 : kTextMalformed;
        }
    } else if (!read_words(attribute, words)) {
        status = kUnreadable;
    } else if (words.size() != 4) {
        // A dimension is exactly four words, and the copy below depends on it.
        status = kTextMalformed;
    } else {
        std::array<int32_t, 4> dimension{};
        std::copy_n(words.begin(), 4, dimension.begin());
        int32_t written = 0;
        PARTXT(dimension, text, written, status);
        // PARTXT has already written into the caller's text, so this branch returns here. Going on
        // to the common write would put the empty s in its place and set the length to 0.
        if (status == 0) length = written;
        db_clear_error();
        return;
    }
    // Together with the clear in the dimension branch, this leaves the kernel's error state clear
    // on each way out, so failures are reported through status alone.
    db_clear_error();
    if (status == 0) write(s, text, room_of(text), length);
}

}  // namespace krv
