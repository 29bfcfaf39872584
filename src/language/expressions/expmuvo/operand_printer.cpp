// The text of an element operand, written from its code words alone and
// pushed onto the printer's stack as one operand.
#include <array>
#include <string>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/user_attributes.h"
#include "language/expressions/code_stream.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expmuvo/operand_texts.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/ppoint_text.h"
#include "language/expressions/printer_stack.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace operand_text;

// Printing stops with this when a plain attribute has no name or its value count cannot be read;
// the next constant does the same for user attributes.
constexpr int32_t kNoAttributeName = 153;
constexpr int32_t kNoUserAttributeName = 154;
// The property that attribute_head asks for to learn how many values a plain attribute has.
constexpr int32_t kValueCountProperty = name_code("SIZE");
// This attribute shows its qualifier even when that is 0; for others a 0 prints nothing.
constexpr int32_t kAlwaysQualified = name_code("PPOS");
// Word attributes print an index only if their code lies above this bound.
constexpr int32_t kFirstWordCode = 531442;

namespace value_kind {
// These kinds matter to the printer because they limit when an index is shown.
constexpr int32_t kText = 4;
constexpr int32_t kWord = 6;
constexpr int32_t kDirection = 7;
constexpr int32_t kOrientation = 9;
}  // namespace kind

// Indexed by the mode of a MODIFIED entry: mode 1 prints DESCENDANTS, mode 4 SIGNIFICANT, and mode
// 0 has no word.
constexpr std::array<std::string_view, 5> kHierarchyWords{"", "DESCENDANTS", "PRIMARY", "OFFSPRING", "SIGNIFICANT"};

// The block at position, position moved past it.
bool take_operand_block(std::span<const int32_t> code, int32_t& position, std::span<const int32_t>& block) {
    if (!stream_block(code, position, block)) {
        stop_printing(kDamagedEvaluation);
        return false;
    }
    position += static_cast<int32_t>(block.size());
    return true;
}

bool identifier_piece(std::span<const int32_t> code, int32_t& position, std::string& text) {
    std::span<const int32_t> block;
    if (!take_operand_block(code, position, block)) return false;
    int32_t status = 0;
    if (!identifier_text(block, text, status)) stop_printing(status);
    // The answer comes from the shared stop state and not from this call's status alone, so
    // callers use the text only while printing may go on.
    return !printing_stopped();
}

// An element or frame part: nothing for the current element or the default
// frame, else the word and the identifier.
void part_text(std::span<const int32_t> code, int32_t& position, int32_t plain, int32_t identified_word,
               std::string_view word, std::string& text) {
    int32_t marker = 0;
    if (!stream_word(code, position, marker)) return stop_printing(kDamagedEvaluation);
    ++position;
    if (marker == plain) return;
    if (marker != identified_word) return stop_printing(kDamagedEvaluation);
    std::string element;
    // The word is added only together with a readable identifier, so a stop leaves no dangling OF
    // or WRT in the text.
    if (identifier_piece(code, position, element)) text += std::string(word) + element;
}

void element_part(std::span<const int32_t> code, int32_t& position, std::string& text) {
    part_text(code, position, op::kCurrentElement, op::kIdentifiedElement, " OF ", text);
}

void frame_text(std::span<const int32_t> code, int32_t& position, std::string& text) {
    part_text(code, position, op::kDefaultFrame, op::kIdentifiedFrame, " WRT ", text);
}

// The attribute's name and the number of values it has; false (and the
// error word) when either cannot be read.
bool attribute_head(int32_t attribute, std::string& text, int32_t& values) {
    int32_t status = 0;
    // The size of the code decides the route: codes up to the bound are looked up as plain names
    // and printed behind ATTRIB, larger ones go through the user attribute routines and are
    // printed behind a colon.
    if (attribute <= kLastPlainNameCode) {
        const std::string name = attribute_name(attribute);
        ATAINT(attribute, kValueCountProperty, values, status);
        if (name.empty() || status != 0) {
            stop_printing(kNoAttributeName);
            return false;
        }
        text = "ATTRIB " + name;
        return true;
    }
    std::array<int32_t, 120> letters{};
    int32_t length = 0;
    int32_t index = 0;
    LXANAM(attribute, letters, length, index, status);
    // The length is asked for only if the name was found, so the status of a failed name lookup is
    // not overwritten.
    if (status == 0) LXALEN(attribute, values, status);
    if (status != 0 || length <= 0) {
        stop_printing(kNoUserAttributeName);
        return false;
    }
    text = ":";
    // The reported length is cut to the 120 letters the array can hold.
    for (int32_t i = 0; i < std::min<int32_t>(length, letters.size()); ++i) {
        text += static_cast<char>(letters[static_cast<std::size_t>(i)]);
    }
    return true;
}

// Builds the text in the order of the code words: name, qualifier, index, element, frame. These
// are the five words and two parts that attribute_operand reads, so a change in the layout has to
// be made in both. The finished text goes onto the printer's stack as one operand, and only if no
// part stopped the printing.
void attribute_text(std::span<const int32_t> code, int32_t& position) {
    std::span<const int32_t> words;
    if (!stream_words(code, position, 5, words)) return stop_printing(kDamagedEvaluation);
    position += 5;
    const int32_t type = words[0];
    const int32_t attribute = words[1];
    const int32_t first = words[2];
    const int32_t last = words[3];
    const int32_t qualifier = words[4];
    std::string text;
    int32_t values = 0;
    if (!attribute_head(attribute, text, values)) return;
    if (qualifier != 0 || attribute == kAlwaysQualified) text += " " + qualifier_text(qualifier);
    // An index is shown for a single position in an attribute that does not have exactly one
    // value. A range with first different from last prints without one, as do text, direction and
    // orientation values.
    const bool indexed = first == last && type != value_kind::kDirection && type != value_kind::kOrientation &&
                         type != value_kind::kText && values != 1 && (type != value_kind::kWord || attribute > kFirstWordCode);
    if (indexed) {
        std::string index = std::to_string(first);
        if (first == kIndexFromStack) {
            int32_t length = 0;
            int32_t priority = 0;
            // A computed index was printed earlier as an operand of its own, so its text is taken
            // off the printer's stack and replaces the marker number. This must come before the
            // attribute's own text is pushed.
            EXPOTX(index, length, priority);
            if (printing_stopped()) return;
        }
        // Index 2 gives [2 ], with the space before the bracket.
        text += "[" + index + " ]";
    }
    element_part(code, position, text);
    if (!printing_stopped()) frame_text(code, position, text);
    if (!printing_stopped()) EXPUTX(text, text_priority::kOperand);
}

void sub_expression(std::span<const int32_t> code, int32_t& position, std::string_view prefix) {
    std::span<const int32_t> block;
    if (!take_operand_block(code, position, block)) return;
    std::string text;
    int32_t status = 0;
    if (!position_text(block, text, status)) return stop_printing(status);
    // The whole block becomes one operand; the prefix is empty except for AT.
    EXPUTX(std::string(prefix) + text, text_priority::kOperand);
}

void ppoint(std::span<const int32_t> code, int32_t& position) {
    std::span<const int32_t> block;
    if (!take_operand_block(code, position, block)) return;
    std::array<char, kPrinterTextCharacters> field{};
    int32_t length = 0;
    int32_t status = 0;
    PPRTXT(block, field, length, status);
    if (status != 0) return stop_printing(status);
    // The length is forced into the bounds of the field before the string is built, so a negative
    // or too large answer cannot read outside it.
    std::string text(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, field.size())));
    frame_text(code, position, text);
    if (!printing_stopped()) EXPUTX(text, text_priority::kOperand);
}

void modified(std::span<const int32_t> code, int32_t& position) {
    int32_t count = 0;
    std::span<const int32_t> entries;
    // The layout and its checks match modified_test: the count is bounded before it is multiplied,
    // then three words follow for each entry.
    if (!stream_word(code, position, count) || count < 0 || count > kCodeStreamWords ||
        !stream_words(code, position + 1, 3 * count, entries)) {
        return stop_printing(kDamagedEvaluation);
    }
    position += 1 + 3 * count;
    std::string text = "MODIFIED(";
    for (int32_t i = 0; i < count; ++i) {
        const int32_t attribute = entries[static_cast<std::size_t>(3 * i)];
        const int32_t qualifier = entries[static_cast<std::size_t>(3 * i + 1)];
        const int32_t mode = entries[static_cast<std::size_t>(3 * i + 2)];
        if (i > 0) text += ",";
        // The three parts of an entry are independent and a 0 prints nothing. An entry with only
        // mode 1 therefore gives MODIFIED( DESCENDANTS), its space included.
        if (attribute != 0) text += attribute_name(attribute);
        if (qualifier != 0) text += " " + qualifier_text(qualifier);
        // A mode outside the table prints no word and does not stop the printing.
        if (mode > 0 && mode < static_cast<int32_t>(kHierarchyWords.size())) {
            text += " " + std::string(kHierarchyWords[static_cast<std::size_t>(mode)]);
        }
    }
    text += ")";
    element_part(code, position, text);
    if (!printing_stopped()) EXPUTX(text, text_priority::kOperand);
}

void existence(std::span<const int32_t> code, int32_t& position, std::string_view head) {
    // The head already has its empty brackets, so a named element follows them, as in CREATED() OF
    // and the identifier.
    std::string text(head);
    element_part(code, position, text);
    if (!printing_stopped()) EXPUTX(text, text_priority::kOperand);
}

}  // namespace

// Each case has to move the position over the same words as EXEVPD does for that opcode, or the
// caller would take an operand word for the next opcode. Nothing is evaluated here, so no nesting
// level is taken; failures are reported through stop_printing.
void EXRTPD(std::span<const int32_t> code, int32_t& position, int32_t opcode) {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("expmuvo/EXRTPD");
    switch (opcode) {
        case op::kIdentifier: {
            std::string text;
            if (identifier_piece(code, position, text)) EXPUTX("ID " + text, text_priority::kOperand);
            return;
        }
        case op::kAttribute: return attribute_text(code, position);
        case op::kPosition:
        case op::kDirection:
        case op::kOrientation: return sub_expression(code, position, "");
        case op::kAt: return sub_expression(code, position, "AT ");
        case op::kPpoint:
        case op::kPline: return ppoint(code, position);
        case op::kWord: {
            int32_t word = 0;
            if (!stream_word(code, position, word)) return stop_printing(kDamagedEvaluation);
            ++position;
            // The code word is turned back into its letters here, while the evaluator pushes the
            // same word as a plain number.
            return EXPUTX("WORD " + name_of(word), text_priority::kOperand);
        }
        case op::kModified: return modified(code, position);
        case op::kCreated: return existence(code, position, "CREATED()");
        case op::kDeleted: return existence(code, position, "DELETED()");
        default: return stop_printing(kDamagedEvaluation);
    }
}

}  // namespace krv
