// Names, qualifiers and the sub-texts of operands, each through the printer
// of its own block.
#include "language/expressions/expmuvo/operand_texts.h"

#include <algorithm>
#include <array>

#include "database/dictionary/attlib.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/printer_stack.h"
#include "language/values/element_identifiers.h"
#include "language/values/position_operands.h"
#include "system/text/name_codes.h"

namespace krv::operand_text {
namespace {

// Turns coded words and sub-blocks of a stream into strings by calling the library printers on
// fixed local arrays and copying back the length they report. Names come as one integer per letter
// and are narrowed to characters here, while block texts come as characters through one shared
// template. Each reported length is clamped to its array first. Block functions pass on the
// printer's status, whereas the dictionary lookup answers a failure with an empty string.
constexpr int32_t kNameProperty = name_code("NAME");
constexpr int32_t kFirstNameWord = 531442;
constexpr int32_t kCompassWords = 1;

// The caller's text is replaced only when the writer leaves status at 0, so after a failure it
// still holds what it held before. A negative length gives an empty text.
template <typename Writer>
bool field_text(Writer writer, std::string& text, int32_t& status) {
    std::array<char, kPrinterTextCharacters> field{};
    int32_t length = 0;
    status = 0;
    writer(std::span<char>(field), length, status);
    if (status != 0) return false;
    text.assign(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, field.size())));
    return true;
}

}  // namespace

std::string name_of(int32_t code) {
    std::array<int32_t, 8> letters{};
    int32_t length = 0;
    HSHTXT(code, letters, static_cast<int32_t>(letters.size()), length);
    std::string name;
    // A reported length of 12 still reads just the 8 letters there are.
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, letters.size()); ++i) {
        name += static_cast<char>(letters[static_cast<std::size_t>(i)]);
    }
    return name;
}

std::string attribute_name(int32_t attribute) {
    std::array<int32_t, 120> letters{};
    int32_t length = 0;
    int32_t status = 0;
    ATATXT(attribute, kNameProperty, letters, static_cast<int32_t>(letters.size()), length, status);
    std::string name;
    // The empty result is what makes word_text in the p-point printer fall back on name_of.
    if (status != 0) return name;
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, letters.size()); ++i) {
        name += static_cast<char>(letters[static_cast<std::size_t>(i)]);
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string qualifier_text(int32_t qualifier) {
    // Negative words count as integers too: 531441 prints as its digits, 531442 goes to name_of.
    return qualifier < kFirstNameWord ? std::to_string(qualifier) : name_of(qualifier);
}

// The identifier's text ends with the blank that parts a name from what
// follows; every piece after it brings its own.
bool identifier_text(std::span<const int32_t> block, std::string& text, int32_t& status) {
    const bool written = field_text(
        [block](std::span<char> field, int32_t& length, int32_t& s) {
            IDRTXT(block, field, static_cast<int32_t>(field.size()), length, s);
        },
        text, status);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // The trimming above also runs after a failure, on whatever text the caller passed in.
    return written;
}

bool position_text(std::span<const int32_t> block, std::string& text, int32_t& status) {
    return field_text(
        [block](std::span<char> field, int32_t& length, int32_t& s) {
            DORTXT(block, kCompassWords, field, length, s);
        },
        text, status);
}

bool expression_text(std::span<const int32_t> code, std::string& text, int32_t& status) {
    return field_text(
        [code](std::span<char> field, int32_t& length, int32_t& s) { EXRTXT(code, field, length, s); }, text,
        status);
}

}  // namespace krv::operand_text
