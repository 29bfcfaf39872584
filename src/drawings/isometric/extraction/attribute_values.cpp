/*
 * Turns one attribute of an element into the text the drawing shows and writes it as a text
 * record. attribute_value_text first tries the names of branches and pipes, then the bolt table,
 * and last a reader chosen by data type; a reader that fails sets a status other than 0, which
 * ends as an empty text. Lengths and bores follow the output units option. ATTOUT puts the prefix
 * before the value, cuts the result to the maximum and writes the dimension record before the text
 * record.
 */
#include "drawings/isometric/extraction/attribute_values.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/bolt_report.h"
#include "drawings/isometric/extraction/element_names.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kValueTooLong = 534;
constexpr int32_t kInchWordText = 237;
constexpr int32_t kMetricUnits = 2;
constexpr int32_t kFeetUnits = 1;
constexpr int32_t kInchFeetUnits = 11;
constexpr float kFootMillimetres = 304.8F;
constexpr float kInchMillimetres = 25.4F;
constexpr int32_t kConnectionRefs = 10;
constexpr int32_t kValueComparisonRun = 1;
constexpr std::size_t kValueRoom = 256;

// Each word holds one character in its low byte. The length is clamped to the words given, so a
// negative or too large count cannot read outside them.
std::string from_words(std::span<const int32_t> words, int32_t length) {
    std::string text;
    const auto n = static_cast<std::size_t>(std::clamp(length, int32_t{0}, static_cast<int32_t>(words.size())));
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[i] & 0xff));
    return text;
}

std::string real_text(float value) {
    std::array<char, 32> text{};
    int32_t count = 0;
    REANUM(value, text, count);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp(count, int32_t{0}, int32_t{31})));
}

// The largest float with two decimals takes 39 digits, a point, two decimals and a sign, 43
// characters, so the buffer holds it.
std::string fixed_text(double value, int decimals) {
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

// Feet and inches to the sixteenth: 4'-2.1/2".
std::string feet_inch_text(float millimetres) {
    // Rounds to sixteenths before splitting off the feet, so the inches never reach 12: 304.7 mm
    // rounds to 192 sixteenths and gives 1'-0". For 1282.7 mm there are 808 sixteenths, 4 feet and
    // 40 over, which gives 4'-2.1/2". The sign is set aside first, so that the division works on a
    // positive number.
    const bool negative = millimetres < 0.0F;
    const auto sixteenths = static_cast<int32_t>(std::lround(std::fabs(millimetres) / kInchMillimetres * 16.0F));
    const int32_t feet = sixteenths / (12 * 16);
    const std::string inches = inch_fraction_text(sixteenths % (12 * 16));
    return std::string(negative ? "-" : "") + std::to_string(feet) + "'-" + (inches.empty() ? "0" : inches) + "\"";
}

std::string inch_text(float millimetres) {
    const bool negative = millimetres < 0.0F;
    const auto sixteenths = static_cast<int32_t>(std::lround(std::fabs(millimetres) / kInchMillimetres * 16.0F));
    const std::string inches = inch_fraction_text(sixteenths);
    return std::string(negative ? "-" : "") + (inches.empty() ? "0" : inches) + "\"";
}

// The decimals count only for the plain number of the default case. In the mixed setting a length
// below two feet stays in inches, so 603.25 mm gives 23.3/4" while 609.6 mm gives 2'-0".
std::string length_text(float millimetres, int decimals) {
    switch (ISOOPT().IOPT[iso_opt::kOutputUnits]) {
        case kFeetUnits: return feet_inch_text(millimetres);
        case kInchFeetUnits:
            return std::fabs(millimetres) < 2.0F * kFootMillimetres ? inch_text(millimetres) : feet_inch_text(millimetres);
        default: return fixed_text(millimetres, decimals);
    }
}

// Bores go through NOMBOR and are shown as whole millimetres or as inches with the inch word. In
// the other unit settings a bore is written like any other length, with two decimals.
std::string real_value(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier,
                       int32_t& status) {
    float value = 0.0F;
    GATREQ(element, type, attribute, qualifier, value, status);
    if (status != 0) return {};
    const int32_t units = ISOOPT().IOPT[iso_opt::kOutputUnits];
    const bool bore = attribute == name_code("BORE") || attribute == name_code("WBORE");
    if (bore && units == kMetricUnits) return std::to_string(NOMBOR(value)) + "MM";
    if (bore && units == 0) return inch_fraction_text(NOMBOR(value)) + iso_sheet_text(kInchWordText);
    return length_text(value, 2);
}

std::string reference_value(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier,
                            int32_t& status) {
    std::array<int32_t, 2 * kConnectionRefs> references{};
    int32_t count = 0;
    const bool array = attribute == iso_names::kConnectionArray;
    // The connection array is read from place 1 to 10 in one call; for another attribute the
    // qualifier is the place, and one below 1 reads the first. Each reference takes two words,
    // hence the doubled array and index.
    const int32_t first = array ? 1 : std::max(qualifier, int32_t{1});
    const int32_t last = array ? kConnectionRefs : first;
    GATREF(element, type, attribute, first, last, 0, references, count, status);
    if (status != 0) return {};
    std::string text;
    for (int32_t k = 0; k < std::min(count, kConnectionRefs); ++k) {
        const std::array<int32_t, 2> reference{references[2 * static_cast<std::size_t>(k)],
                                               references[2 * static_cast<std::size_t>(k) + 1]};
        std::string name;
        bool found = false;
        DNAMER(reference, false, false, name, found);
        APPREC(text, name, 1);
    }
    return text;
}

// Gives each coordinate as a direction word and a length without sign, since the word already
// tells the side; zero takes the first word. In millimetres, 1500, -200 and 0 give text 201 with
// 1500, text 204 with 200 and text 205 with 0.
std::string position_value(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier,
                           int32_t& status) {
    std::array<float, 3> value{};
    GATPOS(element, type, attribute, qualifier, ISOOPT().axesElement, 0, value, status);
    if (status != 0) return {};
    static constexpr std::array<std::array<int32_t, 2>, 3> kWords{{{201, 203}, {202, 204}, {205, 206}}};
    std::string text;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) text += ' ';
        text += iso_sheet_text(kWords[i][value[i] >= 0.0F ? 0 : 1]) + " " + length_text(std::fabs(value[i]), 0);
    }
    return text;
}

// The letter of an axis that lies exactly along a drawing axis, else blank.
char axis_letter(std::span<const float> axis) {
    static constexpr std::array<std::array<char, 2>, 3> kLetters{{{'E', 'W'}, {'N', 'S'}, {'U', 'D'}}};
    for (std::size_t i = 0; i < 3; ++i) {
        // The small tolerance lets through an axis that is off by rounding only; (0, -1, 0) gives
        // S.
        if (std::fabs(std::fabs(axis[i]) - 1.0F) < 1e-5F) return kLetters[i][axis[i] > 0.0F ? 0 : 1];
    }
    return ' ';
}

std::string orientation_value(std::span<const int32_t, 2> element, int32_t attribute, int32_t& status) {
    const DB_StackGuard keep;
    // GTDORI is given no element, so this step has to come first. A failure here becomes status 1,
    // which the caller turns into an empty text.
    if (!go_to_reference(element)) {
        status = 1;
        return {};
    }
    std::array<float, 9> matrix{};
    GTDORI(attribute, matrix, status);
    db_clear_error();
    if (status != 0) return {};
    const std::span<const float> columns(matrix);
    // The matrix holds the axes one after another: values 3 to 5 are Y and 6 to 8 are Z. A skew
    // axis leaves a blank in place of its letter.
    return std::string("Y IS ") + axis_letter(columns.subspan(3, 3)) + " AND Z IS " + axis_letter(columns.subspan(6, 3));
}

}  // namespace

std::string iso_sheet_text(int32_t n) {
    // Text 237 is slot 37. A number outside the range is clamped and gives the first or last text
    // instead of reading past the table.
    const auto k = static_cast<std::size_t>(std::clamp(n - 200, int32_t{1}, kIsoUserSheetTexts));
    const IsoOptions& options = ISOOPT();
    if (is_true_word(options.userSheetTextSet[k])) return options.userSheetText[k].text();
    return ISOTXT().slots[k].text();
}

// Reduces the fraction by halving: 44 gives 2 and 12/16, then 6/8, then 3/4, so 2.3/4. Zero gives
// an empty text, which the length routines replace by 0.
std::string inch_fraction_text(int32_t sixteenths) {
    const int32_t whole = sixteenths / 16;
    int32_t numerator = sixteenths % 16;
    int32_t denominator = 16;
    std::string text = whole != 0 ? std::to_string(whole) : std::string();
    if (numerator == 0) return text;
    while (numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    if (!text.empty()) text += '.';
    return text + std::to_string(numerator) + "/" + std::to_string(denominator);
}

// The tests run from cheap to costly: component type and attribute code first, then the database
// questions whether it is a bolt and which table it refers to. After false, attribute_value_text
// reads the attribute in the ordinary way.
bool CHDTAB(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::string& text) {
    text.clear();
    if (type != iso_names::kSpecComponent || attribute <= kLastPlainNameCode) return false;
    int32_t answer = 0;
    QUESTH({element[0], element[1]}, name_code("TYPE"), answer);
    if (answer != name_code("BOLT")) return false;
    std::array<int32_t, 2> catalogue{};
    int32_t status = 0;
    GATRF1(element, type, name_code("BLTR"), catalogue, status);
    if (status != 0) return false;
    return BLTITC(catalogue, attribute, text);
}

std::string attribute_value_text(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                 int32_t qualifier, int32_t data_type, int32_t max_length) {
    const bool name_attribute = attribute == name_code("NAMN") || attribute == iso_names::kFullName;
    if (name_attribute && (type == iso_names::kBranch || type == iso_names::kPipe)) {
        std::string name;
        PIPNAM(element, name);
        return name;
    }
    if (std::string table; CHDTAB(element, type, attribute, table)) return table;
    const IsoOptions& options = ISOOPT();
    int32_t status = 0;
    std::string text;
    switch (data_type) {
        case 1: {
            int32_t value = 0;
            GATINQ(element, type, attribute, qualifier, value, status);
            if (status != 0) break;
            // The revision is shown one higher than stored when the marker is set and the type
            // digit is not 6: a stored 3 becomes 4.
            if (attribute == iso_names::kRevision && options.IOPT[iso_opt::kIsoTypeDigit] != 6 &&
                is_true_word(options.markers[1])) {
                ++value;
            }
            text = std::to_string(value);
            break;
        }
        case 2: text = real_value(element, type, attribute, qualifier, status); break;
        case 3: {
            int32_t value = 0;
            GATLGQ(element, type, attribute, qualifier, value, status);
            if (status != 0) break;
            text = is_true_word(value) ? options.trueWord.text() : options.falseWord.text();
            // Centres a word of one letter in the field: a maximum of 5 puts two blanks before it.
            if (text.size() == 1 && max_length > 1) text.insert(0, static_cast<std::size_t>((max_length - 1) / 2), ' ');
            break;
        }
        case 4: {
            std::array<int32_t, kValueRoom> words{};
            int32_t length = 0;
            GATTXT(element, type, attribute, qualifier, words, length, status);
            if (status != 0) break;
            text = from_words(words, length);
            // A name that begins with an equals sign counts as no name, so ATTOUT writes no record
            // for it.
            if (attribute == name_code("NAMN") && !text.empty() && text.front() == '=') text.clear();
            break;
        }
        case 5: text = reference_value(element, type, attribute, qualifier, status); break;
        case 6: {
            std::array<int32_t, kValueRoom> words{};
            int32_t length = 0;
            GATWRT(element, type, attribute, 1, qualifier, words, length, status);
            if (status == 0) text = from_words(words, length);
            break;
        }
        case 7: {
            std::array<float, 3> value{};
            GATDIR(element, type, attribute, qualifier, options.axesElement, 0, value, status);
            if (status == 0) text = real_text(value[0]) + " " + real_text(value[1]) + " " + real_text(value[2]);
            break;
        }
        case 8: text = position_value(element, type, attribute, qualifier, status); break;
        case 9: text = orientation_value(element, attribute, status); break;
        default: break;
    }
    // Runs after a good and a failed read alike, so that an attribute the element lacks leaves no
    // error behind for later calls.
    db_clear_error();
    return status == 0 ? text : std::string();
}

void ATTOUT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier,
            int32_t data_type, int32_t kind, int32_t max_length, std::string_view prefix, bool* dimension_written,
            IsoPoint position, int32_t dimension_word5, int32_t& value_length) {
    const std::string value = attribute_value_text(element, type, attribute, qualifier, data_type, max_length);
    // The prefix counts towards the maximum, so a long prefix leaves less room for the value.
    std::string text = std::string(prefix) + value;
    if (max_length > 0 && static_cast<int32_t>(text.size()) > max_length) {
        MRSNCH(1, text, static_cast<int32_t>(text.size()));
        MRSINT(1, max_length);
        MSGERR(kValueTooLong);
        // TXTRUN works on one character per word. A negative char is widened with its sign, and
        // from_words masks it back to the same byte.
        std::vector<int32_t> words(text.begin(), text.end());
        auto count = static_cast<int32_t>(words.size());
        TXTRUN(words, count, max_length);
        text = from_words(words, count);
    }
    // Set before the early return, so a call with kind 0 can measure the text without writing it.
    // The length includes the prefix.
    value_length = static_cast<int32_t>(text.size());
    // Tests the value and not the text, so a prefix is not written alone.
    if (kind == 0 || value.empty()) return;
    // The flag belongs to the caller, who passes the same one for the attributes of one element;
    // null means that no dimension record is wanted.
    if (dimension_written != nullptr && !*dimension_written) {
        DIMREC(position, dimension_word5, pack_key("    "), INFO14(0, 0));
        *dimension_written = true;
    }
    TXTREC(kind, text, kPipeSection);
    if (ISOOPT().IOPT[88] == kValueComparisonRun && CSEATM(element, type, attribute, qualifier)) HIGREC();
}

}  // namespace krv
